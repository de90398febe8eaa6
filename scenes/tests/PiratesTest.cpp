#include "scenes/rides/Pirates.h"
#include "scenes/rides/PirateObjects.h"

#include "parts/GLGearCogs.h"
#include "parts/tests/support/PartChecks.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"
#include "support/RideChecks.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <typeinfo>

namespace {

constexpr float kTol = 1e-3f;

struct TPirateScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TPirateScene() { BuildPirates(Root, MatLib); }
  TGLBaseObject &Child(std::initializer_list<int> Path)
  {
    TGLBaseObject *Node = &Root;
    for (int i : Path)
      Node = Node->Children(i);
    return *Node;
  }
};

void ExpectKinds(const TGLBaseObject &Parent, const std::vector<const std::type_info *> &Kinds)
{
  ASSERT_EQ(Parent.Count(), int(Kinds.size()));
  for (int i = 0; i < Parent.Count(); ++i)
    EXPECT_EQ(typeid(*Parent.Children(i)), *Kinds[size_t(i)]) << "child " << i;
}

const std::type_info &Dummy = typeid(TGLDummyCube), &Cylinder = typeid(TGLCylinder), &Proxy = typeid(TGLProxyObject),
                     &Extrusion = typeid(TGLExtrusionSolid), &Cube = typeid(TGLCube), &Model = typeid(TGLFreeForm);

TEST(Pirates, NodeTreeAtTheDefaults)
{
  TPirateScene Scene;
  ExpectKinds(Scene.Root, {&Dummy,     &Dummy, &typeid(TCog), &Cylinder, &Extrusion, &Proxy, &Cube,
                           &Cylinder,  &Proxy, &Proxy,        &Proxy,    &Cylinder,  &Proxy, &Cube,
                           &Extrusion, &Model, &Proxy,        &Proxy,    &Proxy,     &Proxy, &Proxy});
  ExpectKinds(Scene.Child({PirateShipGroup}),
              {&Model, &Cylinder, &Proxy, &Proxy, &Proxy, &Cylinder, &typeid(TShipCanopy), &Proxy, &typeid(TGLPipe),
               &Proxy, &typeid(TGLPipe), &Proxy, &Extrusion});
  ExpectKinds(Scene.Child({PirateShipGroup, PirateShip}),
              {&Dummy, &Dummy, &Dummy, &Dummy, &Extrusion, &Proxy, &Proxy, &Proxy, &Extrusion});
  ExpectKinds(Scene.Child({PirateDriveWheel}), {&Cylinder, &Cylinder, &typeid(TCog)});
  EXPECT_EQ(Scene.Child({3}).Count(), 2);
  EXPECT_EQ(dynamic_cast<TGLExtrusionSolid &>(Scene.Child({PirateShipGroup, 12})).Contours().Items(0).Nodes().Count(),
            32);
  EXPECT_EQ(dynamic_cast<TGLExtrusionSolid &>(Scene.Child({PirateShipGroup, PirateShip, 8}))
                .Contours()
                .Items(0)
                .Nodes()
                .Count(),
            22);
  EXPECT_NEAR(Scene.Child({PiratePinion}).Position().X(), -0.27758f, 1e-5f);
  EXPECT_FLOAT_EQ(Scene.Child({PirateDriveWheel, 2}).RollAngle(), -11.25f);
}

// The frames reach from the pivot to the ground, the hangers from the pivot to the ship, the
// palms stand on the ground and the copies sit where their settings put them.
TEST(Pirates, PartsMeetWhereTheyShould)
{
  TPirateScene Scene;
  for (int Leg = 7; Leg <= 10; ++Leg) {
    SCOPED_TRACE(Leg);
    const TAffineVector Top = DrawnPoint(Scene.Child({Leg}), {0, 4, 0});
    const TAffineVector Foot = DrawnPoint(Scene.Child({Leg}), {0, -4, 0});
    EXPECT_NEAR(Top.X, 0, kTol);
    EXPECT_NEAR(Top.Y, 0, kTol);
    EXPECT_NEAR(std::fabs(Top.Z), 1.4f, kTol);
    EXPECT_NEAR(std::fabs(Foot.X), 4, kTol);
    EXPECT_NEAR(Foot.Y, -6.9282f, kTol);
  }
  for (int Hanger = 1; Hanger <= 4; ++Hanger) {
    SCOPED_TRACE(Hanger);
    const TAffineVector Top = DrawnPoint(Scene.Child({PirateShipGroup, Hanger}), {0, 2.5f, 0});
    const TAffineVector Foot = DrawnPoint(Scene.Child({PirateShipGroup, Hanger}), {0, -2.5f, 0});
    EXPECT_NEAR(VectorLength({Top.X, Top.Y, 0}), 0, kTol);
    EXPECT_NEAR(std::fabs(Top.Z), 0.8f, kTol);
    // On the gunwale, 0.17 above the ship's origin.
    EXPECT_NEAR(std::fabs(Foot.X), 2.5f, kTol);
    EXPECT_NEAR(Foot.Y, -4.5f + 0.17f, 0.01f);
  }
  const struct {
    int Child;
    TAffineVector At;
  } Palms[] = {{15, {-3.8f, -7.1f, 2}}, {16, {3.8f, -7.1f, 2}},  {17, {-3.8f, -7.1f, -2}},
               {18, {3.8f, -7.1f, -2}}, {19, {-5.8f, -7.1f, 0}}, {20, {5.8f, -7.1f, 0}}};
  for (const auto &Palm : Palms) {
    const TAffineVector Base = DrawnPoint(Scene.Child({Palm.Child}), {0, 0, 0});
    EXPECT_NEAR(VectorDistance(Base, Palm.At), 0, kTol) << "palm " << Palm.Child;
  }
  // The aft canopy is the fore one turned round the ship's vertical axis.
  const TAffineVector Fore = DrawnPoint(Scene.Child({PirateShipGroup, 6}), {2, 0, 0.7f});
  const TAffineVector Aft = DrawnPoint(Scene.Child({PirateShipGroup, 7}), {2, 0, 0.7f});
  EXPECT_NEAR(VectorDistance(Aft, {-Fore.X, Fore.Y, -Fore.Z}), 0, kTol);
}

// Swinging: the ship rolls by 30 sin Phase, the rail stays on the drive wheel, the wheel's gear
// and the pinion stay in mesh, and a rider is carried round the pivot.
TEST(Pirates, SwingPose)
{
  TPirateScene Scene;
  const struct {
    float Phase, Roll;
  } Rows[] = {{0, 0}, {45, 21.2132f}, {90, 30}, {180, 0}, {270, -30}, {330, -15}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Phase);
    AnimatePirates(Scene.Root, Row.Phase);
    const float E = Row.Roll * 6.5f / 0.21666f;
    EXPECT_NEAR(Scene.Child({PirateShipGroup}).RollAngle(), Row.Roll, kTol);
    EXPECT_NEAR(Scene.Child({PirateDriveWheel}).RollAngle(), -E, 0.02f);
    EXPECT_NEAR(Scene.Child({PiratePinion}).RollAngle(), 3 * E, 0.05f);
    // The rail's arc (radius 6.5 about its outline's origin) touches the wheel's rim.
    const TAffineVector ArcCentre = DrawnPoint(Scene.Child({PirateShipGroup, PirateShip, 8}), {0, 0, 0});
    EXPECT_NEAR(VectorDistance({ArcCentre.X, ArcCentre.Y, 0}, {0, -6.75f, 0}), 6.5f + 0.21666f, 0.01f);
    // In mesh the corners graze by about 0.002; half a tooth out they dig in by 0.015.
    EXPECT_LT(CogOverlap(Scene.Child({PirateDriveWheel, 2}), Scene.Child({PiratePinion})), 0.008f);
  }
  AnimatePirates(Scene.Root, 90);
  const TAffineVector Rider = DrawnPoint(Scene.Child({PirateShipGroup, PirateShip, 0}), {0, 0, 0});
  const float a = 30 * 3.14159265f / 180;
  EXPECT_NEAR(Rider.X, 3.5f * std::cos(a) + 4.65f * std::sin(a), kTol);
  EXPECT_NEAR(Rider.Y, 3.5f * std::sin(a) - 4.65f * std::cos(a), kTol);
}

// The same phase gives the same pose whatever came before; a short root is left alone.
TEST(Pirates, AnimatorDependsOnlyOnItsArguments)
{
  TPirateScene Fresh, Used;
  AnimatePirates(Fresh.Root, 0);
  for (float Phase : {123.0f, 360.0f, 0.0f})
    AnimatePirates(Used.Root, Phase);
  EXPECT_TRUE(SamePose(Pose(Fresh.Root), Pose(Used.Root), 1e-4f));

  TGLDummyCube Short;
  auto *Only = Short.AddNewChild<TGLDummyCube>();
  AnimatePirates(Short, 90);
  EXPECT_EQ(Only->RollAngle(), 0);
}

// With the generated files the ship and palm carry their models and pictures; without them the
// nodes stay, empty and plain, with the ship's riders, seats and rail still under its node.
TEST(Pirates, ModelsAndPicturesWhenTheyExist)
{
  for (bool Files : {true, false}) {
    SCOPED_TRACE(Files);
    std::optional<TShippedSceneFiles> Shipped;
    if (Files)
      Shipped.emplace();
    TPirateScene Scene;
    EXPECT_EQ(Scene.Root.Count(), 21);
    EXPECT_EQ(Scene.Child({PirateShipGroup, PirateShip}).Count(), 9);
    for (TGLBaseObject *Node : {&Scene.Child({PirateShipGroup, PirateShip}), &Scene.Child({15})}) {
      auto &Form = dynamic_cast<TGLFreeForm &>(*Node);
      EXPECT_EQ(Form.IsEmpty(), !Files);
      EXPECT_EQ(Form.Material().Texture.Enabled, Files);
      EXPECT_EQ(Form.Material().FrontProperties.Shininess, Files ? 100 : 0);
    }
    AnimatePirates(Scene.Root, 90);
    EXPECT_NEAR(DrawnPoint(Scene.Child({PirateShipGroup, PirateShip, 4}), {0, 0, 0}).Y,
                2 * std::sin(30 * 3.14159265f / 180) - 5.2f * std::cos(30 * 3.14159265f / 180), kTol);
  }
}

TEST(Pirates, DispatchRow)
{
  const TMechDispatch &Row = MechDispatch(17);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  Row.Build({.Root = Root,
             .MatLib = MatLib,
             .Ratio = 4,
             .UseHandle = false,
             .Markers = false,
             .SpinUp = 1,
             .Teeth1 = 0,
             .Teeth2 = 0});
  ASSERT_EQ(Root.Count(), 21);
  Row.Animate({.Root = Root,
               .MatLib = MatLib,
               .Ratio = 4,
               .UseHandle = false,
               .Markers = false,
               .SpinUp = 1,
               .Teeth1 = 0,
               .Teeth2 = 0},
              90);
  EXPECT_FLOAT_EQ(Root.Children(PirateShipGroup)->RollAngle(), 30);
  // What "Show complete assembly" hides: A-frames, bearings, ground, steps and palms, not the
  // ship, its drive or the motor.
  EXPECT_EQ(typeid(*Root.Children(PirateCoverFrom - 1)), typeid(TGLCube));
  EXPECT_EQ(dynamic_cast<TGLCylinder &>(*Root.Children(PirateCoverFrom)).Height(), 8);
}

TEST(ShipCanopy, OutlineAndSlab)
{
  const struct {
    int Slices;
    size_t Points;
  } Rows[] = {{12, 16}, {13, 16}, {4, 8}, {3, 4}, {0, 4}, {-8, 4}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Slices);
    TShipCanopy Canopy;
    Canopy.Slices = Row.Slices;
    const auto Top = ShipCanopyOutline(Canopy, 0.25f);
    ASSERT_EQ(Top.size(), Row.Points);
    TBounds B;
    for (const TAffineVector &P : Top) {
      B.Min = {std::min(B.Min.X, P.X), 0, std::min(B.Min.Z, P.Z)};
      B.Max = {std::max(B.Max.X, P.X), 0, std::max(B.Max.Z, P.Z)};
    }
    EXPECT_NEAR(B.Max.X, 1, kTol);
    if (Row.Points > 4) {
      EXPECT_NEAR(B.Min.Z, -0.5f, kTol);
    }
    // Every point on its corner's arc, radius 0.2 about the corner's centre.
    for (const TAffineVector &P : Top)
      EXPECT_NEAR(std::hypot(std::fabs(P.X) - 0.8f, std::fabs(P.Z) - 0.3f), 0.2f, kTol);

    TGLRecorder Recorder;
    Record(Recorder, Canopy);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_TRUE(AllFinite(Recorder));
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const TBounds World = WorldBounds(Recorder);
    EXPECT_NEAR(World.Max.Y - World.Min.Y, Canopy.Height, kTol);
    EXPECT_GT(VerticesInColour(Recorder, Canopy.FaceColour), 0);
    EXPECT_GT(VerticesInColour(Recorder, Canopy.SideColour), 0);
  }
}

}  // namespace
