#include "drawing/PolyLib.h"

#include "platform/testing/FuzzSupport.h"

#include <QListWidget>

#include <cstdlib>

// A shape library as the editor opens it: one error box for a bad file, never more; the entries
// read before any damage are listed by category, each item carrying its entry.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static QListWidget list;
  int errors = 0;
  TPolyLib library([&errors](const QString &) { ++errors; });
  library.ListBox = &list;
  library.LoadFromFile(WriteFuzzFile("library/WhlLib.sdl", data, size));
  if (errors > 1)
    std::abort();
  for (int32_t category = 0; category < library.Categories.size() + 1; ++category) {
    library.FillList(category);
    for (int row = 0; row < list.count(); ++row) {
      const TLibShape *entry = LibShapeOf(list.item(row));
      if (!entry || entry->Category != category || entry->Name != list.item(row)->text())
        std::abort();
    }
  }
  return 0;
}
