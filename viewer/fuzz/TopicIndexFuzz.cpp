#include "viewer/HTMLIndex.h"

#include "indexfile/IndexFile.h"
#include "platform/system/BinaryReader.h"
#include "platform/testing/FuzzSupport.h"

#include <cstdlib>

// A topic index as the viewer opens it: read, a page marked current, its first and last headings
// opened together, then the first alone, the page written out after each step. The file read as
// far as it is whole and written back reads as the same index. No pane lays the page out: that is
// the text layout's work, and it would slow each input a thousandfold.
namespace {

bool SameIndex(const TIndexFile &a, const TIndexFile &b)
{
  if (a.Version != b.Version || a.Bold != b.Bold || a.Title != b.Title || a.StyleSheet != b.StyleSheet ||
      a.Headings.size() != b.Headings.size())
    return false;
  for (size_t i = 0; i < a.Headings.size(); ++i)
    if (a.Headings[i].Caption != b.Headings[i].Caption || a.Headings[i].Links.size() != b.Headings[i].Links.size())
      return false;
  return true;
}

void CheckWriteBack(const QByteArray &bytes)
{
  TIndexFile index;
  TBinaryReader reader(bytes);
  try {
    ReadIndexFile(reader, index);
  } catch (const EReadError &) {
  }
  if (index.Version < IndexVersionPlain || index.Version > IndexVersionTitled)
    return;
  TIndexFile reread;
  TBinaryReader written(IndexFileBytes(index));
  ReadIndexFile(written, reread);
  if (!SameIndex(index, reread))
    std::abort();
}

void CheckPage(const THTMLIndex &index)
{
  if (!index.IndexHtml().endsWith("</table></body></html>"))
    std::abort();
}

void OpenHeadings(THTMLIndex &index)
{
  if (!index.Headings.empty() && !index.Headings.front().Children.empty())
    index.MarkCurrentPage(index.Headings.front().Children.front().Link);
  const int last = int(index.Headings.size()) - 1;
  index.SingleOpen = false;
  index.ToggleHeading(0);
  index.ToggleHeading(last);
  CheckPage(index);
  index.SingleOpen = true;
  index.ToggleHeading(0);
  CheckPage(index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  THTMLIndex index(nullptr);
  index.LoadFromFile(WriteFuzzFile("HTML/WLIndex.ix", data, size));
  CheckPage(index);
  OpenHeadings(index);
  CheckWriteBack(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  return 0;
}
