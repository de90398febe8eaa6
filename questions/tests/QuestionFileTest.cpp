/*
 * Tests of whole question files: writing and reading must match the fixtures byte for byte, bytes
 * after the last record are ignored, and every kind of damage is reported with one message. Saving
 * must replace a file completely, and a failed save must leave the old file and its folder
 * untouched. Characters outside the file's code page and bare line feeds must be converted on save
 * and then stay stable on a second save. Pointers and RoundTrip connect the owning list that
 * reading returns with the pointer list that writing takes.
 */
#include "questions/MechQuestions.h"

#include "platform/system/BinaryReader.h"
#include "platform/system/SafeSave.h"
#include "support/QuestionFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pointers borrow from the list, so they are only valid while the list lives.
std::vector<const TMechQuestion *> Pointers(const TQuestionList &questions)
{
  std::vector<const TMechQuestion *> result;
  for (const auto &question : questions)
    result.push_back(question.get());
  return result;
}

QByteArray RoundTrip(const QByteArray &file)
{
  // The temporary list lives until the end of the full expression, so the pointers stay valid
  // while the bytes are written.
  return QuestionsToBytes(Pointers(QuestionsFromBytes(file, "f.qz", TBadFileWording::Editor)));
}

void WriteFile(const QString &path, const QByteArray &data)
{
  QFile file(path);
  // ASSERT in a void helper returns only from the helper, not from the calling test.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

TEST(QuestionFile, FixturesReadAndWriteByteForByte)
{
  // Writing an empty list gives exactly the empty fixture, and reading that fixture back gives no
  // questions.
  EXPECT_EQ(QuestionsToBytes({}), fixtures::EmptyFile());
  EXPECT_TRUE(QuestionsFromBytes(fixtures::EmptyFile(), "f.qz", TBadFileWording::Editor).empty());

  const TMechQuestion fresh;
  const TMechQuestion *one[] = {&fresh};
  // A default-constructed question written out must match the fixture, so the fixture pins the
  // constructor's defaults.
  EXPECT_EQ(QuestionsToBytes(one), fixtures::DefaultQuestionFile());
  EXPECT_EQ(RoundTrip(fixtures::DefaultQuestionFile()), fixtures::DefaultQuestionFile());

  EXPECT_EQ(RoundTrip(fixtures::ThreeAnswerFile()), fixtures::ThreeAnswerFile());
}

TEST(QuestionFile, BytesAfterTheLastRecordAreIgnored)
{
  // The count in the file says one record, so the trailing bytes are never read.
  const TQuestionList questions =
      QuestionsFromBytes(fixtures::ThreeAnswerFile() + "junk", "f.qz", TBadFileWording::Editor);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0]->GetAnswer(2), "The small one");
}

TEST(QuestionFile, DamagedFilesRaiseBadFile)
{
  const QByteArray good = fixtures::ThreeAnswerFile();
  const QByteArray magic = good.left(4);
  // The record starts after the eight bytes of magic number and count.
  const QByteArray record = good.mid(8);
  // Offsets within the record: the text's length at 22, the picture's at 50, M at 62, the first
  // answer's length at 66.
  auto withInt32At = [&](qsizetype at, const char *bytes) { return QByteArray(good).replace(8 + at, 4, bytes, 4); };
  struct Case {
    const char *what;
    QByteArray data;
  } cases[] = {
      {"empty", QByteArray()},
      {"cut in the magic number", good.left(3)},
      {"cut in the count", good.left(6)},
      {"no records", good.left(8)},
      {"cut in the reserved bytes", good.left(20)},
      {"cut in the text", good.left(40)},
      {"cut in the answer count", good.left(72)},
      {"cut in the last answer", good.chopped(1)},
      {"bad magic", QByteArray::fromHex("672F0200") + good.mid(4)},
      {"text file", QByteArray("Q: What is a gear?\n")},
      {"negative count", magic + QByteArray::fromHex("FFFFFFFF") + record},
      {"huge count", magic + QByteArray::fromHex("FFFFFF7F") + record},
      {"count of two, one record", magic + QByteArray::fromHex("02000000") + record},
      {"negative text length", withInt32At(22, "\xff\xff\xff\xff")},
      {"huge text length", withInt32At(22, "\xff\xff\xff\x7f")},
      {"negative picture length", withInt32At(50, "\xfe\xff\xff\xff")},
      {"negative answer count", withInt32At(62, "\xff\xff\xff\xff")},
      {"huge answer count", withInt32At(62, "\x00\x00\x00\x40")},
      {"answer longer than the file", withInt32At(66, "\x7f\x00\x00\x00")},
  };
  // Every case must throw EBadFile; a plain read error or a successful read fails the test.
  for (const Case &c : cases) {
    try {
      QuestionsFromBytes(c.data, "/home/teacher/Lessons/gears.qz", TBadFileWording::Editor);
      ADD_FAILURE() << c.what << ": read without error";
    } catch (const EBadFile &error) {
      // Only the file name, without its folders, comes before the CR LF.
      EXPECT_STREQ(error.what(), "gears.qz\r\nThis is not a valid question file") << c.what;
    }
  }
}

TEST(QuestionFile, TopicTestMessageEndsWithAFullStop)
{
  try {
    // Eight zero bytes fail the magic check; the TopicTest wording adds a full stop that the
    // Editor wording lacks.
    QuestionsFromBytes(QByteArray(8, '\0'), "questions/test.qz", TBadFileWording::TopicTest);
    ADD_FAILURE() << "read without error";
  } catch (const EBadFile &error) {
    EXPECT_STREQ(error.what(), "test.qz\r\nThis is not a valid question file.");
  }
}

TEST(QuestionFile, SaveReplacesTheFileAndReadsBack)
{
  QTemporaryDir folder;
  const QString path = folder.filePath("lesson.mcq");
  // The old content is longer than the new file, so an overwrite in place would leave trailing
  // bytes that readAll would reveal.
  WriteFile(path, "old contents that are longer than the new file will be, so a partial overwrite shows");
  const TQuestionList questions = QuestionsFromBytes(fixtures::ThreeAnswerFile(), "f.qz", TBadFileWording::Editor);
  WriteQuestionFile(path, Pointers(questions));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), fixtures::ThreeAnswerFile());
  // Only the target is left in the folder: no temporary or backup file remains.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lesson.mcq"});
  EXPECT_EQ(ReadQuestionFile(path, TBadFileWording::Editor).size(), 1u);
}

TEST(QuestionFile, FailedSaveLeavesTheOldFileWhole)
{
  QTemporaryDir folder;
  const QString old = folder.filePath("lesson.mcq");
  WriteFile(old, fixtures::DefaultQuestionFile());
  const TQuestionList questions = QuestionsFromBytes(fixtures::ThreeAnswerFile(), "f.qz", TBadFileWording::Editor);

  // A target whose folder is a regular file cannot be written, even by root.
  EXPECT_THROW(WriteQuestionFile(old + "/lesson.mcq", Pointers(questions)), EWriteError);
  QFile file(old);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), fixtures::DefaultQuestionFile());
  // The folder still holds only the original file, so the failed save left nothing behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lesson.mcq"});
}

TEST(QuestionFile, CharactersOutsideTheCodePageAreStoredAsReferencesAndLineBreaksAsCrLf)
{
  TMechQuestion question;
  // The Greek letters, the arrow and the emoji are outside Windows-1252, so each becomes one
  // decimal reference (the emoji's surrogate pair becomes &#128512;). A bare LF becomes CR LF,
  // while an existing CR LF is not doubled.
  question.Text = QString::fromUtf8("\u03a9 = 2\u03c0f\n\u201cGear\u201d \u20ac\r\nok \U0001F600");
  question.Answers = QStringList({QString::fromUtf8("\u2192 up"), "", "", "", ""});
  const TMechQuestion *one[] = {&question};
  const TQuestionList back = QuestionsFromBytes(QuestionsToBytes(one), "f.qz", TBadFileWording::Editor);
  ASSERT_EQ(back.size(), 1u);
  // Curly quotes and the euro sign are in Windows-1252 and stay characters; a CR LF stays one.
  EXPECT_EQ(back[0]->Text, QString::fromUtf8("&#937; = 2&#960;f\r\n\u201cGear\u201d \u20ac\r\nok &#128512;"));
  EXPECT_EQ(back[0]->GetAnswer(0), "&#8594; up");
  // The references written by the first save are plain ASCII, so a second save does not change
  // them.
  EXPECT_EQ(QuestionsToBytes(Pointers(back)), QuestionsToBytes(one)) << "a second save writes the same bytes";
}

TEST(QuestionFile, MissingFileRaisesReadError)
{
  QTemporaryDir folder;
  // A file that does not exist raises EReadError, not EBadFile.
  EXPECT_THROW(ReadQuestionFile(folder.filePath("none.qz"), TBadFileWording::Editor), EReadError);
}

}  // namespace
