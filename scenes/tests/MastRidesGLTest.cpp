/*
 * Renders each mast ride in an offscreen 1024x768 GL context at three phases of a spin-up, then
 * with its assembly hidden, and then closer up, requiring a minimum share of lit pixels in every
 * frame. TRideCase wraps each ride's build, animate and show-assembly routines so that one loop
 * can drive all four. TSceneFolders points the model and texture folders at the built assets for
 * the whole test and restores them afterwards, so the rides load their real models.
 */
#include "scenes/WhlConst.h"
#include "scenes/rides/ChairPlanes.h"
#include "scenes/rides/ChairRide.h"
#include "scenes/rides/HABalloons.h"
#include "scenes/rides/RABRide.h"

#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// CameraAt, RootX and RootY place the viewer and the ride root for TRideStage; the lambdas fix
// each ride's extra arguments, such as ratio 4 and the 0.25 speed factor.
struct TRideCase {
  const char *Name;
  TAffineVector CameraAt;
  float RootX, RootY;
  std::function<void(TGLBaseObject &, TGLMaterialLibrary &)> Build;
  std::function<void(TGLBaseObject &, float)> Animate;
  std::function<void(TGLBaseObject &, bool)> ShowAssembly;
};

// Points the scene folders at the generated models and pictures for the test's life.
struct TSceneFolders {
  // The current folders are saved in the member initialisers, before the constructor body
  // overwrites them, so the destructor can put them back.
  QString SavedModels = ModelDir, SavedTextures = TextureDir;
  TSceneFolders()
  {
    ModelDir = QStringLiteral(WHRLN_BIN_DIR "/3DS/");
    TextureDir = QStringLiteral(WHRLN_BIN_DIR "/Textures/");
  }
  ~TSceneFolders()
  {
    ModelDir = SavedModels;
    TextureDir = SavedTextures;
  }
};

}  // namespace

// Each ride renders with the viewer's camera at three phases of a spin-up and with its covers
// hidden; with WHRLN_SCENE_SHOTS naming a folder the frames are saved there to be looked at.
TEST(MastRidesGL, RidesRender)
{
  TGLTestContext GL(QSize(1024, 768));
  // Without a working GL context nothing can be rendered, so the test stops here.
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  // The folders must be set before any Build call, because models and pictures are loaded while
  // the ride is being built.
  TSceneFolders Folders;
  const TRideCase Cases[] = {
      {"roundabout",
       {57.98f, 12.8f, 43.69f},
       -0.47f,
       -1.99f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildRABRide(Root, MatLib, 4); },
       [](TGLBaseObject &Root, float Phase) { AnimateRABRide(Root, Phase, 0.25f); },
       ShowRABRideAssembly},
      {"chairplanes",
       {54.9f, 9.88f, 58.87f},
       -0.13f,
       -2.85f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairPlanes(Root, MatLib, 4); },
       [](TGLBaseObject &Root, float Phase) { AnimateChairPlanes(Root, 1, Phase, 0.25f); },
       ShowChairPlanesAssembly},
      {"chairride",
       {12.78f, 7.74f, 72.5f},
       0.07f,
       -0.59f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildChairRide(Root, MatLib, 4); },
       [](TGLBaseObject &Root, float Phase) { AnimateChairRide(Root, 1, Phase, 0.25f); },
       ShowChairRideAssembly},
      {"balloons",
       {-24.62f, 4.31f, 32.66f},
       0.07f,
       0.53f,
       [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBalloons(Root, MatLib); },
       [](TGLBaseObject &Root, float Phase) { AnimateBalloons(Root, 1, Phase); },
       ShowBalloonsAssembly},
  };
  for (const TRideCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each ride gets its own stage, so no nodes or camera changes carry over from the previous
    // ride.
    TRideStage Stage(Case.CameraAt, Case.RootX, Case.RootY);
    Case.Build(*Stage.SceneBase, Stage.MatLib);
    const auto Shoot = [&](const QString &Label) {
      // Passes no close-up factor; the near view is taken later by moving the camera.
      const QImage Image = Snapshot(GL, Stage, QString("%1-%2").arg(Case.Name, Label), std::nullopt);
      // At least one pixel in 500 must be lit: 1024 x 768 / 500 = 1572 pixels.
      EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 500) << Label.toStdString();
    };
    for (float Phase : {0.0f, 60.0f, 400.0f}) {
      Case.Animate(*Stage.SceneBase, Phase);
      Shoot(QString::number(int(Phase)));
    }
    // The ride stays at its last pose, phase 400, so the bare shots show that pose without its
    // covers.
    Case.ShowAssembly(*Stage.SceneBase, false);
    Shoot("bare");
    // Brings the camera to 0.3 of its distance from the target for the close shot.
    Stage.Camera.ScaleDistanceToTarget(0.3f);
    Shoot("bare-near");
  }
}
