#include "parts/GearUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A cycle length is a phase range: anything not positive falls back to one full turn.
int PositiveCycle(long long Degrees)
{
    if (Degrees <= 0 || Degrees > std::numeric_limits<int>::max())
        return 360;
    return int(Degrees);
}

int TruncateToInt(float Value)
{
    if (!std::isfinite(Value) || std::fabs(Value) >= 2.0e9f)
        return 0;
    return int(Value);
}

} // namespace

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
    for (int n = std::max(A, B) - 1; n > 0; --n)
        if (A % n == 0 && B % n == 0)
            return n;
    return 1;
}

int RealignAngle(int Teeth1, int Teeth2)
{
    return PositiveCycle(static_cast<long long>(Teeth2 / CommonDivisor(Teeth1, Teeth2)) * 360);
}

int GearCycleAngle(int A, int B)
{
    if (A == B)
        return 360;
    const int G = CommonDivisor(A, B);
    return PositiveCycle(static_cast<long long>(A / G) * (B / G) * 360);
}

int GearCycleAngleF(float A, float B)
{
    return GearCycleAngle(TruncateToInt(A), TruncateToInt(B));
}
