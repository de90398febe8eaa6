/*
 * Draws canvas operations with a QPainter. The canvas's own transform is combined with the world
 * transform the painter had at construction, so logical coordinates land where the caller placed
 * the painter. Pens, brushes and raster modes are applied from the canvas state just before each
 * drawing call. Between BeginPath and a fill or stroke, lines, polylines, polygons and Béziers are
 * gathered into FPath instead of being drawn. FillPath, StrokePath and StrokeAndFillPath paint the
 * path and empty it; EndPath only stops the gathering.
 */
#include "platform/gdi/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QPolygon ToQPolygon(const TPointArray &points)
{
  QPolygon polygon(int(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    polygon[int(i)] = QPoint(points[i].X, points[i].Y);
  return polygon;
}

QPointF ToQPoint(const TPoint &p)
{
  return QPointF(p.X, p.Y);
}

Qt::PenStyle QtPenStyle(TPenStyle style)
{
  switch (style) {
  case TPenStyle::psDash:
    return Qt::DashLine;
  case TPenStyle::psDot:
    return Qt::DotLine;
  case TPenStyle::psDashDot:
    return Qt::DashDotLine;
  case TPenStyle::psDashDotDot:
    return Qt::DashDotDotLine;
  case TPenStyle::psClear:
    return Qt::NoPen;
  case TPenStyle::psSolid:
  case TPenStyle::psInsideFrame:
    break;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
  switch (style) {
  case TBrushStyle::bsClear:
    return Qt::NoBrush;
  case TBrushStyle::bsHorizontal:
    return Qt::HorPattern;
  case TBrushStyle::bsVertical:
    return Qt::VerPattern;
  case TBrushStyle::bsFDiagonal:
    return Qt::FDiagPattern;
  case TBrushStyle::bsBDiagonal:
    return Qt::BDiagPattern;
  case TBrushStyle::bsCross:
    return Qt::CrossPattern;
  case TBrushStyle::bsDiagCross:
    return Qt::DiagCrossPattern;
  case TBrushStyle::bsSolid:
    break;
  }
  return Qt::SolidPattern;
}

// A pen of width 1 (or less) is one device pixel at any mapping with flat ends; wider pens scale
// with the mapping, have round ends and joins, and draw solid whatever their style.
QPen QtPen(const TPen &pen)
{
  const Qt::PenStyle style = QtPenStyle(pen.Style);
  if (style == Qt::NoPen)
    return QPen(Qt::NoPen);
  QPen result(ColorToQColor(pen.Color));
  if (pen.Width <= 1) {
    result.setWidth(1);
    result.setCosmetic(true);
    result.setStyle(style);
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
  }
  result.setWidth(pen.Width);
  result.setCapStyle(Qt::RoundCap);
  result.setJoinStyle(Qt::RoundJoin);
  return result;
}

// Points are a start point followed by triples of two control points and an end: 7 points give two
// curves, and points beyond the last full triple are ignored. Element 0 is read without a check,
// so callers check the count first.
QPainterPath BezierFigure(const TPointArray &points)
{
  QPainterPath path;
  path.moveTo(ToQPoint(points[0]));
  for (size_t i = 1; i + 2 < points.size(); i += 3)
    path.cubicTo(ToQPoint(points[i]), ToQPoint(points[i + 1]), ToQPoint(points[i + 2]));
  return path;
}

// A logical edge as an int32, however far the mapping puts it.
int32_t Edge(double v)
{
  // NaN becomes 0 and other values are clamped; callers floor or ceil first, so the cast drops no
  // fraction.
  constexpr double lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
  return std::isnan(v) ? 0 : int32_t(std::clamp(v, lowest, highest));
}

}  // namespace

// Without a device, the canvas falls back to 96 pixels per inch on both axes.
TPainterCanvas::TPainterCanvas(QPainter &painter)
    : TPainterCanvas(painter, painter.device() ? painter.device()->logicalDpiX() : 96,
                     painter.device() ? painter.device()->logicalDpiY() : 96)
{
}

TPainterCanvas::TPainterCanvas(QPainter &painter, int pixelsPerInchX, int pixelsPerInchY)
    : FPainter(painter), FDeviceTransform(painter.worldTransform()), FPixelsPerInchX(pixelsPerInchX),
      FPixelsPerInchY(pixelsPerInchY)
{
  // Antialiasing is off so edges fall on whole pixels. The background is transparent so dashed
  // pens, hatched brushes and text leave their gaps unpainted.
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setBackgroundMode(Qt::TransparentMode);
}

void TPainterCanvas::SetTransform(const QTransform &transform)
{
  TCanvas::SetTransform(transform);
  // In the product transform * FDeviceTransform, points go through the canvas transform first,
  // then the painter's original one.
  FPainter.setWorldTransform(transform * FDeviceTransform);
}

std::optional<TRect> TPainterCanvas::ClipBox() const
{
  QRectF box;
  // Without clipping, the box is the device area mapped back to logical units, and only for
  // images, pixmaps and widgets. Other devices, such as printers or the SVG generator, give
  // nullopt, and so does a non-invertible transform.
  if (FPainter.hasClipping()) {
    box = FPainter.clipBoundingRect();
  } else {
    const QPaintDevice *device = FPainter.device();
    const int type = device ? device->devType() : QInternal::UnknownDevice;
    if (type != QInternal::Image && type != QInternal::Pixmap && type != QInternal::Widget)
      return std::nullopt;
    bool invertible = false;
    const QTransform toLogical = FPainter.combinedTransform().inverted(&invertible);
    if (!invertible)
      return std::nullopt;
    box = toLogical.mapRect(QRectF(0, 0, device->width(), device->height()));
  }
  // Left and top are floored and right and bottom ceiled, so the box covers every partly visible
  // unit: a clip from 0.5 to 10.2 becomes 0 to 11.
  return TRect{Edge(std::floor(box.left())), Edge(std::floor(box.top())), Edge(std::ceil(box.right())),
               Edge(std::ceil(box.bottom()))};
}

void TPainterCanvas::UseMode()
{
  const QPaintEngine *engine = FPainter.paintEngine();
  // Raster operations exist only on the raster engine; on any other engine, the composition mode
  // is left as it is.
  if (!engine || engine->type() != QPaintEngine::Raster)
    return;
  switch (Pen().Mode) {
  case TPenMode::pmXor:
    FPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    break;
  case TPenMode::pmNotXor:
    FPainter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    break;
  case TPenMode::pmCopy:
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    break;
  }
}

void TPainterCanvas::UsePen()
{
  UseMode();
  FPainter.setPen(QtPen(Pen()));
}

void TPainterCanvas::UseNoPen()
{
  UseMode();
  FPainter.setPen(Qt::NoPen);
}

void TPainterCanvas::UseBrush()
{
  const Qt::BrushStyle style = QtBrushStyle(Brush().Style());
  FPainter.setBrush(style == Qt::NoBrush ? QBrush() : QBrush(ColorToQColor(Brush().Color()), style));
}

void TPainterCanvas::UseNoBrush()
{
  FPainter.setBrush(Qt::NoBrush);
}

void TPainterCanvas::DrawFigure(const QPainterPath &figure)
{
  // Inside a path, a figure is only appended; drawn directly, it is stroked with the pen and never
  // filled.
  if (FInPath)
    FPath.addPath(figure);
  else {
    UsePen();
    UseNoBrush();
    FPainter.drawPath(figure);
  }
}

void TPainterCanvas::MoveTo(int32_t x, int32_t y)
{
  FPenPos = {x, y};
  if (FInPath)
    FPath.moveTo(x, y);
}

void TPainterCanvas::LineTo(int32_t x, int32_t y)
{
  if (FInPath) {
    // A LineTo that opens a path starts at the current pen position: MoveTo(1,1), then BeginPath,
    // then LineTo(5,5) gathers a line from (1,1) to (5,5).
    if (FPath.elementCount() == 0)
      FPath.moveTo(ToQPoint(FPenPos));
    FPath.lineTo(x, y);
  } else {
    UsePen();
    FPainter.drawLine(QPoint(FPenPos.X, FPenPos.Y), QPoint(x, y));
  }
  // The pen position follows every LineTo, inside a path or not, so consecutive calls chain.
  FPenPos = {x, y};
}

void TPainterCanvas::Polyline(const TPointArray &points)
{
  // Fewer than two points draw and gather nothing; Polygon uses the same rule.
  if (points.size() < 2)
    return;
  if (FInPath) {
    FPath.moveTo(ToQPoint(points[0]));
    for (size_t i = 1; i < points.size(); ++i)
      FPath.lineTo(ToQPoint(points[i]));
    return;
  }
  UsePen();
  FPainter.drawPolyline(ToQPolygon(points));
}

void TPainterCanvas::Polygon(const TPointArray &points)
{
  if (points.size() < 2)
    return;
  if (FInPath) {
    // Each polygon becomes its own closed subpath.
    FPath.addPolygon(QPolygonF(ToQPolygon(points)));
    FPath.closeSubpath();
    return;
  }
  UsePen();
  UseBrush();
  FPainter.drawPolygon(ToQPolygon(points), FillMode() == TFillMode::fmWinding ? Qt::WindingFill : Qt::OddEvenFill);
}

bool TPainterCanvas::PolyBezier(const TPointArray &points)
{
  // When IsBezierCount rejects the count, the call returns false and neither draws nor gathers.
  if (!IsBezierCount(points.size()))
    return false;
  DrawFigure(BezierFigure(points));
  return true;
}

void TPainterCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
  UsePen();
  UseBrush();
  // Right and bottom are excluded, so (0,0,10,10) draws the ellipse in the box from (0,0) of width
  // and height 9.
  FPainter.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void TPainterCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
  // The full half-open area is filled first with no pen, then the outline is stroked on top with
  // no brush; a clear brush skips the fill.
  FillRect({left, top, right, bottom});
  UsePen();
  UseNoBrush();
  FPainter.drawRect(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void TPainterCanvas::FillRect(const TRect &rect)
{
  if (IsRectEmpty(rect) || Brush().Style() == TBrushStyle::bsClear)
    return;
  UseNoPen();
  UseBrush();
  // QRect takes a width of Right - Left, so it covers exactly the half-open area.
  FPainter.drawRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

void TPainterCanvas::TextOut(int32_t x, int32_t y, const QString &text)
{
  const QFont font = Font().ToQFont();
  const QFontMetricsF metrics(font, FPainter.device());
  // save and restore undo the translate, rotate, font and pen set here, leaving the world
  // transform from SetTransform untouched.
  FPainter.save();
  UseMode();
  FPainter.translate(x, y);
  // Reduced to one turn first: a file may hold any int32, and INT32_MIN has no negation.
  FPainter.rotate(-(Font().Escapement() % 3600) / 10.0);
  if (Brush().Style() != TBrushStyle::bsClear)
    FPainter.fillRect(QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()), ColorToQColor(Brush().Color()));
  FPainter.setFont(font);
  FPainter.setPen(ColorToQColor(Font().Color()));
  // x, y is the top-left of the text, so the baseline is drawn one ascent below it.
  FPainter.drawText(QPointF(0, metrics.ascent()), text);
  FPainter.restore();
}

void TPainterCanvas::StretchDraw(const TRect &rect, const QImage &image)
{
  // Images always draw with normal composition, whatever mode the last pen left set.
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), image);
}

void TPainterCanvas::BeginPath()
{
  FInPath = true;
  FPath = QPainterPath();
}

void TPainterCanvas::EndPath()
{
  // EndPath stops the gathering but keeps FPath for a later fill or stroke.
  FInPath = false;
}

void TPainterCanvas::CloseFigure()
{
  if (FInPath)
    FPath.closeSubpath();
}

void TPainterCanvas::FillPath()
{
  // Filling also ends the gathering, so it works without EndPath; the path is emptied once
  // painted, and a second fill paints nothing.
  FInPath = false;
  FPath.setFillRule(FillMode() == TFillMode::fmWinding ? Qt::WindingFill : Qt::OddEvenFill);
  UseNoPen();
  UseBrush();
  FPainter.drawPath(FPath);
  FPath = QPainterPath();
}

void TPainterCanvas::StrokePath()
{
  FInPath = false;
  UsePen();
  UseNoBrush();
  FPainter.drawPath(FPath);
  FPath = QPainterPath();
}

void TPainterCanvas::StrokeAndFillPath()
{
  FInPath = false;
  FPath.setFillRule(FillMode() == TFillMode::fmWinding ? Qt::WindingFill : Qt::OddEvenFill);
  UsePen();
  UseBrush();
  FPainter.drawPath(FPath);
  FPath = QPainterPath();
}
