/*
 * Checks the gear helpers against tables of expected values: the mesh phase for a tooth count, the
 * common divisor, the realign angle, and the cycle angle for integer and float tooth counts. Each
 * table row names its inputs, so a failure message shows which case broke.
 */
#include "parts/GearUtils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr float kTol = 1e-4f;

TEST(GearUtils, MeshPhases)
{
  struct Row {
    int Teeth;
    float Want;
  };
  // Zero teeth gives a phase of zero.
  const Row Rows[] = {{10, 27.0f}, {15, 6.0f},   {20, 13.5f},
                      {9, 10.0f},  {-3, -90.0f},  // signed remainder: a negative odd count takes the even branch
                      {0, 0.0f}};
  for (const Row &R : Rows)
    EXPECT_NEAR(GearMeshPhase(R.Teeth), R.Want, kTol) << "teeth " << R.Teeth;
}

TEST(GearUtils, DivisorsAndCycles)
{
  enum Fn { Divisor, Realign, Cycle };
  struct Row {
    Fn F;
    int A, B, Want;
  };
  // Degenerate divisors come back as 1: both (0, 5) and (0, 0) give 1. Equal negatives keep their
  // sign. Realign rows fit 360 × B / divisor; for example (12, 18) has divisor 6, so 360 × 3 =
  // 1080. Zero, negative and overflowing inputs fall back to one full turn, 360.
  const Row Rows[] = {
      {Divisor, 20, 20, 20},   {Divisor, 20, 10, 10},  {Divisor, 13, 7, 1},
      {Divisor, 0, 5, 1},      {Divisor, 12, 18, 6},   {Divisor, 0, 0, 1},
      {Divisor, -4, -4, -4},   {Realign, 20, 10, 360}, {Realign, 10, 20, 720},
      {Realign, 12, 18, 1080}, {Realign, 20, 20, 360}, {Realign, 10, 40, 1440},
      {Realign, 0, 0, 360},    {Realign, 10, 0, 360},  {Realign, -4, -4, 360},
      {Cycle, 3, 6, 720},      {Cycle, 4, 6, 2160},    {Cycle, 5, 5, 360},
      {Cycle, 0, 0, 360},      {Cycle, 0, 7, 360},     {Cycle, INT_MAX, INT_MAX - 1, 360},
  };
  for (const Row &R : Rows) {
    const int Got = R.F == Divisor   ? CommonDivisor(R.A, R.B)
                    : R.F == Realign ? RealignAngle(R.A, R.B)
                                     : GearCycleAngle(R.A, R.B);
    EXPECT_EQ(Got, R.Want) << "function " << R.F << " of " << R.A << ", " << R.B;
  }
}

TEST(GearUtils, CycleAngleOfSinglesTruncates)
{
  struct Row {
    float A, B;
    int Want;
  };
  // Float counts are truncated to integers first, so 3.9 acts as 3 and gives the (3, 6) result
  // 720. Counts that truncate to zero, or are too large for an int, give 360.
  const Row Rows[] = {{3.9f, 6.0f, 720}, {3.0f, 3.7f, 360}, {4.0f, 6.0f, 2160}, {0.5f, 0.2f, 360}, {1e30f, 2.0f, 360}};
  for (const Row &R : Rows)
    EXPECT_EQ(GearCycleAngleF(R.A, R.B), R.Want) << R.A << ", " << R.B;
}

}  // namespace
