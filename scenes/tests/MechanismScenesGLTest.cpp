#include "scenes/MatLib.h"
#include "scenes/Stage.h"
#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Worms.h"
#include "scenes/rides/BigWheel.h"
#include "scenes/rides/MiniWheel.h"
#include "scenes/rides/SeaShells.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The viewer's stage with a type's camera and root placement on a 768-pixel-high screen.
struct TPlacedStage {
    TGLDummyCube Objects;
    TGLCamera Camera;
    TStage Stage = AddStage(Objects, Camera);
    TGLMaterialLibrary MatLib;

    TPlacedStage(TAffineVector CameraAt, float RootX, float RootY)
    {
        AddSceneMaterials(MatLib);
        Camera.Position().SetPoint(CameraAt);
        Stage.SceneBase->Position().SetPoint(RootX, RootY, 0);
    }
};

struct TSceneCase {
    const char *Name;
    TAffineVector CameraAt;
    float RootX, RootY;
    std::function<void(TGLBaseObject &, TGLMaterialLibrary &)> Build;
    std::function<void(TGLBaseObject &, float)> Animate;
    float Phases[2];
};

int ContentPixels(const QImage &Image)
{
    int Count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QRgb P = Image.pixel(x, y);
            Count += qRed(P) + qGreen(P) + qBlue(P) > 30;
        }
    return Count;
}

} // namespace

// Each scene renders at two phases with something in view; with WHRLN_SCENE_SHOTS naming a
// folder the frames are saved there to be looked at.
TEST(MechanismScenesGL, ScenesRender)
{
    TGLTestContext GL(QSize(800, 600));
    ASSERT_TRUE(GL.IsValid());
    GL.Bind();
    const TSceneCase Cases[] = {
        {"twocog", {-6.42f, 2.3f, 9.9f}, 0.84f, -0.15f,
         [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildTwoCog(Root, MatLib, 20, 10, true); },
         [](TGLBaseObject &Root, float Phase) { AnimateTwoCog(Root, Phase, 20, 10); }, {0, 100}},
        {"bevelgear", {-19.35f, 5.92f, 16.82f}, 0, 0.02f,
         [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBevelGears(Root, MatLib, true); },
         [](TGLBaseObject &Root, float Phase) { AnimateBevelGears(Root, Phase); }, {0, 130}},
        {"wormgear", {-4.14f, 2.64f, 5.5f}, -0.62f, -0.25f,
         [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildWormGears(Root, MatLib, 10, true); },
         [](TGLBaseObject &Root, float Phase) { AnimateWormGears(Root, 10, Phase); }, {0, 300}},
        {"bigwheel", {-27.19f, 7, 23.63f}, -0.02f, 1.82f,
         [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildBigWheel(Root, MatLib, 4); },
         [](TGLBaseObject &Root, float Phase) { AnimateBigWheel(Root, false, Phase, 0.25f); }, {0, 250}},
        {"seashells", {-26.87f, 6.36f, 29.85f}, 0.09f, 1.08f,
         [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildSeaShells(Root, MatLib, 4); },
         [](TGLBaseObject &Root, float Phase) { AnimateSeaShells(Root, false, Phase, 0.25f); }, {0, 250}},
        {"miniwheel", {-65, 16.72f, 83.2f}, 1.16f, 2.47f,
         [](TGLBaseObject &Root, TGLMaterialLibrary &MatLib) { BuildMiniWheel(Root, MatLib, 4); },
         [](TGLBaseObject &Root, float Phase) { AnimateMiniWheel(Root, Phase, 0.25f); }, {0, 500}},
    };
    const QString Shots = qEnvironmentVariable("WHRLN_SCENE_SHOTS");
    for (const TSceneCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TPlacedStage Placed(Case.CameraAt, Case.RootX, Case.RootY);
        TGLBaseObject &SceneBase = *Placed.Stage.SceneBase;
        Case.Build(SceneBase, Placed.MatLib);
        for (float Phase : Case.Phases) {
            Case.Animate(SceneBase, Phase);
            TRenderSettings Settings;
            Settings.Width = GL.Size().width();
            Settings.Height = GL.Size().height();
            RenderScene(Placed.Objects, Placed.Camera, Settings);
            const QImage Image = GL.Grab();
            EXPECT_GT(ContentPixels(Image), Image.width() * Image.height() / 200) << "phase " << Phase;
            if (Shots.isEmpty())
                continue;
            Image.save(QDir(Shots).filePath(QString("%1-%2.png").arg(Case.Name).arg(int(Phase))));
            // A close-up of the same pose, to see the teeth.
            Placed.Camera.ScaleDistanceToTarget(0.35f);
            RenderScene(Placed.Objects, Placed.Camera, Settings);
            GL.Grab().save(QDir(Shots).filePath(QString("%1-%2-near.png").arg(Case.Name).arg(int(Phase))));
            Placed.Camera.ScaleDistanceToTarget(1 / 0.35f);
        }
    }
}
