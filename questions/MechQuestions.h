#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

class TBinaryReader;
class TBinaryWriter;

// The editor's message has no full stop; the topic test's has one.
enum class TBadFileWording { Editor, TopicTest };

// A file that is not a question file, or one that is damaged. what() is the file name without
// folder, CR LF, then the wording's sentence (UTF-8).
class EBadFile : public std::runtime_error {
public:
  EBadFile(const QString &fileName, TBadFileWording wording);
};

// How a question of a topic test was answered.
enum class TAnswerState : uint8_t { NotAnswered, Right, Wrong };

// One multiple-choice question, as stored in a question file.
class TMechQuestion {
public:
  static constexpr int32_t NoCorrectAnswer = -1;
  static constexpr int DefaultAnswerCount = 5;

  uint16_t Topics = 0;
  // A file name without folder; empty means no picture.
  QString Picture;
  QString Text = QStringLiteral("Enter the text for the question");
  // Index 0-4 is the letter A-E; an empty entry is an answer that is not offered.
  QStringList Answers = QStringList(DefaultAnswerCount, QString());
  // 0-4, or NoCorrectAnswer.
  int32_t CorrectAnswer = NoCorrectAnswer;
  // Kept, copied and written back; never interpreted.
  std::array<uint8_t, 16> Reserved{};
  // Never stored, not copied by Assign.
  TAnswerState AnswerState = TAnswerState::NotAnswered;

  // Empty when Index is outside the list.
  QString GetAnswer(int32_t Index) const;
  // Does nothing when Index is outside the list: it never adds an entry.
  void SetAnswer(int32_t Index, const QString &Value);
  // Copies everything but AnswerState; a null Source does nothing.
  void Assign(const TMechQuestion *Source);

  // Line breaks are written as CR LF, characters outside the code page as "&#N;".
  void SaveToStream(TBinaryWriter &Stream) const;
  // Raises EReadError (BinaryReader.h) on a short record or a count that cannot be right,
  // leaving the question as it was.
  void LoadFromStream(TBinaryReader &Stream);

  // A whole page for the HTML pane with one answer button (a link named by the letter) per
  // offered answer; Number is shown in the header. Pictures and buttons are "/Images/..." under
  // the pane's server root.
  QString AsHTML(int32_t Number) const;
  // A fragment for printing: the text, the picture beside it, the offered answers under their
  // letters.
  QString AsPrintHTML() const;
  // Sets AnswerState from the clicked button's link text; case matters.
  void CheckAnswer(const QString &Letter);
};

using TQuestionList = std::vector<std::unique_ptr<TMechQuestion>>;

constexpr int32_t QuestionFileMagic = 77671;

// The questions of a file's bytes. Raises EBadFile (naming fileName) on a wrong magic number, a
// truncated file, or a count or length that is negative or larger than the bytes left; bytes
// after the last record are ignored.
TQuestionList QuestionsFromBytes(const QByteArray &data, const QString &fileName, TBadFileWording wording);
// As QuestionsFromBytes on the file's contents; a file that cannot be opened raises EReadError.
TQuestionList ReadQuestionFile(const QString &fileName, TBadFileWording wording);

QByteArray QuestionsToBytes(std::span<const TMechQuestion *const> questions);
// Replaces the file only once the whole of it is written; raises EWriteError (SafeSave.h) on
// failure, leaving any old file as it was.
void WriteQuestionFile(const QString &fileName, std::span<const TMechQuestion *const> questions);

// The answer buttons' picture on a question page.
extern const QString AnswerButtonPicture;
