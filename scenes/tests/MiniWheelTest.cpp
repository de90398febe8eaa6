/*
 * Tests the mini wheel ride: what BuildMiniWheel puts under the root, gondolas that hang level on
 * the wheel's pins, the motor pulley's turn, a belt that fits both pulleys at every ratio, the
 * wheel pulley reshaped by SetMiniWheelRatio, hiding the assembly, loading the gondola model and
 * picture, the dispatch row, and a foreign root. TMiniWheel builds a fresh ride at a given ratio
 * and reaches its nodes through the ride's index constants. Several tests change the ratio after
 * building, so the build-time ratio and the later one are both exercised.
 */
#include "scenes/rides/MiniWheel.h"

#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Material.h"
#include "platform/scene/Revolution.h"
#include "scenes/SceneDispatch.h"
#include "scenes/WhlConst.h"
#include "scenes/tests/support/WheelRideNodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tolerance for positions and radii; angles compared through AngleDifference use 1e-2.
constexpr float kTol = 1e-4f;

struct TMiniWheel {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  // The ratio defaults to 4; the node accessors use dynamic_cast on references, which throws
  // std::bad_cast if a node has the wrong type.
  explicit TMiniWheel(float Ratio = 4) { BuildMiniWheel(Root, MatLib, Ratio); }
  TGLBaseObject &Wheel() { return *Root.Children(MiniWheelWheel); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(MiniWheelBelt)); }
  TGLRevolutionSolid &WheelPulley() { return dynamic_cast<TGLRevolutionSolid &>(*Wheel().Children(MiniWheelPulley)); }
  TGLBaseObject &MotorPulley() { return *Root.Children(MiniWheelMotorPulley); }
};

// The largest radius of a pulley's profile: its rim.
float RimRadius(const TGLRevolutionSolid &Pulley)
{
  // Starts from 0, so an empty profile gives a rim radius of 0.
  float R = 0;
  for (const TAffineVector &P : Pulley.Nodes().Points())
    R = std::max(R, P.X);
  return R;
}

TEST(MiniWheel, CompositionAtTheDefaults)
{
  TMiniWheel Scene;
  ASSERT_EQ(Scene.Root.Count(), MiniWheelCount);
  ASSERT_EQ(Scene.Wheel().Count(), MiniWheelWheelCount);
  EXPECT_NE(dynamic_cast<TBelt *>(Scene.Root.Children(MiniWheelBelt)), nullptr);
  EXPECT_NE(dynamic_cast<TGLRevolutionSolid *>(&Scene.MotorPulley()), nullptr);
  // The motor node carries three children.
  EXPECT_EQ(Scene.Root.Children(MiniWheelMotor)->Count(), 3);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Scene.Root.Children(MiniWheelGusset)), nullptr);
  for (int i = 0; i <= MiniWheelLastGondola; ++i)
    EXPECT_EQ(dynamic_cast<TGLFreeForm *>(Scene.Wheel().Children(i)) != nullptr, i % 2 == 0) << i;
  EXPECT_NE(dynamic_cast<TGLTorus *>(Scene.Wheel().Children(MiniWheelRim)), nullptr);
  EXPECT_NE(dynamic_cast<TRoundaboutBase *>(Scene.Wheel().Children(MiniWheelDisc)), nullptr);
  EXPECT_NE(dynamic_cast<TGLRevolutionSolid *>(Scene.Wheel().Children(MiniWheelPulley)), nullptr);
  for (int i = 0; i < MiniWheelCount; ++i)
    EXPECT_TRUE(Scene.Root.Children(i)->Visible()) << i;
}

// At every phase the ten gondolas hang level, 36 degrees apart on the circle of radius 13.3
// that the wheel has turned by, each with a pin of the wheel's ten at its pivot.
TEST(MiniWheel, GondolasHangLevelOnTheirPins)
{
  struct Row {
    float Ratio, Phase, Wheel;
  };
  // The wheel turns by Phase / Ratio: 1440 / 4 = 360, 300 / 2 = 150 and 1000 / 3 = 333.333. The
  // animator is given 1 / Ratio as its factor.
  for (const Row &R : {Row{4, 0, 0}, Row{4, 1440, 360}, Row{2, 300, 150}, Row{3, 1000, 333.333f}}) {
    SCOPED_TRACE(testing::Message() << "ratio " << R.Ratio << " phase " << R.Phase);
    TMiniWheel Scene(R.Ratio);
    AnimateMiniWheel(Scene.Root, R.Phase, 1 / R.Ratio);
    // Compared through AngleDifference, so an expected 360 can match a roll that reads back near
    // 0.
    EXPECT_NEAR(AngleDifference(RollOf(Scene.Wheel().AbsoluteMatrix()), R.Wheel), 0, 1e-2f);
    // The belt's angle follows the motor phase itself, not the slower wheel.
    EXPECT_FLOAT_EQ(Scene.Belt().Angle(), R.Phase);
    for (int i = 0; i <= MiniWheelLastGondola; ++i) {
      SCOPED_TRACE(i);
      const TMatrix4f Gondola = DrawnMatrix(*Scene.Wheel().Children(i));
      ExpectLevel(Gondola, kTol);
      // Pairs of gondolas are 36 degrees apart, and the odd one of each pair sits opposite; at
      // ratio 2, gondola 3 is at 36 + 180 + 150 = 366 degrees.
      const float A = (float(i / 2) * 36 + float(i % 2) * 180 + R.Wheel) * 3.14159265f / 180;
      const TAffineVector At = OriginOf(Gondola);
      ExpectNearPoint(At, {13.3f * std::cos(A), 13.3f * std::sin(A), 0}, 2e-3f);
      bool OnAPin = false;
      for (int p = MiniWheelPin; p <= MiniWheelLastPin; ++p) {
        const TAffineVector Pin = OriginOf(DrawnMatrix(*Scene.Wheel().Children(p)));
        // Only the X and Y plane is compared, since the pins and gondolas lie in the wheel's
        // plane.
        OnAPin |= std::hypot(Pin.X - At.X, Pin.Y - At.Y) < 2e-3f;
      }
      EXPECT_TRUE(OnAPin);
    }
  }
}

// Pitched by 90 and turned by -Phase, the motor pulley turns about its axle: its own axis stays
// along the wheel's axle, and its marks turn as the belt's drive does.
TEST(MiniWheel, MotorPulleyTurnsAboutItsAxle)
{
  TMiniWheel Scene;
  for (float Phase : {0.0f, 37.0f, 1440.0f, 700.0f}) {
    SCOPED_TRACE(Phase);
    AnimateMiniWheel(Scene.Root, Phase, 0.25f);
    const TMatrix4f M = Scene.MotorPulley().AbsoluteMatrix();
    // The pulley's own Y axis maps to world -Z, the direction of the wheel's axle.
    ExpectNearPoint(TransformDirection(M, {0, 1, 0}), {0, 0, -1}, kTol);
    const TAffineVector Mark = TransformDirection(M, {1, 0, 0});
    // The pulley's local X mark, measured in the wheel's plane, turns by exactly the phase.
    EXPECT_NEAR(AngleDifference(std::atan2(Mark.Y, Mark.X) * 180 / 3.14159265f, Phase), 0, 1e-2f);
  }
}

TEST(MiniWheel, BeltSitsOnBothPulleysAtEveryRatio)
{
  for (int Ratio = 1; Ratio <= 4; ++Ratio) {
    SCOPED_TRACE(Ratio);
    // Built at the default ratio 4 and then reset, so the belt is fitted by SetMiniWheelRatio
    // alone.
    TMiniWheel Scene;
    SetMiniWheelRatio(Scene.Root, float(Ratio));
    TBelt &Belt = Scene.Belt();
    ExpectBeltBetween(Belt, Scene.MotorPulley(), Scene.WheelPulley(), kTol);
    EXPECT_NEAR(Belt.DrivenRadius, RimRadius(Scene.WheelPulley()), kTol);
    EXPECT_NEAR(Belt.DriveRadius, RimRadius(dynamic_cast<TGLRevolutionSolid &>(Scene.MotorPulley())), kTol);
    // The animator is given 1 / Ratio, so the wheel turns 100 / Ratio while the belt runs.
    AnimateMiniWheel(Scene.Root, 100, 1.0f / float(Ratio));
    ExpectBeltRunsWithRims(Belt, Scene.Wheel().RollAngle(), kTol);
  }
}

// The wheel pulley's profile at each ratio: its rim 0.35 x ratio, its groove 0.2 less and its
// core 0.4 less, except at ratio 1, where the core stays clear of the axle and the profile never
// crosses it.
TEST(MiniWheel, RatioReshapesTheWheelPulleyAndTheBelt)
{
  struct Row {
    float Ratio, Outer, Groove, Core;
  };
  // At ratio 4 the rim is 0.35 x 4 = 1.4, the groove 1.2 and the core 1.0; ratio 0.5 gives the
  // same profile as ratio 1, so the wheel pulley never gets smaller than the motor pulley.
  for (const Row &R : {Row{4, 1.4f, 1.2f, 1.0f}, Row{2, 0.7f, 0.5f, 0.3f}, Row{1, 0.35f, 0.15f, 0.1f},
                       Row{0.5f, 0.35f, 0.15f, 0.1f}}) {
    SCOPED_TRACE(R.Ratio);
    // Reshaping a ride built at ratio 3 must give the same core as a ride built directly at the
    // row's ratio.
    TMiniWheel Scene(3);
    SetMiniWheelRatio(Scene.Root, R.Ratio);
    const TGLPathNodes &Nodes = Scene.WheelPulley().Nodes();
    // In the 12-node profile, node 3 is the rim, node 5 the groove and node 2 the core.
    ASSERT_EQ(Nodes.Count(), 12);
    EXPECT_NEAR(Nodes.Node(3).X, R.Outer, kTol);
    EXPECT_NEAR(Nodes.Node(5).X, R.Groove, kTol);
    EXPECT_NEAR(Nodes.Node(2).X, R.Core, kTol);
    // The inner nodes all stay at positive X; the two end nodes are not checked.
    for (int i = 1; i < 11; ++i)
      EXPECT_GT(Nodes.Node(i).X, 0) << i;
    EXPECT_NEAR(Scene.Belt().DrivenRadius, R.Outer, kTol);
    // The drive radius stays at 0.35 whatever the ratio.
    EXPECT_NEAR(Scene.Belt().DriveRadius, 0.35f, kTol);
    TMiniWheel Built(R.Ratio);
    EXPECT_NEAR(Built.WheelPulley().Nodes().Node(2).X, R.Core, kTol);
  }
  EXPECT_NEAR(RimRadius(dynamic_cast<TGLRevolutionSolid &>(TMiniWheel(1).MotorPulley())), 0.35f, kTol);
}

// Hiding the assembly leaves the drive and the wheel's centre; the gusset goes with its bracket
// and support.
TEST(MiniWheel, AssemblyHidesWheelFrameAndStand)
{
  TMiniWheel Scene;
  ShowMiniWheelAssembly(Scene.Root, false);
  for (int i = 0; i < MiniWheelWheelCount; ++i)
    EXPECT_EQ(Scene.Wheel().Children(i)->Visible(), i >= MiniWheelHub) << i;
  for (int i = 0; i < MiniWheelCount; ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i < MiniWheelGround) << i;
  ShowMiniWheelAssembly(Scene.Root, true);
  for (int i = 0; i < MiniWheelCount; ++i)
    EXPECT_TRUE(Scene.Root.Children(i)->Visible()) << i;
}

TEST(MiniWheel, GondolasLoadTheirModelAndPictureOnlyWhenThere)
{
  TMiniWheel Plain;
  for (int i = 0; i <= MiniWheelLastGondola; i += 2) {
    auto &Gondola = dynamic_cast<TGLFreeForm &>(*Plain.Wheel().Children(i));
    EXPECT_TRUE(Gondola.IsEmpty()) << i;
    EXPECT_FALSE(Gondola.Material().Texture.Enabled) << i;
  }
  // A picture without its model is not applied.
  TextureDir = WHRLN_BIN_DIR "/Textures/";
  TMiniWheel PicturesOnly;
  ModelDir = WHRLN_BIN_DIR "/3DS/";
  TMiniWheel Complete;
  ModelDir.clear();
  TextureDir.clear();
  for (int i = 0; i <= MiniWheelLastGondola; i += 2) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(dynamic_cast<TGLFreeForm &>(*PicturesOnly.Wheel().Children(i)).Material().Texture.Enabled);
    auto &Gondola = dynamic_cast<TGLFreeForm &>(*Complete.Wheel().Children(i));
    EXPECT_FALSE(Gondola.IsEmpty());
    EXPECT_TRUE(Gondola.Material().Texture.Enabled);
  }
  // The disc's own picture is applied even when the gondola model is missing.
  EXPECT_TRUE(dynamic_cast<TGLSceneObject &>(*PicturesOnly.Wheel().Children(MiniWheelDisc)).Material().Texture.Enabled);
  EXPECT_EQ(Complete.Wheel().Count(), MiniWheelWheelCount);
}

TEST(MiniWheel, RowAndForeignRoot)
{
  TMiniWheel Scene;
  // MechDispatch(16) gives the row whose Animate drives this ride; at ratio 4, phase 100 turns the
  // wheel by 25.
  const TMechDispatch &Row = MechDispatch(16);
  Row.Animate({.Root = Scene.Root,
               .MatLib = Scene.MatLib,
               .Ratio = 4,
               .UseHandle = true,
               .Markers = false,
               .SpinUp = 1,
               .Teeth1 = 0,
               .Teeth2 = 0},
              100);
  EXPECT_NEAR(Scene.Wheel().RollAngle(), 25, kTol);

  TGLDummyCube Empty;
  // An empty root has none of the ride's nodes, so none of the three routines adds any, and the
  // count stays 0.
  AnimateMiniWheel(Empty, 90, 0.25f);
  SetMiniWheelRatio(Empty, 2);
  ShowMiniWheelAssembly(Empty, false);
  EXPECT_EQ(Empty.Count(), 0);
}

}  // namespace
