/*
 * Renders each mechanism and wheel scene in an offscreen 800x600 GL context at a few phases, and
 * requires that a minimum share of each frame is lit. TSceneCase bundles a scene's camera and root
 * placement, build and animate routines, the phases to shoot and the share it must cover. Each
 * case gets its own TRideStage, so scenes never share nodes or materials. The builders and
 * animators are given matching arguments, such as tooth counts or pulley sizes, so the animated
 * pose fits the built model.
 */
#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/GLCircuits.h"
#include "scenes/mechanisms/Pulleys.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/SewMachines.h"
#include "scenes/mechanisms/Worms.h"
#include "scenes/rides/BigWheel.h"
#include "scenes/rides/MiniWheel.h"
#include "scenes/rides/SeaShells.h"

#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TSceneCase {
  const char *Name;
  TAffineVector CameraAt;
  float RootX, RootY;
  std::function<void(TGLBaseObject &, TGLMaterialLibrary &)> Build;
  std::function<void(TGLBaseObject &, float)> Animate;
  // Each phase is applied to the built scene in turn, and one frame is taken at each.
  std::vector<float> Phases;
  // The share of the frame the model must cover; a model of thin links covers less.
  float MinContent = 1.0f / 200;
};

}  // namespace

// Each scene renders at a few phases with something in view; with WHRLN_SCENE_SHOTS naming a
// folder the frames are saved there to be looked at.
TEST(MechanismScenesGL, ScenesRender)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  // The tooth counts, pulley sizes and ratios passed to each animator repeat those passed to its
  // builder.
  const TSceneCase Cases[] = {
      {"twocog",
       {-6.42f, 2.3f, 9.9f},
       0.84f,
       -0.15f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildTwoCog(Root, MatLib, 20, 10, true); },
       [](TGLBaseObject &Root, float Phase) { AnimateTwoCog(Root, Phase, 20, 10); },
       {0, 100}},
      {"bevelgear",
       {-19.35f, 5.92f, 16.82f},
       0,
       0.02f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBevelGears(Root, MatLib, true); },
       [](TGLBaseObject &Root, float Phase) { AnimateBevelGears(Root, Phase); },
       {0, 130}},
      {"wormgear",
       {-4.14f, 2.64f, 5.5f},
       -0.62f,
       -0.25f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildWormGears(Root, MatLib, 10, true); },
       [](TGLBaseObject &Root, float Phase) { AnimateWormGears(Root, 10, Phase); },
       {0, 300}},
      {"pulleys",
       {-3.69f, 2.4f, 5.9f},
       -0.06f,
       -0.13f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildPulleys(Root, MatLib, 0.3f, 0.6f, true); },
       [](TGLBaseObject &Root, float Phase) { AnimatePulleys(Root, Phase, 0.3f, 0.6f); },
       {0, 250, 500}},
      {"pulleys-10-4",
       {-3.69f, 2.4f, 5.9f},
       -0.06f,
       -0.13f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildPulleys(Root, MatLib, 1.0f, 0.4f, false); },
       [](TGLBaseObject &Root, float Phase) { AnimatePulleys(Root, Phase, 1.0f, 0.4f); },
       {0, 1000}},
      {"reciprocate",
       {-4.72f, 2.25f, 6.25f},
       -0.01f,
       -0.03f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildSewMachine(Root, MatLib); },
       [](TGLBaseObject &Root, float Phase) { AnimateSewMachine(Root, Phase); },
       {0, 100, 200, 450},
       1.0f / 400},
      // Wired through the switch and closed; the "phase" is the motor's advance.
      {"circuit",
       {-11.92f, 5.48f, 11.92f},
       0.15f,
       -0.28f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) {
         BuildCircuit(Root, MatLib);
         // Joins terminals 1 to 5, 6 to 3 and 4 to 2, then closes the switch, so the motor has a
         // complete circuit to run on.
         for (const auto &[From, To] : {std::pair{1, 5}, {6, 3}, {4, 2}})
           ConnectTerminals(Root, From, To);
         ToggleSwitch(Root);
         CircuitComplete();
       },
       [](TGLBaseObject &Root, float Phase) { AnimateCircuit(Root, Phase); },
       {0, 30, 60}},
      {"bigwheel",
       {-27.19f, 7, 23.63f},
       -0.02f,
       1.82f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBigWheel(Root, MatLib, 4); },
       [](TGLBaseObject &Root, float Phase) { AnimateBigWheel(Root, false, Phase, 0.25f); },
       {0, 250}},
      {"seashells",
       {-26.87f, 6.36f, 29.85f},
       0.09f,
       1.08f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildSeaShells(Root, MatLib, 4); },
       [](TGLBaseObject &Root, float Phase) { AnimateSeaShells(Root, false, Phase, 0.25f); },
       {0, 250}},
      {"miniwheel",
       {-65, 16.72f, 83.2f},
       1.16f,
       2.47f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildMiniWheel(Root, MatLib, 4); },
       [](TGLBaseObject &Root, float Phase) { AnimateMiniWheel(Root, Phase, 0.25f); },
       {0, 500}},
  };
  for (const TSceneCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRideStage Placed(Case.CameraAt, Case.RootX, Case.RootY);
    TGLBaseObject &SceneBase = *Placed.SceneBase;
    Case.Build(SceneBase, Placed.MatLib);
    for (float Phase : Case.Phases) {
      Case.Animate(SceneBase, Phase);
      // With a close-up of the same pose, to see the teeth.
      const QImage Image = Snapshot(GL, Placed, QString("%1-%2").arg(Case.Name).arg(int(Phase)), 0.35f);
      // The default share is 1/200 of 800 x 600, which is 2400 pixels; for the linkage it is 1200.
      EXPECT_GT(LitPixels(Image), Case.MinContent * float(Image.width() * Image.height())) << "phase " << Phase;
    }
  }
}
