// questionfile SOURCE OUTPUT: writes the question file OUTPUT from the text source SOURCE
// (UTF-8, format in QuestionSource.h).

#include "tools/questionfile/QuestionSource.h"

#include "platform/system/BinaryReader.h"
#include "platform/system/ReadFile.h"

#include <QString>

#include <cstdio>
#include <vector>

// Far beyond any source text of ours.
constexpr qint64 MaxSourceBytes = 16 * 1024 * 1024;

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: questionfile SOURCE OUTPUT\n");
    return 2;
  }
  try {
    const TQuestionList questions =
        ParseQuestionSource(QString::fromUtf8(ReadWholeFile(QString::fromLocal8Bit(argv[1]), MaxSourceBytes)));
    std::vector<const TMechQuestion *> pointers;
    for (const auto &question : questions)
      pointers.push_back(question.get());
    WriteQuestionFile(QString::fromLocal8Bit(argv[2]), pointers);
  } catch (const std::exception &error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
