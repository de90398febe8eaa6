/*
 * Works out how far meshed gears turn before their teeth line up again. The cycle functions return
 * whole degrees and fall back to 360 for anything not positive or too large.
 */
#include "parts/GearUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns x 360 as a phase range: one full turn where that is not a positive int.
int PositiveCycle(long long Turns)
{
  // The upper bound keeps Turns x 360 inside an int.
  if (Turns <= 0 || Turns > std::numeric_limits<int>::max() / 360)
    return 360;
  return int(Turns * 360);
}

int TruncateToInt(float Value)
{
  if (!std::isfinite(Value) || std::fabs(Value) >= 2.0e9f)
    return 0;
  return int(Value);
}

}  // namespace

float GearMeshPhase(int N)
{
  if (N == 0)
    return 0.0f;
  const float B = 180.0f / float(N);
  if (N % 2 == 1)
    return B / 2.0f;
  return B + B / 2.0f;
}

int CommonDivisor(int A, int B)
{
  if (A == B)
    return A == 0 ? 1 : A;
  // Counts down from the larger value less one, so 12 and 18 give 6; GearCycleAngle then returns 2
  // x 3 x 360 = 2160.
  for (int n = std::max(A, B) - 1; n > 0; --n)
    if (A % n == 0 && B % n == 0)
      return n;
  return 1;
}

int RealignAngle(int Teeth1, int Teeth2)
{
  return PositiveCycle(Teeth2 / CommonDivisor(Teeth1, Teeth2));
}

int GearCycleAngle(int A, int B)
{
  if (A == B)
    return 360;
  const int G = CommonDivisor(A, B);
  return PositiveCycle(static_cast<long long>(A / G) * (B / G));
}

int GearCycleAngleF(float A, float B)
{
  return GearCycleAngle(TruncateToInt(A), TruncateToInt(B));
}
