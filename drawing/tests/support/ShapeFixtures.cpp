/*
 * Builds single shapes and painted images for shape tests. MakeShape sets the colours, chooses a
 * point layout by kind, and then updates bounds and handles at the given scale. Paint fills a
 * white image and passes a QPainter-backed canvas at 96 x 96 dpi to the callback. InkNear checks
 * the 3 x 3 pixels around a point for an exact colour.
 */
#include "drawing/tests/support/ShapeFixtures.h"

#include "platform/gdi/PainterCanvas.h"

#include <QPainter>

std::unique_ptr<TPolygon> MakeShape(int32_t kind, const TMMRect &r, double scale)
{
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = kind;
  shape->Pen.Color = clRed;
  shape->Brush.SetColor(clBlue);
  switch (kind) {
  case skTubeBend:
    shape->SetTubeBendPoints(r, scale);
    break;
  case skOpenChain:
  case skFilledOpenChain:
    shape->SetSinePoints(r, scale);
    break;
  case skLine:
    shape->Points = {{r.Left, r.Top}, {r.Right, r.Bottom}};
    break;
  case skCurve:
    shape->Points = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}};
    break;
  case skPolyline:
  case skOpenPolygon:
  case skPolygon:
    // A triangle with its apex at the top middle: for (0, 0)-(20, 10) the points are (0, 10), (10,
    // 0), (20, 10).
    shape->Points = {{r.Left, r.Bottom}, {(r.Left + r.Right) / 2, r.Top}, {r.Right, r.Bottom}};
    break;
  case skClosedChainConverted:
  case skClosedChain:
    shape->Points = {{r.Left, r.Bottom},  {r.Left, r.Top},    {r.Right, r.Top},  {r.Right, r.Bottom},
                     {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Bottom}};
    break;
  default:
    // Every kind not listed above, rectangles and ellipses among them, is laid out from the
    // rectangle.
    shape->SetFromRect(r, scale);
    break;
  }
  shape->UpdateBounds(scale);
  shape->UpdateHandles();
  return shape;
}

QImage Paint(int width, int height, const std::function<void(TCanvas &)> &paint)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter painter(&image);
  TPainterCanvas canvas(painter, 96, 96);
  paint(canvas);
  return image;
}

bool InkNear(const QImage &image, int x, int y, QRgb colour)
{
  // image.valid skips neighbours outside the image, so points on an edge or corner check only the
  // pixels that exist; the match is exact, with no tolerance.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour)
        return true;
  return false;
}
