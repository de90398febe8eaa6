/*
 * Keeps the geometry of drawing shapes: points in millimetres, a millimetre box (MMBounds) taken
 * from them, and a device-pixel box (Bounds) scaled from that, around which UpdateHandles lays the
 * sizing handles. The Set...Points builders fill Points for a shape from a millimetre rectangle,
 * then set both boxes either from the points or straight from the rectangle. Every scaled
 * coordinate in this file passes through DeviceCoordinate, so device values stay within plus or
 * minus 2^29 and later offsets and handle margins still fit in int32. TPolygon adds a line end and
 * group children, whose boxes UpdateChildBounds refreshes separately from the group's own.
 */
#include "drawing/Polygons.h"

#include "platform/gdi/Region.h"

#include <algorithm>

namespace {

// SetFromRect puts each ellipse control point this fraction of the rectangle's height or width
// away from the midpoint of a side.
constexpr double kEllipseFactor = 0.2761423749154;
// SetTubeBendPoints puts each arc's control points this fraction of the arc's width or height away
// from its end points.
constexpr double kArcFactor = 0.5522847498308;

TMMPoint MM(double x, double y)
{
  return {float(x), float(y)};
}

// Device coordinates stay far enough inside the int32 range that handles, marks and line ends
// placed around them cannot overflow, whatever a damaged file holds.
constexpr int64_t kDeviceLimit = int64_t(1) << 29;

// Example: 3e9 becomes 536870912, and -3e9 becomes -536870912.
int32_t DeviceCoordinate(int64_t v)
{
  return int32_t(std::clamp(v, -kDeviceLimit, kDeviceLimit));
}

// Each edge is scaled and rounded on its own; at scale 4 a Left of 2.4 mm is 9.6 and becomes 10.
TRect ScaleRect(const TMMRect &r, double scale)
{
  return {DeviceCoordinate(Round(r.Left * scale)), DeviceCoordinate(Round(r.Top * scale)),
          DeviceCoordinate(Round(r.Right * scale)), DeviceCoordinate(Round(r.Bottom * scale))};
}

}  // namespace

// New shapes have no fill and a size-10 arial font; Kind stays 0 here and TPolygon sets it.
TBasePolygon::TBasePolygon()
{
  Brush.SetStyle(TBrushStyle::bsClear);
  Font.SetName("arial");
  Font.SetSize(10);
}

// Handles are copied, not rebuilt, so they match Source's Bounds until UpdateHandles runs again.
void TBasePolygon::Assign(const TBasePolygon &Source)
{
  Brush = Source.Brush;
  Pen = Source.Pen;
  Kind = Source.Kind;
  Font = Source.Font;
  Text = Source.Text;
  Points = Source.Points;
  Bounds = Source.Bounds;
  MMBounds = Source.MMBounds;
  Handles = Source.Handles;
}

// The axes are searched separately, so the corners may come from different points: (1,5) and (3,2)
// give MMBounds {1,2,3,5}. With no points MMBounds keeps its last value and only Bounds is
// rescaled.
void TBasePolygon::UpdateBounds(double Scale)
{
  if (!Points.empty()) {
    const auto [minX, maxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](const TMMPoint &a, const TMMPoint &b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](const TMMPoint &a, const TMMPoint &b) { return a.Y < b.Y; });
    MMBounds = {minX->X, minY->Y, maxX->X, maxY->Y};
  }
  Bounds = ScaleRect(MMBounds, Scale);
}

// Reads only Bounds, so run it after UpdateBounds or SetBoundsFromRect. Corner handles are 8
// pixels square just outside the box; side handles are 8 wide on the side's midpoint, so Bounds
// {0,0,100,50} gives hTop {46,-8,54,0}.
void TBasePolygon::UpdateHandles()
{
  const int32_t L = Bounds.Left, T = Bounds.Top, R = Bounds.Right, B = Bounds.Bottom;
  const int32_t mx = (L + R) / 2, my = (T + B) / 2;
  Handles = {{{L - 8, T - 8, L, T},
              {mx - 4, T - 8, mx + 4, T},
              {R, T - 8, R + 8, T},
              {R, my - 4, R + 8, my + 4},
              {R, B, R + 8, B + 8},
              {mx - 4, B, mx + 4, B + 8},
              {L - 8, B, L, B + 8},
              {L - 8, my - 4, L, my + 4}}};
}

// Rounds where GetDevicePoints truncates: 9.6 scaled pixels place a box at 10 but a point at 9.
TPoint DevicePoint(double x, double y, int32_t offsetX, int32_t offsetY, double scale)
{
  return {DeviceCoordinate(int64_t(Round(x * scale)) - offsetX), DeviceCoordinate(int64_t(Round(y * scale)) - offsetY)};
}

// The offset is taken off in 64 bits before the clamp, so a large scroll cannot wrap.
TPointArray TBasePolygon::GetDevicePoints(int32_t OffsetX, int32_t OffsetY, double Scale) const
{
  TPointArray result(Points.size());
  for (size_t i = 0; i < Points.size(); ++i)
    result[i] = {DeviceCoordinate(int64_t(Trunc(Points[i].X * Scale)) - OffsetX),
                 DeviceCoordinate(int64_t(Trunc(Points[i].Y * Scale)) - OffsetY)};
  return result;
}

// The polygon test compares X and Y with offset points, while Bounds is unscrolled, so the
// fallback adds the offset back to the point instead.
bool TBasePolygon::ContainsPoint(int32_t X, int32_t Y, int32_t OffsetX, int32_t OffsetY, double Scale) const
{
  if (Points.size() >= 3)
    return PtInPolygonRegion(GetDevicePoints(OffsetX, OffsetY, Scale), {X, Y}, TFillMode::fmWinding);
  return PtInRect(Bounds, {SaturateInt32(int64_t(X) + OffsetX), SaturateInt32(int64_t(Y) + OffsetY)});
}

// Leaves the canvas brush and pen gray and solid. Each stored handle is shifted by the negated
// offset; text shapes get handles 2 pixels smaller on every side.
void TBasePolygon::DrawHandles(TCanvas &Canvas, int32_t OffsetX, int32_t OffsetY) const
{
  Canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  Canvas.Brush().SetColor(clGray);
  Canvas.Pen().Color = clGray;
  Canvas.Pen().Style = TPenStyle::psSolid;
  for (TRect handle : Handles) {
    OffsetRect(handle, DeviceCoordinate(-int64_t(OffsetX)), DeviceCoordinate(-int64_t(OffsetY)));
    if (Kind == skText)
      InflateRect(handle, -2, -2);
    Canvas.FillRect(handle);
  }
}

TMMPoint TBasePolygon::GetPoint(int Index) const
{
  return Index >= 0 && Index < PointCount() ? Points[size_t(Index)] : TMMPoint{};
}

void TBasePolygon::SetPoint(int Index, TMMPoint P)
{
  if (Index >= 0 && Index < PointCount())
    Points[size_t(Index)] = P;
}

// A negative Count empties the shape.
void TBasePolygon::SetPointCount(int Count)
{
  Points.resize(size_t(std::max(Count, 0)));
}

TRect TBasePolygon::GetHandleRect(int Index) const
{
  return Index >= 0 && Index < kHandleCount ? Handles[size_t(Index)] : TRect{};
}

// Any other change of kind keeps the points as they are.
void TBasePolygon::SetKind(int32_t AKind)
{
  if (AKind == Kind)
    return;
  if (Kind == skOpenChain && AKind == skClosedChain && Points.size() >= 2)
    Points.back() = Points.front();
  Kind = AKind;
}

void TBasePolygon::SetBoundsFromRect(const TMMRect &R, double Scale)
{
  MMBounds = R;
  Bounds = ScaleRect(R, Scale);
}

// The ellipse is 13 points, four cubic segments starting and ending at the left midpoint and
// running left, top, right, bottom, clockwise on screen; the boxes come from the points.
void TBasePolygon::SetFromRect(const TMMRect &R, double Scale)
{
  if (Kind == skEllipse) {
    const double w = double(R.Right) - R.Left, h = double(R.Bottom) - R.Top;
    const double midX = (double(R.Left) + R.Right) / 2, midY = (double(R.Top) + R.Bottom) / 2;
    const double g = h * kEllipseFactor, o = w * kEllipseFactor;
    Points = {MM(R.Left, midY),       MM(R.Left, midY - g),  MM(midX - o, R.Top),    MM(midX, R.Top),
              MM(midX + o, R.Top),    MM(R.Right, midY - g), MM(R.Right, midY),      MM(R.Right, midY + g),
              MM(midX + o, R.Bottom), MM(midX, R.Bottom),    MM(midX - o, R.Bottom), MM(R.Left, midY + g),
              MM(R.Left, midY)};
  } else
    Points = {MM(R.Left, R.Top), MM(R.Left, R.Bottom), MM(R.Right, R.Bottom), MM(R.Right, R.Top)};
  UpdateBounds(Scale);
}

// The boxes come from R itself, so a reversed R stays reversed in MMBounds, unlike UpdateBounds,
// which orders the edges.
void TBasePolygon::SetCornerPoints(const TMMRect &R, double Scale)
{
  Points = {MM(R.Left, R.Top), MM(R.Left, R.Bottom), MM(R.Right, R.Bottom), MM(R.Right, R.Top)};
  SetBoundsFromRect(R, Scale);
}

// Ten points make three cubic segments with anchors 0, 3, 6 and 9. Example: R {0,0,40,20} puts
// point 3 at (10,0) and point 6 at (30,20).
void TBasePolygon::SetSinePoints(const TMMRect &R, double Scale)
{
  const double L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  const double w = Rt - L, h = B - T, midY = (T + B) / 2;
  const double quarter = L + 0.25 * w;
  const TMMPoint head[] = {MM(L, midY), MM(L + 0.14 * w, midY - 0.425 * h), MM(quarter - 0.05 * w, T), MM(quarter, T),
                           MM(quarter + 0.17 * w, T)};
  // Points 5 to 8 are points 4 to 1 reflected through the centre.
  const auto reflect = [&](const TMMPoint &p) { return MM(L + Rt - p.X, T + B - p.Y); };
  Points = {head[0],          head[1],          head[2],          head[3],          head[4],
            reflect(head[4]), reflect(head[3]), reflect(head[2]), reflect(head[1]), MM(Rt, midY)};
  SetBoundsFromRect(R, Scale);
}

// Thirteen points make four cubic segments: the outer arc from bottom-left to top-right (0-3), a
// straight run down the right edge from repeated points (3-6), the inner arc a quarter width in
// (6-9), and a straight run back to the start (9-12).
void TBasePolygon::SetTubeBendPoints(const TMMRect &R, double Scale)
{
  const double L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  const double w = Rt - L, h = B - T, u = w / 4, k = kArcFactor;
  const TMMPoint p0 = MM(L, B), p3 = MM(Rt, T);
  Points = {p0,
            MM(L, B - h * k),
            MM(Rt - w * k, T),
            p3,
            p3,
            p3,
            MM(Rt, T + u),
            MM(Rt - (Rt - (L + u)) * k, T + u),
            MM(L + u, B - (B - (T + u)) * k),
            MM(L + u, B),
            p0,
            p0,
            p0};
  SetBoundsFromRect(R, Scale);
}

TPolygon::TPolygon()
{
  Kind = skPolygon;
}

// Without this return, copying a group into itself would append to Children while looping over it.
// Existing children stay and copies follow them; a Source that is not a TPolygon leaves LineEnd
// and Children untouched.
void TPolygon::Assign(const TBasePolygon &Source)
{
  if (&Source == this)
    return;
  if (const auto *polygon = dynamic_cast<const TPolygon *>(&Source)) {
    LineEnd = polygon->LineEnd;
    for (const auto &child : polygon->Children) {
      auto copy = std::make_unique<TPolygon>();
      copy->Assign(*child);
      Children.push_back(std::move(copy));
    }
  }
  TBasePolygon::Assign(Source);
}

// Touches only the children's boxes; the group's own boxes stay as they are.
void TPolygon::UpdateChildBounds(bool All, double Scale)
{
  for (const auto &child : Children)
    if (All || child->Kind == skEllipse || child->Kind == skText)
      child->UpdateBounds(Scale);
}
