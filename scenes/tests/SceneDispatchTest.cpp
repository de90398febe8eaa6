#include "scenes/SceneDispatch.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Material.h"
#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Worms.h"

#include <gtest/gtest.h>

namespace {

struct TDispatchScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TSceneArgs Args(bool Markers, int Teeth1, int Teeth2)
  {
    return {.Root = Root,
            .MatLib = MatLib,
            .Ratio = 4,
            .UseHandle = false,
            .Markers = Markers,
            .SpinUp = 1,
            .Teeth1 = Teeth1,
            .Teeth2 = Teeth2};
  }
};

// The rows reach each scene's routines with the viewer's arguments in the places they take them.
TEST(SceneDispatch, RowsPassTheArgumentsToTheScenesRoutines)
{
  TDispatchScene TwoCog;
  const TMechDispatch &Cogs = MechDispatch(19);
  Cogs.Build(TwoCog.Args(false, 30, 15));
  ASSERT_EQ(TwoCog.Root.Count(), 2);
  EXPECT_FALSE(TwoCog.Root.Children(TwoCogGroup1)->Children(TwoCogMarker)->Visible());
  Cogs.Animate(TwoCog.Args(false, 30, 15), 10);
  EXPECT_FLOAT_EQ(TwoCog.Root.Children(TwoCogGroup2)->RollAngle(), -20);

  TDispatchScene Bevel;
  MechDispatch(26).Build(Bevel.Args(true, 0, 0));
  EXPECT_TRUE(Bevel.Root.Children(BevelCrown)->Children(BevelCrownMarker)->Visible());
  MechDispatch(26).Animate(Bevel.Args(true, 0, 0), 80);
  EXPECT_FLOAT_EQ(Bevel.Root.Children(BevelCrown)->RollAngle(), -20);

  TDispatchScene Worm;
  const TMechDispatch &Worms = MechDispatch(27);
  Worms.Build(Worm.Args(true, 20, 0));
  Worms.Animate(Worm.Args(true, 20, 0), 100);
  EXPECT_FLOAT_EQ(Worm.Root.Children(WormWheelGroup)->RollAngle(), -5);
}

// At each wrap the viewer advances the belt a row names, and "Show complete assembly" hides the
// children from CoverFrom on: in the scene each row builds, the one is a belt and the other there.
TEST(SceneDispatch, EachRowsBeltAndCoversAreInTheSceneItBuilds)
{
  for (int T = 1; T <= MechTypeCount; ++T) {
    SCOPED_TRACE(T);
    const TMechDispatch &Row = MechDispatch(T);
    TDispatchScene Scene;
    Row.Build(Scene.Args(false, 10, 10));
    if (Row.WrapBelt >= 0) {
      ASSERT_LT(Row.WrapBelt, Scene.Root.Count());
      EXPECT_NE(dynamic_cast<TBelt *>(Scene.Root.Children(Row.WrapBelt)), nullptr);
    }
    if (Row.CoverFrom >= 0) {
      EXPECT_LT(Row.CoverFrom, Scene.Root.Count());
    }
  }
}

TEST(SceneDispatch, TypesWithoutASceneAndNumbersOutsideTheTableHaveEmptyRows)
{
  for (int T : {-1, 0, MechTypeCount + 1}) {
    SCOPED_TRACE(T);
    const TMechDispatch &Row = MechDispatch(T);
    EXPECT_EQ(Row.Build, nullptr);
    EXPECT_EQ(Row.Animate, nullptr);
    EXPECT_EQ(Row.WrapBelt, -1);
    EXPECT_EQ(Row.CoverFrom, -1);
  }
  EXPECT_EQ(&MechDispatch(-1), &MechDispatch(0));
}

}  // namespace
