/*
 * TDrawing owns its shapes in drawing order, so later entries paint over earlier ones. It keeps a
 * Selection of raw pointers into them in the order they were selected, plus an undo stack of whole
 * snapshots and a clip list of copies. Shapes store points in millimetres. Scale converts
 * millimetres to pixels, and ScrollX and ScrollY shift pixels for the view; shape Bounds and
 * Handles are held in unscrolled pixels and must be refreshed through UpdateBoxes or FitToScale
 * after any change in geometry or scale. Each editing method calls StartEdit before it changes
 * anything, and Redraw paints everything into an off-screen image that it stores in Canvas.
 */
#include "drawing/Drawing.h"

#include "drawing/DrawErrors.h"
#include "drawing/DrawingFile.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/DrawingMetafile.h"
#include "drawing/ShapeGeometry.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/system/ReadFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr int32_t kCentreHit = 19;
// HandleAt returns this for a handle that moves nothing on a flat or thin line. It is distinct
// from −1, which means no handle was hit at all.
constexpr int32_t kUndraggableHandle = -2;
constexpr double kPasteOffset = 2;  // millimetres right and down

// This table is indexed by undo action number through UndoActionCaption, which guards the range.
const std::array<const char *, 37> kUndoCaptions = {
    "Undo add object",        "Undo create line",      "Undo create arrow",       "Undo create polygon",
    "Undo create polyline",   "Undo create circle",    "Undo create curve",       "Undo create text",
    "Undo create tube",       "Undo create sine",      "Undo move selection",     "Undo edit node",
    "Undo resize selection",  "Undo delete node",      "Undo group selection",    "Undo ungroup selection",
    "Undo create rectangle",  "Undo fill colour",      "Undo line colour",        "Undo line style",
    "Undo line ending style", "Undo rotation",         "Undo reflection",         "Undo paste",
    "Undo delete selection",  "Undo move back one",    "Undo move forward one",   "Undo move to back",
    "Undo move to front",     "Undo convert to curve", "Undo convert to curve",   "Undo convert to polygon",
    "Undo remove labels",     "Undo alignment",        "Undo convert to polygon", "Undo convert to open polygon",
    "Undo edit text",
};

// The handle a drag of a line drawn straight across (flat) or down (thin) really moves.
constexpr std::array<int, kHandleCount> kFlatHandles = {hLeft,  kUndraggableHandle, hRight, hRight,
                                                        hRight, kUndraggableHandle, hLeft,  hLeft};
// Both tables are indexed by handle number. On a flat line every handle becomes a left or right
// end, or becomes undraggable; on a thin line it becomes a top or bottom end instead.
constexpr std::array<int, kHandleCount> kThinHandles = {hTop,    hTop,    hTop,    kUndraggableHandle,
                                                        hBottom, hBottom, hBottom, kUndraggableHandle};

// The view's resolution, which text boxes are measured at and the view is painted for.
int ViewPixelsPerInch()
{
  // For example, 3.78 pixels a millimetre × 25.4 rounds to 96.
  return Round(ScreenPixelsPerMM * 25.4);
}

// Lines drawn straight across or down are hit within 4 pixels of them, between their ends; other
// boxes are for the caller to test.
std::optional<bool> LineBoxHit(const TRect &b, TPoint p)
{
  // For example, with Bounds from (10,50) to (80,50), the point (40,53) is a hit, while (80,50) is
  // not, because the ends are excluded. The int64 subtraction cannot overflow.
  if (b.Height() == 0)
    return std::abs(int64_t(b.Top) - p.Y) <= 4 && b.Left < p.X && p.X < b.Right;
  if (b.Width() == 0)
    return std::abs(int64_t(b.Left) - p.X) <= 4 && b.Top < p.Y && p.Y < b.Bottom;
  return std::nullopt;
}

// Groups, lines and curves are hit anywhere inside their bounding box; every other kind is tested
// against its outline by ContainsPoint.
bool HitByBox(int32_t kind)
{
  return kind == skGroup || kind == skLine || kind == skCurve;
}

// Paste, undo snapshots, the clip list and library shapes all get a shape of their own this way,
// filled by Assign.
std::unique_ptr<TPolygon> CopyOf(const TPolygon &shape)
{
  auto copy = std::make_unique<TPolygon>();
  copy->Assign(shape);
  return copy;
}

// This picks the undo caption for shapes made by dragging a rectangle; any tool not listed gets
// the rectangle caption.
int32_t RectAction(int32_t tool)
{
  switch (tool) {
  case tlCircle:
    return uaCreateCircle;
  case tlTubeBend:
    return uaCreateTube;
  case tlSine:
    return uaCreateSine;
  default:
    return uaCreateRectangle;
  }
}

// The undo caption of a change of kind names what the shape becomes.
int32_t KindChangeAction(int32_t kind)
{
  switch (kind) {
  case skOpenPolygon:
    return uaConvertToOpenPolygon;
  case skOpenChain:
  case skFilledOpenChain:
    return uaConvertToOpenCurve;
  case skClosedChain:
  case skClosedChainConverted:
    return uaConvertToClosedCurve;
  default:
    return uaConvertToPolygon;
  }
}

void Line(TCanvas &canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

QString UndoActionCaption(int32_t Action)
{
  // A negative action, or one at or past the table's 37 entries, gives plain "Undo".
  if (Action < 0 || Action >= int32_t(kUndoCaptions.size()))
    return "Undo";
  return kUndoCaptions[size_t(Action)];
}

void TDrawing::Clear()
{
  ClearShapes();
  ClearUndo();
  FDrawingState = dsUntitled;
}

void TDrawing::MarkDrawingChanged()
{
  // Only the two unchanged states move on; an already-changed drawing stays as it is.
  if (FDrawingState == dsUntitled)
    FDrawingState = dsUntitledChanged;
  else if (FDrawingState == dsSaved)
    FDrawingState = dsSavedChanged;
}

void TDrawing::ClearShapes()
{
  // Selection is cleared first because it holds raw pointers into Shapes.
  Selection.clear();
  Shapes.clear();
}

void TDrawing::SetScale(float Value)
{
  Scale = Value;
  Rescale();
}

// Every shape's pixel boxes are recomputed at the current Scale, so this must run after any change
// of Scale.
void TDrawing::Rescale()
{
  for (const auto &shape : Shapes)
    FitToScale(*shape);
}

void TDrawing::Redraw()
{
  // With no view area, the previous Canvas is kept.
  if (ViewWidth <= 0 || ViewHeight <= 0)
    return;
  try {
    const int ppi = ViewPixelsPerInch();
    QImage buffer(ViewWidth, ViewHeight, QImage::Format_RGB32);
    if (buffer.isNull())
      return;  // no memory for a view this size
    // Dots per metre are ppi / 0.0254, so 96 gives 3780.
    buffer.setDotsPerMeterX(Round(ppi / 0.0254));
    buffer.setDotsPerMeterY(Round(ppi / 0.0254));
    buffer.fill(Qt::white);
    {
      QPainter painter(&buffer);
      TPainterCanvas canvas(painter, ppi, ppi);
      DrawBackPicture(canvas);
      if (ShowGrid)
        DrawGrid(canvas);
      DrawShapes(canvas, Scale, ScrollX, ScrollY);
      DrawSelection(canvas);
      if (ShowCentre)
        DrawCentre(canvas);
    }
    Canvas = std::move(buffer);
  } catch (const std::exception &e) {
    ReportDrawError(QString::fromUtf8(e.what()));
  }
}

// The picture's pixels count as 1/96 inch, at 25 millimetres to the inch.
void TDrawing::DrawBackPicture(TCanvas &ACanvas) const
{
  if (!HasBackPicture())
    return;
  // For example, a picture 960 pixels wide at Scale 4 becomes 960·4·25/96 = 1000 view pixels.
  // BackPicX and BackPicY are millimetres scaled to pixels and then scrolled.
  TRect r{0, 0, Round(BackPicture.width() * Scale * 25 / 96), Round(BackPicture.height() * Scale * 25 / 96)};
  OffsetRect(r, Round(Scale * BackPicX) - ScrollX, Round(Scale * BackPicY) - ScrollY);
  ACanvas.StretchDraw(r, BackPicture);
}

// One line a millimetre (every tenth grey) when zoomed in past x1, else one a centimetre, over the
// page from its top-left corner.
void TDrawing::DrawGrid(TCanvas &ACanvas) const
{
  const bool fine = Scale > BaseScale;
  // d is the number of pixels between lines. At Scale 4, zoomed in, it is 4; coarse at Scale 2 it
  // is 20. Skipping d below 1 prevents division by zero in the loop bounds.
  const int32_t d = fine ? Round(Scale) : Round(Scale * 10);
  if (d < 1)
    return;
  const int32_t right = std::min(ViewWidth, Round(Scale * PageWidth));
  const int32_t bottom = std::min(ViewHeight, Round(Scale * PageHeight));
  ACanvas.SetPen({clSilver, TPenStyle::psSolid, 1, TPenMode::pmCopy});
  const auto colour = [&](int32_t t) { return fine && t % 10 == 0 ? clGray : clSilver; };
  for (int32_t t = 0; t <= (ScrollX + right) / d; ++t) {
    ACanvas.Pen().Color = colour(t);
    Line(ACanvas, d * t - ScrollX, -ScrollY, d * t - ScrollX, bottom);
  }
  for (int32_t t = 0; t <= (ScrollY + bottom) / d; ++t) {
    ACanvas.Pen().Color = colour(t);
    Line(ACanvas, -ScrollX, d * t - ScrollY, right, d * t - ScrollY);
  }
}

void TDrawing::DrawShapes(TCanvas &ACanvas, double AScale, int32_t OffsetX, int32_t OffsetY) const
{
  // Drawing in list order puts later shapes on top. The scale and offsets are parameters so the
  // same path can paint at other scales.
  for (const auto &shape : Shapes)
    shape->Draw(ACanvas, AScale, OffsetX, OffsetY);
}

void TDrawing::DrawSelection(TCanvas &ACanvas) const
{
  ACanvas.Brush().SetStyle(TBrushStyle::bsSolid);
  ACanvas.Brush().SetColor(clGray);
  // NodeMode 0 draws handles and 1 draws nodes; any other value marks nothing.
  for (TPolygon *shape : Selection) {
    if (NodeMode == 0)
      shape->DrawHandles(ACanvas, ScrollX, ScrollY);
    else if (NodeMode == 1)
      shape->DrawNodes(ACanvas, Scale, ScrollX, ScrollY);
  }
}

void TDrawing::DrawCentre(TCanvas &ACanvas) const
{
  const TPoint c = MMToPixel(CentreX, CentreY);
  ACanvas.Brush().SetStyle(TBrushStyle::bsClear);
  ACanvas.SetPen({clRed, TPenStyle::psSolid, 1, TPenMode::pmCopy});
  // This draws a red circle of radius 10 with cross arms of 15 pixels each way.
  ACanvas.Ellipse(c.X - 10, c.Y - 10, c.X + 10, c.Y + 10);
  Line(ACanvas, c.X - 15, c.Y, c.X + 15, c.Y);
  Line(ACanvas, c.X, c.Y - 15, c.X, c.Y + 15);
}

TMMPoint TDrawing::PixelToMM(int32_t X, int32_t Y) const
{
  // For example, Scale 4, ScrollX 100 and X 20 give (20+100)/4 = 30 mm.
  return {float((double(X) + ScrollX) / Scale), float((double(Y) + ScrollY) / Scale)};
}

TMMPoint TDrawing::PixelToCM(int32_t X, int32_t Y) const
{
  // The same example gives 3 cm.
  const float f = float(0.1 / Scale);
  return {float((double(X) + ScrollX) * f), float((double(Y) + ScrollY) * f)};
}

TPoint TDrawing::MMToPixel(float X, float Y) const
{
  return DevicePoint(X, Y, ScrollX, ScrollY, Scale);
}

// The given X and Y stand in for the scroll offsets, so a caller can see where P would land under
// another scroll.
TPoint TDrawing::ScrollForPoint(const TMMPoint &P, int32_t X, int32_t Y) const
{
  return DevicePoint(P.X, P.Y, X, Y, Scale);
}

void TDrawing::SnapToGrid(int32_t &X, int32_t &Y) const
{
  // This snaps to whole millimetres in unscrolled pixels. For example, Scale 4, ScrollX 10 and X
  // 13 give 23/4 = 5.75, which rounds to 6, and 6·4 − 10 = 14. A Scale below 0.5 leaves the point
  // unchanged.
  const int32_t a = Round(Scale);
  if (a < 1)
    return;
  X = SaturateInt32(int64_t(a) * Round((double(X) + ScrollX) / a) - ScrollX);
  Y = SaturateInt32(int64_t(a) * Round((double(Y) + ScrollY) / a) - ScrollY);
}

TRect TDrawing::ShapeRect(int Index) const
{
  const TPolygon *shape = Shape(Index);
  // An index out of range gives an empty rectangle.
  if (!shape)
    return {};
  TRect r = shape->Bounds;
  OffsetRect(r, -ScrollX, -ScrollY);
  return r;
}

TRect TDrawing::DrawingRect() const
{
  TRect r;
  for (const auto &shape : Shapes)
    UnionBounds(r, r, shape->Bounds);
  return r;
}

TRect TDrawing::SelectionRect() const
{
  TRect r;
  for (const TPolygon *shape : Selection)
    UnionBounds(r, r, shape->Bounds);
  return r;
}

bool TDrawing::SelectionMMBounds(TMMRect &R) const
{
  // An empty selection returns false and leaves R untouched.
  if (Selection.empty())
    return false;
  R = Selection.front()->MMBounds;
  for (const TPolygon *shape : Selection) {
    const TMMRect &b = shape->MMBounds;
    R = {std::min(R.Left, b.Left), std::min(R.Top, b.Top), std::max(R.Right, b.Right), std::max(R.Bottom, b.Bottom)};
  }
  return true;
}

int TDrawing::ShapeAt(int32_t X, int32_t Y) const
{
  const TPoint p{SaturateInt32(int64_t(X) + ScrollX), SaturateInt32(int64_t(Y) + ScrollY)};
  // The search runs from the topmost shape down, and the first hit wins. ContainsPoint gets view
  // coordinates with the scroll and scale, while the box tests use the scrolled point p.
  for (int i = ShapeCount() - 1; i >= 0; --i) {
    const TPolygon &shape = *Shapes[size_t(i)];
    bool hit;
    if (const std::optional<bool> line = LineBoxHit(shape.Bounds, p))
      hit = *line;
    else if (HitByBox(shape.Kind))
      hit = PtInRect(shape.Bounds, p);
    else
      hit = shape.ContainsPoint(X, Y, ScrollX, ScrollY, Scale);
    if (hit)
      return i;
  }
  return -1;
}

// The result indexes Selection, not Shapes. Walking Shapes from the top makes the topmost selected
// shape under the point win; only flat and thin lines use the strip test.
int TDrawing::SelectedAt(int32_t X, int32_t Y) const
{
  const TPoint p{SaturateInt32(int64_t(X) + ScrollX), SaturateInt32(int64_t(Y) + ScrollY)};
  for (auto it = Shapes.rbegin(); it != Shapes.rend(); ++it) {
    const TRect &b = (*it)->Bounds;
    if (!IsSelected(it->get()) || !LineBoxHit(b, p).value_or(PtInRect(b, p)))
      continue;
    return int(std::find(Selection.begin(), Selection.end(), it->get()) - Selection.begin());
  }
  return -1;
}

int TDrawing::HandleAt(int32_t X, int32_t Y, int &ShapeIndex) const
{
  ShapeIndex = -1;
  // The search starts from the last-selected shape. Reaching a text shape ends the search with −1.
  // Handles are stored unscrolled, so they are shifted into view coordinates before testing.
  for (auto it = Selection.rbegin(); it != Selection.rend(); ++it) {
    const TPolygon &shape = **it;
    if (shape.Kind == skText)
      return -1;
    for (int h = 0; h < kHandleCount; ++h) {
      TRect r = shape.Handles[size_t(h)];
      OffsetRect(r, -ScrollX, -ScrollY);
      if (!PtInRect(r, {X, Y}))
        continue;
      // ShapeIndex is set to the shape's index in Shapes, not in Selection.
      ShapeIndex = IndexOf(&shape);
      if (shape.Bounds.Height() == 0)
        return kFlatHandles[size_t(h)];
      if (shape.Bounds.Width() == 0)
        return kThinHandles[size_t(h)];
      return h;
    }
  }
  return -1;
}

int TDrawing::NodeHit(int32_t X, int32_t Y, int &ShapeIndex) const
{
  const TMMPoint p = PixelToMM(X, Y);
  for (int i = ShapeCount() - 1; i >= 0; --i) {
    const int node = NodeAt(*Shapes[size_t(i)], p, Scale);
    if (node >= 0) {
      ShapeIndex = i;
      return node;
    }
  }
  // When no node is hit, ShapeIndex still reports the shape under the point, or −1.
  ShapeIndex = ShapeAt(X, Y);
  return -1;
}

int TDrawing::CentreHit(int32_t X, int32_t Y) const
{
  const TPoint c = MMToPixel(CentreX, CentreY);
  // The test area is a 10-pixel square about the mark, and it is live only while the mark is
  // shown.
  return ShowCentre && PtInRect({c.X - 5, c.Y - 5, c.X + 5, c.Y + 5}, {X, Y}) ? kCentreHit : -1;
}

void TDrawing::SelectInRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
  // Ordering the corners lets a drag in any direction work. Matching shapes are added to the
  // current selection, which is not cleared first.
  TRect r{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
  OffsetRect(r, ScrollX, ScrollY);
  for (const auto &shape : Shapes) {
    const TRect &b = shape->Bounds;
    TRect common;
    bool meets;
    // Flat and thin lines are picked when either end lies inside the rectangle.
    if (b.Height() == 0)
      meets = PtInRect(r, {b.Left, b.Top}) || PtInRect(r, {b.Right, b.Top});
    else if (b.Width() == 0)
      meets = PtInRect(r, {b.Left, b.Top}) || PtInRect(r, {b.Left, b.Bottom});
    else
      meets = IntersectRect(common, b, r);
    if (meets)
      Select(shape.get());
  }
}

bool TDrawing::IsSelected(const TPolygon *Shape) const
{
  return std::find(Selection.begin(), Selection.end(), Shape) != Selection.end();
}

// Selection keeps the order of clicks, while this returns Shapes order; grouping, copying and
// export use it so the stacking survives.
std::vector<TPolygon *> TDrawing::SelectionInDrawingOrder() const
{
  std::vector<TPolygon *> result;
  for (const auto &shape : Shapes)
    if (IsSelected(shape.get()))
      result.push_back(shape.get());
  return result;
}

void TDrawing::ToggleSelected(int Index)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return;
  if (IsSelected(shape))
    std::erase(Selection, shape);
  else {
    // Handles are refreshed before the shape joins the selection so they are drawn at its current
    // bounds. Changing the selection marks the drawing changed but takes no undo snapshot.
    shape->UpdateHandles();
    Selection.push_back(shape);
  }
  MarkDrawingChanged();
}

void TDrawing::SelectAll()
{
  Selection.clear();
  for (const auto &shape : Shapes) {
    shape->UpdateHandles();
    Selection.push_back(shape.get());
  }
  MarkDrawingChanged();
}

void TDrawing::ClearSelection()
{
  // Forgetting the selected node keeps a stale node from being edited the next time the shape is
  // selected.
  for (TPolygon *shape : Selection)
    shape->SelectedNode = -1;
  Selection.clear();
}

int TDrawing::SelectedGroup() const
{
  const auto it =
      std::find_if(Selection.begin(), Selection.end(), [](const TPolygon *shape) { return shape->Kind == skGroup; });
  // This is the first group's index within Selection.
  return it == Selection.end() ? -1 : int(it - Selection.begin());
}

bool TDrawing::SelectionHasLines() const
{
  return std::any_of(Selection.begin(), Selection.end(), [](const TPolygon *shape) {
    return shape->Kind == skPolyline || shape->Kind == skLine || shape->Kind == skCurve;
  });
}

int TDrawing::GetSelectedNode(int Index) const
{
  const TPolygon *shape = Shape(Index);
  return shape ? shape->SelectedNode : -1;
}

void TDrawing::SetSelectedNode(int Index, int Node)
{
  if (TPolygon *shape = Shape(Index))
    shape->SelectedNode = Node;
}

int TDrawing::ShapeKind(int Index) const
{
  const TPolygon *shape = Shape(Index);
  return shape ? shape->Kind : -1;
}

void TDrawing::SetShapeKind(int Index, int32_t Kind)
{
  TPolygon *shape = Shape(Index);
  // Doing nothing for an unchanged kind or a bad index avoids an empty undo step.
  if (!shape || shape->Kind == Kind)
    return;
  StartEdit(KindChangeAction(Kind));
  shape->SetKind(Kind);
}

TPointArray TDrawing::GetShapePixels(int Index) const
{
  const TPolygon *shape = Shape(Index);
  return shape ? shape->GetDevicePoints(ScrollX, ScrollY, Scale) : TPointArray{};
}

void TDrawing::SetNewPoint(int32_t X, int32_t Y, int Index)
{
  if (Index < 0)
    return;
  // Resizing to Index+1 drops every later point and pads with default points if Index lies beyond
  // the end. For example, setting index 2 of 5 points leaves 3.
  NewPoints.resize(size_t(Index) + 1);
  NewPoints[size_t(Index)] = PixelToMM(X, Y);
}

TPointArray TDrawing::GetNewPoints() const
{
  TPointArray points;
  for (const TMMPoint &p : NewPoints)
    points.push_back(MMToPixel(p.X, p.Y));
  return points;
}

bool TDrawing::AddPolyShape(int32_t Kind, const TBrush &ABrush, const TPen &APen)
{
  // Fewer than two points adds nothing and takes no snapshot. NewPoints is kept afterwards.
  if (NewPoints.size() < 2)
    return false;
  StartEdit(Kind == skPolyline ? uaCreatePolyline : uaCreatePolygon);
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = Kind;
  shape->Brush = ABrush;
  shape->Pen = APen;
  shape->Points = NewPoints;
  SelectOnly(&Append(std::move(shape)));
  return true;
}

void TDrawing::AddRectShape(const TRect &R, int32_t ATool, const TPen &APen, const TBrush &ABrush)
{
  const TMMPoint a = PixelToMM(R.Left, R.Top), b = PixelToMM(R.Right, R.Bottom);
  const TMMRect r{a.X, a.Y, b.X, b.Y};
  StartEdit(RectAction(ATool));
  auto shape = std::make_unique<TPolygon>();
  shape->Pen = APen;
  shape->Brush = ABrush;
  switch (ATool) {
  case tlSine:
    shape->Kind = skOpenChain;
    shape->SetSinePoints(r, Scale);
    break;
  case tlTubeBend:
    shape->Kind = skTubeBend;
    shape->SetTubeBendPoints(r, Scale);
    break;
  case tlGraphPaper:
    shape->Kind = skGraphPaper;
    shape->SetCornerPoints(r, Scale);
    break;
  default:
    // A straight tube dragged narrower than it is tall becomes skTubeV; otherwise the tool number
    // itself is the kind. Unlike lines and polygons, the new shape is not selected.
    shape->Kind = ATool == tlStraightTube && R.Width() < R.Height() ? skTubeV : ATool;
    shape->SetFromRect(r, Scale);
    break;
  }
  Append(std::move(shape));
}

void TDrawing::AddLine(uint8_t LineEnd, TPoint Start, TPoint End, const TPen &APen)
{
  // A zero-length drag is dropped before any snapshot is taken.
  if (Start == End)
    return;
  StartEdit(uaCreateLine);
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = skLine;
  shape->Pen = APen;
  shape->LineEnd = LineEnd;
  shape->Points = {PixelToMM(Start.X, Start.Y), PixelToMM(End.X, End.Y)};
  SelectOnly(&Append(std::move(shape)));
}

void TDrawing::AddCurve(TPoint Start, TPoint End, const TPen &APen)
{
  if (Start == End)
    return;
  StartEdit(uaCreateCurve);
  // The control points sit at one third and two thirds of the chord, so the curve starts straight.
  // For example, (0,0) to (30,9) gives dx 10 and dy 3, with controls at (10,3) and (20,6); integer
  // division truncates.
  const int32_t dx = (End.X - Start.X) / 3, dy = (End.Y - Start.Y) / 3;
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = skCurve;
  shape->Pen = APen;
  shape->Points = {PixelToMM(Start.X, Start.Y), PixelToMM(Start.X + dx, Start.Y + dy),
                   PixelToMM(End.X - dx, End.Y - dy), PixelToMM(End.X, End.Y)};
  SelectOnly(&Append(std::move(shape)));
}

// The four corners of the text's box from its anchor, measured on the view with the font as the
// view draws it and turned by the font's angle.
void TDrawing::SetTextBox(TPolygon &Shape, const TMMPoint &Anchor) const
{
  const int ppi = ViewPixelsPerInch();
  TRecordingCanvas measure(1, 1, ppi, ppi);
  TFont font = Shape.Font;
  font.SetHeight(ScreenFontHeight(Shape.Font.Size(), Scale, ppi));
  measure.SetFont(font);
  const TRect box = measure.CalcTextRect(Shape.Text);
  // The box is measured in view pixels, so dividing by Scale turns it into millimetres.
  const double w = box.Width() / double(Scale), h = box.Height() / double(Scale);
  // Anticlockwise on the screen, whose Y axis points down.
  const double angle = Shape.Font.Escapement() * M_PI / 1800;
  const double c = std::cos(angle), s = std::sin(angle);
  const auto corner = [&](double dx, double dy) {
    return TMMPoint{float(Anchor.X + dx * c + dy * s), float(Anchor.Y - dx * s + dy * c)};
  };
  // The corners run anchor, (0,h), (w,h), (w,0). At angle 0, with the anchor at (10,10), w = 20
  // and h = 5, they are (10,15), (30,15) and (30,10). At 90° the text runs upward from the anchor
  // instead.
  Shape.Points = {Anchor, corner(0, h), corner(w, h), corner(w, 0)};
}

void TDrawing::AddText(const QString &AText, const TFont &AFont, int32_t X, int32_t Y)
{
  StartEdit(uaCreateText);
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = skText;
  shape->Text = AText;
  shape->Font = AFont;
  // The stored font is two points larger than the one given.
  shape->Font.SetSize(AFont.Size() + 2);
  SetTextBox(*shape, PixelToMM(X, Y));
  // Select adds the text to the current selection rather than replacing it.
  Select(&Append(std::move(shape)));
}

void TDrawing::EditText(const QString &AText, const TFont &AFont, int Index)
{
  TPolygon *shape = Shape(Index);
  if (!shape || shape->Kind != skText)
    return;
  StartEdit(uaEditText);
  // The anchor and the old escapement and orientation are kept, so edited text stays where it was
  // and at the same turn.
  const TMMPoint anchor =
      shape->PointCount() > 0 ? shape->Points.front() : TMMPoint{shape->MMBounds.Left, shape->MMBounds.Top};
  const TLogFont old = shape->Font.LogFont();
  shape->Text = AText;
  shape->Font = AFont;
  shape->Font.SetSize(AFont.Size() + 2);
  TLogFont turned = shape->Font.LogFont();
  turned.Escapement = old.Escapement;
  turned.Orientation = old.Orientation;
  shape->Font.SetLogFont(turned);
  SetTextBox(*shape, anchor);
  UpdateBoxes(*shape);
}

bool TDrawing::GetText(int Index, QString &AText, TFont &AFont) const
{
  const TPolygon *shape = Shape(Index);
  if (!shape)
    return false;
  AText = shape->Text;
  AFont = shape->Font;
  return true;
}

void TDrawing::AddLibraryShape(const TPolygon *Shape, int32_t X, int32_t Y)
{
  if (!Shape)
    return;
  StartEdit(uaAddObject);
  auto copy = CopyOf(*Shape);
  const TMMPoint d = PixelToMM(X, Y);
  MoveShape(*copy, d.X, d.Y);
  SelectOnly(&Append(std::move(copy)));
}

void TDrawing::SetFillColour(TColor Colour)
{
  StartEdit(uaFillColour);
  // A group passes the colour to its children, and text takes it as its font colour. clNone clears
  // the brush style; any other colour sets only the colour, not the style. A snapshot is taken
  // even when nothing is selected.
  for (TPolygon *shape : Selection) {
    if (shape->Kind == skGroup)
      shape->SetChildFill(Colour);
    else if (shape->Kind == skText)
      shape->Font.SetColor(Colour);
    else if (Colour == clNone)
      shape->Brush.SetStyle(TBrushStyle::bsClear);
    else
      shape->Brush.SetColor(Colour);
  }
}

void TDrawing::SetLineColour(TColor Colour)
{
  StartEdit(uaLineColour);
  for (TPolygon *shape : Selection)
    SetPenColourAll(*shape, Colour);
}

void TDrawing::SetLineStyle(TPenStyle Style)
{
  StartEdit(uaLineStyle);
  for (TPolygon *shape : Selection)
    SetPenStyleAll(*shape, Style);
}

void TDrawing::SetLineStyleWidth(TPenStyle Style, int32_t Width)
{
  StartEdit(uaLineStyle);
  for (TPolygon *shape : Selection)
    SetPenStyleWidth(*shape, Style, Width);
}

void TDrawing::SetLineEnd(uint8_t Value)
{
  StartEdit(uaLineEndingStyle);
  for (TPolygon *shape : Selection)
    shape->LineEnd = Value;
}

void TDrawing::GetGridSpacing(int Index, int32_t &Spacing, int32_t &Major) const
{
  const TPolygon *shape = Shape(Index);
  if (!shape) {
    Spacing = 10;
    Major = 0;
    return;
  }
  // A graph-paper shape keeps its spacing in the font size and its major setting in the font
  // colour: red is 2, blue is 1 and anything else is 0. A bad index reports 10 and 0.
  Spacing = shape->Font.Size();
  const TColor colour = shape->Font.Color();
  Major = colour == clRed ? 2 : colour == clBlue ? 1 : 0;
}

void TDrawing::SetGridSpacing(int Index, int32_t Spacing, int32_t Major)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return;
  StartEdit(uaResizeSelection);
  shape->Font.SetSize(Spacing);
  shape->Font.SetColor(Major == 1 ? clBlue : Major == 2 ? clRed : clBlack);
}

void TDrawing::GroupSelection()
{
  // Fewer than two selected shapes leaves nothing to group.
  if (Selection.size() < 2)
    return;
  StartEdit(uaGroupSelection);
  auto group = std::make_unique<TPolygon>();
  group->Kind = skGroup;
  // The loop walks a separate vector because TakeShape erases from Selection. The children keep
  // their stacking, and the group goes on top.
  for (TPolygon *shape : SelectionInDrawingOrder())
    group->AddChild(TakeShape(shape), Scale);
  TPolygon *added = group.get();
  Shapes.push_back(std::move(group));
  SelectOnly(added);
}

void TDrawing::UngroupSelection()
{
  StartEdit(uaUngroupSelection);
  const std::vector<TPolygon *> previous = Selection;
  Selection.clear();
  // Every selected shape is taken out and appended on top, and non-groups move up too. A group is
  // replaced by its children, in order and with fresh boxes; the emptied group is destroyed when
  // owned goes out of scope.
  for (TPolygon *shape : previous) {
    std::unique_ptr<TPolygon> owned = TakeShape(shape);
    if (owned->Kind != skGroup) {
      Select(owned.get());
      Shapes.push_back(std::move(owned));
      continue;
    }
    for (auto &child : owned->Children) {
      UpdateBoxes(*child);
      Select(child.get());
      Shapes.push_back(std::move(child));
    }
  }
}

void TDrawing::DeleteSelection()
{
  StartEdit(uaDeleteSelection);
  // The loop walks a copy because TakeShape erases each shape from Selection; the taken shapes are
  // destroyed at once.
  for (TPolygon *shape : std::vector<TPolygon *>(Selection))
    TakeShape(shape);
}

void TDrawing::RemoveLabels()
{
  if (Selection.empty())
    return;
  StartEdit(uaRemoveLabels);
  for (TPolygon *shape : std::vector<TPolygon *>(Selection)) {
    if (shape->Kind == skGroup) {
      // A group that has lost every child to label removal is removed as well.
      RemoveGroupLabels(*shape);
      if (shape->Children.empty())
        TakeShape(shape);
    } else if (shape->Kind == skText)
      TakeShape(shape);
  }
}

void TDrawing::BringToFront()
{
  StartEdit(uaMoveToFront);
  // Shapes move in selection order, so the last-selected ends topmost. SendToBack likewise leaves
  // the last-selected at the very bottom.
  for (TPolygon *shape : Selection) {
    const auto it = Shapes.begin() + IndexOf(shape);
    std::rotate(it, it + 1, Shapes.end());
  }
}

void TDrawing::SendToBack()
{
  StartEdit(uaMoveToBack);
  for (TPolygon *shape : Selection) {
    const auto it = Shapes.begin() + IndexOf(shape);
    std::rotate(Shapes.begin(), it, it + 1);
  }
}

// From the top down, so that a run of selected shapes moves as one and never swaps within itself.
void TDrawing::MoveForward()
{
  StartEdit(uaMoveForwardOne);
  // For example, with A, B and C where A and B are selected: at i = 1, B swaps with C to give A C
  // B; at i = 0, A swaps with C to give C A B.
  for (int i = ShapeCount() - 2; i >= 0; --i)
    if (IsSelected(Shapes[size_t(i)].get()) && !IsSelected(Shapes[size_t(i) + 1].get()))
      std::swap(Shapes[size_t(i)], Shapes[size_t(i) + 1]);
}

void TDrawing::MoveBackward()
{
  StartEdit(uaMoveBackOne);
  // This is the mirror of MoveForward, run from the bottom up for the same reason.
  for (int i = 1; i < ShapeCount(); ++i)
    if (IsSelected(Shapes[size_t(i)].get()) && !IsSelected(Shapes[size_t(i) - 1].get()))
      std::swap(Shapes[size_t(i)], Shapes[size_t(i) - 1]);
}

void TDrawing::CopySelection()
{
  // The clip list is replaced. Copying takes no undo snapshot and does not mark the drawing
  // changed.
  ClipList.clear();
  for (const TPolygon *shape : SelectionInDrawingOrder())
    ClipList.push_back(CopyOf(*shape));
}

void TDrawing::Paste()
{
  StartEdit(uaPaste);
  Selection.clear();
  for (const auto &clip : ClipList) {
    auto copy = CopyOf(*clip);
    // Each copy lands 2 mm right and down from the clip, which itself never moves, so repeated
    // pastes land in the same place.
    MoveShape(*copy, kPasteOffset, kPasteOffset);
    Select(&Append(std::move(copy)));
  }
  Redraw();
}

void TDrawing::PasteInPlace()
{
  // This takes no snapshot of its own; BeginTransform's StartEdit already took one.
  MarkDrawingChanged();
  Selection.clear();
  for (const auto &clip : ClipList)
    Select(&Append(CopyOf(*clip)));
}

void TDrawing::PushUndo(int32_t Action)
{
  auto snapshot = std::make_unique<TUndoObject>(Action);
  // The snapshot's selection is rebuilt as pointers into its own copies, so restoring it needs no
  // lookup.
  for (const auto &shape : Shapes) {
    auto copy = CopyOf(*shape);
    if (IsSelected(shape.get()))
      snapshot->Selection.push_back(copy.get());
    snapshot->Shapes.push_back(std::move(copy));
  }
  UndoStack.push_back(std::move(snapshot));
  // The oldest snapshot is dropped once the stack reaches UndoDepth, so at most UndoDepth−1 are
  // kept: 9 for a depth of 10.
  if (int(UndoStack.size()) >= UndoDepth)
    UndoStack.erase(UndoStack.begin());
}

void TDrawing::Undo()
{
  if (UndoStack.empty())
    return;
  // The snapshot is consumed, with no redo. Rescale refits it because Scale may have changed since
  // it was taken.
  std::unique_ptr<TUndoObject> snapshot = std::move(UndoStack.back());
  UndoStack.pop_back();
  Selection = std::move(snapshot->Selection);
  Shapes = std::move(snapshot->Shapes);
  Rescale();
  MarkDrawingChanged();
}

QString TDrawing::UndoCaption() const
{
  return UndoStack.empty() ? QString("Undo") : UndoActionCaption(UndoStack.back()->Action);
}

void TDrawing::LoadBackPicture(const QString &FileName)
{
  QByteArray bytes;
  try {
    // Reading is capped at MaxPictureBytes, and read failures come back as EPictureError like
    // decode failures.
    bytes = ReadWholeFile(FileName, MaxPictureBytes);
  } catch (const EFileReadError &Error) {
    throw EPictureError(Error.what());
  }
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  QImage picture = reader.read();
  // On failure the old picture stays.
  if (picture.isNull())
    throw EPictureError(reader.errorString().toStdString());
  BackPicture = std::move(picture);
  Redraw();
}

void TDrawing::ClearBackPicture()
{
  BackPicture = QImage();
  Redraw();
}

void TDrawing::SetCentre(int32_t X, int32_t Y)
{
  const TMMPoint c = PixelToMM(X, Y);
  CentreX = c.X;
  CentreY = c.Y;
  Redraw();
}

TPolygon *TDrawing::Shape(int Index) const
{
  return Index >= 0 && Index < ShapeCount() ? Shapes[size_t(Index)].get() : nullptr;
}

int TDrawing::IndexOf(const TPolygon *Shape) const
{
  const auto it = std::find_if(Shapes.begin(), Shapes.end(), [&](const auto &s) { return s.get() == Shape; });
  return it == Shapes.end() ? -1 : int(it - Shapes.begin());
}

// Never twice: a shape selected twice would be moved twice.
void TDrawing::Select(TPolygon *Shape)
{
  if (!IsSelected(Shape))
    Selection.push_back(Shape);
}

void TDrawing::SelectOnly(TPolygon *Shape)
{
  Selection.clear();
  Selection.push_back(Shape);
}

void TDrawing::StartEdit(int32_t Action)
{
  // The snapshot comes before the change, so Undo returns to the state before the edit; callers
  // must call this before they alter anything.
  PushUndo(Action);
  MarkDrawingChanged();
}

// "Apply to copy" puts the copies in place of the selection under the same snapshot.
void TDrawing::BeginTransform(int32_t Action, bool ToCopy)
{
  StartEdit(Action);
  if (!ToCopy)
    return;
  CopySelection();
  PasteInPlace();
}

std::unique_ptr<TPolygon> TDrawing::TakeShape(TPolygon *Shape)
{
  std::erase(Selection, Shape);
  const auto it = Shapes.begin() + IndexOf(Shape);
  std::unique_ptr<TPolygon> owned = std::move(*it);
  Shapes.erase(it);
  return owned;
}

TPolygon &TDrawing::Append(std::unique_ptr<TPolygon> Shape)
{
  // Boxes are fitted before the shape goes on top; the returned reference stays valid because each
  // shape lives in its own unique_ptr.
  FitToScale(*Shape);
  Shapes.push_back(std::move(Shape));
  return *Shapes.back();
}

void TDrawing::FitToScale(TPolygon &Shape) const
{
  UpdateBoxes(Shape);
  // A group also refreshes its children's bounds.
  if (Shape.Kind == skGroup)
    Shape.UpdateChildBounds(true, Scale);
}

void TDrawing::UpdateBoxes(TPolygon &Shape) const
{
  Shape.UpdateBounds(Scale);
  Shape.UpdateHandles();
}

void TDrawing::MoveShape(TPolygon &Shape, double DX, double DY) const
{
  // DX and DY are millimetres.
  if (Shape.Kind == skGroup)
    Shape.MoveGroupBy(DX, DY, Scale);
  else
    Shape.MoveBy(DX, DY, Scale);
}

void TDrawing::SaveToFile(const QString &FileName)
{
  SaveDrawingFile(FileName, Shapes);
  // The state changes only once saving has returned.
  FDrawingState = dsSaved;
}

void TDrawing::LoadFromFile(const QString &FileName)
{
  // Loading comes first, so a load that throws leaves the drawing, selection and undo stack
  // untouched.
  TShapeList loaded = LoadDrawingFile(FileName, Scale);
  ClearSelection();
  Shapes = std::move(loaded);
  ClearUndo();
  FDrawingState = dsSaved;
}

namespace {

TMetafileDevice ViewMetafileDevice()
{
  // This uses the same resolution as the view, so exported pictures match what is on screen.
  return MetafileDevice(int(std::lround(ScreenPixelsPerMM * 25.4)));
}

}  // namespace

void TDrawing::CopyAsMetafile() const
{
  // Only the selection is copied, in drawing order and framed by its pixel bounds.
  CopyShapesAsMetafile(SelectionInDrawingOrder(), SelectionRect(), Scale, ViewMetafileDevice());
}

void TDrawing::ExportMetafile(const QString &FileName) const
{
  ExportShapesMetafile(FileName, SelectionInDrawingOrder(), SelectionRect(), Scale, ViewMetafileDevice());
}
