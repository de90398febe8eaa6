#include "scenes/mechanisms/GLCircuits.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"
#include "scenes/MatLib.h"
#include "scenes/Stage.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The circuit on the viewer's stage, seen from above so that no part hides another's top.
struct TCircuitView : ::testing::Test {
  TGLTestContext GL{QSize(800, 600)};
  TGLDummyCube Objects;
  TGLCamera Camera;
  TStage Stage = AddStage(Objects, Camera);
  TGLMaterialLibrary MatLib;
  TRenderSettings Settings;
  TPickPass PickPass;

  void SetUp() override
  {
    ASSERT_TRUE(GL.IsValid());
    GL.Bind();
    AddSceneMaterials(MatLib);
    Camera.Position().SetPoint(0, 9, 1);
    Stage.SceneBase->Position().SetPoint(0.15f, -0.28f, 0);
    BuildCircuit(*Stage.SceneBase, MatLib);
    Settings.Width = GL.Size().width();
    Settings.Height = GL.Size().height();
  }

  // The pixel (y up) at which a point in scene-root coordinates is seen.
  std::pair<int, int> PixelOf(const TAffineVector &InRoot)
  {
    const TVector4f World = Stage.SceneBase->LocalToAbsolute(VectorMake(InRoot));
    const TVector4f Clip = Transform(Multiply(ProjectionMatrix(Settings, Camera), Camera.ViewMatrix()), World);
    return {int((Clip.X / Clip.W + 1) / 2 * float(Settings.Width)),
            int((Clip.Y / Clip.W + 1) / 2 * float(Settings.Height))};
  }

  int TagAt(const TAffineVector &InRoot)
  {
    const auto [X, Y] = PixelOf(InRoot);
    TGLBaseObject *Picked = PickPass.Pick(Objects, Camera, Settings, X, Y);
    return Picked ? Picked->Tag : -1;
  }
};

// What the viewer's mouse relies on: the top of each terminal's post answers with its Tag, the
// switch and its lever with the switch's, and the boards with none.
TEST_F(TCircuitView, TerminalsAndSwitchAreFoundByTheirTags)
{
  for (int Tag = 1; Tag <= TerminalCount; ++Tag) {
    const TAffineVector Top = VectorAdd(AffineOf(Terminals[size_t(Tag - 1)].Contact), {0, 0.1f, 0});
    EXPECT_EQ(TagAt(Top), Tag);
  }
  EXPECT_EQ(TagAt({0.2f, 0.575f, 2}), SwitchTag);
  EXPECT_EQ(TagAt({-0.4f, 0.4f, 2}), SwitchTag);
  EXPECT_EQ(TagAt({-1.5f, 0.1f, 0}), 0);
  EXPECT_EQ(TagAt({0, 0.1f, 2.9f}), 0);
}

}  // namespace
