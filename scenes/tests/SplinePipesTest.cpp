#include "scenes/rides/ChairPlanes.h"
#include "scenes/rides/ExForce.h"
#include "scenes/rides/TeaCups.h"

#include "platform/scene/Material.h"
#include "platform/scene/PathNodes.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

float DistanceToSegment(const TAffineVector &P, const TAffineVector &A, const TAffineVector &B)
{
  const TAffineVector AB = VectorSubtract(B, A);
  const float Length2 = VectorDotProduct(AB, AB);
  const float t = Length2 > 0 ? std::clamp(VectorDotProduct(AB, VectorSubtract(P, A)) / Length2, 0.0f, 1.0f) : 0;
  return VectorDistance(P, VectorAdd(A, VectorScale(AB, t)));
}

// How far the curve a pipe stands for strays from the steps it is drawn with, in its own units.
float LargestStray(const TGLPipe &Pipe)
{
  const std::vector<TAffineVector> Drawn = EvaluatePath(Pipe.Nodes().Points(), lsmCubicSpline, Pipe.Division());
  float Largest = 0;
  for (const TAffineVector &P : EvaluatePath(Pipe.Nodes().Points(), lsmCubicSpline, 40)) {
    float Nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < Drawn.size(); ++i)
      Nearest = std::min(Nearest, DistanceToSegment(P, Drawn[i], Drawn[i + 1]));
    Largest = std::max(Largest, Nearest);
  }
  return Largest;
}

void ForEachSplinePipe(const TGLBaseObject &Node, const std::function<void(const TGLPipe &)> &Visit)
{
  if (const auto *Pipe = dynamic_cast<const TGLPipe *>(&Node); Pipe && Pipe->SplineMode() == lsmCubicSpline)
    Visit(*Pipe);
  for (int i = 0; i < Node.Count(); ++i)
    ForEachSplinePipe(*Node.Children(i), Visit);
}

// The rides' curved pipes (tea-cup handles, the extreme force's rails and restraints, the chair
// planes' seat frames and every rider's arms) drawn with steps fine enough that a view zoomed to
// one seat shows a curve, not a polyline: some six thousandths of a unit from the curve at most.
TEST(SplinePipes, CurveAsAViewZoomedToASeatShowsThem)
{
  const struct {
    const char *Ride;
    std::function<void(TGLBaseObject &, TGLMaterialLibrary &)> Build;
    int LeastPipes;  // the ride's own curved pipes and a rider's arm
  } Rides[] = {
      {"tea cups", BuildTeaCups, 2},
      {"extreme force", BuildExForce, 4},
      {"chair planes", [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairPlanes(Root, MatLib, 4); }, 2},
  };
  for (const auto &Ride : Rides) {
    SCOPED_TRACE(Ride.Ride);
    TGLDummyCube Root;
    TGLMaterialLibrary MatLib;
    Ride.Build(Root, MatLib);
    int Pipes = 0;
    ForEachSplinePipe(Root, [&](const TGLPipe &Pipe) {
      ++Pipes;
      EXPECT_LT(LargestStray(Pipe), 0.0065f) << "pipe " << Pipes << " of " << Pipe.Nodes().Count() << " nodes";
    });
    EXPECT_GE(Pipes, Ride.LeastPipes);
  }
}

}  // namespace
