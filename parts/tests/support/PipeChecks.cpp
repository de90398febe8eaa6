#include "parts/tests/support/PipeChecks.h"

#include "platform/scene/PathNodes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

float DistanceToSegment(const TAffineVector &P, const TAffineVector &A, const TAffineVector &B)
{
  const TAffineVector AB = VectorSubtract(B, A);
  const float Length2 = VectorDotProduct(AB, AB);
  const float T = Length2 > 0 ? std::clamp(VectorDotProduct(AB, VectorSubtract(P, A)) / Length2, 0.0f, 1.0f) : 0.0f;
  return VectorDistance(P, VectorAdd(A, VectorScale(AB, T)));
}

}  // namespace

float DrawnStrayPixels(const TGLPipe &Pipe, int Division, float PixelsPerUnit)
{
  const std::vector<TAffineVector> Drawn = EvaluatePath(Pipe.Nodes().Points(), Pipe.SplineMode(), Division);
  float Largest = 0;
  for (const TAffineVector &P : EvaluatePath(Pipe.Nodes().Points(), lsmCubicSpline, 50)) {
    float Nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < Drawn.size(); ++i)
      Nearest = std::min(Nearest, DistanceToSegment(P, Drawn[i], Drawn[i + 1]));
    Largest = std::max(Largest, Nearest);
  }
  return Largest * PixelsPerUnit;
}

float OutlineStrayPixels(float Radius, int Sides, float PixelsPerUnit)
{
  return Radius * (1 - std::cos(std::numbers::pi_v<float> / float(Sides))) * PixelsPerUnit;
}
