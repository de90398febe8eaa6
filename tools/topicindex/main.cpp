// topicindex SOURCE OUTPUT: writes the topic index file OUTPUT from the text source SOURCE
// (UTF-8, format in TopicIndexSource.h).

#include "tools/topicindex/TopicIndexSource.h"

#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <cstdio>
#include <exception>

// Far beyond any source text of ours.
constexpr qint64 MaxSourceBytes = 16 * 1024 * 1024;

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: topicindex SOURCE OUTPUT\n");
    return 2;
  }
  try {
    const TIndexFile index =
        ParseTopicIndexSource(QString::fromUtf8(ReadWholeFile(QString::fromLocal8Bit(argv[1]), MaxSourceBytes)));
    WriteFileAtomically(QString::fromLocal8Bit(argv[2]), IndexFileBytes(index));
  } catch (const std::exception &error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
