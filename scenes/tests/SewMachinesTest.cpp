/*
 * Builds the sewing-machine mechanism with BuildSewMachine into a six-child root and checks its
 * parts, its pose at given phases, that its joints stay together in world space, the needle's
 * stroke and its dispatch row. TSewScene reaches the parts by the Sew* indices and maps a child's
 * local point to world space. AnimateSewMachine is called again and again on one scene, so every
 * pose must depend on the phase alone. A root with only four children is left at rest.
 */
#include "scenes/mechanisms/SewMachines.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "scenes/SceneDispatch.h"
#include "scenes/mechanisms/SMachineObjects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;
// The Part quotes the rolls to two decimals.
constexpr float kRollTol = 0.01f;

struct TSewScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TSewScene() { BuildSewMachine(Root, MatLib); }
  TGLBaseObject &Child(int Index) { return *Root.Children(Index); }
  // The point is made homogeneous for LocalToAbsolute, and AffineOf drops the fourth component
  // again.
  TAffineVector World(int Index, const TAffineVector &Local)
  {
    return AffineOf(Child(Index).LocalToAbsolute(VectorMake(Local)));
  }
};

TEST(SewMachines, Composition)
{
  TSewScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 6);
  const struct {
    int Index, Children;
    bool Kind;
  } Rows[] = {
      {SewCrank, 3, dynamic_cast<TPearCam *>(&Scene.Child(SewCrank)) != nullptr},
      {SewRod, 0, dynamic_cast<TLinkage *>(&Scene.Child(SewRod)) != nullptr},
      {SewNeedleBar, 5, dynamic_cast<TGLCube *>(&Scene.Child(SewNeedleBar)) != nullptr},
      {SewRocker, 2, dynamic_cast<TLinkage *>(&Scene.Child(SewRocker)) != nullptr},
      {SewTakeUpLink, 1, dynamic_cast<TLinkage *>(&Scene.Child(SewTakeUpLink)) != nullptr},
      {SewFrame, 0, dynamic_cast<TOpenBox *>(&Scene.Child(SewFrame)) != nullptr},
  };
  for (const auto &R : Rows) {
    EXPECT_TRUE(R.Kind) << R.Index;
    EXPECT_EQ(Scene.Child(R.Index).Count(), R.Children) << R.Index;
  }
  EXPECT_NE(dynamic_cast<TNeedle *>(Scene.Child(SewNeedleBar).Children(3)), nullptr);
  EXPECT_NE(dynamic_cast<TSMRing *>(Scene.Child(SewTakeUpLink).Children(0)), nullptr);
  EXPECT_NE(dynamic_cast<TLinkAxle *>(Scene.Child(SewRocker).Children(0)), nullptr);
  auto &Frame = dynamic_cast<TOpenBox &>(Scene.Child(SewFrame));
  EXPECT_EQ(Frame.Style(), TOpenBox::bsArchedEnds);
  EXPECT_TRUE(Frame.UseColor());
  EXPECT_FLOAT_EQ(Frame.CornerRadius(), 0.05f);
  // RockerPivot is a shared constant; the linkage test also checks the rocker's origin against it.
  EXPECT_NEAR(RockerPivot.X, -0.446447f, kTol);
  EXPECT_NEAR(RockerPivot.Y, 1.153553f, kTol);
  // The rod uses alignment 0 and the rocker alignment 2.
  EXPECT_EQ(dynamic_cast<TLinkage &>(Scene.Child(SewRod)).Alignment, 0);
  EXPECT_EQ(dynamic_cast<TLinkage &>(Scene.Child(SewRocker)).Alignment, 2);
}

TEST(SewMachines, PoseAtQuarterTurns)
{
  struct Row {
    float Phase, BlockY, RodRoll, RockerRoll, LinkRoll;
  };
  // The crank pin sits at (0.3 sin p, 0.5 + 0.3 cos p) and the 0.5-long rod reaches the needle bar
  // at x = 0. At 90 the pin is at (0.3, 0.5), the drop is sqrt(0.25 - 0.09) = 0.4, so the block is
  // at 0.1 and the rod's +X points along (0.3, 0.4), a roll of 53.13. At 0 the block is at 0.8 -
  // 0.5 = 0.3. Phase 450 repeats 90.
  const Row Rows[] = {
      {0, 0.3f, 90, 0, 45},
      {90, 0.1f, 53.13f, -11.17f, 85.60f},
      {180, -0.3f, 90, -37.73f, 68.13f},
      {270, 0.1f, 126.87f, -38.86f, 17.65f},
      {450, 0.1f, 53.13f, -11.17f, 85.60f},
  };
  // One scene serves every row, so a pose must not depend on the one before it.
  TSewScene Scene;
  for (const Row &R : Rows) {
    SCOPED_TRACE(R.Phase);
    AnimateSewMachine(Scene.Root, R.Phase);
    EXPECT_NEAR(Scene.Child(SewNeedleBar).Position().Y(), R.BlockY, kTol);
    EXPECT_NEAR(Scene.Child(SewRod).RollAngle(), R.RodRoll, kRollTol);
    EXPECT_NEAR(Scene.Child(SewRocker).RollAngle(), R.RockerRoll, kRollTol);
    EXPECT_NEAR(Scene.Child(SewTakeUpLink).RollAngle(), R.LinkRoll, kRollTol);
  }
}

// Over both turns the linkage holds together in world space: the rod and the link hang on the
// crank pin, the rod's far end rides on the needle bar, and the link's far end meets the rocker's.
TEST(SewMachines, LinkageStaysJoined)
{
  TSewScene Scene;
  // Two full turns in steps of 5 degrees.
  for (int Phase = 0; Phase <= 720; Phase += 5) {
    SCOPED_TRACE(Phase);
    AnimateSewMachine(Scene.Root, float(Phase));
    const float p = float(Phase) * std::acos(-1.0f) / 180;
    const TAffineVector Pin = AffineOf(Scene.Child(SewCrank).Children(1)->AbsolutePosition());
    // Because x = 0.3 sin p, the pin starts at the top and moves towards +X, which is clockwise
    // from the front.
    EXPECT_NEAR(Pin.X, 0.3f * std::sin(p), kTol);
    EXPECT_NEAR(Pin.Y, 0.3f * std::cos(p) + 0.5f, kTol);
    for (int Index : {SewRod, SewTakeUpLink}) {
      const TAffineVector Near = Scene.World(Index, {0, 0, 0});
      EXPECT_NEAR(Near.X, Pin.X, kTol) << Index;
      EXPECT_NEAR(Near.Y, Pin.Y, kTol) << Index;
    }
    // The rod's far end is 0.5 along its local -X.
    const TAffineVector RodEnd = Scene.World(SewRod, {-0.5f, 0, 0});
    const TAffineVector Block = AffineOf(Scene.Child(SewNeedleBar).AbsolutePosition());
    EXPECT_NEAR(RodEnd.X, 0, kTol);
    EXPECT_NEAR(Block.X, 0, kTol);
    EXPECT_NEAR(RodEnd.Y, Block.Y, kTol);
    // The link's end at local 0.5 must meet the rocker's end at local 0.8.
    const TAffineVector LinkEnd = Scene.World(SewTakeUpLink, {0.5f, 0, 0});
    const TAffineVector RockerEnd = Scene.World(SewRocker, {0.8f, 0, 0});
    EXPECT_NEAR(LinkEnd.X, RockerEnd.X, kTol);
    EXPECT_NEAR(LinkEnd.Y, RockerEnd.Y, kTol);
    // The rocker turns about its origin, which stays on RockerPivot.
    const TAffineVector Pivot = Scene.World(SewRocker, {0, 0, 0});
    EXPECT_NEAR(Pivot.X, RockerPivot.X, kTol);
    EXPECT_NEAR(Pivot.Y, RockerPivot.Y, kTol);
  }
}

// The crank turns clockwise seen from the front, and the needle's point reaches lowest at half
// a turn.
TEST(SewMachines, NeedleStrokes)
{
  TSewScene Scene;
  TGLBaseObject &Needle = *Scene.Child(SewNeedleBar).Children(3);
  float Lowest = 1e9f, LowestPhase = -1, Highest = -1e9f;
  for (int Phase = 0; Phase < 360; Phase += 5) {
    AnimateSewMachine(Scene.Root, float(Phase));
    // The tip is 0.3 below the needle's origin.
    const float Tip = AffineOf(Needle.LocalToAbsolute(VectorMake(0, -0.3f, 0))).Y;
    if (Tip < Lowest) {
      Lowest = Tip;
      LowestPhase = float(Phase);
    }
    Highest = std::max(Highest, Tip);
  }
  EXPECT_EQ(LowestPhase, 180);
  // The stroke is 0.6, twice the crank radius, as the block runs from 0.3 to -0.3.
  EXPECT_NEAR(Highest - Lowest, 0.6f, kTol);
  AnimateSewMachine(Scene.Root, 30);
  // At 30 degrees the pin lies at +X, so the crank turns clockwise.
  EXPECT_GT(AffineOf(Scene.Child(SewCrank).Children(1)->AbsolutePosition()).X, 0);
}

TEST(SewMachines, ShortRootIsLeftAlone)
{
  TGLDummyCube Root;
  // Four children are fewer than the six the mechanism needs.
  for (int i = 0; i < 4; ++i)
    Root.AddNewChild<TGLDummyCube>();
  AnimateSewMachine(Root, 90);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Root.Children(i)->RollAngle(), 0);
    EXPECT_EQ(Root.Children(i)->Position().AsAffineVector(), (TAffineVector{0, 0, 0}));
  }
}

TEST(SewMachines, DispatchRow)
{
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  const TMechDispatch &Row = MechDispatch(24);
  Row.Build(Args);
  ASSERT_EQ(Root.Count(), 6);
  Row.Animate(Args, 180);
  // -0.3 is the block height from the phase 180 pose row.
  EXPECT_NEAR(Root.Children(SewNeedleBar)->Position().Y(), -0.3f, kTol);
}

}  // namespace
