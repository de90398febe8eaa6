/*
 * Checks the chair-planes ride: the node tree BuildChairPlanes puts under a root, how a crown
 * ratio sizes crown, pinion and shaft, how AnimateChairPlanes poses the top, the drive and the
 * swinging chairs, what ShowChairPlanesAssembly hides, and that the routines leave a foreign root
 * alone. Each test builds a TChairPlanes scene, drives it through these routines, then reads
 * positions and angles back through fixed child indices named by the ride's constants. Only the
 * animator test reuses a single scene across all its cases.
 */
#include "scenes/rides/ChairPlanes.h"

#include "parts/GLGearCogs.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "support/MastRideChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Tolerance for positions and angles alike.
constexpr float kTol = 1e-4f;
// The X at which the shaft's outer end must stop for every ratio.
constexpr float HandWheelX = 2.01859f;

// Default ratio 4 matches the last row of the ratio cases; Pivot is the arm's first child, whose
// roll angle is the chair swing checked below.
struct TChairPlanes : TRideScene {
  explicit TChairPlanes(float Ratio = 4) { BuildChairPlanes(Root, MatLib, Ratio); }
  TGLBaseObject &Top() { return *Root.Children(ChairPlanesTop); }
  TGLBaseObject &Drive() { return *Root.Children(ChairPlanesDrive); }
  TGLBaseObject &Pivot() { return *Top().Children(ChairPlanesArm)->Children(0); }
};

TEST(ChairPlanes, NodeTreeAtTheDefaults)
{
  TChairPlanes Scene;
  EXPECT_EQ(ChildKinds(Scene.Root),
            (std::vector<std::string>{"TGLDummyCube", "TGLDummyCube", "TGLExtrusionSolid", "TGLExtrusionSolid",
                                      "TCubeEx", "TGLExtrusionSolid", "TGLCylinder", "TGLPipe", "TGLProxyObject",
                                      "TGLProxyObject", "TGLProxyObject", "TGLPlane"}));
  TGLBaseObject &Top = Scene.Top();
  ASSERT_EQ(Top.Count(), 25);
  EXPECT_EQ(KindOf(*Top.Children(ChairPlanesCrown)), "TBevelCog");
  EXPECT_EQ(KindOf(*Top.Children(ChairPlanesCanopy)), "TCanopy");
  EXPECT_EQ(KindOf(*Top.Children(17)), "TRoundaboutPanel");
  // Every proxy of the top copies the node the table says.
  const std::pair<int, int> Copies[] = {{3, 2}, {9, 2}, {12, 11}, {14, 13}, {16, 15}, {18, 17}, {24, 17}};
  for (auto [Copy, Master] : Copies)
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Top.Children(Copy)).MasterObject(), Top.Children(Master)) << Copy;
  EXPECT_EQ(ChildKinds(Scene.Drive()), (std::vector<std::string>{"TBevelCogEx", "TGLCylinder", "TGLRevolutionSolid",
                                                                 "TGLCylinder", "TGLProxyObject", "TGLCylinder"}));
  EXPECT_NEAR(Scene.Drive().Position().Y(), 0.154648f, kTol);
  EXPECT_EQ(ChildKinds(*Scene.Pivot().Children(0)),
            (std::vector<std::string>{"TGLPipe", "TGLCylinder", "TGLProxyObject", "TGLLines", "TGLProxyObject"}));
}

// The pinion stays 0.1 inside the crown's pitch circle and the shaft always reaches the hand
// wheel, whether the ratio comes with the build or later; ratios outside 1..4 are clamped.
TEST(ChairPlanes, RatioSizesCrownPinionAndShaft)
{
  struct TCase {
    float Ratio;
    int Teeth;
    float PinionX;
  };
  // Each ratio step adds 16 crown teeth and 0.254648 to the pinion's X, so ratio 2 gives 0.154648
  // + 0.254648 = 0.409296. By these rows 3.9 falls to 3, while 0 and -2 give ratio 1's values and
  // 9 gives ratio 4's.
  const TCase Cases[] = {{1, 16, 0.154648f},    {2, 32, 0.409296f}, {3, 48, 0.663944f},  {4, 64, 0.918592f},
                         {3.9f, 48, 0.663944f}, {0, 16, 0.154648f}, {-2, 16, 0.154648f}, {9, 64, 0.918592f}};
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Ratio);
    TChairPlanes Built(C.Ratio);
    TChairPlanes Changed;
    // Animated before the ratio is set, so the test also shows that a later ratio change resets
    // the top's turn and the drive's pitch to zero.
    AnimateChairPlanes(Changed.Root, 0, 300, 0.25f);
    SetChairPlanesRatio(Changed.Root, C.Ratio);
    for (TChairPlanes *Scene : {&Built, &Changed}) {
      EXPECT_EQ(dynamic_cast<TBevelCog &>(*Scene->Top().Children(ChairPlanesCrown)).Teeth, C.Teeth);
      EXPECT_NEAR(Scene->Drive().Children(ChairPlanesPinion)->Position().X(), C.PinionX, kTol);
      auto &Shaft = dynamic_cast<TGLCylinder &>(*Scene->Drive().Children(ChairPlanesShaft));
      // The shaft's inner end lies 0.1 past the pinion's X, its outer end at the hand wheel.
      EXPECT_NEAR(Shaft.Position().X() - Shaft.Height() / 2, C.PinionX + 0.1f, kTol);
      EXPECT_NEAR(Shaft.Position().X() + Shaft.Height() / 2, HandWheelX, kTol);
    }
    EXPECT_FLOAT_EQ(Changed.Top().TurnAngle(), 0);
    EXPECT_FLOAT_EQ(Changed.Drive().PitchAngle(), 0);
  }
}

TEST(ChairPlanes, AnimatorPosesTopDriveAndSwing)
{
  struct TCase {
    std::uint8_t SpinUp;
    float Phase, InvRatio, TopTurn, DrivePitch, Swing;
  };
  // A reciprocal ratio outside 1/4..1 is brought into it.
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  // The swing is a quarter of the phase with spin-up, e.g. 60 gives 15, capped at 30 from phase
  // 120; without spin-up it is 30 at once. The top turns by minus phase times the reciprocal ratio
  // held to 1/4..1: 360 × 0.25 gives -90, while 2 is held to 1, and 0.1 and NaN are held to 1/4.
  // The drive's pitch equals the phase.
  const TCase Cases[] = {{1, 0, 1, 0, 0, 0},         {1, 60, 1, -60, 60, 15},      {1, 120, 0.5f, -60, 120, 30},
                         {1, 121, 1, -121, 121, 30}, {0, 60, 1, -60, 60, 30},      {0, 360, 0.25f, -90, 360, 30},
                         {0, 360, 2, -360, 360, 30}, {0, 360, 0.1f, -90, 360, 30}, {0, 360, NaN, -90, 360, 30}};
  // One scene serves every case, so a pose must not depend on the case before it.
  TChairPlanes Scene;
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Phase);
    AnimateChairPlanes(Scene.Root, C.SpinUp, C.Phase, C.InvRatio);
    EXPECT_NEAR(Scene.Top().TurnAngle(), C.TopTurn, kTol);
    EXPECT_NEAR(Scene.Drive().PitchAngle(), C.DrivePitch, kTol);
    EXPECT_NEAR(Scene.Pivot().RollAngle(), C.Swing, kTol);
    for (int Rider : ChairPlanesRiders)
      EXPECT_NEAR(Scene.Top().Children(Rider)->PitchAngle(), C.Swing, kTol);
  }
}

// All eight chairs swing outwards, away from the mast, and each of the six riders sits on a
// chair's seat, at every swing and turn.
TEST(ChairPlanes, RidersSitOnChairsThatSwingOutwards)
{
  TChairPlanes Scene;
  TGLBaseObject &Arm = *Scene.Top().Children(ChairPlanesArm);
  TGLBaseObject &Seat = *Scene.Pivot().Children(0);
  for (float Phase : {0.0f, 60.0f, 120.0f, 333.0f}) {
    SCOPED_TRACE(Phase);
    AnimateChairPlanes(Scene.Root, 1, Phase, 0.25f);
    // Same rule as the animator cases with spin-up.
    const float Swing = Phase <= 120 ? 0.25f * Phase : 30;
    const float Rad = Swing * std::numbers::pi_v<float> / 180;
    // One seat point for the arm and for each of its copies.
    const std::vector<TAffineVector> Seats = DrawnByEveryCopy(Scene.Top(), Arm, Seat);
    ASSERT_EQ(Seats.size(), 8u);
    for (const TAffineVector &S : Seats) {
      // A chair hangs 8 below a pivot at radius 9 and height 7; at a swing of 30 the seat is at
      // radius 13 and height about 0.072.
      EXPECT_NEAR(std::hypot(S.X, S.Z), 9 + 8 * std::sin(Rad), kTol);
      EXPECT_NEAR(S.Y, 7 - 8 * std::cos(Rad), kTol);
    }
    int Seated = 0;
    for (int Rider : ChairPlanesRiders) {
      TGLBaseObject &Master = *Scene.Top().Children(Rider);
      // The point 10 below a rider's origin is taken as the hips, for the master and each of its
      // copies.
      for (const TAffineVector &Hips : DrawnByEveryCopy(Scene.Top(), Master, Master, {0, -10, 0})) {
        EXPECT_LT(NearestDistance(Hips, Seats), kTol);
        ++Seated;
      }
    }
    // The masters and their copies make six riders in all.
    EXPECT_EQ(Seated, 6);
  }
}

// The crown's toothed face looks up at the pinion, whose axis lies along the shaft, at every
// phase; the pinion sits on the crown's pitch circle.
TEST(ChairPlanes, PinionMeetsTheCrown)
{
  TChairPlanes Scene;
  TGLBaseObject &Crown = *Scene.Top().Children(ChairPlanesCrown);
  TGLBaseObject &Pinion = *Scene.Drive().Children(ChairPlanesPinion);
  for (float Phase : {0.0f, 45.0f, 200.0f}) {
    AnimateChairPlanes(Scene.Root, 0, Phase, 0.25f);
    const TAffineVector Up = TransformDirection(Crown.AbsoluteMatrix(), {0, 0, 1});
    const TAffineVector Axis = TransformDirection(Pinion.AbsoluteMatrix(), {0, 0, 1});
    EXPECT_NEAR(Up.Y, 1, kTol);
    // The pinion's axis runs along world -X, toward the mast.
    EXPECT_NEAR(Axis.X, -1, kTol);
    // The ratio-4 pinion X from the ratio cases.
    EXPECT_NEAR(Pinion.AbsolutePosition().X, 0.918592f, kTol);
  }
}

TEST(ChairPlanes, AssemblyHidesCoversChairsRidersAndScenery)
{
  TChairPlanes Scene;
  const std::vector<bool> Before = VisibleFlags(Scene.Root);
  ShowChairPlanesAssembly(Scene.Root, false);
  // Only root children before the covers index stay visible, and only top children before the
  // canopy index.
  for (int i = 0; i < Scene.Root.Count(); ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i < ChairPlanesCoversFrom) << i;
  for (int i = 0; i < Scene.Top().Count(); ++i)
    EXPECT_EQ(Scene.Top().Children(i)->Visible(), i < ChairPlanesCanopy) << i;
  EXPECT_FALSE(Scene.Pivot().Visible());
  ShowChairPlanesAssembly(Scene.Root, true);
  // Showing again restores every flag exactly.
  EXPECT_EQ(VisibleFlags(Scene.Root), Before);
}

// A root without the model, or with a foreign node where the crown should be, is left alone.
TEST(ChairPlanes, RoutinesLeaveAForeignRootAlone)
{
  TGLDummyCube Empty;
  AnimateChairPlanes(Empty, 1, 90, 0.5f);
  SetChairPlanesRatio(Empty, 2);
  ShowChairPlanesAssembly(Empty, false);
  EXPECT_EQ(Empty.Count(), 0);

  // A top holding a plain cube where the crown is expected.
  TGLDummyCube Root;
  auto *Top = Root.AddNewChild<TGLDummyCube>();
  auto *NotACrown = Top->AddNewChild<TGLCube>();
  SetChairPlanesRatio(Root, 2);
  AnimateChairPlanes(Root, 0, 90, 0.5f);
  // The ratio routine left the cube's size unchanged.
  EXPECT_FLOAT_EQ(NotACrown->CubeWidth(), 1);
  // The top still turned: -90 × 0.5 gives -45.
  EXPECT_FLOAT_EQ(Top->TurnAngle(), -45);
}

}  // namespace
