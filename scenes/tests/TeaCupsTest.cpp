/*
 * Builds the tea cups ride into a fresh root through the TTeaCups fixture and checks it as plain
 * scene data, without GL. It covers the node tree and its proxy copies, the angles AnimateTeaCups
 * sets, the gear mesh and belt drive, and the covers ShowTeaCupsAssembly hides. It also checks
 * that unfamiliar roots are left alone. Each test builds its own scene, and points are read
 * through DrawnPoint so copies are placed as they draw.
 */
#include "scenes/rides/TeaCups.h"

#include "parts/GLGearCogs.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"
#include "scenes/SceneDispatch.h"
#include "support/RideChecks.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// One tolerance serves for angles in degrees and for distances in scene units.
constexpr float kTol = 1e-3f;

// Builds the ride on construction. The sun is reached by the fixed child index 3. Turntables and
// planets hang under the platform, so they move with its turn.
struct TTeaCups {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TTeaCups() { BuildTeaCups(Root, MatLib); }
  TGLBaseObject &Platform() { return *Root.Children(TeaCupsPlatform); }
  TGLBaseObject &Turntable(int i) { return *Platform().Children(TeaCupsFirstTurntable + i); }
  TGLBaseObject &Planet(int i) { return *Platform().Children(TeaCupsFirstPlanet + i); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(TeaCupsBelt)); }
  TGLBaseObject &MotorPulley() { return *Root.Children(TeaCupsMotorPulley); }
  TGLBaseObject &Sun() { return *Root.Children(3); }
};

// A proxy with only pooObjects set is placed by DrawnMatrix in the ride checks by its own matrix
// alone, without its master's local transform.
void ExpectCopyOf(TGLBaseObject &Node, TGLBaseObject &Master)
{
  auto &Copy = dynamic_cast<TGLProxyObject &>(Node);
  EXPECT_EQ(Copy.MasterObject(), &Master);
  EXPECT_EQ(Copy.ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
}

TEST(TeaCups, NodeTreeAtTheDefaults)
{
  TTeaCups Scene;
  ASSERT_EQ(Scene.Root.Count(), 6);
  ASSERT_EQ(Scene.Platform().Count(), 12);
  ASSERT_EQ(Scene.Turntable(0).Count(), 7);
  EXPECT_NE(dynamic_cast<TGLRevolutionSolid *>(&Scene.MotorPulley()), nullptr);
  EXPECT_NE(dynamic_cast<TCog *>(&Scene.Sun()), nullptr);
  EXPECT_NE(dynamic_cast<TGLRevolutionSolid *>(Scene.Root.Children(TeaCupsBase)), nullptr);
  EXPECT_NE(dynamic_cast<TCog *>(&Scene.Planet(0)), nullptr);
  EXPECT_NE(dynamic_cast<TRoundaboutBase *>(Scene.Platform().Children(TeaCupsFloor)), nullptr);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Scene.Platform().Children(11)), nullptr);
  for (int i = 1; i < TeaCupsTurntables; ++i) {
    ExpectCopyOf(Scene.Turntable(i), Scene.Turntable(0));
    ExpectCopyOf(Scene.Planet(i), Scene.Planet(0));
  }
  for (int k : {2, 3})
    ExpectCopyOf(*Scene.Turntable(0).Children(k), *Scene.Turntable(0).Children(1));
  // The turntables stand on the arms of the platform's cross, a quarter turn apart.
  const TAffineVector Centres[] = {{6, -4.8f, 0}, {0, -4.8f, -6}, {-6, -4.8f, 0}, {0, -4.8f, 6}};
  // By AngleRoundY's convention, turntable i stands 90 * i degrees round +Y from +X at radius 6: 0
  // at +X, 90 at -Z.
  for (int i = 0; i < TeaCupsTurntables; ++i) {
    const TAffineVector P = DrawnPoint(Scene.Turntable(i), {0, 0, 0});
    EXPECT_NEAR(VectorDistance(P, Centres[i]), 0, kTol) << "turntable " << i;
  }
}

// The phase's angles on each turning part, as built at phase 0 and at half a turn.
TEST(TeaCups, AnglesAtPhases)
{
  // At phase 180 the platform has turned 180, each turntable twice that and the motor three times
  // that.
  const struct {
    float Phase, Platform, Turntable, Motor;
  } Rows[] = {{0, 0, 0, 0}, {180, 180, 360, 540}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Phase);
    TTeaCups Scene;
    AnimateTeaCups(Scene.Root, Row.Phase);
    EXPECT_NEAR(Scene.Platform().TurnAngle(), Row.Platform, kTol);
    for (int i = 0; i < TeaCupsTurntables; ++i) {
      EXPECT_NEAR(Scene.Turntable(i).TurnAngle(), Row.Turntable, kTol);
      // Planet i starts 90 * i degrees behind the turntable angle, so at phase 0 planet 2 rolls
      // -180.
      EXPECT_NEAR(Scene.Planet(i).RollAngle(), Row.Turntable - 90 * i, kTol);
    }
    EXPECT_NEAR(Scene.MotorPulley().TurnAngle(), Row.Motor, kTol);
    EXPECT_NEAR(Scene.Belt().Angle(), Row.Motor, kTol);
    EXPECT_NEAR(Scene.Sun().RollAngle(), MeshPhase(50), kTol);
  }
  TTeaCups Built;
  for (int i = 1; i < TeaCupsTurntables; ++i)
    EXPECT_NEAR(Built.Planet(i).RollAngle(), -90 * i, kTol);
  TTeaCups Wrapped;
  AnimateTeaCups(Wrapped.Root, 360);
  // Phase 360 must give the built pose again: platform 360, turntables 720, motor 1080 and planets
  // shifted by 720 are all whole turns.
  EXPECT_TRUE(SamePose(Pose(Built.Root), Pose(Wrapped.Root), 1e-3f));
}

// Degrees round world +Y (as the turn angles run) of a node's local point, seen from From.
float AngleRoundY(const TGLBaseObject &Node, const TAffineVector &Local, const TAffineVector &From)
{
  const TAffineVector d = VectorSubtract(DrawnPoint(Node, Local), From);
  return std::atan2(-d.Z, d.X) * 180 / std::numbers::pi_v<float>;
}

// Planet 0 rolls round the fixed sun without its teeth cutting into the sun's, and every
// planet stands turned three times as far as its place round the sun (modulo a tooth), so the
// copies mesh too.
TEST(TeaCups, PlanetsMeshWithTheSun)
{
  TTeaCups Scene;
  // One tooth pitch, 14.4 degrees. std::remainder below brings any whole number of pitches to 0.
  const float Tooth = 360.0f / 25;
  for (float Phase : {0.0f, 17.0f, 90.0f, 155.0f, 301.0f}) {
    AnimateTeaCups(Scene.Root, Phase);
    EXPECT_LT(CogOverlap(Scene.Sun(), Scene.Planet(0)), 0.01f) << "phase " << Phase;
    const TAffineVector Centre0 = DrawnPoint(Scene.Planet(0), {0, 0, 0});
    const float Place0 = AngleRoundY(Scene.Planet(0), {0, 0, 0}, {0, 0, 0});
    const float Turn0 = AngleRoundY(Scene.Planet(0), {1, 0, 0}, Centre0);
    for (int i = 1; i < TeaCupsTurntables; ++i) {
      const TAffineVector Centre = DrawnPoint(Scene.Planet(i), {0, 0, 0});
      // Place and turn are taken relative to planet 0. For example, a planet 90 degrees further
      // round must be turned 270 further, give or take whole pitches.
      const float Place = AngleRoundY(Scene.Planet(i), {0, 0, 0}, {0, 0, 0}) - Place0;
      const float Turn = AngleRoundY(Scene.Planet(i), {1, 0, 0}, Centre) - Turn0;
      EXPECT_NEAR(std::remainder(Turn - 3 * Place, Tooth), 0, 0.01f) << "phase " << Phase << " planet " << i;
    }
  }
}

// The belt's ends lie on both pulleys' axes and it runs as fast as both rims.
TEST(TeaCups, BeltRunsWithBothPulleys)
{
  TTeaCups Scene;
  AnimateTeaCups(Scene.Root, 50);
  TBelt &Belt = Scene.Belt();
  const float D = Belt.CentreDistance / 2;
  EXPECT_NEAR(VectorDistance(DrawnPoint(Belt, {D, 0, 0}), DrawnPoint(Scene.MotorPulley(), {0, 0, 0})), 0, kTol);
  // The other end lies on the axis of platform child 8.
  EXPECT_NEAR(VectorDistance(DrawnPoint(Belt, {-D, 0, 0}), DrawnPoint(*Scene.Platform().Children(8), {0, 0, 0})), 0,
              kTol);
  EXPECT_NEAR(Belt.DriveRadius * Belt.Angle(), Belt.DriveRadius * Scene.MotorPulley().TurnAngle(), kTol);
  // The belt turns at the motor's angle, three times the platform's (540 against 180 at phase
  // 180). Equal rim travel then holds only if DrivenRadius is three times DriveRadius.
  EXPECT_NEAR(Belt.DriveRadius * Belt.Angle(), Belt.DrivenRadius * Scene.Platform().TurnAngle(), kTol);
}

// The riders of the first turntable sit inside its cups as it turns.
TEST(TeaCups, RidersSitInTheCups)
{
  TTeaCups Scene;
  AnimateTeaCups(Scene.Root, 70);
  TGLBaseObject &Turntable = Scene.Turntable(0);
  // Children 4 to 6 are riders and 1 to 3 cups. Distance is taken in XZ only, so a rider's height
  // does not count.
  for (int r = 4; r <= 6; ++r) {
    const TAffineVector Rider = DrawnPoint(*Turntable.Children(r), {0, 0, 0});
    float Nearest = 1e9f;
    for (int c = 1; c <= 3; ++c) {
      const TAffineVector Cup = DrawnPoint(*Turntable.Children(c), {0, 0, 0});
      Nearest = std::min(Nearest, std::hypot(Rider.X - Cup.X, Rider.Z - Cup.Z));
    }
    EXPECT_LT(Nearest, 1.0f) << "rider " << r;
  }
}

TEST(TeaCups, AssemblyHidesTheFloorAndTheBase)
{
  TTeaCups Scene;
  for (bool Show : {false, true}) {
    SCOPED_TRACE(Show);
    ShowTeaCupsAssembly(Scene.Root, Show);
    // Hiding takes away only the root's base and the platform's floor. Showing after hiding brings
    // every child back.
    for (int k = 0; k < Scene.Root.Count(); ++k)
      EXPECT_EQ(Scene.Root.Children(k)->Visible(), Show || k != TeaCupsBase) << "root child " << k;
    for (int k = 0; k < Scene.Platform().Count(); ++k)
      EXPECT_EQ(Scene.Platform().Children(k)->Visible(), Show || k != TeaCupsFloor) << "platform child " << k;
  }
}

// A lone plain child is left untouched by both calls. Without the belt, the platform still turns
// to the phase.
TEST(TeaCups, ForeignRootsAreLeftAlone)
{
  TGLDummyCube Short;
  auto *Only = Short.AddNewChild<TGLDummyCube>();
  AnimateTeaCups(Short, 100);
  ShowTeaCupsAssembly(Short, false);
  EXPECT_EQ(Only->TurnAngle(), 0);
  EXPECT_TRUE(Only->Visible());

  TTeaCups Scene;
  Scene.Root.Remove(Scene.Root.Children(TeaCupsBelt));
  AnimateTeaCups(Scene.Root, 100);
  EXPECT_NEAR(Scene.Platform().TurnAngle(), 100, kTol);
}

TEST(TeaCups, PicturesWhenTheyExist)
{
  for (bool Files : {true, false}) {
    SCOPED_TRACE(Files);
    std::optional<TShippedSceneFiles> Shipped;
    if (Files)
      Shipped.emplace();
    TTeaCups Scene;
    auto &Cup = dynamic_cast<TGLSceneObject &>(*Scene.Turntable(0).Children(1));
    EXPECT_EQ(Cup.Material().Texture.Enabled, Files);
    EXPECT_EQ(dynamic_cast<TGLSceneObject &>(*Cup.Children(0)).Material().Texture.Enabled, Files);
    EXPECT_EQ(dynamic_cast<TGLSceneObject &>(*Scene.Platform().Children(TeaCupsFloor)).Material().Texture.Enabled,
              Files);
    EXPECT_EQ(Scene.Root.Count(), 6);
  }
}

// Entry 15 of the dispatch table builds and animates this ride: at phase 90 its platform turns 90.
TEST(TeaCups, DispatchRow)
{
  const TMechDispatch &Row = MechDispatch(15);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .Ratio = 1};
  Row.Build(Args);
  Row.Animate(Args, 90);
  EXPECT_NEAR(Root.Children(TeaCupsPlatform)->TurnAngle(), 90, kTol);
}

}  // namespace
