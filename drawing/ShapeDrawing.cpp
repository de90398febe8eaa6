/*
 * Renders TPolygon shapes on a TCanvas for the screen and for paper, draws node marks and control
 * lines for node editing, and builds arrow heads and rotated multi-line text. TPolygon::Draw and
 * DrawShapeScaled each make a TShapeDraw for one target and call Run, which sets the pen and
 * brush, turns the points into device coordinates once, and dispatches on the kind; groups recurse
 * with the same target. Any std::exception thrown while drawing is caught at these entry points
 * and passed to ReportDrawError, so one broken shape does not stop the rest. The helpers read
 * points by fixed index, so Run and DrawNodes first check MinPointCount.
 */
#include "drawing/DrawErrors.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/Polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

namespace {

// Paper counts pen widths in 1/144 inch and swaps some open kinds for filled ones (see Run);
// Screen uses the shape's values as stored.
enum class TTarget { Screen, Paper };

// Graph paper from a damaged file could ask for billions of lines; no page needs this many.
constexpr int32_t kMaxGridLines = 10000;

// Points a kind reads by fixed index; a shape with fewer draws nothing.
size_t MinPointCount(int32_t kind)
{
  // Ellipses and tube bends are read up to index 12, the Bezier kinds, graph paper and tubes up to
  // index 3, and text needs its two anchor points.
  switch (kind) {
  case skEllipse:
  case skTubeBend:
    return 13;
  case skCurve:
  case skOpenChain:
  case skClosedChain:
  case skClosedChainConverted:
  case skFilledOpenChain:
  case skGraphPaper:
  case skTubeH:
  case skTubeV:
    return 4;
  case skText:
    return 2;
  default:
    return 1;
  }
}

// The leading points that make whole cubic segments.
TPointArray CompleteBezier(const TPointArray &points)
{
  // A run of n points holds (n-1)/3 whole segments: 8 points keep 3*2+1 = 7 and drop the eighth.
  if (points.size() < 4)
    return {};
  return TPointArray(points.begin(), points.begin() + std::ptrdiff_t(3 * ((points.size() - 1) / 3) + 1));
}

// The caller keeps first+count within the array; the 13-point check in Run covers the tube bend's
// slices.
TPointArray Slice(const TPointArray &points, size_t first, size_t count)
{
  return TPointArray(points.begin() + std::ptrdiff_t(first), points.begin() + std::ptrdiff_t(first + count));
}

// The part of the segment a-b within margin of box (Liang-Barsky); false when none is. A segment
// inside keeps its ends.
bool ClipSegment(TPoint &a, TPoint &b, const TRect &box, double margin)
{
  // p and q are the Liang-Barsky terms for the four sides of the box grown by margin; t0 and t1
  // narrow the visible stretch of a + t(b-a).
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - (box.Left - margin), box.Right + margin - a.X, a.Y - (box.Top - margin),
                       box.Bottom + margin - a.Y};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this side is either wholly outside it or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0)
        return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p enters across this side and raises t0; a positive p leaves and lowers t1.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1)
      return false;
  }
  // Both new ends are computed from the old a, which must be kept before a is overwritten.
  // Example: a (-10,0), b (10,0), box {0,0,5,5}, margin 0 give t0 0.5 and t1 0.75, so a (0,0) and
  // b (5,0).
  const TPoint from = a;
  a = {Round(from.X + t0 * dx), Round(from.Y + t0 * dy)};
  b = {Round(from.X + t1 * dx), Round(from.Y + t1 * dy)};
  return true;
}

// Example: "Draw " and kind 3 give "Draw 3", a CR, then the exception's message.
QString ErrorText(const char *what, int32_t kind, const std::exception &e)
{
  return QString("%1%2\r%3").arg(what).arg(kind).arg(QString::fromLocal8Bit(e.what()));
}

// One drawing pass over one shape; it holds references, so it lives only for the call that makes
// it.
class TShapeDraw {
public:
  TShapeDraw(TPolygon &shape, TCanvas &canvas, double scale, int32_t offsetX, int32_t offsetY, TTarget target)
      : FShape(shape), FCanvas(canvas), FScale(scale), FOffsetX(offsetX), FOffsetY(offsetY), FTarget(target)
  {
  }

  void Run();

private:
  void Children();
  void ClosedBezierFill();
  void LineEnd();
  void Tube(int a1, int b1, int a2, int b2);
  void OpenPolygon();
  void Text();
  void GraphPaper();
  void GridFamily(const TMMPoint &o, const TMMPoint &a, const TMMPoint &c, int32_t spacing, int32_t major,
                  int32_t width, int32_t majorWidth);
  TPoint Device(double x, double y) const { return DevicePoint(x, y, FOffsetX, FOffsetY, FScale); }
  void Line(TPoint a, TPoint b);

  TPolygon &FShape;
  TCanvas &FCanvas;
  double FScale;
  int32_t FOffsetX;
  int32_t FOffsetY;
  TTarget FTarget;
  // The paper pen width in device pixels, kept so LineEnd can restore it after drawing heads with
  // a 1-pixel pen.
  int32_t FPaperWidth = 1;
  // Device points, filled by Run before the switch; every helper indexes into them.
  TPointArray FPoints;
};

void TShapeDraw::Run()
{
  FCanvas.SetPen(FShape.Pen);
  FCanvas.SetBrush(FShape.Brush);
  int32_t kind = FShape.Kind;
  if (FTarget == TTarget::Paper) {
    // A width of 2 at 600 dpi gives MulDiv(2, 600, 144) = 8 pixels, never less than 1; dotted pens
    // keep their width.
    FPaperWidth = std::max(1, MulDiv(FShape.Pen.Width, FCanvas.LogPixelsY(), 144));
    if (FShape.Pen.Style != TPenStyle::psDot)
      FCanvas.Pen().Width = FPaperWidth;
    // Paper fills what the screen leaves open: polylines like open polygons, open chains like
    // filled ones.
    if (kind == skPolyline)
      kind = skOpenPolygon;
    else if (kind == skOpenChain)
      kind = skFilledOpenChain;
  }
  // A group draws only its children, never its own points.
  if (kind == skGroup) {
    Children();
    return;
  }
  // A shape with too few points for its kind is skipped without an error.
  FPoints = FShape.GetDevicePoints(FOffsetX, FOffsetY, FScale);
  if (FPoints.size() < MinPointCount(kind))
    return;
  switch (kind) {
  case skEllipse:
    FCanvas.BeginPath();
    FCanvas.PolyBezier(CompleteBezier(FPoints));
    FCanvas.CloseFigure();
    FCanvas.EndPath();
    // With a clear pen the ellipse is only filled, so no outline is stroked.
    if (FShape.Pen.Style == TPenStyle::psClear)
      FCanvas.FillPath();
    else
      FCanvas.StrokeAndFillPath();
    break;
  case skPolyline:
  case skLine:
    FCanvas.Polyline(FPoints);
    LineEnd();
    break;
  case skCurve:
  case skClosedChain:
  case skClosedChainConverted:
    // The fill closes the path, but the outline is stroked open, so it shows no closing stroke
    // unless the ends meet.
    ClosedBezierFill();
    FCanvas.PolyBezier(CompleteBezier(FPoints));
    LineEnd();
    break;
  case skText:
    Text();
    break;
  case skTubeBend:
    // Only the two arcs, points 0-3 and 6-9, are outlined; the straight runs show only as edges of
    // the fill.
    ClosedBezierFill();
    FCanvas.PolyBezier(Slice(FPoints, 0, 4));
    FCanvas.PolyBezier(Slice(FPoints, 6, 4));
    break;
  case skOpenChain:
    // On paper this kind has become skFilledOpenChain before the switch, so this case serves the
    // screen only.
    FCanvas.PolyBezier(CompleteBezier(FPoints));
    LineEnd();
    break;
  case skGraphPaper:
    GraphPaper();
    break;
  case skTubeH:
    Tube(0, 3, 1, 2);
    break;
  case skTubeV:
    Tube(0, 1, 2, 3);
    break;
  case skFilledOpenChain:
    FCanvas.BeginPath();
    FCanvas.PolyBezier(CompleteBezier(FPoints));
    FCanvas.EndPath();
    FCanvas.FillPath();
    FCanvas.PolyBezier(CompleteBezier(FPoints));
    LineEnd();
    break;
  case skOpenPolygon:
    OpenPolygon();
    break;
  // Any other kind, unknown values included, draws as a closed polygon.
  default:
    FCanvas.Polygon(FPoints);
    break;
  }
}

void TShapeDraw::Children()
{
  for (const auto &child : FShape.Children) {
    // On paper each child goes through DrawShapeScaled, so its own pen width is converted and its
    // errors are reported separately.
    if (FTarget == TTarget::Paper)
      DrawShapeScaled(*child, FCanvas, FScale, FOffsetX, FOffsetY);
    else
      child->Draw(FCanvas, FScale, FOffsetX, FOffsetY);
  }
}

void TShapeDraw::ClosedBezierFill()
{
  // Fills without stroking; each caller strokes the outline afterwards.
  FCanvas.BeginPath();
  FCanvas.PolyBezier(CompleteBezier(FPoints));
  FCanvas.CloseFigure();
  FCanvas.EndPath();
  FCanvas.FillPath();
}

void TShapeDraw::LineEnd()
{
  const uint8_t lineEnd = FShape.LineEnd;
  // A LineEnd above leArrowHalf draws nothing, and so does a shape with fewer than two points.
  if (FPoints.size() < 2 || lineEnd == leNone || lineEnd > leArrowHalf)
    return;
  // The head takes the pen's colour as its fill and a 1-pixel outline; the brush keeps that colour
  // after the call.
  FCanvas.Brush().SetColor(FCanvas.Pen().Color);
  FCanvas.Pen().Width = 1;
  if (lineEnd == leDot) {
    const int32_t r = Round(FScale);
    const TPoint t = FPoints.back();
    FCanvas.Ellipse(t.X - r, t.Y - r, t.X + r, t.Y + r);
  } else {
    const std::array<TPoint, 3> head = MakeArrowHead(FPoints, lineEnd, FScale);
    FCanvas.Polygon(TPointArray(head.begin(), head.end()));
  }
  // Checks the stored kind, not the paper substitute chosen in Run, so an open chain drawn on
  // paper keeps the 1-pixel pen.
  const int32_t kind = FShape.Kind;
  if (FTarget == TTarget::Paper && (kind == skPolyline || kind == skLine || kind == skCurve || kind == skClosedChain ||
                                    kind == skClosedChainConverted))
    FCanvas.Pen().Width = FPaperWidth;
}

void TShapeDraw::Line(TPoint a, TPoint b)
{
  FCanvas.MoveTo(a.X, a.Y);
  FCanvas.LineTo(b.X, b.Y);
}

// The body without an outline, then its two walls.
void TShapeDraw::Tube(int a1, int b1, int a2, int b2)
{
  // Horizontal tubes pass the walls 0-3 and 1-2, vertical ones 0-1 and 2-3; the walls are drawn
  // solid whatever the shape's pen style, and the pen stays solid afterwards.
  FCanvas.Pen().Style = TPenStyle::psClear;
  FCanvas.Polygon(FPoints);
  FCanvas.Pen().Style = TPenStyle::psSolid;
  Line(FPoints[size_t(a1)], FPoints[size_t(b1)]);
  Line(FPoints[size_t(a2)], FPoints[size_t(b2)]);
}

void TShapeDraw::OpenPolygon()
{
  // A non-clear brush fills the closed polygon with the outline off; the pen style is then
  // restored before the open polyline is stroked.
  if (FShape.Brush.Style() != TBrushStyle::bsClear) {
    const TPenStyle style = FCanvas.Pen().Style;
    FCanvas.Pen().Style = TPenStyle::psClear;
    FCanvas.Polygon(FPoints);
    FCanvas.Pen().Style = style;
  }
  FCanvas.Polyline(FPoints);
  LineEnd();
}

void TShapeDraw::Text()
{
  FCanvas.Brush().SetStyle(TBrushStyle::bsClear);
  const TMMPoint p0 = FShape.Points[0], p1 = FShape.Points[1];
  // Paper passes BaseScale so the text keeps its nominal point size at the paper's resolution; on
  // screen it follows the zoom. Point 0 is where the text starts and point 1 gives the direction
  // of its lines.
  const double fontScale = FTarget == TTarget::Paper ? BaseScale : FScale;
  DrawRotatedText(FCanvas, FShape.Font, Device(p0.X, p0.Y), FShape.Text, fontScale, Device(p1.X, p1.Y));
}

void TShapeDraw::GraphPaper()
{
  // Font.Size is the grid spacing in millimetres, and the font colour picks the major lines: every
  // tenth for red, every fifth for blue, none otherwise.
  const int32_t spacing = FShape.Font.Size();
  if (spacing < 1)
    return;
  const TColor colour = FShape.Font.Color();
  const int32_t major = colour == clRed ? 10 : colour == clBlue ? 5 : 0;
  // Points 0 to 1 run along one edge and points 0 to 3 along the other; the second family swaps
  // their roles.
  const TMMPoint o = FShape.Points[0], a = FShape.Points[1], c = FShape.Points[3];
  if (FTarget == TTarget::Paper) {
    // The current canvas pen width is rescaled by LogPixelsY/1440: 8 at 600 dpi gives 3. Major
    // lines are three times as wide in one family and twice as wide in the other.
    const int32_t w = std::max(1, MulDiv(FCanvas.Pen().Width, FCanvas.LogPixelsY(), 1440));
    GridFamily(o, a, c, spacing, major, w, SaturateInt32(int64_t(3) * w));
    GridFamily(o, c, a, spacing, major, w, SaturateInt32(int64_t(2) * w));
    FCanvas.Pen().Width = w;
  } else {
    // A file's pen width can be anything; the major lines' width saturates.
    const int32_t w = FShape.Pen.Width;
    GridFamily(o, a, c, spacing, major, w, SaturateInt32(int64_t(2) * w));
    GridFamily(o, c, a, spacing, major, w, SaturateInt32(int64_t(2) * w));
    FCanvas.Pen().Width = w;
  }
}

// Lines parallel to o-a, stepped by the spacing along o-c. Only what the canvas shows is drawn:
// a damaged file's paper may reach far beyond any view, and such lines cost the painter dearly.
void TShapeDraw::GridFamily(const TMMPoint &o, const TMMPoint &a, const TMMPoint &c, int32_t spacing, int32_t major,
                            int32_t width, int32_t majorWidth)
{
  // Example: o (0,0), c (0,100) and spacing 5 give 20 steps of (0,5), so 21 lines counting both
  // ends.
  const float length = std::hypot(c.X - o.X, c.Y - o.Y);
  const int32_t rounded = Round(length);
  // A zero length draws the single line o-a; the count never exceeds kMaxGridLines.
  const int32_t count = rounded == 0 ? 0 : std::min(Trunc(double(rounded) / spacing), kMaxGridLines);
  const double stepX = rounded == 0 ? 0.0 : spacing * (double(c.X) - o.X) / rounded;
  const double stepY = rounded == 0 ? 0.0 : spacing * (double(c.Y) - o.Y) / rounded;
  const std::optional<TRect> shown = FCanvas.ClipBox();
  for (int32_t r = 0; r <= count; ++r) {
    const int32_t w = major > 0 && r % major == 0 ? majorWidth : width;
    TPoint from = Device(o.X + r * stepX, o.Y + r * stepY), to = Device(a.X + r * stepX, a.Y + r * stepY);
    // The margin is the line width plus one, so a thick line just outside the edge still shows;
    // with no clip box every line is drawn whole.
    if (shown && !ClipSegment(from, to, *shown, double(w) + 1))
      continue;
    FCanvas.Pen().Width = w;
    Line(from, to);
  }
}

// Restores the canvas state however the drawing ends.
class TCanvasStateKeeper {
public:
  // Save and Restore stay paired even when drawing throws.
  explicit TCanvasStateKeeper(TCanvas &canvas) : FCanvas(canvas) { FCanvas.Save(); }
  ~TCanvasStateKeeper() { FCanvas.Restore(); }
  TCanvasStateKeeper(const TCanvasStateKeeper &) = delete;
  TCanvasStateKeeper &operator=(const TCanvasStateKeeper &) = delete;

private:
  TCanvas &FCanvas;
};

bool NodeIsRed(int32_t kind, int i, int selected, int last)
{
  // Bezier kinds turn only a selected anchor red (an index divisible by 3). For closed chains the
  // first and last nodes count as one, so selecting either turns both red.
  switch (kind) {
  case skEllipse:
  case skTubeBend:
    return false;
  case skCurve:
    return i == selected && (selected == 0 || selected == 3);
  case skOpenChain:
  case skFilledOpenChain:
    return i == selected && selected % 3 == 0;
  case skClosedChain:
  case skClosedChainConverted:
    return (i == selected && selected % 3 == 0) || ((selected == 0 || selected == last) && (i == 0 || i == last));
  default:
    return i == selected;
  }
}

bool NodeHasMark(int32_t kind, int i)
{
  // Hides the tube bend's repeated points 4 and 5 and 10 onwards, which SetTubeBendPoints places
  // on points 3 and 0.
  return kind != skTubeBend || !(i == 4 || i == 5 || i >= 10);
}

void ControlLines(TCanvas &canvas, int32_t kind, const TPointArray &p)
{
  const auto path = [&](std::initializer_list<int> indexes) {
    bool first = true;
    for (const int i : indexes) {
      if (first)
        canvas.MoveTo(p[size_t(i)].X, p[size_t(i)].Y);
      else
        canvas.LineTo(p[size_t(i)].X, p[size_t(i)].Y);
      first = false;
    }
  };
  const int count = int(p.size());
  switch (kind) {
  // Each path joins an anchor to its control points; for the ellipse, 1-0-11 links the left anchor
  // to both of its neighbours.
  case skEllipse:
    path({1, 0, 11});
    path({2, 3, 4});
    path({5, 6, 7});
    path({8, 9, 10});
    break;
  case skCurve:
    path({0, 1});
    path({3, 2});
    break;
  case skTubeBend:
    path({0, 1});
    path({3, 2});
    path({6, 7});
    path({9, 8});
    break;
  case skOpenChain:
  case skFilledOpenChain:
  case skClosedChain:
  case skClosedChainConverted:
    path({0, 1});
    // Each inner anchor 3i+3 links both of its controls, and the last links only the one before
    // it: 7 points give 0-1, 2-3-4 and 5-6.
    for (int i = 0; i < (count - 1) / 3; ++i) {
      if (3 * i + 3 < count - 1)
        path({3 * i + 2, 3 * i + 3, 3 * i + 4});
      else
        path({3 * i + 2, 3 * i + 3});
    }
    break;
  default:
    break;
  }
}

}  // namespace

void TPolygon::Draw(TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY)
{
  try {
    TShapeDraw(*this, Canvas, Scale, OffsetX, OffsetY, TTarget::Screen).Run();
  } catch (const std::exception &e) {
    ReportDrawError(ErrorText("Draw ", Kind, e));
  }
}

void DrawShapeScaled(TPolygon &Shape, TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY)
{
  try {
    TShapeDraw(Shape, Canvas, Scale, OffsetX, OffsetY, TTarget::Paper).Run();
  } catch (const std::exception &e) {
    ReportDrawError(ErrorText("Draw ", Shape.Kind, e));
  }
}

void TPolygon::DrawNodes(TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY)
{
  try {
    const TPointArray points = GetDevicePoints(OffsetX, OffsetY, Scale);
    if (points.size() < MinPointCount(Kind))
      return;
    TCanvasStateKeeper keeper(Canvas);
    // The XOR pen keeps control lines visible over any colour; the mode returns to copy for the
    // node squares, and the keeper restores the rest.
    Canvas.SetPen({clOlive, TPenStyle::psSolid, 1, TPenMode::pmXor});
    ControlLines(Canvas, Kind, points);
    Canvas.Pen().Mode = TPenMode::pmCopy;
    Canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    const int last = int(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
      if (!NodeHasMark(Kind, i))
        continue;
      Canvas.Brush().SetColor(NodeIsRed(Kind, i, SelectedNode, last) ? clRed : clGray);
      const TPoint p = points[size_t(i)];
      // Each mark is a 6-pixel square centred on the node.
      Canvas.FillRect({p.X - 3, p.Y - 3, p.X + 3, p.Y + 3});
    }
  } catch (const std::exception &e) {
    ReportDrawError(ErrorText("Node selection ", Kind, e));
  }
}

std::array<TPoint, 3> MakeArrowHead(const TPointArray &Points, uint8_t LineEnd, double Scale)
{
  const TPoint t = Points.back();
  const TPoint p = Points[Points.size() - 2];
  const double factor = LineEnd == leArrowThreeQuarter ? 0.75 : LineEnd == leArrowHalf ? 0.5 : 1.0;
  // The head is built pointing up with its tip at t, b to each side and 3b long, then turned to
  // follow p to t. Scale 4 with leArrowHalf gives b = 2, so corners at (t.X±2, t.Y+6) before the
  // turn.
  const int32_t b = Round(Scale * factor);
  const TPoint corners[3] = {t, {t.X + b, t.Y + 3 * b}, {t.X - b, t.Y + 3 * b}};
  double angle;
  // A segment running up the screen needs no turn; one running down turns by pi.
  if (p.X == t.X)
    angle = t.Y < p.Y ? 0.0 : M_PI;
  else if (p.Y != t.Y) {
    // A slanted segment's angle comes from the arctangent of its slope, plus pi when it runs
    // leftward.
    angle = M_PI / 2 - std::atan((double(p.Y) - t.Y) / (double(t.X) - p.X));
    if (p.X >= t.X)
      angle += M_PI;
  } else
    angle = p.X < t.X ? M_PI / 2 : -M_PI / 2;
  // A positive angle turns clockwise on the screen, whose Y axis points down.
  const double c = std::cos(angle), s = std::sin(angle);
  std::array<TPoint, 3> head;
  for (int i = 0; i < 3; ++i) {
    const double dx = corners[i].X - t.X, dy = corners[i].Y - t.Y;
    head[size_t(i)] = {Round(t.X + dx * c - dy * s), Round(t.Y + dx * s + dy * c)};
  }
  return head;
}

int32_t ScreenFontHeight(int32_t FontSize, double Scale, int LogPixelsY)
{
  const int32_t size = std::clamp(FontSize, -kMaxTextShapeSize, kMaxTextShapeSize);
  // The result is negative, a character height: size 10 at Scale equal to BaseScale and 96 dpi
  // gives Trunc(-13.33) = -13.
  return Trunc(-(size * Scale * LogPixelsY / (72.0 * BaseScale)));
}

void DrawRotatedText(TCanvas &Canvas, const TFont &Font, TPoint S, const QString &Text, double Scale, TPoint D)
{
  const double dx = double(D.X) - S.X, dy = double(D.Y) - S.Y;
  const float length = float(std::hypot(dx, dy));
  // Coincident points give no direction; the lines then run down the page.
  const double ux = length == 0 ? 0.0 : dx / length, uy = length == 0 ? 1.0 : dy / length;

  TFont font = Font;
  font.SetHeight(ScreenFontHeight(Font.Size(), Scale, Canvas.LogPixelsY()));
  // The absolute font height is the line spacing, applied as a step along the unit direction from
  // S to D.
  const int64_t h = std::llabs(int64_t(font.Height()));
  const TPoint step = {Round(h * ux), Round(h * uy)};

  TCanvasStateKeeper keeper(Canvas);
  Canvas.SetFont(font);
  TPoint origin = S;
  QString line;
  // LF is skipped and CR ends a line, so CR LF and a lone CR both break; a trailing CR leaves no
  // empty last line. Line origins move with saturation, so a long text cannot overflow.
  for (const QChar ch : Text) {
    if (ch == '\n')
      continue;
    if (ch == '\r') {
      Canvas.TextOut(origin.X, origin.Y, line);
      line.clear();
      origin = {SaturateInt32(int64_t(origin.X) + step.X), SaturateInt32(int64_t(origin.Y) + step.Y)};
    } else
      line += ch;
  }
  if (!line.isEmpty())
    Canvas.TextOut(origin.X, origin.Y, line);
}
