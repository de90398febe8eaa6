/*
 * Turns a recording canvas's records into enhanced-metafile bytes. EnhMetafileBytes sizes a
 * TEmfDevice frame from the recording's size and resolution, then feeds every record in order to a
 * TEmfPlayer. For each record, the player first brings the device's pen, brush, font and fill mode
 * in line with the record's state, then issues the one device call that matches the record's
 * operation. The player remembers what it last selected, so runs of records sharing a pen or brush
 * add no selection calls. Finish comes only after the last record.
 */
#include "platform/gdi/EnhMetafile.h"

#include "platform/gdi/EmfDevice.h"
#include "platform/gdi/GdiGeometry.h"
#include "platform/gdi/RecordingCanvas.h"

#include <algorithm>
#include <optional>

namespace {

// These are the style numbers the device reads as no pen and no brush; they are sent whenever a
// colour is clNone.
constexpr int kPenNone = int(TPenStyle::psClear);
constexpr int kBrushNone = int(TBrushStyle::bsClear);

// Styles a damaged file may hold beyond the known ones draw solid, as on the screen.
int PenStyle(const TPen &pen)
{
  // A clNone pen draws nothing, so its style is replaced: psDash with clNone goes out as 5,
  // whatever the width.
  if (pen.Color == clNone)
    return kPenNone;
  return pen.Style <= TPenStyle::psInsideFrame ? int(pen.Style) : int(TPenStyle::psSolid);
}

// Brushes follow the same rule as pens: clNone means no brush, and values past bsDiagCross (7)
// fall back to solid.
int BrushStyle(const TBrush &brush)
{
  if (brush.Color() == clNone)
    return kBrushNone;
  return brush.Style() <= TBrushStyle::bsDiagCross ? int(brush.Style()) : int(TBrushStyle::bsSolid);
}

// System colours are resolved through the application palette and clNone becomes 0, then red,
// green and blue are packed into 0x00BBGGRR, so the device never sees a system-colour or clNone
// value.
uint32_t ColourRef(TColor colour)
{
  return uint32_t(QColorToColor(ColorToQColor(colour)));
}

// Replays the records onto the device, selecting a pen, brush or font only when it changes.
class TEmfPlayer {
public:
  explicit TEmfPlayer(TEmfDevice &device) : FDevice(device) {}
  void Play(const TCanvasRecord &record);

private:
  void UseState(const TCanvasState &state);
  std::vector<int32_t> Map(const TPointArray &points) const;
  TPoint Map(int32_t x, int32_t y) const;

  // FTransform holds the current record's mapping. The optionals hold what was last sent to the
  // device; an empty one means unknown and forces the next UseState to select again.
  TEmfDevice &FDevice;
  QTransform FTransform;
  std::optional<TPen> FPen;
  std::optional<TBrush> FBrush;
  std::optional<TFont> FFont;
  std::optional<TFillMode> FFillMode;
};

void TEmfPlayer::UseState(const TCanvasState &state)
{
  FTransform = state.Transform;
  // Whole objects are compared, so a change in any field reselects, even the pen mode, which
  // SelectPen does not take.
  if (FPen != state.Pen) {
    FDevice.SelectPen(PenStyle(state.Pen), state.Pen.Width, ColourRef(state.Pen.Color));
    FPen = state.Pen;
  }
  if (FBrush != state.Brush) {
    FDevice.SelectBrush(BrushStyle(state.Brush), ColourRef(state.Brush.Color()));
    FBrush = state.Brush;
  }
  if (FFont != state.Font) {
    FDevice.SelectFont(state.Font.LogFont().ToBytes(), ColourRef(state.Font.Color()));
    FFont = state.Font;
  }
  if (FFillMode != state.FillMode) {
    FDevice.SetWindingFill(state.FillMode == TFillMode::fmWinding);
    FFillMode = state.FillMode;
  }
}

// Mapped coordinates are rounded to nearest with halves to even and saturated at the int32 limits.
// With a scale of 0.5, the point (3, 5) maps to (1.5, 2.5) and becomes (2, 2).
TPoint TEmfPlayer::Map(int32_t x, int32_t y) const
{
  const QPointF p = FTransform.map(QPointF(x, y));
  return {Round(p.x()), Round(p.y())};
}

// Points are flattened into the X, Y pairs the device takes, after mapping: {(1,2),(3,4)} at
// identity becomes {1,2,3,4}.
std::vector<int32_t> TEmfPlayer::Map(const TPointArray &points) const
{
  std::vector<int32_t> xy;
  xy.reserve(2 * points.size());
  for (const TPoint &point : points) {
    const TPoint p = Map(point.X, point.Y);
    xy.push_back(p.X);
    xy.push_back(p.Y);
  }
  return xy;
}

void TEmfPlayer::Play(const TCanvasRecord &r)
{
  UseState(r.State);
  // Both the rectangle corners and the points are mapped for every record, whichever of them the
  // operation uses.
  const TPoint topLeft = Map(r.Rect.Left, r.Rect.Top), bottomRight = Map(r.Rect.Right, r.Rect.Bottom);
  const std::vector<int32_t> xy = Map(r.Points);
  const int count = int(r.Points.size());
  switch (r.Op) {
  case TCanvasOp::MoveTo:
    FDevice.MoveTo(xy[0], xy[1]);
    break;
  case TCanvasOp::LineTo:
    FDevice.LineTo(xy[0], xy[1]);
    break;
  case TCanvasOp::Polyline:
    FDevice.Polyline(xy.data(), count);
    break;
  case TCanvasOp::Polygon:
    FDevice.Polygon(xy.data(), count);
    break;
  case TCanvasOp::PolyBezier:
    FDevice.PolyBezier(xy.data(), count);
    break;
  case TCanvasOp::Ellipse:
    FDevice.Ellipse(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
    break;
  case TCanvasOp::Rectangle:
    FDevice.Rectangle(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
    break;
  case TCanvasOp::FillRect:
    // Without an outline a rectangle leaves out its right and bottom edges; the brush alone fills
    // all of the rectangle.
    if (r.State.Brush.Style() != TBrushStyle::bsClear) {
      // The none pen is selected behind the cache's back, so the cache is cleared; the next record
      // then selects its pen again, even if it is unchanged.
      FDevice.SelectPen(kPenNone, 0, 0);
      FPen.reset();
      // A fill of (0,0)-(10,10) goes out as (0,0)-(11,11), so the outline-less rectangle covers
      // columns 0 to 10.
      FDevice.Rectangle(topLeft.X, topLeft.Y, bottomRight.X + 1, bottomRight.Y + 1);
    }
    break;
  case TCanvasOp::TextOut:
    FDevice.TextOut(xy[0], xy[1], r.Text, r.State.Brush.Style() != TBrushStyle::bsClear,
                    ColourRef(r.State.Brush.Color()));
    break;
  case TCanvasOp::StretchDraw:
    // The device takes extents, so the mapped corners become a width and height; a flipping
    // transform gives negative ones.
    FDevice.StretchDraw(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y, r.Image);
    break;
  case TCanvasOp::BeginPath:
    FDevice.BeginPath();
    break;
  case TCanvasOp::EndPath:
    FDevice.EndPath();
    break;
  case TCanvasOp::CloseFigure:
    FDevice.CloseFigure();
    break;
  case TCanvasOp::FillPath:
    FDevice.FillPath();
    break;
  case TCanvasOp::StrokePath:
    FDevice.StrokePath();
    break;
  case TCanvasOp::StrokeAndFillPath:
    FDevice.StrokeAndFillPath();
    break;
  }
}

// Hundredths of a millimetre in units at pixelsPerInch; a metafile's frame is never empty.
int32_t FrameSize(int32_t units, int pixelsPerInch)
{
  // 2540 is hundredths of a millimetre per inch. For example, 960 units at 96 pixels per inch is
  // 10 inches, which gives 25400; the max keeps a zero-size recording at 1.
  return std::max(1, MulDiv(units, 2540, pixelsPerInch));
}

}  // namespace

QByteArray EnhMetafileBytes(const TRecordingCanvas &Recording)
{
  const int ppiX = Recording.LogPixelsX(), ppiY = Recording.LogPixelsY();
  // The frame is given in hundredths of a millimetre, while the unit stays the recording's pixels
  // per inch, so logical coordinates pass through unscaled.
  TEmfDevice device(FrameSize(Recording.Width(), ppiX), FrameSize(Recording.Height(), ppiY), ppiX, ppiY);
  TEmfPlayer player(device);
  for (const TCanvasRecord &record : Recording.Records())
    player.Play(record);
  return device.Finish();
}
