#include "drawing/DrawingFile.h"
#include "drawing/DrawingGlobals.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/system/BinaryReader.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>

// A drawing file as the editor opens it: refused as damaged, or shapes that draw on the screen;
// written back and read again they give the same file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  TShapeList shapes;
  try {
    shapes = ShapesFromDrawingBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), BaseScale);
  } catch (const EReadError &) {
    return 0;
  }
  QImage screen(160, 120, QImage::Format_RGB32);
  QPainter painter(&screen);
  TPainterCanvas canvas(painter);
  for (const auto &shape : shapes)
    shape->Draw(canvas, BaseScale, 0, 0);
  const QByteArray written = DrawingFileBytes(shapes);
  if (DrawingFileBytes(ShapesFromDrawingBytes(written, BaseScale)) != written)
    std::abort();
  return 0;
}
