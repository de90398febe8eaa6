/*
 * Tests the balloon ride that BuildBalloons puts under a root: the kinds and order of its nodes,
 * how AnimateBalloons raises, turns and tilts it, how the motor cog meshes with the ring cog,
 * where gondolas and riders end up, how the assembly is hidden and shown, and what happens when
 * the gondola model is missing or the root is foreign. TBalloons builds a fresh ride on the
 * TRideScene root and material library, and reaches nodes through the index constants the ride
 * exports. Each test builds its own scene, so no pose carries over between tests.
 */
#include "scenes/rides/HABalloons.h"

#include "parts/GLGearCogs.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Proxy.h"
#include "support/MastRideChecks.h"
#include "support/RideChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Tolerance for angles in degrees and for positions in scene units.
constexpr float kTol = 1e-4f;
// Degrees-to-radians factor, used where the tests redo the ride's trigonometry.
constexpr float Deg = std::numbers::pi_v<float> / 180;

// Top is the root's child at BalloonsTop and Balloon is the top's child at BalloonsBalloon; both
// lookups depend on the child order checked in NodeTree.
struct TBalloons : TRideScene {
  TBalloons() { BuildBalloons(Root, MatLib); }
  TGLBaseObject &Top() { return *Root.Children(BalloonsTop); }
  TGLBaseObject &Balloon() { return *Top().Children(BalloonsBalloon); }
};

TEST(Balloons, NodeTree)
{
  TBalloons Scene;
  // The order is checked as well as the kinds, because every index constant addresses a node by
  // its position in this list.
  EXPECT_EQ(ChildKinds(Scene.Root),
            (std::vector<std::string>{"TGLDummyCube", "TGLDummyCube", "TGLCylinder", "TGLCylinder", "TGLProxyObject",
                                      "TGLProxyObject", "TGLProxyObject", "TGLCube", "TGLProxyObject", "TGLCube",
                                      "TGLProxyObject", "TGLPipe", "TGLPipe", "TGLCube", "TGLAnnulus", "TGLPlane",
                                      "TCubeEx"}));
  ASSERT_EQ(Scene.Top().Count(), 26);
  EXPECT_EQ(ChildKinds(Scene.Balloon()),
            (std::vector<std::string>{"TGLSphere", "TGLRevolutionSolid", "TGLPipe", "TGLProxyObject", "TGLProxyObject",
                                      "TGLProxyObject", "TGLFreeForm"}));
  // The ring cog's 40 teeth against the motor cog's 8 give the 5:1 ratio that the animator test
  // checks as -5 x Phase.
  EXPECT_EQ(dynamic_cast<TCog &>(*Scene.Top().Children(BalloonsRingCog)).Teeth, 40);
  TGLBaseObject &Drive = *Scene.Root.Children(BalloonsDrive);
  ASSERT_EQ(Drive.Count(), 16);
  EXPECT_EQ(dynamic_cast<TCog &>(*Drive.Children(BalloonsMotorCog)).Teeth, 8);
  // The drive's child 1 is a proxy of the top's hub ring, so the hub ring is drawn a second time
  // from the drive.
  EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Drive.Children(1)).MasterObject(), Scene.Top().Children(BalloonsHubRing));
}

TEST(Balloons, AnimatorRaisesTheTopAndTiltsTheBalloons)
{
  struct TCase {
    std::uint8_t SpinUp;
    float Phase, Height, Tilt;
  };
  // With SpinUp 1 the height is 0.00138888 x Phase, so 60 gives 0.0833 and 360 gives 0.5, and the
  // tilt is 0.375 x Phase capped at 45, so 60 gives 22.5 and 120 reaches 45; with SpinUp 0 the
  // height is 1 and the tilt 45 at any phase.
  const TCase Cases[] = {
      {1, 0, 0, 0},   {1, 60, 0.0833328f, 22.5f}, {1, 120, 0.1666656f, 45}, {1, 360, 0.4999968f, 45}, {0, 90, 1, 45},
      {0, 700, 1, 45}};
  TBalloons Scene;
  TGLBaseObject &Drive = *Scene.Root.Children(BalloonsDrive);
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Phase);
    // One scene serves every case, so each call must set the pose outright; accumulated angles
    // would break the later rows.
    AnimateBalloons(Scene.Root, C.SpinUp, C.Phase);
    EXPECT_NEAR(Scene.Top().Position().Y(), C.Height, 1e-6f);
    // The drive rises with the top, so the cogs stay level with each other.
    EXPECT_NEAR(Drive.Position().Y(), C.Height, 1e-6f);
    EXPECT_NEAR(Scene.Top().TurnAngle(), C.Phase, kTol);
    EXPECT_NEAR(Scene.Balloon().RollAngle(), C.Tilt, kTol);
    for (int Rider : BalloonsRiders)
      EXPECT_NEAR(Scene.Top().Children(Rider)->PitchAngle(), C.Tilt, kTol);
    // The motor cog rolls backwards at five times the top's turn.
    EXPECT_NEAR(Drive.Children(BalloonsMotorCog)->RollAngle(), -5 * C.Phase, kTol);
  }
}

// The motor cog's teeth reach into the ring cog's: the centre distance is the two pitch radii
// less one tooth depth, with a little play, and the motor cog turns five times as fast.
TEST(Balloons, CogsMeshFiveToOne)
{
  TBalloons Scene;
  const auto &Ring = dynamic_cast<TCog &>(*Scene.Top().Children(BalloonsRingCog));
  const auto &Motor = dynamic_cast<TCog &>(*Scene.Root.Children(BalloonsDrive)->Children(BalloonsMotorCog));
  // At every phase the centre distance must equal this fixed value.
  EXPECT_NEAR(BalloonsCogDistance(), 0.430366f, kTol);
  EXPECT_NEAR(Motor.Position().X(), Ring.PitchRadius() + Motor.PitchRadius() - 0.03f + 0.002f, kTol);
  for (float Phase : {0.0f, 7.0f, 100.0f, 400.0f}) {
    AnimateBalloons(Scene.Root, 0, Phase);
    const TAffineVector RingAt = AffineOf(Ring.AbsolutePosition());
    const TAffineVector MotorAt = AffineOf(Motor.AbsolutePosition());
    EXPECT_NEAR(RingAt.Y, MotorAt.Y, kTol);
    EXPECT_NEAR(std::hypot(MotorAt.X - RingAt.X, MotorAt.Z - RingAt.Z), 0.430366f, kTol);
    // Turn times teeth is equal and opposite for the two cogs: 8 x (-5 x Phase) = -(40 x Phase).
    // The looser tolerance allows for float error at phase 400.
    EXPECT_NEAR(Motor.RollAngle() * Motor.Teeth, -Phase * Ring.Teeth, 1e-2f);
    // CogOverlap must stay under 0.01 at each phase, so the teeth never run into one another.
    EXPECT_LT(CogOverlap(Ring, Motor), 0.01f) << "phase " << Phase;
  }
}

// Each gondola hangs 4.5 below its balloon's pivot and swings outwards; each rider's hips are
// 0.48 from a gondola's origin, at its height.
TEST(Balloons, GondolasSwingOutAndCarryTheirRiders)
{
  TBalloons Scene;
  TGLBaseObject &Gondola = *Scene.Balloon().Children(BalloonsGondola);
  for (float Phase : {0.0f, 60.0f, 300.0f}) {
    SCOPED_TRACE(Phase);
    AnimateBalloons(Scene.Root, 1, Phase);
    // Same capped tilt as in the animator test: at phase 60 it is 22.5 degrees.
    const float Tilt = std::min(0.375f * Phase, 45.0f) * Deg;
    // Rise per unit of phase: 300 gives 0.4167.
    const float Rise = 0.00138888f * Phase;
    // One world position of the gondola for each balloon that is drawn; eight balloons are
    // expected.
    const std::vector<TAffineVector> Gondolas = DrawnByEveryCopy(Scene.Top(), Scene.Balloon(), Gondola);
    ASSERT_EQ(Gondolas.size(), 8u);
    for (const TAffineVector &G : Gondolas) {
      // The gondola's distance from the mast axis: 3.2 at rest, plus the outward swing; at 22.5
      // degrees it is 3.2 + 4.5 x 0.3827 = 4.92.
      EXPECT_NEAR(std::hypot(G.X, G.Z), 3.2f + 4.5f * std::sin(Tilt), kTol);
      // The pivot sits 2.2 above the rising top and the gondola hangs 4.5 below it, so at phase 0
      // it is at -2.3.
      EXPECT_NEAR(G.Y, Rise + 2.2f - 4.5f * std::cos(Tilt), kTol);
    }
    for (int Rider : BalloonsRiders) {
      TGLBaseObject &Master = *Scene.Top().Children(Rider);
      // {1.2, -11.25, 0} is the hips point in the rider's own frame, taken through every copy of
      // that rider.
      for (const TAffineVector &Hips : DrawnByEveryCopy(Scene.Top(), Master, Master, {1.2f, -11.25f, 0})) {
        EXPECT_NEAR(NearestDistance(Hips, Gondolas), 0.48f, kTol);
        EXPECT_NEAR(Hips.Y, Rise + 2.2f - 4.5f * std::cos(Tilt), kTol);
      }
    }
  }
}

TEST(Balloons, AssemblyHidesBalloonsRidersAndGround)
{
  TBalloons Scene;
  // Visibility before hiding, so that showing again can be checked to restore exactly the same
  // flags.
  const std::vector<bool> Before = VisibleFlags(Scene.Root);
  ShowBalloonsAssembly(Scene.Root, false);
  // Root children from BalloonsCoversFrom onwards are hidden and those before it stay shown.
  for (int i = 0; i < Scene.Root.Count(); ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i < BalloonsCoversFrom) << i;
  // Top children up to and including BalloonsLastHung are hidden and the rest stay shown.
  for (int i = 0; i < Scene.Top().Count(); ++i)
    EXPECT_EQ(Scene.Top().Children(i)->Visible(), i > BalloonsLastHung) << i;
  ShowBalloonsAssembly(Scene.Root, true);
  EXPECT_EQ(VisibleFlags(Scene.Root), Before);
}

// Without the model file the gondola stays, empty and without its picture although the picture
// is there, and nothing shifts; the envelope still gets its picture.
TEST(Balloons, MissingGondolaModelLeavesAnEmptyNode)
{
  // Only the two pictures are present, so the gondola's picture exists while its model does not.
  TPicturesOnly Files({"Gondola.png", "balloon.png"});
  TBalloons Scene;
  auto &Gondola = dynamic_cast<TGLFreeForm &>(*Scene.Balloon().Children(BalloonsGondola));
  EXPECT_TRUE(Gondola.IsEmpty());
  EXPECT_FALSE(Gondola.Material().Texture.Enabled);
  // Child 0 of the balloon is its sphere envelope, which gets its texture whether or not the
  // gondola model loads.
  EXPECT_TRUE(dynamic_cast<TGLSceneObject &>(*Scene.Balloon().Children(0)).Material().Texture.Enabled);
  // The counts match a full build, so the index constants stay valid without the model.
  EXPECT_EQ(Scene.Top().Count(), 26);
  EXPECT_EQ(Scene.Root.Count(), 17);
}

TEST(Balloons, RoutinesLeaveAForeignRootAlone)
{
  // A bare dummy cube with none of the ride's nodes: neither routine may add nodes or index past
  // the end.
  TGLDummyCube Root;
  AnimateBalloons(Root, 1, 90);
  ShowBalloonsAssembly(Root, false);
  // With a single dummy child the animator still turns that child to the phase, and nothing is
  // added to the root.
  auto *Top = Root.AddNewChild<TGLDummyCube>();
  AnimateBalloons(Root, 0, 90);
  EXPECT_FLOAT_EQ(Top->TurnAngle(), 90);
  EXPECT_EQ(Root.Count(), 1);
}

}  // namespace
