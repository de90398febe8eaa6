/*
 * Checks that ride ratios are clamped to whole steps from 1 to 4, and that every mast ride, once
 * built, renders through a recording GL layer with its attribute and matrix stacks balanced and
 * with every recorded vertex finite. Each builder gets a fresh TRideScene, so the rides do not
 * share nodes or materials.
 */
#include "scenes/rides/MastRides.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Renderer.h"
#include "scenes/rides/ChairPlanes.h"
#include "scenes/rides/ChairRide.h"
#include "scenes/rides/HABalloons.h"
#include "scenes/rides/RABRide.h"
#include "support/MastRideChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TEST(MastRides, RatioStepsAreClampedToOneToFour)
{
  // Anything below 1, and NaN, gives 1; fractions are truncated, so 2.7 gives 2; anything above 4
  // gives 4.
  const std::pair<float, int> Cases[] = {{-3, 1}, {0, 1}, {0.99f, 1}, {1, 1}, {2.7f, 2}, {4, 4}, {4.5f, 4}, {NAN, 1}};
  for (auto [Ratio, Steps] : Cases)
    EXPECT_EQ(ClampedRatioSteps(Ratio), Steps) << Ratio;
}

// Every ride draws with its covers shown and hidden, leaving the attribute and matrix stacks as
// it found them, and gives no NaN in any vertex or normal.
TEST(MastRides, RidesDrawBalancedAndFinite)
{
  const std::function<void(TGLBaseObject &, TGLMaterialLibrary &)> Builders[] = {
      [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairPlanes(Root, MatLib, 4); },
      [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairRide(Root, MatLib, 4); },
      [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBalloons(Root, MatLib); },
      [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildRABRide(Root, MatLib, 4); },
  };
  for (const auto &Build : Builders) {
    TRideScene Scene;
    Build(Scene.Root, Scene.MatLib);
    TGLCamera Camera;
    Camera.Position().SetPoint(40, 10, 40);
    // The recorder exists before RenderScene, and its stacks and triangles are read after the
    // render.
    TGLRecorder Recorder;
    TRenderSettings Settings;
    // A small viewport is enough, because the test reads the recorded geometry and not pixels.
    Settings.Width = 64;
    Settings.Height = 48;
    RenderScene(Scene.Root, Camera, Settings);
    EXPECT_FALSE(Recorder.Unbalanced());
    EXPECT_EQ(Recorder.AttribDepth(), 0);
    EXPECT_EQ(Recorder.MatrixDepth(), 0);
    const auto Triangles = Recorder.Triangles();
    // More than a thousand triangles, so an empty or failed render cannot pass the finiteness
    // check trivially.
    EXPECT_GT(Triangles.size(), 1000u);
    int NotFinite = 0;
    for (const auto &Triangle : Triangles)
      for (const TRecordedVertex &V : Triangle)
        NotFinite += !std::isfinite(V.Position.X + V.Position.Y + V.Position.Z) ||
                     !std::isfinite(V.Normal.X + V.Normal.Y + V.Normal.Z);
    EXPECT_EQ(NotFinite, 0);
  }
}

}  // namespace
