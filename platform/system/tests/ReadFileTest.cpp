/*
 * Tests ReadWholeFile and ReadOptionalFile: a file is read only when it is regular and within the
 * size limit. Failures of the whole-file read raise EFileReadError with a message naming the file
 * and the cause. Failures of the optional read give nullopt.
 */
#include "platform/system/ReadFile.h"

#include "platform/system/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

TEST(ReadFile, WholeFileReadStopsAtTheNamedSize)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("ten.bin");
  const QByteArray data("0123456789");
  WriteFileAtomically(path, data);
  // The limit is inclusive: the ten-byte file reads at a limit of ten and raises at nine.
  EXPECT_EQ(ReadWholeFile(path, data.size()), data);
  EXPECT_THROW(ReadWholeFile(path, data.size() - 1), EReadError);
  EXPECT_THROW(ReadWholeFile(dir.filePath("missing.bin"), data.size()), EReadError);
}

TEST(ReadFile, AFailedReadNamesTheFileAndWhatWentWrong)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath("folder.bin");
  QDir().mkpath(folder);
  WriteFileAtomically(dir.filePath("ten.bin"), "0123456789");
  // The open failure carries the system's text for the error, while the size failure states the
  // limit in bytes.
  const struct {
    QString Path;
    qint64 Limit;
    std::string Message;
  } rows[] = {
      {dir.filePath("missing.bin"), 10,
       "Cannot open file \"" + dir.filePath("missing.bin").toStdString() + "\". No such file or directory"},
      {dir.filePath("ten.bin"), 9,
       "Cannot read file \"" + dir.filePath("ten.bin").toStdString() + "\". The file is larger than 9 bytes."},
  };
  for (const auto &row : rows) {
    try {
      ReadWholeFile(row.Path, row.Limit);
      // A read that returns at all counts as a failure, since every row expects an exception.
      ADD_FAILURE() << row.Path.toStdString() << " was read";
    } catch (const EFileReadError &error) {
      EXPECT_EQ(error.what(), row.Message);
    }
  }
}

// A pipe without a writer would block the open, and a device would read without end (its size
// being 0): each is refused before a byte is read.
TEST(ReadFile, OnlyARegularFileIsRead)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath("folder.bin");
  QDir().mkpath(folder);
  const QString fifo = dir.filePath("fifo.bin");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString linked = dir.filePath("linked.bin");
  // The link to the pipe must be refused with the same message as the pipe itself.
  ASSERT_TRUE(QFile::link(fifo, linked));
  for (const QString &path : {folder, fifo, linked, QString("/dev/zero")}) {
    try {
      // With the largest possible limit, only the regular-file check can stop these reads.
      ReadWholeFile(path, std::numeric_limits<qint64>::max());
      ADD_FAILURE() << path.toStdString() << " was read";
    } catch (const EFileReadError &error) {
      EXPECT_EQ(error.what(), "Cannot open file \"" + path.toStdString() + "\". It is not a regular file.");
    }
  }
}

// An optional file that is missing, no regular file or too large counts as none, at once.
TEST(ReadFile, AnOptionalFileIsReadOnlyWhenWholeAndRegular)
{
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  WriteFileAtomically(dir.filePath("ten.ini"), "0123456789");
  // The optional read must not throw for any row: each failure, including a file over the limit,
  // gives nullopt.
  const struct {
    QString Path;
    qint64 Limit;
    std::optional<QByteArray> Read;
  } rows[] = {
      {dir.filePath("ten.ini"), 10, QByteArray("0123456789")},
      {dir.filePath("ten.ini"), 9, std::nullopt},
      {dir.filePath("missing.ini"), 10, std::nullopt},
      {fifo, 10, std::nullopt},
      {"/dev/zero", 10, std::nullopt},
      {dir.path(), 10, std::nullopt},
  };
  for (const auto &row : rows)
    EXPECT_EQ(ReadOptionalFile(row.Path, row.Limit), row.Read) << row.Path.toStdString() << " " << row.Limit;
}
