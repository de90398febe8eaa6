#include "parts/PipeSteps.h"

#include "platform/scene/PathNodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float PathTolerance = 1.0f;
constexpr float OutlineTolerance = 2.0f;
// The default steps of a spline pipe: finer than this no view needs.
constexpr int MostDivision = 10;
// Points of the curve tested between two drawn steps.
constexpr int Samples = 8;

}  // namespace

float DistanceToSegment(const TAffineVector &P, const TAffineVector &A, const TAffineVector &B)
{
  const TAffineVector AB = VectorSubtract(B, A);
  const float Length2 = VectorDotProduct(AB, AB);
  const float T = Length2 > 0 ? std::clamp(VectorDotProduct(AB, VectorSubtract(P, A)) / Length2, 0.0f, 1.0f) : 0.0f;
  return VectorDistance(P, VectorAdd(A, VectorScale(AB, T)));
}

float SplineStrayPixels(const std::vector<TAffineVector> &Nodes, int Division, float PixelsPerUnit)
{
  Division = std::max(Division, 1);
  // The finer path passes through every drawn step: step k of Division is point k * Samples.
  const std::vector<TAffineVector> Fine = EvaluatePath(Nodes, lsmCubicSpline, Division * Samples);
  float Largest = 0;
  for (size_t First = 0; First + Samples < Fine.size(); First += Samples)
    for (size_t i = First + 1; i < First + Samples; ++i)
      Largest = std::max(Largest, DistanceToSegment(Fine[i], Fine[First], Fine[First + Samples]));
  return Largest * PixelsPerUnit;
}

int SmoothDivision(const std::vector<TAffineVector> &Nodes, float PixelsPerUnit)
{
  for (int Division = 1; Division < MostDivision; ++Division)
    if (SplineStrayPixels(Nodes, Division, PixelsPerUnit) <= PathTolerance)
      return Division;
  return MostDivision;
}

int RoundSlices(float Radius, float PixelsPerUnit)
{
  constexpr int Fewest = 3;
  const float Pixels = Radius * PixelsPerUnit;
  if (!(Pixels > OutlineTolerance))
    return Fewest;
  // A chord over the angle 2a strays r (1 - cos a) from its circle.
  const float Half = std::acos(1 - OutlineTolerance / Pixels);
  return std::max(Fewest, int(std::ceil(std::numbers::pi_v<float> / Half)));
}
