#include "platform/gdi/GdiObjects.h"

#include <QByteArray>

#include <cstdlib>

// A logical-font record from a file: reading what was written gives the same record, and any
// record makes a font that can be measured (heights and weights from the file, not from us).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const TLogFont record = TLogFont::FromBytes(bytes);
  const QByteArray written = record.ToBytes();
  if (written.size() != TLogFont::kSize || TLogFont::FromBytes(written).ToBytes() != written)
    std::abort();
  TFont font;
  font.SetLogFont(record);
  const TTextMetrics metrics = FontMetrics(font);
  if (!(metrics.Height >= 0) || !(TextWidth(font, record.FaceName + "Wg") >= 0))
    std::abort();
  return 0;
}
