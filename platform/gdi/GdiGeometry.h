#pragma once

#include <cstdint>
#include <vector>

// Integer device geometry with the platform's conventions: a rectangle holds Left and Top but
// not Right and Bottom, so its width is Right - Left.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint &, const TPoint &) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const TSize &, const TSize &) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  friend bool operator==(const TRect &, const TRect &) = default;
};

using TPointArray = std::vector<TPoint>;

inline TPoint Point(int32_t x, int32_t y)
{
  return {x, y};
}
inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
  return {left, top, right, bottom};
}

// True when the rectangle has no area (Right <= Left or Bottom <= Top).
bool IsRectEmpty(const TRect &r);
// Left and top edges inside, right and bottom edges outside.
bool PtInRect(const TRect &r, TPoint p);
// The common part; an empty rectangle (all zero) and false when there is none.
bool IntersectRect(TRect &result, const TRect &a, const TRect &b);
// The smallest rectangle holding both; an empty one takes no part. False when both are empty.
bool UnionRect(TRect &result, const TRect &a, const TRect &b);
void OffsetRect(TRect &r, int32_t dx, int32_t dy);
void InflateRect(TRect &r, int32_t dx, int32_t dy);

// Nearest integer with halves to the even neighbour. Like every helper below it saturates at the
// int32 limits instead of overflowing, and takes NaN as 0.
int32_t Round(double x);
// The nearest int32 to x.
int32_t SaturateInt32(int64_t x);
// Drops the fraction towards zero.
int32_t Trunc(double x);
// a * b / c rounded half away from zero, without intermediate overflow; -1 when c is 0, as the
// platform answers.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
