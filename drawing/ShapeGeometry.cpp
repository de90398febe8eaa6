/*
 * Edits shapes whose points are stored in millimetres. It builds affine matrices and applies them
 * to points, then uses them to move, resize, rotate and mirror single shapes and groups. It also
 * converts polygons to curves and back, and inserts or deletes nodes. Points carry the geometry:
 * most operations change them and then refresh the box through UpdateBounds or SetBoundsFromRect
 * followed by UpdateHandles, while the rotation and angle functions leave boxes to the caller. A
 * text is handled apart: its first point is an anchor, and the rest of its box travels with that
 * anchor instead of being transformed. Curves store anchors at every index divisible by three,
 * with two control points between consecutive anchors.
 */
#include "drawing/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr double kHexagonStart = 0.5235988;  // 30 degrees

TMMPoint Midpoint(const TMMPoint &a, const TMMPoint &b)
{
  // Adds in double and rounds to float once; (1, 2) and (3, 6) give (2, 4).
  return {float((double(a.X) + b.X) / 2), float((double(a.Y) + b.Y) / 2)};
}

TMMRect PixelsToMM(const TRect &r, double scale)
{
  // Scale is view pixels per millimetre, so a Left of 40 pixels at scale 4 becomes 10 mm.
  return {float(r.Left / scale), float(r.Top / scale), float(r.Right / scale), float(r.Bottom / scale)};
}

TMMPoint BoxCentre(const TMMRect &r)
{
  return {float((double(r.Left) + r.Right) / 2), float((double(r.Top) + r.Bottom) / 2)};
}

// A text's box keeps its size and its angle: only its anchor goes through the matrix, and the
// other corners move with it.
void MoveTextAnchor(TPolygon &text, const TAffineMatrix &m)
{
  // The shift comes from the anchor alone: if the anchor (10, 10) maps to (12, 15), every point
  // moves by (2, 5).
  const TMMPoint anchor = text.Points[0], moved = TransformMMPoint(anchor, m);
  const double dx = double(moved.X) - anchor.X, dy = double(moved.Y) - anchor.Y;
  for (TMMPoint &p : text.Points)
    p = {float(p.X + dx), float(p.Y + dy)};
  // The anchor takes the exact transformed value rather than the one rebuilt by adding the float
  // shift.
  text.Points[0] = moved;
}

void TransformEveryPoint(TPolygon &shape, const TAffineMatrix &m)
{
  for (TMMPoint &p : shape.Points)
    p = TransformMMPoint(p, m);
}

void TransformPoints(TPolygon &shape, const TAffineMatrix &m)
{
  // MoveTextAnchor reads Points[0], so an empty text goes to the per-point loop, which does
  // nothing.
  if (shape.Kind == skText && !shape.Points.empty())
    MoveTextAnchor(shape, m);
  else
    TransformEveryPoint(shape, m);
}

void UpdateShapeBounds(TPolygon &shape, double scale)
{
  shape.UpdateBounds(scale);
  shape.UpdateHandles();
}

// Step 1 of a handle drag: the edge whose pixel did not move keeps its millimetres.
TMMRect ResizeTarget(const TMMRect &b, const TRect &r, int32_t offsetX, int32_t offsetY, double scale)
{
  TMMRect d;
  // A pixel is millimetres times scale minus the view offset. With Left 10 mm, scale 4 and offsetX
  // 5, Round(40) - 5 = 35. If R.Left is 35, Left keeps 10 mm and Right comes from the dragged box,
  // so R.Right 95 gives (5 + 95) / 4 = 25 mm.
  if (Round(b.Left * scale) - offsetX == r.Left) {
    d.Left = b.Left;
    d.Right = float((double(offsetX) + r.Right) / scale);
  } else {
    d.Right = b.Right;
    d.Left = float((double(offsetX) + r.Left) / scale);
  }
  if (Round(b.Top * scale) - offsetY == r.Top) {
    d.Top = b.Top;
    d.Bottom = float((double(offsetY) + r.Bottom) / scale);
  } else {
    d.Bottom = b.Bottom;
    d.Top = float((double(offsetY) + r.Top) / scale);
  }
  return d;
}

void FinishResize(TPolygon &shape, TMMRect d, double scale)
{
  // Dragging an edge past the opposite one inverts the box. The swap keeps Left <= Right and Top
  // <= Bottom, while the points keep the mirror image that the negative scale in RectMapMatrix
  // produced.
  if (d.Left > d.Right)
    std::swap(d.Left, d.Right);
  if (d.Top > d.Bottom)
    std::swap(d.Top, d.Bottom);
  shape.SetBoundsFromRect(d, scale);
  shape.UpdateHandles();
}

bool UpdatesAtOnce(const TPolygon &child)
{
  return child.Kind == skEllipse || child.Kind == skText;
}

void RotateGroupBy(TPolygon &group, double scale, const TAffineMatrix &m, double angle)
{
  for (const auto &child : group.Children) {
    TransformShapeAngle(*child, m, angle);
    if (UpdatesAtOnce(*child))
      child->UpdateBounds(scale);
  }
}

void SetInscribedPoints(TPolygon &shape, int count, double start, bool star)
{
  // The radii are half the box's width and height, so the polygon fits the box even when the box
  // is not square.
  const TMMPoint c = BoxCentre(shape.MMBounds);
  const float rx = (shape.MMBounds.Right - shape.MMBounds.Left) / 2;
  const float ry = (shape.MMBounds.Bottom - shape.MMBounds.Top) / 2;
  const float step = float(2 * M_PI / count);
  shape.Points.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    // With 4 points in the box 0..10, a regular shape gets (10, 5), (5, 10), (0, 5), (5, 0). A
    // star pulls points 1 and 3 in to (5, 7.5) and (5, 2.5).
    const double f = star && i % 2 == 1 ? 0.5 : 1.0;
    const double a = i * step + start;
    shape.Points[size_t(i)] = {float(c.X + f * rx * std::cos(a)), float(c.Y + f * ry * std::sin(a))};
  }
  // Stars too are stored as plain polygons.
  shape.Kind = skPolygon;
}

}  // namespace

TAffineMatrix RotationMatrixRad(float CX, float CY, double Radians)
{
  // Sine and cosine are taken in long double and narrowed once.
  const double c = double(std::cos(static_cast<long double>(Radians)));
  const double s = double(std::sin(static_cast<long double>(Radians)));
  // Moves the centre to the origin, rotates, and moves back, so (CX, CY) maps to itself. At 90
  // degrees about (0, 0), (1, 0) goes to (0, 1), which is clockwise with Y pointing down.
  return {float(c), float(-s), float(CX - c * CX + s * CY), float(s), float(c), float(CY - s * CX - c * CY), 0, 0, 1};
}

TAffineMatrix RotationMatrix(float CX, float CY, double Degrees)
{
  return RotationMatrixRad(CX, CY, double(Degrees * kPi / 180));
}

TAffineMatrix RotationAboutPoint(TPoint Centre, double Degrees)
{
  return RotationMatrix(float(Centre.X), float(Centre.Y), Degrees);
}

TAffineMatrix ScaleMatrix(float SX, float SY, float CX, float CY)
{
  // The offsets CX - SX * CX and CY - SY * CY keep the pivot fixed.
  return {SX, 0, CX - SX * CX, 0, SY, CY - SY * CY, 0, 0, 1};
}

TAffineMatrix RectMapMatrix(const TMMRect &Src, const TMMRect &Dst)
{
  // With Src 10..20 and Dst 10..30 the left edges match, so the pivot is 10 and SX is 2. The point
  // 20 then maps to 2 * 20 + 10 - 20 = 30.
  const float pivotX = std::fabs(Src.Left - Dst.Left) <= 0.01f ? Src.Left : Src.Right;
  const float pivotY = std::fabs(Src.Top - Dst.Top) <= 0.01f ? Src.Top : Src.Bottom;
  float w = Src.Right - Src.Left, h = Src.Bottom - Src.Top;
  // Substituting 1 for a near-zero side avoids dividing by zero; a degenerate source is then
  // simply moved to the destination size.
  if (std::fabs(w) < 0.0001f)
    w = 1;
  if (std::fabs(h) < 0.0001f)
    h = 1;
  return ScaleMatrix((Dst.Right - Dst.Left) / w, (Dst.Bottom - Dst.Top) / h, pivotX, pivotY);
}

TMMPoint TransformMMPoint(const TMMPoint &P, const TAffineMatrix &M)
{
  // Only the first two rows are used; the bottom row is taken as 0, 0, 1.
  return {float(double(M[0]) * P.X + double(M[1]) * P.Y + M[2]), float(double(M[3]) * P.X + double(M[4]) * P.Y + M[5])};
}

TPoint TransformPoint(const TPoint &P, const TAffineMatrix &M)
{
  return {Round(double(M[0]) * P.X + double(M[1]) * P.Y + M[2]), Round(double(M[3]) * P.X + double(M[4]) * P.Y + M[5])};
}

void UnionBounds(TRect &R, const TRect &A, const TRect &B)
{
  TRect b = B;
  // Height is checked first, so a horizontal line (0, 5, 20, 5) becomes (0, 5, 20, 6) before the
  // union.
  if (b.Height() == 0)
    b.Bottom += 1;
  else if (b.Width() == 0)
    b.Right += 1;
  UnionRect(R, A, b);
}

void TPolygon::MoveBy(double DX, double DY, double Scale)
{
  // DX and DY are millimetres, added straight to the points.
  for (TMMPoint &p : Points)
    p = {float(p.X + DX), float(p.Y + DY)};
  UpdateShapeBounds(*this, Scale);
}

void TPolygon::MoveGroupBy(double DX, double DY, double Scale)
{
  for (const auto &child : Children)
    for (TMMPoint &p : child->Points)
      p = {float(p.X + DX), float(p.Y + DY)};
  UpdateChildBounds(false, Scale);
  // The group box is shifted rather than rebuilt from the children, so its size stays exactly the
  // same.
  SetBoundsFromRect(
      {float(MMBounds.Left + DX), float(MMBounds.Top + DY), float(MMBounds.Right + DX), float(MMBounds.Bottom + DY)},
      Scale);
  UpdateHandles();
}

void TPolygon::AddChild(std::unique_ptr<TPolygon> Shape, double Scale)
{
  // Read before the pointer is moved away below.
  const TRect added = Shape->Bounds;
  // An added group is flattened: its children become direct children of this shape.
  if (Shape->Kind == skGroup)
    TakeChildren(*Shape, Scale);
  else
    Children.push_back(std::move(Shape));
  UnionBounds(Bounds, Bounds, added);
  // The millimetre box is rebuilt from the pixel union, so it follows the pixel rounding.
  MMBounds = PixelsToMM(Bounds, Scale);
  UpdateHandles();
}

void TPolygon::TakeChildren(TPolygon &Group, double Scale)
{
  for (auto &child : Group.Children) {
    UnionBounds(Bounds, Bounds, child->Bounds);
    Children.push_back(std::move(child));
  }
  // After the moves the source holds null pointers; clearing removes them.
  Group.Children.clear();
  UnionBounds(Bounds, Bounds, Group.Bounds);
  MMBounds = PixelsToMM(Bounds, Scale);
  UpdateHandles();
}

void TPolygon::SetChildFill(TColor Colour)
{
  // Only direct children change, not their descendants. clNone clears the brush and leaves its
  // colour; any other colour is set on the brush.
  for (const auto &child : Children) {
    if (Colour == clNone)
      child->Brush.SetStyle(TBrushStyle::bsClear);
    else
      child->Brush.SetColor(Colour);
  }
}

void SetPenStyleWidth(TPolygon &Shape, TPenStyle Style, int32_t Width)
{
  Shape.Pen.Style = Style;
  Shape.Pen.Width = Width;
  for (const auto &child : Shape.Children)
    SetPenStyleWidth(*child, Style, Width);
}

void SetPenStyleAll(TPolygon &Shape, TPenStyle Style)
{
  Shape.Pen.Style = Style;
  for (const auto &child : Shape.Children)
    SetPenStyleAll(*child, Style);
}

void SetPenColourAll(TPolygon &Shape, TColor Colour)
{
  // The pen is forced solid so the new colour shows even on a pen that was clear.
  Shape.Pen.Style = TPenStyle::psSolid;
  Shape.Pen.Color = Colour;
  for (const auto &child : Shape.Children)
    SetPenColourAll(*child, Colour);
}

void RemoveGroupLabels(TPolygon &Group)
{
  std::erase_if(Group.Children, [](const std::unique_ptr<TPolygon> &child) { return child->Kind == skText; });
}

void ResizeShape(TPolygon &Shape, const TRect &R, int32_t OffsetX, int32_t OffsetY, double Scale)
{
  const TMMRect d = ResizeTarget(Shape.MMBounds, R, OffsetX, OffsetY, Scale);
  // A lone text keeps its points; only the box set by FinishResize changes.
  if (Shape.Kind != skText)
    TransformEveryPoint(Shape, RectMapMatrix(Shape.MMBounds, d));
  FinishResize(Shape, d, Scale);
}

void ResizeGroup(TPolygon &Group, const TRect &R, int32_t OffsetX, int32_t OffsetY, double Scale)
{
  const TMMRect d = ResizeTarget(Group.MMBounds, R, OffsetX, OffsetY, Scale);
  const TAffineMatrix m = RectMapMatrix(Group.MMBounds, d);
  for (const auto &child : Group.Children) {
    // Every child is mapped by the group's one matrix; only texts get new boxes here, because only
    // their anchor moved.
    TransformPoints(*child, m);
    if (child->Kind == skText)
      child->UpdateBounds(Scale);
  }
  FinishResize(Group, d, Scale);
}

void TransformShape(TPolygon &Shape, const TAffineMatrix &M, double Scale)
{
  TransformPoints(Shape, M);
  UpdateShapeBounds(Shape, Scale);
}

void TransformGroup(TPolygon &Group, const TAffineMatrix &M, double Scale)
{
  for (const auto &child : Group.Children) {
    TransformPoints(*child, M);
    child->UpdateBounds(Scale);
  }
}

void TransformShapeAngle(TPolygon &Shape, const TAffineMatrix &M, double Angle)
{
  TransformEveryPoint(Shape, M);
  if (Shape.Kind != skText)
    return;
  // Tenths of a degree, anticlockwise: a clockwise turn lowers them; the remainder keeps the sign.
  TLogFont font = Shape.Font.LogFont();
  // Degrees become rounded tenths, so 90.04 gives 900. The subtraction is done in 64 bits, so an
  // Escapement of 100 turned by 90 degrees becomes -800.
  const int64_t turn = Round(Angle * 10);
  font.Escapement = int32_t((font.Escapement - turn) % 3600);
  font.Orientation = int32_t((font.Orientation - turn) % 3600);
  Shape.Font.SetLogFont(font);
}

void RotateShape(TPolygon &Shape, double Angle)
{
  const TMMPoint c = BoxCentre(Shape.MMBounds);
  // The box is not updated, so MMBounds still describes the unrotated shape afterwards.
  RotateShapeAbout(Shape, c.X, c.Y, Angle);
}

void RotateShapeAbout(TPolygon &Shape, float CX, float CY, double Angle)
{
  TransformShapeAngle(Shape, RotationMatrix(CX, CY, Angle), Angle);
}

void RotateGroup(TPolygon &Group, double Scale, double Angle)
{
  const TMMPoint c = BoxCentre(Group.MMBounds);
  RotateGroupAbout(Group, Scale, c.X, c.Y, Angle);
}

void RotateGroupAbout(TPolygon &Group, double Scale, float CX, float CY, double Angle)
{
  RotateGroupBy(Group, Scale, RotationMatrix(CX, CY, Angle), Angle);
}

void UpdateGroupBounds(TPolygon &Group, double Scale)
{
  // The box starts from the first point found, not from the default TMMRect, so it never contains
  // a stale corner.
  bool any = false;
  TMMRect box;
  for (const auto &child : Group.Children)
    for (const TMMPoint &p : child->Points) {
      box = any ? TMMRect{std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X),
                          std::max(box.Bottom, p.Y)}
                : TMMRect{p.X, p.Y, p.X, p.Y};
      any = true;
    }
  Group.SetBoundsFromRect(any ? box : Group.MMBounds, Scale);
}

void MirrorShape(TPolygon &Shape, bool Vertical, double Scale)
{
  const TMMRect &b = Shape.MMBounds;
  // Mirroring maps v to a - v, where a is the sum of the two edges. With Left 10 and Right 30, a
  // is 40, so x = 12 goes to 28 and the box maps onto itself.
  const double a = Vertical ? double(b.Top) + b.Bottom : double(b.Left) + b.Right;
  const auto mirrorPoints = [&](TPolygon &shape) {
    for (TMMPoint &p : shape.Points) {
      float &v = Vertical ? p.Y : p.X;
      v = float(a - v);
    }
  };
  // A single shape, text included, has every point mirrored.
  if (Shape.Kind != skGroup) {
    mirrorPoints(Shape);
    return;
  }
  for (const auto &child : Shape.Children) {
    if (child->Kind != skText) {
      mirrorPoints(*child);
      continue;
    }
    // The text's box moves to its mirrored place; its lines keep their reading direction.
    TMMRect r = child->MMBounds;
    float &low = Vertical ? r.Top : r.Left;
    float &high = Vertical ? r.Bottom : r.Right;
    // A text in a box 12..16 inside a group box 10..30 has centre 14 and half-width 2. Its centre
    // goes to 40 - 14 = 26, so its box becomes 24..28.
    const double centre = a - (double(low) + high) / 2, half = (double(high) - low) / 2;
    low = float(centre - half);
    high = float(centre + half);
    child->SetFromRect(r, Scale);
  }
}

void MakeRegularPolygon(TPolygon &Shape, int Sides)
{
  SetInscribedPoints(Shape, Sides, Sides == 6 ? kHexagonStart : 0.0, false);
}

void MakeStarPolygon(TPolygon &Shape, int Points)
{
  SetInscribedPoints(Shape, Points, 0.0, true);
}

bool PolygonToCurve(TPolygon &Shape, bool Closed)
{
  if (Shape.PointCount() < 2)
    return false;
  TMMArray p = Shape.Points;
  // Repeating the first point makes the closing side a segment as well.
  if (Closed)
    p.push_back(p.front());
  TMMArray curve;
  // Each of the n - 1 sides adds three points, plus the final anchor. A closed triangle becomes 4
  // points and then 10, with anchors at 0, 3, 6 and 9.
  curve.reserve(3 * p.size() - 2);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const TMMPoint mid = Midpoint(p[i], p[i + 1]);
    curve.insert(curve.end(), {p[i], mid, mid});
  }
  curve.push_back(p.back());
  // The closing anchor is set to equal the first point exactly.
  if (Closed)
    curve.back() = curve.front();
  Shape.Points = std::move(curve);
  Shape.Kind = Closed ? skClosedChainConverted : skFilledOpenChain;
  return true;
}

void CurveToPolygon(TPolygon &Shape, bool Closed)
{
  TMMArray anchors;
  // Takes indices 0, 3, 6 and so on. For a closed curve the last anchor repeats the first point
  // and is kept.
  for (size_t i = 0; i < Shape.Points.size(); i += 3)
    anchors.push_back(Shape.Points[i]);
  Shape.Points = std::move(anchors);
  Shape.Kind = Closed ? skPolygon : skOpenPolygon;
}

bool IsNearPoint(const TMMPoint &A, const TMMPoint &B, double Scale)
{
  // Four pixels converted to millimetres; at scale 4 the tolerance is 1 mm.
  const float t = float(4 / Scale);
  return std::fabs(A.X - B.X) <= t && std::fabs(A.Y - B.Y) <= t;
}

int NodeAt(const TPolygon &Shape, const TMMPoint &P, double Scale)
{
  // Points are tested in index order, so among overlapping nodes the lowest index wins.
  for (int i = 0; i < Shape.PointCount(); ++i) {
    if (!IsNearPoint(Shape.Points[size_t(i)], P, Scale))
      continue;
    if (Shape.Kind == skTubeBend && (i == 4 || i == 5))
      return 3;
    if (Shape.Kind == skTubeBend && i >= 10 && i <= 12)
      return 0;
    return i;
  }
  return -1;
}

void DeletePolyNode(TPolygon &Shape)
{
  const int node = Shape.SelectedNode;
  // The selection is cleared even when the index is out of range and nothing is deleted.
  Shape.SelectedNode = -1;
  if (node < 0 || node >= Shape.PointCount())
    return;
  Shape.Points.erase(Shape.Points.begin() + node);
  if (Shape.Kind == skRectangle)
    Shape.Kind = skPolygon;
}

bool IsCurveAnchor(const TPolygon &Shape, int Index)
{
  return Index >= 0 && Index < Shape.PointCount() && Index % 3 == 0;
}

void DeleteCurveNode(TPolygon &Shape)
{
  const int k = Shape.SelectedNode;
  Shape.SelectedNode = -1;
  // At least four points, that is two anchors, must remain before anything is removed.
  if (!IsCurveAnchor(Shape, k) || Shape.PointCount() < 4)
    return;
  TMMArray &p = Shape.Points;
  // Removing the last anchor drops it with the two control points before it. A converted closed
  // chain then copies the new last anchor into the first point so both ends stay equal.
  if (k == Shape.PointCount() - 1) {
    p.erase(p.end() - 3, p.end());
    if (Shape.Kind == skClosedChainConverted)
      p.front() = p.back();
  } else if (k == 0) {
    p.erase(p.begin(), p.begin() + 3);
    if (Shape.Kind == skClosedChainConverted)
      p.back() = p.front();
  } else
    p.erase(p.begin() + k - 1, p.begin() + k + 2);
}

void InsertPolyNode(TPolygon &Shape, int Index)
{
  const int last = Shape.PointCount() - 1;
  if (Index < 0 || Index > last)
    return;
  TMMArray &p = Shape.Points;
  // At the last point the new node is the midpoint of the closing side. Otherwise the points (0,
  // 0) and (10, 0) with Index 0 get (5, 0) inserted at 1.
  if (Index == last)
    p.push_back(Midpoint(p[size_t(last)], p.front()));
  else
    p.insert(p.begin() + Index + 1, Midpoint(p[size_t(Index)], p[size_t(Index) + 1]));
  Shape.SelectedNode = Index + 1;
  if (Shape.Kind == skLine)
    Shape.Kind = skPolyline;
  else if (Shape.Kind == skRectangle)
    Shape.Kind = skPolygon;
}

void InsertCurveNode(TPolygon &Shape, int Index)
{
  if (!IsCurveAnchor(Shape, Index))
    return;
  TMMArray &p = Shape.Points;
  const TMMPoint a = p[size_t(Index)];
  if (Index + 3 < Shape.PointCount()) {
    const TMMPoint b = p[size_t(Index) + 3];
    const TMMPoint n = Midpoint(a, b);
    // Inserting at Index + 2 turns a, c1, c2, b into a, c1, mid(a, n), n, mid(b, n), c2, b. The
    // anchors fall at Index, Index + 3 and Index + 6, so the multiple-of-three layout holds.
    p.insert(p.begin() + Index + 2, {Midpoint(a, n), n, Midpoint(b, n)});
  } else {
    const TMMPoint n = Midpoint(a, p.front());
    const TMMPoint control = Midpoint(a, n);
    // After the last anchor a new segment runs toward the first point, with both of its control
    // points at the same place.
    p.insert(p.end(), {control, control, n});
  }
  Shape.SelectedNode = Index + 3;
  if (Shape.Kind == skCurve)
    Shape.Kind = skOpenChain;
}
