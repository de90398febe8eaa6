#include "scenes/rides/SpaceShuttle.h"
#include "scenes/rides/SpShutObj.h"

#include "parts/Qb3GLObjects.h"
#include "parts/tests/support/PartChecks.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"
#include "scenes/SceneDispatch.h"
#include "support/RecordedFaces.h"
#include "support/RideChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kTol = 1e-3f;
constexpr float Pi = std::numbers::pi_v<float>;

struct TSpaceShuttle {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TSpaceShuttle() { BuildSpaceShuttle(Root, MatLib); }
  TGLBaseObject &Arm() { return *Root.Children(SpaceShuttleArm); }
  TGLBaseObject &Car(int i) { return *Arm().Children(i == 0 ? SpaceShuttleCar : SpaceShuttleSecondCar); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(SpaceShuttleBelt)); }
  TGLBaseObject &MotorPulley() { return *Root.Children(SpaceShuttleMotorPulley); }
};

void ExpectNear(const TAffineVector &Got, const TAffineVector &Want, float Tolerance)
{
  EXPECT_NEAR(Got.X, Want.X, Tolerance);
  EXPECT_NEAR(Got.Y, Want.Y, Tolerance);
  EXPECT_NEAR(Got.Z, Want.Z, Tolerance);
}

// The angle about world +Z, in degrees, of a node's local point Local seen from its origin.
float AngleAboutZ(const TGLBaseObject &Node, const TAffineVector &Local)
{
  const TAffineVector d = VectorSubtract(DrawnPoint(Node, Local), DrawnPoint(Node, {0, 0, 0}));
  return std::atan2(d.Y, d.X) * 180 / Pi;
}

float Wrapped(float Degrees)
{
  return std::remainder(Degrees, 360.0f);
}

TEST(SpaceShuttle, NodeTreeAtTheDefaults)
{
  TSpaceShuttle Scene;
  ASSERT_EQ(Scene.Root.Count(), 10);
  ASSERT_EQ(Scene.Arm().Count(), 10);
  ASSERT_EQ(Scene.Car(0).Count(), 26);
  EXPECT_NE(dynamic_cast<TBelt *>(Scene.Root.Children(SpaceShuttleBelt)), nullptr);
  EXPECT_NE(dynamic_cast<TGLRevolutionSolid *>(&Scene.MotorPulley()), nullptr);
  EXPECT_NE(dynamic_cast<TFloor *>(Scene.Car(0).Children(0)), nullptr);
  auto &Second = dynamic_cast<TGLProxyObject &>(Scene.Car(1));
  EXPECT_EQ(Second.MasterObject(), &Scene.Car(0));
  EXPECT_EQ(Second.ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
  ExpectNear(DrawnPoint(Scene.Car(0), {0, 0, 0}), {0, -12, 0}, kTol);
  ExpectNear(DrawnPoint(Scene.Car(1), {0, 0, 0}), {0, 12, 0}, kTol);
  // Both end drums, the master and its copy, sit on the cars' axes.
  ExpectNear(DrawnPoint(*Scene.Arm().Children(4), {0, 0, 0}), {0, 12, 0}, kTol);
  // The arm pulley is four times the motor pulley and on the arm's axis.
  EXPECT_FLOAT_EQ(Scene.Belt().DrivenRadius, 4 * Scene.Belt().DriveRadius);
  ExpectNear(DrawnPoint(*Scene.Arm().Children(2), {0, 0, 0}), {0, 0, -1.7f}, kTol);
}

// The belt's ends lie on the two pulleys' axes, in the pulleys' plane, at every phase.
TEST(SpaceShuttle, BeltSpansThePulleys)
{
  TSpaceShuttle Scene;
  for (float Phase : {0.0f, 130.0f}) {
    AnimateSpaceShuttle(Scene.Root, Phase);
    ExpectNear(DrawnPoint(Scene.Belt(), {1, 0, 0}), DrawnPoint(Scene.MotorPulley(), {0, 0, 0}), kTol);
    ExpectNear(DrawnPoint(Scene.Belt(), {1, 0, 0}), {1.41421f, -1.41421f, -1.7f}, kTol);
    ExpectNear(DrawnPoint(Scene.Belt(), {-1, 0, 0}), {0, 0, -1.7f}, kTol);
    EXPECT_NEAR(DrawnPoint(Scene.Belt(), {0, 1, 0}).Z, -1.7f, kTol);
  }
}

// The belt runs as fast as both rims, and an open belt turns both pulleys the same way: seen
// from the front, the motor pulley turns four times as far as the arm, in the arm's sense.
TEST(SpaceShuttle, BeltDriveTurnsBothPulleysTheSameWay)
{
  TSpaceShuttle Scene;
  const float Phase = 10;
  const float ArmBefore = AngleAboutZ(Scene.Arm(), {1, 0, 0});
  const float MotorBefore = AngleAboutZ(Scene.MotorPulley(), {1, 0, 0});
  AnimateSpaceShuttle(Scene.Root, Phase);
  const float ArmTurn = Wrapped(AngleAboutZ(Scene.Arm(), {1, 0, 0}) - ArmBefore);
  const float MotorTurn = Wrapped(AngleAboutZ(Scene.MotorPulley(), {1, 0, 0}) - MotorBefore);
  EXPECT_NEAR(ArmTurn, -Phase, kTol);
  EXPECT_NEAR(MotorTurn, 4 * ArmTurn, 0.01f);
  const TBelt &Belt = Scene.Belt();
  EXPECT_NEAR(Belt.DriveRadius * Belt.Angle(), Belt.DriveRadius * std::fabs(MotorTurn), 0.01f);
  EXPECT_NEAR(Belt.DriveRadius * Belt.Angle(), Belt.DrivenRadius * std::fabs(ArmTurn), 0.01f);
}

// The cars tumble as the arm turns so that they stand upright at the bottom and at the top, the
// second facing the other way there.
TEST(SpaceShuttle, CarsPitchWithTheArm)
{
  const struct {
    float Phase, ArmRoll, CarPitch;
  } Rows[] = {{90, -90, -90}, {180, -180, -180}, {270, -270, -90}, {359.9f, -359.9f, 0}, {360, -360, 0}};
  TSpaceShuttle Scene;
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Phase);
    AnimateSpaceShuttle(Scene.Root, Row.Phase);
    EXPECT_NEAR(Wrapped(Scene.Arm().RollAngle() - Row.ArmRoll), 0, kTol);
    for (int i = 0; i < 2; ++i)
      EXPECT_NEAR(Wrapped(Scene.Car(i).PitchAngle() - Row.CarPitch), 0, kTol);
  }
  for (float Phase : {0.0f, 180.0f})
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << "phase " << Phase << " car " << i);
      AnimateSpaceShuttle(Scene.Root, Phase);
      const TAffineVector O = DrawnPoint(Scene.Car(i), {0, 0, 0});
      ExpectNear(VectorSubtract(DrawnPoint(Scene.Car(i), {0, 1, 0}), O), {0, 1, 0}, kTol);
      ExpectNear(VectorSubtract(DrawnPoint(Scene.Car(i), {1, 0, 0}), O), {Phase == 0 ? 1.0f : -1.0f, 0, 0}, kTol);
      EXPECT_NEAR(O.Y, (i == 0) == (Phase == 0) ? -12 : 12, kTol);
    }
  TSpaceShuttle Fresh;
  AnimateSpaceShuttle(Scene.Root, 0);
  EXPECT_TRUE(SamePose(Pose(Fresh.Root), Pose(Scene.Root), 1e-4f));
}

TEST(SpaceShuttle, ForeignRootsAreLeftAlone)
{
  TGLDummyCube Short;
  auto *Only = Short.AddNewChild<TGLDummyCube>();
  AnimateSpaceShuttle(Short, 100);
  EXPECT_NEAR(Only->RollAngle(), -100, kTol);
  EXPECT_EQ(Short.Count(), 1);

  TSpaceShuttle Scene;
  Scene.Root.Remove(Scene.Root.Children(SpaceShuttleBelt));
  AnimateSpaceShuttle(Scene.Root, 100);
  EXPECT_NEAR(Scene.Arm().RollAngle(), -100, kTol);
}

// The floor shell reaches from its open end at x = -3 to its nose at 2.6, 1.5588 deep and 1.8
// wide, its faces lit on the side they face.
TEST(SpaceShuttle, FloorShell)
{
  TFloor Floor;
  TGLRecorder Recorder;
  Record(Recorder, Floor);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_TRUE(AllFinite(Recorder));
  EXPECT_EQ(Recorder.Triangles().size(), 4u * 22u);
  ExpectWindingFollowsNormals(Recorder.Triangles());
  const TBounds B = WorldBounds(Recorder);
  ExpectNear(B.Min, {-3, -1.55885f, -0.9f}, kTol);
  ExpectNear(B.Max, {2.6f, 0, 0.9f}, kTol);
}

TEST(SpaceShuttle, DispatchRow)
{
  const TMechDispatch &Row = MechDispatch(8);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .Ratio = 1};
  Row.Build(Args);
  Row.Animate(Args, 90);
  EXPECT_NEAR(Root.Children(SpaceShuttleArm)->RollAngle(), -90, kTol);
}

}  // namespace
