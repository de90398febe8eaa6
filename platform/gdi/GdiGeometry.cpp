/*
 * Rectangle arithmetic and integer conversions that follow the platform's half-open rectangles and
 * never overflow int32. Round and Trunc go through Saturate, which clamps doubles and turns NaN
 * into 0. MulDiv forms its product in 64 bits and clamps with SaturateInt32.
 */
#include "platform/gdi/GdiGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kMinInt = std::numeric_limits<int32_t>::min();
constexpr double kMaxInt = std::numeric_limits<int32_t>::max();

int32_t Saturate(double x)
{
  // NaN compares false with both bounds, so clamp would pass it through to the cast; it is caught
  // first.
  if (std::isnan(x))
    return 0;
  return static_cast<int32_t>(std::clamp(x, kMinInt, kMaxInt));
}

}  // namespace

bool IsRectEmpty(const TRect &r)
{
  return r.Right <= r.Left || r.Bottom <= r.Top;
}

bool PtInRect(const TRect &r, TPoint p)
{
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool IntersectRect(TRect &result, const TRect &a, const TRect &b)
{
  // Edge-touching rectangles do not intersect: a (0,0,10,10) and b (10,0,20,10) give Left 10 and
  // Right 10, so the result is false with a zero rectangle.
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (IsRectEmpty(r)) {
    result = TRect{};
    return false;
  }
  result = r;
  return true;
}

bool UnionRect(TRect &result, const TRect &a, const TRect &b)
{
  // An empty input is skipped, so a zero rectangle at the origin cannot stretch the union toward
  // (0,0).
  if (IsRectEmpty(a)) {
    result = IsRectEmpty(b) ? TRect{} : b;
    return !IsRectEmpty(b);
  }
  if (IsRectEmpty(b)) {
    result = a;
    return true;
  }
  result = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
  return true;
}

void OffsetRect(TRect &r, int32_t dx, int32_t dy)
{
  r = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

void InflateRect(TRect &r, int32_t dx, int32_t dy)
{
  r = {r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

int32_t SaturateInt32(int64_t x)
{
  return static_cast<int32_t>(
      std::clamp<int64_t>(x, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Round(double x)
{
  return Saturate(std::nearbyint(x));
}

int32_t Trunc(double x)
{
  return Saturate(std::trunc(x));
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
  if (c == 0)
    return -1;
  const int64_t product = int64_t(a) * int64_t(b);
  // Half the divisor is added before dividing the magnitudes, so halves round away from zero, and
  // the sign is applied afterwards. For MulDiv(-5, 1, 2), the product is -5, the magnitude is (5 +
  // 1) / 2 = 3, and the result is -3.
  const int64_t magnitude = (std::abs(product) + std::abs(int64_t(c)) / 2) / std::abs(int64_t(c));
  return SaturateInt32((product < 0) != (c < 0) ? -magnitude : magnitude);
}
