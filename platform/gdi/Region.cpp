#include "platform/gdi/Region.h"

namespace {

// Twice the signed area of (a, b, p), in doubles to keep int32 products exact enough.
double Side(const TPoint &a, const TPoint &b, double px, double py)
{
  return (double(b.X) - a.X) * (py - a.Y) - (px - a.X) * (double(b.Y) - a.Y);
}

}  // namespace

bool PtInPolygonRegion(const TPointArray &polygon, TPoint pixel, TFillMode mode)
{
  if (polygon.size() < 3)
    return false;
  const double px = pixel.X + 0.5;
  const double py = pixel.Y + 0.5;
  int winding = 0;
  int crossings = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const TPoint &a = polygon[i];
    const TPoint &b = polygon[(i + 1) % polygon.size()];
    if (a.Y <= py && b.Y > py && Side(a, b, px, py) > 0) {
      ++winding;
      ++crossings;
    } else if (a.Y > py && b.Y <= py && Side(a, b, px, py) < 0) {
      --winding;
      ++crossings;
    }
  }
  return mode == TFillMode::fmWinding ? winding != 0 : crossings % 2 != 0;
}
