/*
 * Parses the question source line by line into questions. Each line is trimmed, so CRLF endings
 * also parse. Comment lines are skipped without ending a block, and a blank line ends the open
 * block. Each "Key: value" line passes through SetField, which rejects a repeated key, checks the
 * code page and stores the value by key. CheckComplete runs as each block closes. Every mistake
 * throws EQuestionSourceError carrying a 1-based line number.
 */
#include "tools/questionfile/QuestionSource.h"

#include "platform/system/CodePage.h"
#include "platform/system/DataPaths.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace {

struct TBlock {
  int FirstLine = 0;
  std::unique_ptr<TMechQuestion> Question = std::make_unique<TMechQuestion>();
  QSet<QString> Keys;
};

// Only a single capital A to E counts: "C" gives 2, while "a" or "AB" give -1.
int AnswerIndex(const QString &letter)
{
  if (letter.size() != 1 || letter[0] < u'A' || letter[0] > u'E')
    return -1;
  return letter[0].unicode() - u'A';
}

// A character the code page cannot hold changes on the round trip, so the strings differ; "ω"
// fails this way.
void RequireCodePage(int line, const QString &value)
{
  if (AnsiToUnicode(UnicodeToAnsi(value)) != value)
    throw EQuestionSourceError(line, "\"" + value + "\" holds a character that Windows-1252 cannot hold");
}

void SetField(TBlock &block, int line, const QString &key, const QString &value)
{
  TMechQuestion &question = *block.Question;
  if (block.Keys.contains(key))
    throw EQuestionSourceError(line, key + " given twice in one question");
  // The key is recorded before the value is checked, so a repeat is caught even when the first
  // value was bad.
  block.Keys.insert(key);
  RequireCodePage(line, value);
  if (key == "Q") {
    question.Text = value;
  } else if (AnswerIndex(key) >= 0) {
    question.SetAnswer(AnswerIndex(key), value);
  } else if (key == "Correct") {
    // AnswerIndex gives -1 for anything but a capital A to E, so "Correct: a" fails here.
    question.CorrectAnswer = AnswerIndex(value);
    if (question.CorrectAnswer < 0)
      throw EQuestionSourceError(line, "the correct answer must be a letter A-E");
  } else if (key == "Picture") {
    if (SafeFileName(value) != value || value.isEmpty())
      throw EQuestionSourceError(line, "a picture is a bare file name");
    question.Picture = value;
  } else if (key == "Topics") {
    bool ok = false;
    // toUInt fails on signs, blanks and words, so only plain digits reach the range check; 65536
    // is the first value refused.
    const uint topics = value.toUInt(&ok);
    if (!ok || topics > 0xFFFF)
      throw EQuestionSourceError(line, "topics must be a number 0-65535");
    question.Topics = static_cast<uint16_t>(topics);
  } else {
    throw EQuestionSourceError(line, "unknown key \"" + key + "\"");
  }
}

void CheckComplete(const TBlock &block)
{
  const TMechQuestion &question = *block.Question;
  if (!block.Keys.contains("Q") || question.Text.isEmpty())
    throw EQuestionSourceError(block.FirstLine, "the question has no text (Q:)");
  if (!block.Keys.contains("Correct"))
    throw EQuestionSourceError(block.FirstLine, "the question has no correct answer (Correct:)");
  // A letter whose answer line was never given has empty text, so "Correct: B" with only an A line
  // fails here.
  if (question.GetAnswer(question.CorrectAnswer).isEmpty())
    throw EQuestionSourceError(block.FirstLine, "the correct answer's text is missing");
}

}  // namespace

EQuestionSourceError::EQuestionSourceError(int line, const QString &message)
    : std::runtime_error(("line " + QString::number(line) + ": " + message).toStdString())
{
}

TQuestionList ParseQuestionSource(const QString &source)
{
  TQuestionList questions;
  std::optional<TBlock> block;
  // This does nothing with no block open, so runs of blank lines and a trailing blank line are
  // harmless.
  auto finishBlock = [&] {
    if (!block)
      return;
    CheckComplete(*block);
    questions.push_back(std::move(block->Question));
    block.reset();
  };
  const QStringList lines = source.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i + 1);
    const QString text = lines[i].trimmed();
    // This is tested before the blank check, so a comment inside a block does not split it.
    if (text.startsWith('#'))
      continue;
    if (text.isEmpty()) {
      finishBlock();
      continue;
    }
    // Only the first colon splits, so "A: 1:3" keeps "1:3" as its value.
    const qsizetype colon = text.indexOf(':');
    if (colon < 0)
      throw EQuestionSourceError(line, "expected \"Key: value\"");
    if (!block)
      block.emplace().FirstLine = line;
    SetField(*block, line, text.left(colon).trimmed(), text.mid(colon + 1).trimmed());
  }
  finishBlock();
  if (questions.empty())
    throw EQuestionSourceError(1, "no questions");
  return questions;
}
