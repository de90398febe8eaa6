#include "scenes/mechanisms/Gillotine.h"

#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"
#include "scenes/mechanisms/GTineObjects.h"
#include "scenes/mechanisms/ScissorObjects.h"
#include "scenes/tests/support/ScenePoses.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

constexpr float kTol = 1e-4f;

struct TGuillotineScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TGuillotineScene() { BuildGuillotine(Root, MatLib); }
  TGLBaseObject &Carriage() { return *Root.Children(GuillotineCarriage); }
  TGLBaseObject &CardGroup() { return *Root.Children(GuillotineCardGroup); }
  TCard &Card() { return dynamic_cast<TCard &>(*CardGroup().Children(GuillotineCard)); }
  void Play(std::initializer_list<float> Phases)
  {
    for (float Phase : Phases)
      AnimateGuillotine(Root, Phase);
  }
};

TEST(Gillotine, Composition)
{
  TGuillotineScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 7);
  EXPECT_NE(dynamic_cast<TGTSlider *>(Scene.Carriage().Children(0)), nullptr);
  EXPECT_NE(dynamic_cast<TGTBlade *>(Scene.Carriage().Children(1)), nullptr);
  EXPECT_NE(dynamic_cast<TGTEnd *>(Scene.Root.Children(GuillotineEnd)), nullptr);
  EXPECT_NE(dynamic_cast<TGLCylinder *>(Scene.Root.Children(GuillotineRail)), nullptr);
  EXPECT_NE(dynamic_cast<TGLCube *>(Scene.Root.Children(GuillotinePaper)), nullptr);
  // A new scene shows the card whole, its cut line at its centre.
  EXPECT_EQ(Scene.Card().Whole, 1);
  EXPECT_FLOAT_EQ(Scene.Card().Points[2].X, 0);
  // The copied end block stands at the rail's other end, turned like its master.
  const TGLBaseObject &Other = *Scene.Root.Children(GuillotineOtherEnd);
  EXPECT_NEAR(VectorDistance(DrawnPointOf(Other, {0, 0, 0}), {0.97f, 0, 0.7f}), 0, kTol);
  EXPECT_NEAR(VectorDistance(DrawnPointOf(Other, {0.1f, 0, 0}), {0.97f, 0, 0.8f}), 0, kTol);
  // The rail runs along x from one end block to the other, through the slider's round top.
  const TGLBaseObject &Rail = *Scene.Root.Children(GuillotineRail);
  EXPECT_NEAR(VectorDistance(WorldOf(Rail, {0, 0.97f, 0}), {-0.97f, 0.2f, 0.7f}), 0, kTol);
}

// Carriage, cut line (in the card's frame), sag and tip at the phases named for the scene; the
// carriage's blade leads the cut.
TEST(Gillotine, PosesAlongTheRun)
{
  struct TCase {
    float Phase, CarriageX, CutX, Drop, Roll;
  };
  const TCase Cases[] = {
      {0, 0.8f, 0.7f, 0, 0},
      {5, 0.775f, 0.7f, -0.0010345f, 0},
      {20, 0.7f, 0.65f, -0.0041379f, 0},
      {150, 0.05f, 0, -0.0310343f, 0},
      {289, -0.645f, -0.695f, -0.0597899f, 0},
      {300, -0.7f, -0.7f, -0.06f, 0.818f},
      {320, -0.8f, -0.7f, -0.06f, 2.454f},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Phase);
    TGuillotineScene Scene;
    Scene.Play({Case.Phase});
    EXPECT_NEAR(Scene.Carriage().Position().X(), Case.CarriageX, kTol);
    EXPECT_NEAR(Scene.Card().Points[2].X, Case.CutX, kTol);
    EXPECT_NEAR(Scene.Card().Points[0].Y, Case.Drop, kTol);
    EXPECT_NEAR(Scene.CardGroup().RollAngle(), Case.Roll, 1e-3f);
    if (Case.Phase >= 10 && Case.Phase < 290) {
      const TAffineVector Lead = WorldOf(*Scene.Carriage().Children(1), {-0.05f, 0, 0});
      const TAffineVector Cut = WorldOf(Scene.Card(), Scene.Card().Points[2]);
      EXPECT_NEAR(Lead.X, Cut.X, kTol);
    }
  }
}

// Scrubbing back, jumping or wrapping shows what playing to that phase shows.
TEST(Gillotine, PoseDependsOnThePhaseAlone)
{
  for (float Phase : {0.0f, 5.0f, 150.0f, 300.0f}) {
    SCOPED_TRACE(Phase);
    TGuillotineScene Fresh, Played;
    Fresh.Play({Phase});
    Played.Play({150, 320, 289, Phase});
    EXPECT_LT(PoseDifference(PoseBelow(Fresh.Root), PoseBelow(Played.Root)), kTol);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(Fresh.Card().Points[i], Played.Card().Points[i]) << i;
  }
}

TEST(Gillotine, RowAndForeignRoots)
{
  const TMechDispatch &Row = MechDispatch(22);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  Row.Build(Args);
  EXPECT_EQ(Root.Count(), 7);
  Row.Animate(Args, 100);
  EXPECT_NEAR(Root.Children(GuillotineCarriage)->Position().X(), 0.3f, kTol);

  TGLDummyCube Short;
  auto *Only = Short.AddNewChild<TGLDummyCube>();
  AnimateGuillotine(Short, 100);
  EXPECT_EQ(Only->Position().X(), 0);

  // A group without a card still moves the carriage and leaves the rest alone.
  TGLDummyCube Foreign;
  Foreign.AddNewChild<TGLDummyCube>();
  auto *Group = Foreign.AddNewChild<TGLDummyCube>();
  auto *NotACard = Group->AddNewChild<TGLCube>();
  AnimateGuillotine(Foreign, 100);
  EXPECT_NEAR(Foreign.Children(0)->Position().X(), 0.3f, kTol);
  EXPECT_EQ(NotACard->Position().X(), 0);
}

}  // namespace
