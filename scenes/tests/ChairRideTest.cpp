/*
 * Tests the chair ride that BuildChairRide assembles: its node tree, how SetChairRideRatio resizes
 * the ride pulley and belt, how AnimateChairRide poses the shaft, mast, top, motor pulley, belt
 * and swinging chairs, and how ShowChairRideAssembly hides and restores parts. TChairRide builds a
 * fresh scene and reaches nodes through the ChairRide index constants, so the child order these
 * tests assume must match the builder's. OuterRadius reads a pulley's rim radius from its profile
 * nodes.
 */
#include "scenes/rides/ChairRide.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"
#include "support/MastRideChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr float kTol = 1e-4f;
// Multiplying by Deg turns degrees into radians, and dividing by it turns radians back, as the
// atan2 results are converted below.
constexpr float Deg = std::numbers::pi_v<float> / 180;

struct TChairRide : TRideScene {
  // The default ratio of 4 gives a ride pulley radius of 1.6, which the end of
  // RatioResizesRidePulleyAndBelt checks on a fresh scene.
  explicit TChairRide(float Ratio = 4) { BuildChairRide(Root, MatLib, Ratio); }
  TGLBaseObject &Top() { return *Root.Children(ChairRideTop); }
  TGLBaseObject &Pivot() { return *Top().Children(ChairRideArm)->Children(0); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(ChairRideBelt)); }
  TGLRevolutionSolid &RidePulley()
  {
    return dynamic_cast<TGLRevolutionSolid &>(*Root.Children(ChairRideShaft)->Children(ChairRidePulley));
  }
};

// A profile point's X is its distance from the axis of revolution, so the largest X is the rim
// radius; with no nodes the result stays 0.
float OuterRadius(const TGLRevolutionSolid &Pulley)
{
  float R = 0;
  for (const TAffineVector &P : Pulley.Nodes().Points())
    R = std::max(R, P.X);
  return R;
}

TEST(ChairRide, NodeTree)
{
  TChairRide Scene;
  EXPECT_EQ(ChildKinds(Scene.Root),
            (std::vector<std::string>{"TGLDummyCube", "TGLCylinder", "TGLRevolutionSolid", "TBelt", "TGLCube",
                                      "TGLExtrusionSolid", "TGLProxyObject", "TGLCylinder", "TGLCylinder",
                                      "TGLDummyCube", "TRoundaboutBase", "TFrustrumEx", "TGLExtrusionSolid"}));
  EXPECT_EQ(ChildKinds(*Scene.Root.Children(ChairRideShaft)),
            (std::vector<std::string>{"TGLRevolutionSolid", "TBevelCogEx", "TGLCylinder"}));
  // Top must hold at least 40 children before indices 15, 22, 24 and 39 are read.
  ASSERT_EQ(Scene.Top().Count(), 40);
  EXPECT_EQ(KindOf(*Scene.Top().Children(22)), "TGLRevolutionSolid");
  EXPECT_EQ(KindOf(*Scene.Top().Children(24)), "TRoundaboutPanel");
  EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Top().Children(15)).MasterObject(), Scene.Top().Children(0));
  EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Top().Children(39)).MasterObject(), Scene.Top().Children(24));
  // The mast's crown is the pinion drawn again without the pinion's own pose.
  auto &Crown = dynamic_cast<TGLProxyObject &>(*Scene.Root.Children(ChairRideMast)->Children(0));
  EXPECT_EQ(Crown.MasterObject(), Scene.Root.Children(ChairRideShaft)->Children(ChairRidePinion));
  EXPECT_EQ(Crown.ProxyOptions(), TGLProxyObjectOptions{pooObjects});
}

// The belt's ends lie on the motor pulley and on the ride shaft, and its radii follow the ride
// pulley for every ratio; the pose stays as it was.
TEST(ChairRide, RatioResizesRidePulleyAndBelt)
{
  TChairRide Scene;
  const TMatrix4f Belt = Scene.Belt().AbsoluteMatrix();
  // The belt's ends lie ±3.65/2 along its local X axis.
  const TAffineVector DriveEnd = TransformPoint(Belt, {3.65f / 2, 0, 0});
  const TAffineVector DrivenEnd = TransformPoint(Belt, {-3.65f / 2, 0, 0});
  EXPECT_LT(Distance(DriveEnd, AffineOf(Scene.Root.Children(ChairRideMotorPulley)->AbsolutePosition())), kTol);
  EXPECT_LT(Distance(DrivenEnd, AffineOf(Scene.Root.Children(ChairRideShaft)->AbsolutePosition())), kTol);

  // Posing first lets the loop check that a ratio change keeps the pose: phase 200 times 0.5 gives
  // a shaft roll of 100, so the top stays at -100.
  AnimateChairRide(Scene.Root, 0, 200, 0.5f);
  const struct {
    float Ratio, Radius;
  } Cases[] = {{1, 0.4f}, {2.5f, 1.0f}, {4, 1.6f}, {0.2f, 0.4f}, {7, 1.6f}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Ratio);
    SetChairRideRatio(Scene.Root, C.Ratio);
    EXPECT_NEAR(OuterRadius(Scene.RidePulley()), C.Radius, kTol);
    EXPECT_EQ(Scene.RidePulley().Nodes().Count(), 12);
    EXPECT_NEAR(Scene.Belt().DrivenRadius, C.Radius, kTol);
    EXPECT_FLOAT_EQ(Scene.Belt().DriveRadius, 0.4f);
    EXPECT_FLOAT_EQ(Scene.Top().TurnAngle(), -100);
  }
  TChairRide AtFour;
  EXPECT_NEAR(OuterRadius(AtFour.RidePulley()), 1.6f, kTol);
}

TEST(ChairRide, AnimatorPosesDriveTopAndSwing)
{
  struct TCase {
    std::uint8_t SpinUp;
    float Phase, InvRatio, ShaftRoll, Swing;
  };
  // A reciprocal ratio outside 1/4..1 is brought into it.
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  // ShaftRoll is Phase times InvRatio, with InvRatio held to 1/4..1: 500 times 0.5 gives 250, 2
  // acts as 1 (720), and 0 or NaN act as 1/4 (180). With SpinUp 1, Swing is 0.375 per phase
  // degree, capped at 45: phase 80 gives 30. With SpinUp 0 the swing is a full 45 at once.
  const TCase Cases[] = {{1, 80, 1, 80, 30},   {1, 120, 1, 120, 45},     {1, 500, 0.5f, 250, 45},
                         {0, 40, 1, 40, 45},   {0, 720, 0.25f, 180, 45}, {0, 720, 2, 720, 45},
                         {0, 720, 0, 180, 45}, {0, 720, NaN, 180, 45}};
  TChairRide Scene;
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Phase);
    AnimateChairRide(Scene.Root, C.SpinUp, C.Phase, C.InvRatio);
    EXPECT_NEAR(Scene.Root.Children(ChairRideShaft)->RollAngle(), C.ShaftRoll, kTol);
    EXPECT_NEAR(Scene.Root.Children(ChairRideMast)->TurnAngle(), -C.ShaftRoll, kTol);
    EXPECT_NEAR(Scene.Top().TurnAngle(), -C.ShaftRoll, kTol);
    EXPECT_NEAR(Scene.Root.Children(ChairRideMotorPulley)->TurnAngle(), -C.Phase, kTol);
    EXPECT_NEAR(Scene.Belt().Angle(), C.Phase, kTol);
    EXPECT_NEAR(Scene.Pivot().RollAngle(), C.Swing, kTol);
    for (int Rider : ChairRideRiders)
      EXPECT_NEAR(Scene.Top().Children(Rider)->PitchAngle(), C.Swing, kTol);
  }
}

// The belt's surface runs with both pulleys' rims, and both pulleys turn the same way.
TEST(ChairRide, BeltRunsWithItsPulleys)
{
  for (float Ratio : {1.0f, 2.0f, 4.0f}) {
    SCOPED_TRACE(Ratio);
    TChairRide Scene(Ratio);
    TGLBaseObject &Motor = *Scene.Root.Children(ChairRideMotorPulley);
    TGLBaseObject &Ride = Scene.RidePulley();
    // Each pulley's X axis is taken before animating; the signed turn at 128 and 129 is atan2 of
    // the cross and dot products in the XY plane.
    const TAffineVector M0 = TransformDirection(Motor.AbsoluteMatrix(), {1, 0, 0});
    const TAffineVector R0 = TransformDirection(Ride.AbsoluteMatrix(), {1, 0, 0});
    const float Phase = 30;
    AnimateChairRide(Scene.Root, 0, Phase, 1 / Ratio);
    const TAffineVector M1 = TransformDirection(Motor.AbsoluteMatrix(), {1, 0, 0});
    const TAffineVector R1 = TransformDirection(Ride.AbsoluteMatrix(), {1, 0, 0});
    const float MotorTurn = std::atan2(M0.X * M1.Y - M0.Y * M1.X, M0.X * M1.X + M0.Y * M1.Y) / Deg;
    const float RideTurn = std::atan2(R0.X * R1.Y - R0.Y * R1.X, R0.X * R1.X + R0.Y * R1.Y) / Deg;
    // Rim travel is radius times turn. At ratio 2, the motor's 0.4 × 30 and the ride's 0.8 × 15
    // both give 12.
    const float BeltTravel = Scene.Belt().DriveRadius * Scene.Belt().Angle();
    EXPECT_NEAR(0.4f * MotorTurn, BeltTravel, 1e-3f);
    EXPECT_NEAR(OuterRadius(Scene.RidePulley()) * RideTurn, BeltTravel, 1e-3f);
  }
}

// Six riders sit on chairs 9 below their pivots, and all sixteen chairs swing outwards.
TEST(ChairRide, RidersSitOnChairsThatSwingOutwards)
{
  TChairRide Scene;
  TGLBaseObject &Arm = *Scene.Top().Children(ChairRideArm);
  TGLBaseObject &Seat = *Scene.Pivot().Children(0);
  for (float Phase : {0.0f, 80.0f, 400.0f}) {
    SCOPED_TRACE(Phase);
    AnimateChairRide(Scene.Root, 1, Phase, 0.25f);
    // At phase 80 the swing is 30 degrees, and at 400 it is capped at 45. A seat's distance from
    // the axis is the arm's 9 plus 9·sin(swing) from hanging 9 below its pivot.
    const float Swing = std::min(0.375f * Phase, 45.0f) * Deg;
    const std::vector<TAffineVector> Seats = DrawnByEveryCopy(Scene.Top(), Arm, Seat);
    // One seat position is gathered per drawn copy of the arm, sixteen in all.
    ASSERT_EQ(Seats.size(), 16u);
    for (const TAffineVector &S : Seats)
      EXPECT_NEAR(std::hypot(S.X, S.Z), 9 + 9 * std::sin(Swing), kTol);
    for (int Rider : ChairRideRiders) {
      TGLBaseObject &Master = *Scene.Top().Children(Rider);
      // A rider's hips lie 11.25 below its origin, and each drawn copy must place them on some
      // seat.
      for (const TAffineVector &Hips : DrawnByEveryCopy(Scene.Top(), Master, Master, {0, -11.25f, 0}))
        EXPECT_LT(NearestDistance(Hips, Seats), kTol);
    }
  }
}

TEST(ChairRide, AssemblyHidesCoverChairsRidersAndDecoration)
{
  TChairRide Scene;
  // The flags are recorded so that showing the assembly again can be checked to restore every one
  // exactly.
  const std::vector<bool> Before = VisibleFlags(Scene.Root);
  ShowChairRideAssembly(Scene.Root, false);
  for (int i = 0; i < Scene.Root.Count(); ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i != ChairRideCover) << i;
  for (int i = 0; i < Scene.Top().Count(); ++i)
    EXPECT_EQ(Scene.Top().Children(i)->Visible(), i < ChairRideRiders[0]) << i;
  EXPECT_FALSE(Scene.Pivot().Visible());
  ShowChairRideAssembly(Scene.Root, true);
  EXPECT_EQ(VisibleFlags(Scene.Root), Before);
}

TEST(ChairRide, RoutinesLeaveAForeignRootAlone)
{
  // The root has only a shaft-like child holding one child. The routines still roll that first
  // child by 90 × 0.5 = 45, and must add no children to the root.
  TGLDummyCube Root;
  auto *Shaft = Root.AddNewChild<TGLDummyCube>();
  Shaft->AddNewChild<TGLDummyCube>();
  AnimateChairRide(Root, 1, 90, 0.5f);
  SetChairRideRatio(Root, 2);
  ShowChairRideAssembly(Root, false);
  EXPECT_FLOAT_EQ(Shaft->RollAngle(), 45);
  EXPECT_EQ(Root.Count(), 1);
}

}  // namespace
