/*
 * Checks the integer helpers against fixed rows: rounding and truncating doubles into int32,
 * MulDiv, and the rule that a rectangle's right and bottom edges lie outside it.
 */
#include "platform/gdi/GdiGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(GdiGeometry, RoundHalvesToEvenAndSaturates)
{
  const struct {
    double In;
    int32_t Round;
    int32_t Trunc;
  } rows[] = {
      {0.5, 0, 0},
      {1.5, 2, 1},
      {2.5, 2, 2},
      {-0.5, 0, 0},
      {-1.5, -2, -1},
      {-2.5, -2, -2},
      {2.4999, 2, 2},
      {2.5001, 3, 2},
      {-2.7, -3, -2},
      {1e12, kMax, kMax},
      {-1e12, kMin, kMin},
      {INFINITY, kMax, kMax},
      {-INFINITY, kMin, kMin},
      {NAN, 0, 0},
  };
  // Ties go to the even neighbour (2.5 gives 2, -1.5 gives -2), values beyond int32 and infinities
  // clamp to the nearer end, and NaN gives 0.
  for (const auto &row : rows) {
    EXPECT_EQ(Round(row.In), row.Round) << row.In;
    EXPECT_EQ(Trunc(row.In), row.Trunc) << row.In;
  }
}

TEST(GdiGeometry, MulDivRoundsHalfAwayAndSaturates)
{
  const struct {
    int32_t A, B, C, Want;
  } rows[] = {
      {10, 96, 72, 13},   {-13, 72, 96, -10},  {3, 1, 2, 2},  {-3, 1, 2, -2},        {3, -1, 2, -2},
      {1, 1, 3, 0},       {2, 1, 3, 1},        {7, 1, 0, -1}, {kMax, kMax, 1, kMax}, {kMax, kMax, kMax, kMax},
      {kMin, 2, 1, kMin}, {kMin, -1, 1, kMax},
  };
  // The product is kept exact before dividing: 10 * 96 / 72 = 13.33 gives 13, 3 / 2 = 1.5 goes
  // away from zero to 2, kMax * kMax / kMax comes back to kMax, and a zero divisor gives -1.
  for (const auto &row : rows)
    EXPECT_EQ(MulDiv(row.A, row.B, row.C), row.Want) << row.A << "*" << row.B << "/" << row.C;
}

TEST(GdiGeometry, RectanglesExcludeRightAndBottom)
{
  const TRect r{10, 20, 30, 40};
  EXPECT_TRUE(PtInRect(r, {10, 20}));
  EXPECT_TRUE(PtInRect(r, {29, 39}));
  EXPECT_FALSE(PtInRect(r, {30, 39}));
  EXPECT_FALSE(PtInRect(r, {29, 40}));

  TRect u;
  EXPECT_TRUE(UnionRect(u, r, TRect{50, 50, 50, 60}));
  EXPECT_EQ(u, r) << "an empty rectangle takes no part in a union";
  EXPECT_TRUE(UnionRect(u, r, TRect{0, 0, 11, 21}));
  EXPECT_EQ(u, (TRect{0, 0, 30, 40}));

  TRect i;
  EXPECT_TRUE(IntersectRect(i, r, TRect{25, 35, 100, 100}));
  EXPECT_EQ(i, (TRect{25, 35, 30, 40}));
  EXPECT_FALSE(IntersectRect(i, r, TRect{30, 20, 40, 40})) << "touching edges do not overlap";
  EXPECT_EQ(i, TRect{});
}

}  // namespace
