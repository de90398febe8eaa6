#include "scenes/rides/ChairPlanes.h"
#include "scenes/rides/ChairRide.h"
#include "scenes/rides/ExForce.h"
#include "scenes/rides/TeaCups.h"

#include "parts/BodyObjects.h"
#include "parts/tests/support/PipeChecks.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Revolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Pixels a path's steps and a round section's sides may stray from the curve they stand for.
constexpr float PathTolerance = 1, OutlineTolerance = 2;

// A pupil can zoom until the thing looked at is 320 pixels across.
float ClosestView(float Size)
{
  return 320 / Size;
}

bool IsRider(const TGLBaseObject &Node)
{
  for (int i = 0; i < Node.Count(); ++i)
    if (dynamic_cast<const THead *>(Node.Children(i)))
      return true;
  return false;
}

// The ride's own curved pipes; the riders' arms are the figures' own.
void ForEachCurvedPipe(const TGLBaseObject &Node, const std::function<void(const TGLPipe &)> &Visit)
{
  if (IsRider(Node))
    return;
  if (const auto *Pipe = dynamic_cast<const TGLPipe *>(&Node); Pipe && Pipe->SplineMode() == lsmCubicSpline)
    Visit(*Pipe);
  for (int i = 0; i < Node.Count(); ++i)
    ForEachCurvedPipe(*Node.Children(i), Visit);
}

// Zoomed until a cup or a seat is 320 pixels across, the tea-cup handles, the extreme force's
// rails and restraints and the chairs' seat frames curve without a kink to a pixel, on the
// fewest steps that do so.
TEST(CurvedPipes, CurveSmoothlyOnTheFewestStepsAtTheClosestView)
{
  const struct {
    const char *Ride;
    std::function<void(TGLBaseObject &, TGLMaterialLibrary &)> Build;
    float Size;  // of the cup or seat the pipes belong to
    int Pipes;
  } Rides[] = {
      {"tea cups", BuildTeaCups, 3.2f, 1},
      {"extreme force", BuildExForce, 2.0f, 3},
      {"chair planes", [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairPlanes(Root, MatLib, 4); }, 1.2f,
       1},
      {"chair ride", [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairRide(Root, MatLib, 4); }, 1.2f, 1},
  };
  for (const auto &Ride : Rides) {
    SCOPED_TRACE(Ride.Ride);
    TGLDummyCube Root;
    TGLMaterialLibrary MatLib;
    Ride.Build(Root, MatLib);
    int Pipes = 0;
    ForEachCurvedPipe(Root, [&](const TGLPipe &Pipe) {
      SCOPED_TRACE(testing::Message() << "pipe " << ++Pipes << ", " << Pipe.Division() << " steps a span");
      const float View = ClosestView(Ride.Size);
      EXPECT_LE(DrawnStrayPixels(Pipe, Pipe.Division(), View), PathTolerance);
      EXPECT_GT(DrawnStrayPixels(Pipe, Pipe.Division() - 1, View), PathTolerance);
    });
    EXPECT_EQ(Pipes, Ride.Pipes);
  }
}

// The largest angle between neighbouring points of the cup's rim, its widest circle. The cup's
// opening lies round angle 0, so it falls at the ends of the sorted angles.
float RimStep(const TGLRevolutionSolid &Cup, float Rim)
{
  const TTriangleMesh Mesh = Cup.BuildMesh();
  std::vector<float> Angles;
  for (const TMeshVertex &V : Mesh.Vertices())
    if (std::hypot(V.Position.X, V.Position.Z) > Rim - 1e-3f)
      Angles.push_back(std::fmod(std::atan2(V.Position.Z, V.Position.X) + 2 * std::numbers::pi_v<float>,
                                 2 * std::numbers::pi_v<float>));
  std::sort(Angles.begin(), Angles.end());
  float Largest = 0;
  for (size_t i = 0; i + 1 < Angles.size(); ++i)
    Largest = std::max(Largest, Angles[i + 1] - Angles[i]);
  return Largest;
}

// Zoomed until a cup is 320 pixels across, its rim is round to two pixels, where twelve slices a
// turn leave corners some five pixels out.
TEST(CurvedPipes, CupRimsLookRoundAtTheClosestView)
{
  constexpr float Rim = 1.6f;
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  BuildTeaCups(Root, MatLib);
  auto &Cup = dynamic_cast<TGLRevolutionSolid &>(*Root.Children(0)->Children(0)->Children(1));
  const auto RimStray = [&] { return Rim * (1 - std::cos(RimStep(Cup, Rim) / 2)) * ClosestView(2 * Rim); };
  EXPECT_LE(RimStray(), OutlineTolerance);
  Cup.SetSlices(12);
  EXPECT_GT(RimStray(), 2 * OutlineTolerance);
}

}  // namespace
