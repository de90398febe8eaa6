#include "platform/print/BitmapPrint.h"
#include "platform/print/PrnUtils.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdlib>

// A bitmap file as picture printing reads it: refused and empty, or a picture of the size its
// header gives, that survives the trip back to a bitmap and prints in bands.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
  buffer.open(QIODevice::ReadOnly);
  TDIB dib;
  if (!LoadDIBFromStream(buffer, dib)) {
    if (!dib.IsEmpty() || dib.Width != 0 || dib.Height != 0)
      std::abort();
    return 0;
  }
  const QImage picture = DIBToImage(dib);
  if (picture.width() != dib.Width || picture.height() != dib.Height)
    std::abort();
  // Pictures too small for a bitmap file of their own do not make the trip.
  TDIB again;
  if (BitmapToDIB(picture, again) && DIBToImage(again) != picture)
    std::abort();
  QImage page(120, 90, QImage::Format_RGB32);
  QPainter painter(&page);
  const int result = PrintDIB(painter, QRect(5, 5, 110, 80), QRect(0, 0, dib.Width, dib.Height), dib, true, page.rect(),
                              [](int64_t done, int64_t total) { return done <= total; });
  if (result != 0)
    std::abort();
  return 0;
}
