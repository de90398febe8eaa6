#include "questions/MechQuestions.h"

#include <cstdlib>
#include <vector>

// A question file as a test or the editor opens it: it is refused as a bad file or read; each
// question's page and printed form are written out; written back and read again it keeps its
// questions, and a second writing gives the same bytes as the first. The pages are not laid out:
// that is the text layout's work, and it would slow each input a thousandfold.
namespace {

std::vector<const TMechQuestion *> Pointers(const TQuestionList &questions)
{
  std::vector<const TMechQuestion *> result;
  for (const auto &question : questions)
    result.push_back(question.get());
  return result;
}

bool SameFields(const TMechQuestion &a, const TMechQuestion &b)
{
  return a.Topics == b.Topics && a.CorrectAnswer == b.CorrectAnswer && a.Reserved == b.Reserved &&
         a.Picture == b.Picture && a.Answers.size() == b.Answers.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  TQuestionList questions;
  try {
    questions = QuestionsFromBytes(bytes, "test.qz", TBadFileWording::TopicTest);
  } catch (const EBadFile &) {
    return 0;
  }
  for (size_t i = 0; i < questions.size(); ++i) {
    if (questions[i]->AsHTML(int32_t(i + 1)).isEmpty() || questions[i]->AsPrintHTML().isEmpty())
      std::abort();
  }
  const QByteArray written = QuestionsToBytes(Pointers(questions));
  const TQuestionList reread = QuestionsFromBytes(written, "test.qz", TBadFileWording::Editor);
  if (reread.size() != questions.size() || QuestionsToBytes(Pointers(reread)) != written)
    std::abort();
  for (size_t i = 0; i < questions.size(); ++i)
    if (!SameFields(*questions[i], *reread[i]))
      std::abort();
  return 0;
}
