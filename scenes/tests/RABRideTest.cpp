/*
 * Tests the roundabout ride scene that BuildRABRide makes. It covers the order and kinds of the
 * children under the root, the drive group and the top, and where the copied horse poles stand. It
 * checks how a ratio sets the crown's teeth, the pinion's place and the shaft's length, and how
 * AnimateRABRide turns the top, drive, belt and motor pulley. It also covers hiding parts for the
 * assembly view, building without model files, and a root of another shape. TRoundabout builds the
 * scene when constructed and reaches its parts by the RAB index constants, so every check depends
 * on those indices following the build order.
 */
#include "scenes/rides/RABRide.h"

#include "parts/GLGearCogs.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "support/MastRideChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Absolute tolerance for EXPECT_NEAR on positions and angles.
constexpr float kTol = 1e-4f;
// Degrees to radians: pi/180, about 0.0174533.
constexpr float Deg = std::numbers::pi_v<float> / 180;
// Drive-frame X of the shaft's outer end, which stays fixed for every ratio while the shaft's
// inner end moves with the pinion.
constexpr float PulleyX = 1.71859f;

// Builds the ride at the given ratio, 4 unless told otherwise. Belt uses a reference dynamic_cast,
// so it throws std::bad_cast if the child at RABBelt is not a TBelt.
struct TRoundabout : TRideScene {
  explicit TRoundabout(float Ratio = 4) { BuildRABRide(Root, MatLib, Ratio); }
  TGLBaseObject &Top() { return *Root.Children(RABTop); }
  TGLBaseObject &Drive() { return *Root.Children(RABDrive); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(RABBelt)); }
};

TEST(RABRide, NodeTree)
{
  TRoundabout Scene;
  EXPECT_EQ(ChildKinds(Scene.Root),
            (std::vector<std::string>{"TGLDummyCube", "TGLDummyCube", "TBelt", "TGLRevolutionSolid", "TGLCylinder",
                                      "TGLExtrusionSolid", "TGLExtrusionSolid", "TGLExtrusionSolid", "TCubeEx",
                                      "TGLExtrusionSolid", "TGLCylinder", "TGLPipe", "TGLProxyObject", "TGLProxyObject",
                                      "TGLProxyObject", "TGLPlane"}));
  EXPECT_EQ(ChildKinds(Scene.Drive()), (std::vector<std::string>{"TBevelCogEx", "TGLCylinder", "TTexPulley"}));
  // ASSERT stops the test here so the sampled indices, up to 48, are never read from a shorter
  // list.
  ASSERT_EQ(Scene.Top().Count(), 49);
  const std::pair<int, const char *> Kinds[] = {{10, "TCanopy"},      {11, "TRoundaboutPanel"}, {19, "TGLCylinder"},
                                                {31, "TGLDummyCube"}, {33, "TGLFreeForm"},      {35, "TGLCylinder"},
                                                {41, "TGLCube"},      {47, "TGLDummyCube"},     {48, "TGLProxyObject"}};
  for (auto [Index, Kind] : Kinds)
    EXPECT_EQ(KindOf(*Scene.Top().Children(Index)), Kind) << Index;
  // Child 38 copies the chicken pole with pooObjects as its only option, so the copy takes the
  // master's geometry but not its transformation.
  auto &Opposite = dynamic_cast<TGLProxyObject &>(*Scene.Top().Children(38));
  EXPECT_EQ(Opposite.MasterObject(), Scene.Top().Children(RABChickenPole));
  EXPECT_EQ(Opposite.ProxyOptions(), TGLProxyObjectOptions{pooObjects});
  EXPECT_EQ(ChildKinds(*Scene.Top().Children(RABSwan)), (std::vector<std::string>{"TGLDummyCube", "TGLCylinder"}));
}

// The twelve horse poles stand in four rows, at 9, 7.2 and 5.4 from the mast.
TEST(RABRide, HorsePolesStandInFourRows)
{
  TRoundabout Scene;
  TGLBaseObject &Pole = *Scene.Top().Children(RABHorsePole);
  std::vector<float> Radii;
  // Each point is one drawn instance of the pole. All stand at height 2.1 with one of X and Z near
  // zero, so the poles lie on the two cross arms.
  for (const TAffineVector &P : DrawnByEveryCopy(Scene.Top(), Pole, Pole)) {
    EXPECT_NEAR(P.Y, 2.1f, kTol);
    EXPECT_NEAR(std::min(std::abs(P.X), std::abs(P.Z)), 0, kTol);
    // Rounding to one decimal lets float noise pass the exact compare below, e.g. 7.19996 becomes
    // 72.0/10 = 7.2.
    Radii.push_back(std::round(std::hypot(P.X, P.Z) * 10) / 10);
  }
  // Sorting makes the compare independent of the order of the copies.
  std::sort(Radii.begin(), Radii.end());
  EXPECT_EQ(Radii, (std::vector<float>{5.4f, 5.4f, 5.4f, 5.4f, 7.2f, 7.2f, 7.2f, 7.2f, 9, 9, 9, 9}));
}

// Teeth are 16 × ratio, held to 16..64, so 0.5 gives 16 and 6 gives 64. The pinion's X rises by
// 0.254648 for every 16 teeth, and the shaft shortens by the same amount. Their sum stays 1.61859,
// which keeps the shaft's inner end 0.1 beyond the pinion.
TEST(RABRide, RatioSizesCrownPinionAndShaft)
{
  struct TCase {
    float Ratio;
    int Teeth;
    float PinionX, ShaftHeight;
  };
  const TCase Cases[] = {{1, 16, 0.154648f, 1.463942f}, {2, 32, 0.409296f, 1.209294f},    {3, 48, 0.663944f, 0.954646f},
                         {4, 64, 0.918592f, 0.7f},      {0.5f, 16, 0.154648f, 1.463942f}, {6, 64, 0.918592f, 0.7f}};
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Ratio);
    TRoundabout Built(C.Ratio);
    // Changed is built at the default ratio and animated first, so SetRABRideRatio must give the
    // same sizes as building at that ratio directly.
    TRoundabout Changed;
    AnimateRABRide(Changed.Root, 100, 0.25f);
    const float Before = Changed.Belt().Travel;
    SetRABRideRatio(Changed.Root, C.Ratio);
    // Both scenes must agree, whether the ratio came at build time or was set later.
    for (TRoundabout *Scene : {&Built, &Changed}) {
      EXPECT_EQ(dynamic_cast<TBevelCog &>(*Scene->Top().Children(RABCrown)).Teeth, C.Teeth);
      EXPECT_NEAR(Scene->Drive().Children(RABPinion)->Position().X(), C.PinionX, kTol);
      auto &Shaft = dynamic_cast<TGLCylinder &>(*Scene->Drive().Children(RABShaft));
      EXPECT_NEAR(Shaft.Height(), C.ShaftHeight, kTol);
      // Centre plus half the height is the shaft's outer end, e.g. 1.36859 + 0.35 for ratio 4.
      EXPECT_NEAR(Shaft.Position().X() + Shaft.Height() / 2, PulleyX, kTol);
    }
    // Setting the ratio zeroes the top and drive angles. The belt's Travel grows by what phase 100
    // had moved it: 0.33 × 300° in radians, about 1.728.
    EXPECT_FLOAT_EQ(Changed.Top().TurnAngle(), 0);
    EXPECT_FLOAT_EQ(Changed.Drive().PitchAngle(), 0);
    // The belt's travel so far is kept for the next phase.
    EXPECT_NEAR(Changed.Belt().Travel - Before, 0.33f * 300 * Deg, 1e-3f);
  }
}

// A reciprocal ratio outside 1/4..1 is brought into it; the drive follows the phase alone.
TEST(RABRide, AnimatorTurnsTopDriveBeltAndMotor)
{
  struct TCase {
    float InvRatio, TopTurn;
  };
  // The top turns by -phase × inverse ratio held to 0.25..1. So 2 acts as 1 (-720), 0.1 acts as
  // 0.25 (-180), and NaN also gives -180. The belt and motor turn three times the phase.
  const TCase Cases[] = {
      {0.25f, -180}, {1, -720}, {2, -720}, {0.1f, -180}, {std::numeric_limits<float>::quiet_NaN(), -180}};
  // One scene is reused, so each case also shows that the angles are set from the phase rather
  // than added to the previous case.
  TRoundabout Scene;
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.InvRatio);
    AnimateRABRide(Scene.Root, 720, C.InvRatio);
    EXPECT_NEAR(Scene.Top().TurnAngle(), C.TopTurn, kTol);
    EXPECT_NEAR(Scene.Drive().PitchAngle(), 720, kTol);
    EXPECT_NEAR(Scene.Belt().Angle(), 2160, kTol);
    EXPECT_NEAR(Scene.Root.Children(RABMotorPulley)->TurnAngle(), 2160, kTol);
  }
}

// The belt's ends lie on the motor pulley and the large pulley, and its surface runs with both
// rims, the two pulleys turning the same way.
TEST(RABRide, BeltRunsWithItsPulleys)
{
  TRoundabout Scene;
  TGLBaseObject &Motor = *Scene.Root.Children(RABMotorPulley);
  TGLBaseObject &Large = *Scene.Drive().Children(RABLargePulley);
  const TMatrix4f Belt = Scene.Belt().AbsoluteMatrix();
  // The belt's local points at ±1.4 on X land on the two pulley centres, 2.8 apart.
  EXPECT_LT(Distance(TransformPoint(Belt, {1.4f, 0, 0}), AffineOf(Motor.AbsolutePosition())), kTol);
  EXPECT_LT(Distance(TransformPoint(Belt, {-1.4f, 0, 0}), AffineOf(Large.AbsolutePosition())), kTol);

  const auto Spin = [](const TGLBaseObject &Node, const TAffineVector &Probe) {
    return TransformDirection(Node.AbsoluteMatrix(), Probe);
  };
  // Directions fixed in each pulley, taken before animating, to measure how far each pulley turns.
  const TAffineVector M0 = Spin(Motor, {0, 0, 1}), L0 = Spin(Large, {1, 0, 0});
  const float Phase = 20;
  AnimateRABRide(Scene.Root, Phase, 0.25f);
  const TAffineVector M1 = Spin(Motor, {0, 0, 1}), L1 = Spin(Large, {1, 0, 0});
  // Signed turns about world -X, the belt loop's axis.
  const auto About = [](const TAffineVector &A, const TAffineVector &B) {
    // The signed angle from A to B in the YZ plane, atan2 of their YZ cross and dot products,
    // negated so it counts about -X.
    return -std::atan2(A.Y * B.Z - A.Z * B.Y, A.Y * B.Y + A.Z * B.Z) / Deg;
  };
  const float BeltTravel = Scene.Belt().DriveRadius * Scene.Belt().Angle();
  // At phase 20 the belt angle is 60°, so its travel is 0.33 × 60 = 19.8. The motor pulley turns
  // 60° at rim radius 0.33, and the large pulley turns 20° at radius 0.99. Both give 19.8 with the
  // same sign.
  EXPECT_NEAR(0.33f * About(M0, M1), BeltTravel, 1e-3f);
  EXPECT_NEAR(0.99f * About(L0, L1), BeltTravel, 1e-3f);
}

TEST(RABRide, AssemblyHidesCoversDecorationAndRiders)
{
  TRoundabout Scene;
  const std::vector<bool> Before = VisibleFlags(Scene.Root);
  // Hiding leaves root children below RABCoversFrom and top children below RABCanopy visible, and
  // hides every child from those indices on.
  ShowRABRideAssembly(Scene.Root, false);
  for (int i = 0; i < Scene.Root.Count(); ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i < RABCoversFrom) << i;
  for (int i = 0; i < Scene.Top().Count(); ++i)
    EXPECT_EQ(Scene.Top().Children(i)->Visible(), i < RABCanopy) << i;
  ShowRABRideAssembly(Scene.Root, true);
  // Showing again restores each flag that was captured right after the build.
  EXPECT_EQ(VisibleFlags(Scene.Root), Before);
}

// Without the model files the swan stays as an empty node without its picture that still
// carries its rider and pole, and no index shifts; the large pulley still gets its picture.
TEST(RABRide, MissingModelsLeaveEmptyNodes)
{
  // Files is set up before the scene is built, so the build finds only these three pictures.
  TPicturesOnly Files({"Swan.png", "CHorse.png", "RBout1.png"});
  TRoundabout Scene;
  auto &Swan = dynamic_cast<TGLFreeForm &>(*Scene.Top().Children(RABSwan));
  EXPECT_TRUE(Swan.IsEmpty());
  EXPECT_FALSE(Swan.Material().Texture.Enabled);
  EXPECT_EQ(Swan.Count(), 2);
  EXPECT_TRUE(dynamic_cast<TGLSceneObject &>(*Scene.Drive().Children(RABLargePulley)).Material().Texture.Enabled);
  // The same counts as a full build, so indices past the swan still reach the same parts.
  EXPECT_EQ(Scene.Top().Count(), 49);
  EXPECT_EQ(Scene.Root.Count(), 16);
}

// Covers an empty root and a root with three plain children, fewer than the ride's 16. The
// routines add no child, and the child at RABBelt, the third in the ride, is not turned.
TEST(RABRide, RoutinesLeaveAForeignRootAlone)
{
  TGLDummyCube Root;
  AnimateRABRide(Root, 90, 0.5f);
  SetRABRideRatio(Root, 2);
  ShowRABRideAssembly(Root, false);
  for (int i = 0; i < 3; ++i)
    Root.AddNewChild<TGLDummyCube>();
  AnimateRABRide(Root, 90, 0.5f);
  SetRABRideRatio(Root, 2);
  EXPECT_FLOAT_EQ(Root.Children(RABBelt)->TurnAngle(), 0);
  EXPECT_EQ(Root.Count(), 3);
}

}  // namespace
