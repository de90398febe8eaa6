/*
 * Measures in pixels how far a drawn pipe departs from its ideal shape.
 */
#include "parts/tests/support/PipeChecks.h"

#include "parts/PipeSteps.h"

#include "platform/scene/PathNodes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

float DrawnStrayPixels(const TGLPipe &Pipe, int Division, float PixelsPerUnit)
{
  const std::vector<TAffineVector> Drawn = EvaluatePath(Pipe.Nodes().Points(), Pipe.SplineMode(), Division);
  float Largest = 0;
  for (const TAffineVector &P : EvaluatePath(Pipe.Nodes().Points(), lsmCubicSpline, 50)) {
    float Nearest = std::numeric_limits<float>::max();
    // Fewer than two drawn points leave Nearest at the largest float.
    for (size_t i = 0; i + 1 < Drawn.size(); ++i)
      Nearest = std::min(Nearest, DistanceToSegment(P, Drawn[i], Drawn[i + 1]));
    Largest = std::max(Largest, Nearest);
  }
  return Largest * PixelsPerUnit;
}

float OutlineStrayPixels(float Radius, int Sides, float PixelsPerUnit)
{
  // Each side's midpoint lies Radius·cos(π/Sides) from the centre; for 4 sides of radius 1 the gap
  // is 1 - 0.7071 ≈ 0.293.
  return Radius * (1 - std::cos(std::numbers::pi_v<float> / float(Sides))) * PixelsPerUnit;
}
