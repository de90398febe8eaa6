/*
 * Builds the sea-shell wheel ride with BuildSeaShells into a dummy-cube root and checks its node
 * tree, closed solids, poses, belt drive, pulley sizing, visibility switches, dispatch row and
 * textures. The TSeaShells fixture keeps the root and material library together and reaches every
 * node through the SeaShells* index constants, so each accessor depends on the build's child
 * order. AnimateSeaShells, SetSeaShellsRatio, SetSeaShellsDrive and ShowSeaShellsAssembly all act
 * on that built root afterwards. The last test passes them an empty root and checks it still has
 * no children.
 */
#include "scenes/rides/SeaShells.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/tests/support/MeshChecks.h"
#include "scenes/SceneDispatch.h"
#include "scenes/WhlConst.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/SeaShellObjects.h"
#include "scenes/tests/support/WheelRideNodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

struct TSeaShells {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  // The ratio goes straight to the build; tests that need another ratio later change it on the
  // built root with SetSeaShellsRatio.
  explicit TSeaShells(float Ratio = 4) { BuildSeaShells(Root, MatLib, Ratio); }
  TGLBaseObject &Wheel() { return *Root.Children(SeaShellsWheel); }
  // Seat k = 0..5, copies after their masters.
  TGLBaseObject &Seat(int k) { return *Wheel().Children(SeaShellsFirstSeat + k); }
  // A dynamic_cast to a reference throws std::bad_cast on a node of another type, so a changed
  // child order fails the test instead of reading the wrong node.
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(SeaShellsBelt)); }
  TVPulley &WheelPulley() { return dynamic_cast<TVPulley &>(*Wheel().Children(SeaShellsPulley)); }
  TVPulley &MotorPulley() { return dynamic_cast<TVPulley &>(*Root.Children(SeaShellsMotorPulley)); }
  // The two pins of arm j = 0..2 (the linkage and its two copies on the hub).
  TAffineVector Pin(int j, int End)
  {
    // End is a child index below arm j of the hub, so each pin is the drawn origin of the arm's
    // child 0 or 1.
    TGLBaseObject &Hub = *Wheel().Children(SeaShellsHub);
    return OriginOf(DrawnMatrix(*Hub.Children(j), {End}));
  }
};

// The seat at angle 60 k on the wheel (its copy 180 further on) at radius 4.8.
TAffineVector SeatPlace(int k, float Roll)
{
  // k = 3 gives 60 + 180 = 240 degrees before Roll, and k = 4 gives 120: masters sit at 0, 60 and
  // 120 and each copy half a turn on.
  const float A = (float(k / 2) * 60 + float(k % 2) * 180 + Roll) * 3.14159265f / 180;
  return {SeaShellsArmRadius * std::cos(A), SeaShellsArmRadius * std::sin(A), 0.2f};
}

TEST(SeaShells, CompositionAtTheDefaults)
{
  TSeaShells Scene;
  // The counts guard the index accessors used by every later check.
  ASSERT_EQ(Scene.Root.Count(), SeaShellsCount);
  ASSERT_EQ(Scene.Wheel().Count(), SeaShellsWheelCount);
  EXPECT_NE(dynamic_cast<TVPulley *>(Scene.Root.Children(SeaShellsMotorPulley)), nullptr);
  EXPECT_NE(dynamic_cast<TBelt *>(Scene.Root.Children(SeaShellsBelt)), nullptr);
  EXPECT_EQ(Scene.Root.Children(SeaShellsMotor)->Count(), 3);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Scene.Root.Children(SeaShellsColumn)), nullptr);
  // Child 5 has no named constant and is reached by its raw index.
  EXPECT_NE(dynamic_cast<TGLCube *>(Scene.Root.Children(5)), nullptr);
  EXPECT_FALSE(Scene.Wheel().Children(SeaShellsHandle)->Visible());
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const bool Copy = k % 2 == 1;
    // Odd seats are proxies of the even seat before them.
    EXPECT_EQ(dynamic_cast<TGLProxyObject *>(&Scene.Seat(k)) != nullptr, Copy);
    ExpectNearPoint(OriginOf(DrawnMatrix(Scene.Seat(k))), SeatPlace(k, 0), kTol);
    // The shell is read from the master seat (k / 2 * 2), because a proxy copy draws the master's
    // children and has none of its own.
    auto *Shell =
        dynamic_cast<TSSChair *>(Scene.Wheel().Children(SeaShellsFirstSeat + k / 2 * 2)->Children(SeaShellsShell));
    ASSERT_NE(Shell, nullptr);
    EXPECT_GT(Shell->Children(SeaShellsRider)->Count(), 0);
  }
  EXPECT_EQ(Scene.Wheel().Children(SeaShellsHub)->Count(), 3);
}

// The seat's backing plate (its ellipse ends on its first point), the column and the smoothed
// motor mount are closed solids with finite normals.
TEST(SeaShells, ExtrusionsAreClosedSolids)
{
  TSeaShells Scene;
  // Seat 0 is the master plate; child 6, the motor mount, is reached by its raw index.
  for (TGLBaseObject *Node : {&Scene.Seat(0), Scene.Root.Children(SeaShellsColumn), Scene.Root.Children(6)}) {
    auto &Solid = dynamic_cast<TGLExtrusionSolid &>(*Node);
    SCOPED_TRACE(Solid.Contours().Items(0).Nodes().Count());
    const TRecordedTriangles Triangles = BuildTriangles(Solid);
    EXPECT_EQ(NonFinite(Triangles), 0);
    EXPECT_TRUE(IsClosedAndOriented(Triangles));
  }
}

// Over drive, ratio and phase: the wheel's angle, every seat upright at its place on the wheel
// and over a pin of the turning arms, and the motor pulley and belt with the phase.
TEST(SeaShells, PoseAtPhases)
{
  struct Row {
    bool Handle;
    float Ratio, Phase, Wheel;
  };
  // With ratio 4 and phase 720 and no handle, the wheel turns 720 / 4 = 180; with the handle it
  // follows the phase, 720; ratio 3 at phase 400 gives 133.333.
  const Row Rows[] = {{false, 4, 720, 180}, {true, 4, 720, 720}, {false, 3, 400, 133.333f}, {true, 1, 55, 55}};
  for (const Row &R : Rows) {
    SCOPED_TRACE(testing::Message() << "handle " << R.Handle << " ratio " << R.Ratio << " phase " << R.Phase);
    TSeaShells Scene(R.Ratio);
    // The scale passed is 1 / Ratio, the wheel's turn for each degree of the motor pulley.
    AnimateSeaShells(Scene.Root, R.Handle, R.Phase, 1 / R.Ratio);
    EXPECT_NEAR(AngleDifference(RollOf(Scene.Wheel().AbsoluteMatrix()), R.Wheel), 0, 1e-2f);
    EXPECT_NEAR(AngleDifference(RollOf(Scene.MotorPulley().AbsoluteMatrix()), R.Phase), 0, 1e-3f);
    EXPECT_FLOAT_EQ(Scene.Belt().Angle(), R.Phase);
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      const TMatrix4f Plate = DrawnMatrix(Scene.Seat(k));
      ExpectLevel(Plate, kTol);
      // Both the plate and the shell below it must stay level while the wheel turns.
      ExpectLevel(DrawnMatrix(Scene.Seat(k), {SeaShellsShell}), kTol);
      const TAffineVector At = OriginOf(Plate);
      ExpectNearPoint(At, SeatPlace(k, R.Wheel), 1e-3f);
      // Seat k hangs from arm k / 2 at end k % 2, so a master and its copy share one arm, one at
      // each end.
      const TAffineVector Pin = Scene.Pin(k / 2, k % 2);
      EXPECT_NEAR(Pin.X, At.X, 1e-3f);
      EXPECT_NEAR(Pin.Y, At.Y, 1e-3f);
    }
  }
}

TEST(SeaShells, BeltSitsOnBothPulleysAtEveryRatio)
{
  for (int Ratio = 1; Ratio <= 4; ++Ratio) {
    SCOPED_TRACE(Ratio);
    // Each scene is built at ratio 4 and then changed, so SetSeaShellsRatio alone must bring belt
    // and pulleys back into line.
    TSeaShells Scene;
    SetSeaShellsRatio(Scene.Root, float(Ratio));
    TBelt &Belt = Scene.Belt();
    ExpectBeltBetween(Belt, Scene.MotorPulley(), Scene.WheelPulley(), kTol);
    EXPECT_FLOAT_EQ(Belt.DriveRadius, Scene.MotorPulley().OuterRadius);
    EXPECT_FLOAT_EQ(Belt.DrivenRadius, Scene.WheelPulley().OuterRadius);
    AnimateSeaShells(Scene.Root, false, 100, 1.0f / float(Ratio));
    ExpectBeltRunsWithRims(Belt, Scene.Wheel().RollAngle(), kTol);
  }
}

TEST(SeaShells, RatioResizesTheWheelPulleyAndTheBelt)
{
  struct Row {
    float Ratio, Outer, Groove, Core;
  };
  // The outer radius is 0.2 times the ratio, the groove 0.1 less and the core 0.15 less; ratio -2
  // gives the same sizes as 1, and the motor pulley stays at 0.2.
  for (const Row &R : {Row{1, 0.2f, 0.1f, 0.05f}, Row{4, 0.8f, 0.7f, 0.65f}, Row{-2, 0.2f, 0.1f, 0.05f}}) {
    SCOPED_TRACE(R.Ratio);
    // Built at ratio 3, so each row checks a change from the built sizes.
    TSeaShells Scene(3);
    SetSeaShellsRatio(Scene.Root, R.Ratio);
    EXPECT_NEAR(Scene.WheelPulley().OuterRadius, R.Outer, kTol);
    EXPECT_NEAR(Scene.WheelPulley().GrooveRadius, R.Groove, kTol);
    EXPECT_NEAR(Scene.WheelPulley().CoreRadius, R.Core, kTol);
    EXPECT_NEAR(Scene.Belt().DrivenRadius, R.Outer, kTol);
    EXPECT_NEAR(Scene.Belt().DriveRadius, 0.2f, kTol);
    EXPECT_FLOAT_EQ(Scene.MotorPulley().OuterRadius, 0.2f);
  }
}

// The handle swaps the drive train as on the big wheel; hiding the assembly keeps the motor.
TEST(SeaShells, DriveAndAssemblyShowTheirParts)
{
  TSeaShells Scene;
  const auto Shown = [&Scene](std::initializer_list<int> Path) { return NodeAt(Scene.Root, Path)->Visible(); };
  // With the handle, the wheel pulley, axle, motor pulley, belt and motor all hide and the handle
  // shows.
  SetSeaShellsDrive(Scene.Root, true);
  EXPECT_FALSE(Shown({SeaShellsWheel, SeaShellsPulley}));
  EXPECT_FALSE(Shown({SeaShellsWheel, SeaShellsAxle}));
  EXPECT_TRUE(Shown({SeaShellsWheel, SeaShellsHandle}));
  for (int i : {SeaShellsMotorPulley, SeaShellsBelt, SeaShellsMotor})
    EXPECT_FALSE(Shown({i})) << i;
  SetSeaShellsDrive(Scene.Root, false);
  EXPECT_TRUE(Shown({SeaShellsMotor}));
  EXPECT_FALSE(Shown({SeaShellsWheel, SeaShellsHandle}));

  // Hiding the assembly hides the seats and every root node from the column on, while the drive
  // train stays shown.
  ShowSeaShellsAssembly(Scene.Root, false);
  for (int i = SeaShellsFirstSeat; i < SeaShellsWheelCount; ++i)
    EXPECT_FALSE(Shown({SeaShellsWheel, i})) << i;
  for (int i = SeaShellsColumn; i < SeaShellsCount; ++i)
    EXPECT_FALSE(Shown({i})) << i;
  for (int i : {SeaShellsWheel, SeaShellsMotorPulley, SeaShellsBelt, SeaShellsMotor})
    EXPECT_TRUE(Shown({i})) << i;
  EXPECT_TRUE(Shown({SeaShellsWheel, SeaShellsPulley}));
}

TEST(SeaShells, RowTurnsTheWheelByTheRatio)
{
  TSeaShells Scene;
  const TMechDispatch &Row = MechDispatch(4);
  // Ratio 2 at phase 90 turns the wheel 90 / 2 = 45 degrees.
  Row.Animate({.Root = Scene.Root,
               .MatLib = Scene.MatLib,
               .Ratio = 2,
               .UseHandle = false,
               .Markers = false,
               .SpinUp = 1,
               .Teeth1 = 0,
               .Teeth2 = 0},
              90);
  EXPECT_NEAR(Scene.Wheel().RollAngle(), 45, kTol);
}

TEST(SeaShells, ShellsAreTexturedOnlyWhenTheirPicturesExist)
{
  const auto ShellMaterial = [](TSeaShells &Scene, int Seat) -> const TGLMaterial & {
    return dynamic_cast<TSSChair &>(*Scene.Wheel().Children(SeaShellsFirstSeat + 2 * Seat)->Children(SeaShellsShell))
        .Material();
  };
  TSeaShells Plain;
  for (int Seat = 0; Seat < 3; ++Seat)
    EXPECT_FALSE(ShellMaterial(Plain, Seat).Texture.Enabled) << Seat;
  // TextureDir is read during the build: Plain was built while it was empty, and it is cleared
  // right after Textured so later builds stay untextured.
  TextureDir = WHRLN_BIN_DIR "/Textures/";
  TSeaShells Textured;
  TextureDir.clear();
  for (int Seat = 0; Seat < 3; ++Seat)
    EXPECT_TRUE(ShellMaterial(Textured, Seat).Texture.Enabled) << Seat;
  // Textures add no nodes to the root.
  EXPECT_EQ(Textured.Root.Count(), SeaShellsCount);
}

TEST(SeaShells, ForeignRootIsLeftAlone)
{
  TGLDummyCube Empty;
  // None of the four calls may add children to a root that lacks the ride's nodes.
  AnimateSeaShells(Empty, true, 90, 0.25f);
  SetSeaShellsRatio(Empty, 2);
  SetSeaShellsDrive(Empty, true);
  ShowSeaShellsAssembly(Empty, false);
  EXPECT_EQ(Empty.Count(), 0);
}

}  // namespace
