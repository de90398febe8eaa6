/*
 * Tests the big-wheel ride. They check the layout BuildBigWheel leaves, the gondola positions, and
 * the pose AnimateBigWheel gives for each drive, ratio and phase. They also check how
 * SetBigWheelRatio resizes the wheel pulley and belt, and which parts SetBigWheelDrive and
 * ShowBigWheelAssembly show. The rest cover the dispatch row's handle pose, optional textures, and
 * roots that aren't a big wheel. TBigWheel's accessors reach nodes by the header's indices and
 * cast them to references, so a wrong index fails the test with a thrown bad_cast.
 */
#include "scenes/rides/BigWheel.h"

#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneDispatch.h"
#include "scenes/WhlConst.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/WheelObjects.h"
#include "scenes/tests/support/WheelRideNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kTol = 1e-4f;

struct TBigWheel {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  // Ratio defaults to 4 and goes straight to the build; several tests change it later with
  // SetBigWheelRatio.
  explicit TBigWheel(float Ratio = 4) { BuildBigWheel(Root, MatLib, Ratio); }
  TGLBaseObject &Wheel() { return *Root.Children(BigWheelWheel); }
  TGLBaseObject &Node(int Index) { return *Root.Children(Index); }
  // Gondola k = 0..5: the car and its five copies.
  TGLBaseObject &Gondola(int k) { return *Wheel().Children(BigWheelCar + k); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(Node(BigWheelBelt)); }
  TVPulley &WheelPulley() { return dynamic_cast<TVPulley &>(*Wheel().Children(BigWheelPulley)); }
  TVPulley &MotorPulley() { return dynamic_cast<TVPulley &>(Node(BigWheelMotorPulley)); }
};

TEST(BigWheel, CompositionAtTheDefaults)
{
  TBigWheel Scene;
  ASSERT_EQ(Scene.Root.Count(), BigWheelCount);
  ASSERT_EQ(Scene.Wheel().Count(), BigWheelWheelCount);
  EXPECT_NE(dynamic_cast<TGLDummyCube *>(&Scene.Wheel()), nullptr);
  EXPECT_NE(dynamic_cast<TVPulley *>(&Scene.Node(BigWheelMotorPulley)), nullptr);
  EXPECT_NE(dynamic_cast<TBelt *>(&Scene.Node(BigWheelBelt)), nullptr);
  EXPECT_EQ(Scene.Node(BigWheelMotor).Count(), 3);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(&Scene.Node(BigWheelAFrame)), nullptr);
  // Only the first A-frame is an extrusion, the next a proxy of it; nodes 6 and 7 are checked by
  // number as the oval base and an extrusion.
  EXPECT_NE(dynamic_cast<TGLProxyObject *>(&Scene.Node(BigWheelAFrame + 1)), nullptr);
  EXPECT_NE(dynamic_cast<TOvalBase *>(&Scene.Node(6)), nullptr);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(&Scene.Node(7)), nullptr);

  TGLBaseObject &Wheel = Scene.Wheel();
  EXPECT_NE(dynamic_cast<TVPulley *>(Wheel.Children(BigWheelPulley)), nullptr);
  EXPECT_NE(dynamic_cast<TGLPipe *>(Wheel.Children(BigWheelHandle)), nullptr);
  // A fresh build hides the handle; choosing the handle drive shows it.
  EXPECT_FALSE(Wheel.Children(BigWheelHandle)->Visible());
  EXPECT_NE(dynamic_cast<TSpoke *>(Wheel.Children(BigWheelSpoke)), nullptr);
  EXPECT_NE(dynamic_cast<TGLAnnulus *>(Wheel.Children(BigWheelRim)), nullptr);
  for (int i : {4, 8, 10, 20, 22, 24, 28})
    EXPECT_NE(dynamic_cast<TGLProxyObject *>(Wheel.Children(i)), nullptr) << i;
  TGLBaseObject &Car = *Wheel.Children(BigWheelCar);
  ASSERT_EQ(Car.Count(), 4);
  EXPECT_NE(dynamic_cast<TChair *>(Car.Children(BigWheelChair)), nullptr);
  EXPECT_NE(dynamic_cast<TChairRoof *>(Car.Children(BigWheelRoof)), nullptr);
  EXPECT_GT(Car.Children(BigWheelRider1)->Count(), 0);
  EXPECT_GT(Car.Children(BigWheelRider2)->Count(), 0);
}

// The six gondolas hang 60 degrees apart at radius 4, on the six gondola axles, between the two
// rims and sets of spokes at z = +-1.
TEST(BigWheel, GondolasHangOnTheirAxles)
{
  TBigWheel Scene;
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    // Gondola k stands at k × 60 degrees on radius 4: k = 1 gives (2, 3.4641, 0) and k = 3 gives
    // (-4, 0, 0), and its axle must sit at the same point.
    const float A = float(k) * 3.14159265f / 3;
    const TAffineVector Want{4 * std::cos(A), 4 * std::sin(A), 0};
    ExpectNearPoint(OriginOf(DrawnMatrix(Scene.Gondola(k))), Want, kTol);
    ExpectNearPoint(OriginOf(DrawnMatrix(*Scene.Wheel().Children(BigWheelGondolaAxle + k))), Want, kTol);
  }
  // The second rim and the seventh spoke lie at z -1, and the second A-frame at z -2.
  EXPECT_NEAR(OriginOf(DrawnMatrix(*Scene.Wheel().Children(BigWheelRim + 1))).Z, -1, kTol);
  EXPECT_NEAR(OriginOf(DrawnMatrix(*Scene.Wheel().Children(BigWheelSpoke + 6))).Z, -1, kTol);
  EXPECT_NEAR(OriginOf(DrawnMatrix(Scene.Node(BigWheelAFrame + 1))).Z, -2, kTol);
}

// Wheel angle and gondolas over drive, ratio and phase: the wheel turns by the phase with the
// handle and by phase / ratio with the motor, the motor pulley by the phase; every gondola stays
// level and its riders keep their seats.
TEST(BigWheel, PoseAtPhases)
{
  struct Row {
    bool Handle;
    float Ratio, Phase, Wheel;
  };
  // Wheel is the expected roll: with the motor it is Phase / Ratio, 720 / 4 = 180 and 123 / 2 =
  // 61.5, with the handle Phase itself whatever the ratio; the motor pulley and belt follow Phase
  // in every row.
  const Row Rows[] = {{false, 4, 720, 180},   {true, 4, 720, 720}, {false, 1, 123, 123},
                      {false, 2, 123, 61.5f}, {true, 3, 123, 123}, {false, 4, 0, 0}};
  for (const Row &R : Rows) {
    SCOPED_TRACE(testing::Message() << "handle " << R.Handle << " ratio " << R.Ratio << " phase " << R.Phase);
    TBigWheel Scene(R.Ratio);
    // The animator's last argument is 1 / Ratio, not Ratio.
    AnimateBigWheel(Scene.Root, R.Handle, R.Phase, 1 / R.Ratio);
    EXPECT_NEAR(AngleDifference(RollOf(Scene.Wheel().AbsoluteMatrix()), R.Wheel), 0, 1e-3f);
    EXPECT_NEAR(AngleDifference(RollOf(Scene.MotorPulley().AbsoluteMatrix()), R.Phase), 0, 1e-3f);
    EXPECT_FLOAT_EQ(Scene.Belt().Angle(), R.Phase);
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      // Each chair must stay level in world space while the wheel turns, and the first rider keeps
      // the offset (0.7, -1.625, 0.2) from its gondola's origin.
      const TMatrix4f Chair = DrawnMatrix(Scene.Gondola(k), {BigWheelChair});
      ExpectLevel(Chair, kTol);
      const TAffineVector Seat = VectorSubtract(OriginOf(DrawnMatrix(Scene.Gondola(k), {BigWheelRider1})),
                                                OriginOf(DrawnMatrix(Scene.Gondola(k))));
      ExpectNearPoint(Seat, {0.7f, -1.625f, 0.2f}, kTol);
    }
  }
}

// The belt's pulley centres are the pulleys' centres and its radii their rims, so it sits on
// them; with the driven rim k x ratio and the wheel turning 1 / ratio as fast as the motor, the
// belt runs as fast as both rims.
TEST(BigWheel, BeltSitsOnBothPulleysAtEveryRatio)
{
  for (int Ratio = 1; Ratio <= 4; ++Ratio) {
    SCOPED_TRACE(Ratio);
    // Each ratio starts from a scene built at 4, so SetBigWheelRatio alone must move the belt onto
    // the resized wheel pulley.
    TBigWheel Scene;
    SetBigWheelRatio(Scene.Root, float(Ratio));
    TBelt &Belt = Scene.Belt();
    ExpectBeltBetween(Belt, Scene.MotorPulley(), Scene.WheelPulley(), kTol);
    EXPECT_FLOAT_EQ(Belt.DriveRadius, Scene.MotorPulley().OuterRadius);
    EXPECT_FLOAT_EQ(Belt.DrivenRadius, Scene.WheelPulley().OuterRadius);
    // The belt's inset equals the groove depth of the wheel pulley, 0.1 at every ratio in the next
    // test's table.
    EXPECT_FLOAT_EQ(Belt.Inset, Scene.WheelPulley().OuterRadius - Scene.WheelPulley().GrooveRadius);
    const float Phase = 100;
    AnimateBigWheel(Scene.Root, false, Phase, 1.0f / float(Ratio));
    ExpectBeltRunsWithRims(Belt, Scene.Wheel().RollAngle(), kTol);
  }
}

TEST(BigWheel, RatioResizesTheWheelPulleyAndTheBelt)
{
  struct Row {
    float Ratio, Outer, Groove, Core;
  };
  // The wheel pulley's outer radius is 0.3 × Ratio with Ratio clamped to 1..4, so 0 gives the
  // sizes of 1 and 7 those of 4; groove and core lie 0.1 and 0.15 inside it, while the motor
  // pulley stays 0.3.
  for (const Row &R :
       {Row{1, 0.3f, 0.2f, 0.15f}, Row{4, 1.2f, 1.1f, 1.05f}, Row{0, 0.3f, 0.2f, 0.15f}, Row{7, 1.2f, 1.1f, 1.05f}}) {
    SCOPED_TRACE(R.Ratio);
    TBigWheel Scene(2);
    SetBigWheelRatio(Scene.Root, R.Ratio);
    EXPECT_NEAR(Scene.WheelPulley().OuterRadius, R.Outer, kTol);
    EXPECT_NEAR(Scene.WheelPulley().GrooveRadius, R.Groove, kTol);
    EXPECT_NEAR(Scene.WheelPulley().CoreRadius, R.Core, kTol);
    EXPECT_NEAR(Scene.Belt().DrivenRadius, R.Outer, kTol);
    EXPECT_NEAR(Scene.Belt().DriveRadius, 0.3f, kTol);
    EXPECT_FLOAT_EQ(Scene.MotorPulley().OuterRadius, 0.3f);
    // Both resized parts must be marked dirty so that they are rebuilt with the new radii.
    EXPECT_TRUE(Scene.WheelPulley().ListDirty());
    EXPECT_TRUE(Scene.Belt().ListDirty());
    // A build takes the same clamped sizes.
    TBigWheel Built(R.Ratio);
    EXPECT_NEAR(Built.WheelPulley().OuterRadius, R.Outer, kTol);
    EXPECT_NEAR(Built.WheelPulley().CoreRadius, R.Core, kTol);
  }
}

// Which parts show: after a build, with the handle, back to the motor, and without the assembly.
TEST(BigWheel, DriveAndAssemblyShowTheirParts)
{
  TBigWheel Scene;
  const auto Shown = [&Scene](std::initializer_list<int> Path) { return NodeAt(Scene.Root, Path)->Visible(); };
  for (bool Handle : {true, false}) {
    SCOPED_TRACE(Handle);
    // With the handle, the wheel pulley, axle, motor pulley, belt and motor hide and the handle
    // shows; with the motor it is the other way round, and the first gondola and the A-frame show
    // either way.
    SetBigWheelDrive(Scene.Root, Handle);
    EXPECT_EQ(Shown({BigWheelWheel, BigWheelPulley}), !Handle);
    EXPECT_EQ(Shown({BigWheelWheel, BigWheelAxle}), !Handle);
    EXPECT_EQ(Shown({BigWheelWheel, BigWheelHandle}), Handle);
    for (int i : {BigWheelMotorPulley, BigWheelBelt, BigWheelMotor})
      EXPECT_EQ(Shown({i}), !Handle) << i;
    EXPECT_TRUE(Shown({BigWheelWheel, BigWheelCar}));
    EXPECT_TRUE(Shown({BigWheelAFrame}));
  }

  SetBigWheelDrive(Scene.Root, true);
  ShowBigWheelAssembly(Scene.Root, false);
  // Hiding the assembly hides every wheel child from the first gondola on and every root child
  // from the motor on, but not the wheel itself; the handle, pulley and belt keep what the drive
  // set.
  for (int i = BigWheelCar; i < BigWheelWheelCount; ++i)
    EXPECT_FALSE(Shown({BigWheelWheel, i})) << i;
  for (int i = BigWheelMotor; i < BigWheelCount; ++i)
    EXPECT_FALSE(Shown({i})) << i;
  EXPECT_TRUE(Shown({BigWheelWheel}));
  EXPECT_FALSE(Shown({BigWheelWheel, BigWheelPulley}));
  EXPECT_TRUE(Shown({BigWheelWheel, BigWheelHandle}));
  EXPECT_FALSE(Shown({BigWheelBelt}));
}

// A scene built while the handle is chosen shows the handle's pose once the viewer passes its
// mark on: the wheel turns with the crank, one to one.
TEST(BigWheel, BuildThenHandleDriveGivesTheHandlePose)
{
  TBigWheel Scene;
  // The test relies on dispatch row 1 driving this scene; with UseHandle set, phase 90 must give a
  // wheel roll of 90, not 90 / 4.
  const TMechDispatch &Row = MechDispatch(1);
  SetBigWheelDrive(Scene.Root, true);
  Row.Animate({.Root = Scene.Root,
               .MatLib = Scene.MatLib,
               .Ratio = 4,
               .UseHandle = true,
               .Markers = false,
               .SpinUp = 1,
               .Teeth1 = 0,
               .Teeth2 = 0},
              90);
  EXPECT_NEAR(AngleDifference(Scene.Wheel().RollAngle(), 90), 0, kTol);
  EXPECT_TRUE(Scene.Wheel().Children(BigWheelHandle)->Visible());
  EXPECT_FALSE(Scene.Node(BigWheelBelt).Visible());
}

TEST(BigWheel, TexturesLoadOnlyWhenTheirFilesExist)
{
  {
    TBigWheel Plain;
    EXPECT_FALSE(dynamic_cast<TGLSceneObject &>(*Plain.Wheel().Children(BigWheelCar)->Children(BigWheelRoof))
                     .Material()
                     .Texture.Enabled);
    EXPECT_FALSE(dynamic_cast<TGLSceneObject &>(Plain.Node(6)).Material().Texture.Enabled);
  }
  // TextureDir is set only for this build and cleared straight after, so later builds again find
  // no texture files.
  TextureDir = WHRLN_BIN_DIR "/Textures/";
  TBigWheel Textured;
  TextureDir.clear();
  const TGLMaterial &Roof =
      dynamic_cast<TGLSceneObject &>(*Textured.Wheel().Children(BigWheelCar)->Children(BigWheelRoof)).Material();
  EXPECT_TRUE(Roof.Texture.Enabled);
  EXPECT_EQ(Roof.Texture.MinFilter, miLinearMipmapNearest);
  const TGLMaterial &Base = dynamic_cast<TGLSceneObject &>(Textured.Node(6)).Material();
  EXPECT_TRUE(Base.Texture.Enabled);
  EXPECT_EQ(Base.Texture.FilteringQuality, tfAnisotropic);
  EXPECT_EQ(Base.Texture.MinFilter, miLinear);
  EXPECT_EQ(Base.FrontProperties.Shininess, 100);
  // Loading textures must not add nodes to the root.
  EXPECT_EQ(Textured.Root.Count(), BigWheelCount);
}

// Routines given a root that is not a big wheel leave it alone.
TEST(BigWheel, ForeignRootIsLeftAlone)
{
  TGLDummyCube Empty;
  // An empty root must come back still empty: none of the four routines adds children to it.
  AnimateBigWheel(Empty, false, 90, 0.25f);
  SetBigWheelRatio(Empty, 2);
  SetBigWheelDrive(Empty, true);
  ShowBigWheelAssembly(Empty, false);
  EXPECT_EQ(Empty.Count(), 0);

  TGLDummyCube Root;
  for (int i = 0; i < 3; ++i)
    Root.AddNewChild<TGLDummyCube>();
  // With three plain dummies, the animator still rolls the wheel child by 90 × 0.25 = 22.5 and the
  // motor pulley child by the full 90.
  SetBigWheelRatio(Root, 2);
  AnimateBigWheel(Root, false, 90, 0.25f);
  EXPECT_NEAR(Root.Children(BigWheelWheel)->RollAngle(), 22.5f, kTol);
  EXPECT_NEAR(Root.Children(BigWheelMotorPulley)->RollAngle(), 90, kTol);
}

}  // namespace
