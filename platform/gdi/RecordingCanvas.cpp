/*
 * Records each drawing call as a TCanvasRecord holding a copy of the canvas state at the time of
 * the call, and plays the list back onto another canvas. The drawing overrides only append
 * records. Replay walks them in order: for each record it loads the pen, brush, font, fill mode
 * and transform into the target, then dispatches the call through PlayRecord. DrawAt and PlayInto
 * differ only in the extra mapping they hand to Replay.
 */
#include "platform/gdi/RecordingCanvas.h"

namespace {

// Reissues one record's call with the fields its op was stored in; MoveTo, LineTo and TextOut read
// only Points[0], which their recording methods set to a single point.
void PlayRecord(const TCanvasRecord &r, TCanvas &target)
{
  switch (r.Op) {
  case TCanvasOp::MoveTo:
    target.MoveTo(r.Points[0].X, r.Points[0].Y);
    break;
  case TCanvasOp::LineTo:
    target.LineTo(r.Points[0].X, r.Points[0].Y);
    break;
  case TCanvasOp::Polyline:
    target.Polyline(r.Points);
    break;
  case TCanvasOp::Polygon:
    target.Polygon(r.Points);
    break;
  case TCanvasOp::PolyBezier:
    target.PolyBezier(r.Points);
    break;
  case TCanvasOp::Ellipse:
    target.Ellipse(r.Rect.Left, r.Rect.Top, r.Rect.Right, r.Rect.Bottom);
    break;
  case TCanvasOp::Rectangle:
    target.Rectangle(r.Rect.Left, r.Rect.Top, r.Rect.Right, r.Rect.Bottom);
    break;
  case TCanvasOp::FillRect:
    target.FillRect(r.Rect);
    break;
  case TCanvasOp::TextOut:
    target.TextOut(r.Points[0].X, r.Points[0].Y, r.Text);
    break;
  case TCanvasOp::StretchDraw:
    target.StretchDraw(r.Rect, r.Image);
    break;
  case TCanvasOp::BeginPath:
    target.BeginPath();
    break;
  case TCanvasOp::EndPath:
    target.EndPath();
    break;
  case TCanvasOp::CloseFigure:
    target.CloseFigure();
    break;
  case TCanvasOp::FillPath:
    target.FillPath();
    break;
  case TCanvasOp::StrokePath:
    target.StrokePath();
    break;
  case TCanvasOp::StrokeAndFillPath:
    target.StrokeAndFillPath();
    break;
  }
}

}  // namespace

TRecordingCanvas::TRecordingCanvas(int32_t width, int32_t height, int pixelsPerInchX, int pixelsPerInchY)
    : FWidth(width), FHeight(height), FPixelsPerInchX(pixelsPerInchX), FPixelsPerInchY(pixelsPerInchY)
{
}

TCanvasRecord &TRecordingCanvas::Add(TCanvasOp op)
{
  // The state is copied now, so later changes to the pen or brush do not reach calls already
  // recorded. The returned reference points into the vector and holds only until the next Add, so
  // callers fill it at once.
  FRecords.push_back({op, State(), {}, {}, {}, {}});
  return FRecords.back();
}

void TRecordingCanvas::Replay(TCanvas &target, const QTransform &transform) const
{
  target.Save();
  // Read before any record changes it. In the product below, the record's own transform applies
  // first, then the replay mapping, then this original mapping, so a replayed picture still passes
  // through the target's window mapping.
  const QTransform base = target.Transform();
  for (const TCanvasRecord &record : FRecords) {
    target.SetPen(record.State.Pen);
    target.SetBrush(record.State.Brush);
    target.SetFont(record.State.Font);
    target.SetFillMode(record.State.FillMode);
    target.SetTransform(record.State.Transform * transform * base);
    PlayRecord(record, target);
  }
  // Undoes every Set call made in the loop, which is what leaves the target's pen and mapping as
  // they were.
  target.Restore();
}

void TRecordingCanvas::DrawAt(TCanvas &target, int32_t x, int32_t y) const
{
  Replay(target, QTransform::fromTranslate(x, y));
}

void TRecordingCanvas::PlayInto(TCanvas &target, const TRect &dest) const
{
  // A zero-sized frame is left unscaled rather than divided by. Example: a 10 x 10 frame played
  // into {20, 20, 80, 60} gives sx = 6 and sy = 4, so the frame point (10, 5) lands at (80, 40).
  const double sx = FWidth == 0 ? 1.0 : double(dest.Width()) / FWidth;
  const double sy = FHeight == 0 ? 1.0 : double(dest.Height()) / FHeight;
  Replay(target, QTransform(sx, 0, 0, sy, dest.Left, dest.Top));
}

void TRecordingCanvas::MoveTo(int32_t x, int32_t y)
{
  FPenPos = {x, y};
  Add(TCanvasOp::MoveTo).Points = {{x, y}};
}

void TRecordingCanvas::LineTo(int32_t x, int32_t y)
{
  FPenPos = {x, y};
  Add(TCanvasOp::LineTo).Points = {{x, y}};
}

void TRecordingCanvas::Polyline(const TPointArray &points)
{
  Add(TCanvasOp::Polyline).Points = points;
}

void TRecordingCanvas::Polygon(const TPointArray &points)
{
  Add(TCanvasOp::Polygon).Points = points;
}

bool TRecordingCanvas::PolyBezier(const TPointArray &points)
{
  if (!IsBezierCount(points.size()))
    return false;
  Add(TCanvasOp::PolyBezier).Points = points;
  return true;
}

void TRecordingCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
  Add(TCanvasOp::Ellipse).Rect = {left, top, right, bottom};
}

void TRecordingCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
  Add(TCanvasOp::Rectangle).Rect = {left, top, right, bottom};
}

void TRecordingCanvas::FillRect(const TRect &rect)
{
  Add(TCanvasOp::FillRect).Rect = rect;
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, const QString &text)
{
  TCanvasRecord &record = Add(TCanvasOp::TextOut);
  record.Points = {{x, y}};
  record.Text = text;
}

void TRecordingCanvas::StretchDraw(const TRect &rect, const QImage &image)
{
  TCanvasRecord &record = Add(TCanvasOp::StretchDraw);
  record.Rect = rect;
  record.Image = image;
}
