#include "scenes/MatLib.h"
#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Worms.h"

#include "platform/scene/Lights.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The viewer's stage: the camera looks at RootDC, which holds three lights, the scene root and
// a fourth light.
struct TStage {
    TGLDummyCube RootDC;
    TGLDummyCube *SceneBase;
    TGLCamera Camera;
    TGLMaterialLibrary MatLib;

    TStage()
    {
        AddLight({1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.6f, 0.6f, 0.6f, 1});
        AddLight({1, 0, 3}, {0.2f, 0.2f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 1});
        AddLight({-1, -2, -3}, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1});
        SceneBase = RootDC.AddNewChild<TGLDummyCube>();
        auto *Fourth = AddLight({-4, 1, -4}, {0, 0, 0, 1}, {0, 0, 0, 1});
        Fourth->Diffuse = {0.2f, 0.2f, 0.2f, 1};
        Camera.DepthOfView = 1000;
        Camera.FocalLength = 200;
        Camera.SetTargetObject(&RootDC);
        AddSceneMaterials(MatLib);
    }

    TGLLight *AddLight(TAffineVector Direction, TColorVector Grey, TColorVector Specular)
    {
        auto *Light = RootDC.AddNewChild<TGLLight>();
        Light->ShiningDirection = Direction;
        Light->Ambient = Grey;
        Light->Diffuse = Grey;
        Light->Specular = Specular;
        return Light;
    }

    // Camera and root where the viewer puts them for a type, on a 768-pixel-high screen.
    void Place(TAffineVector CameraAt, float RootX, float RootY)
    {
        Camera.Position().SetPoint(CameraAt);
        SceneBase->Position().SetPoint(RootX, RootY, 0);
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
    };
    const QString Shots = qEnvironmentVariable("WHRLN_SCENE_SHOTS");
    for (const TSceneCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TStage Stage;
        Stage.Place(Case.CameraAt, Case.RootX, Case.RootY);
        Case.Build(*Stage.SceneBase, Stage.MatLib);
        for (float Phase : Case.Phases) {
            Case.Animate(*Stage.SceneBase, Phase);
            TRenderSettings Settings;
            Settings.Width = GL.Size().width();
            Settings.Height = GL.Size().height();
            RenderScene(Stage.RootDC, Stage.Camera, Settings);
            const QImage Image = GL.Grab();
            EXPECT_GT(ContentPixels(Image), Image.width() * Image.height() / 200) << "phase " << Phase;
            if (Shots.isEmpty())
                continue;
            Image.save(QDir(Shots).filePath(QString("%1-%2.png").arg(Case.Name).arg(int(Phase))));
            // A close-up of the same pose, to see the teeth.
            Stage.Camera.ScaleDistanceToTarget(0.35f);
            RenderScene(Stage.RootDC, Stage.Camera, Settings);
            GL.Grab().save(QDir(Shots).filePath(QString("%1-%2-near.png").arg(Case.Name).arg(int(Phase))));
            Stage.Camera.ScaleDistanceToTarget(1 / 0.35f);
        }
    }
}
