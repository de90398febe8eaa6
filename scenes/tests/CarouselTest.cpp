#include "scenes/rides/Carousel.h"

#include "parts/GLGearCogs.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"
#include "support/MastRideChecks.h"
#include "support/RideChecks.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr float kTol = 1e-3f;
constexpr float Deg = std::numbers::pi_v<float> / 180;

struct TCarousel : TRideScene {
  TCarousel() { BuildCarousel(Root, MatLib); }
  TGLBaseObject &Platform() { return *Root.Children(CarouselPlatform); }
  TGLBaseObject &PoleGroup(int n) { return *Platform().Children(CarouselFirstPoleGroup + n); }
  TGLBaseObject &GuideGroup(int n) { return *Platform().Children(CarouselFirstGuideGroup + n); }
};

// The matrix under which Descendant, a node in the subtree of Holder's master, is drawn by the
// pole holder Holder: a holder of the first pole group itself, or one of its object copies.
TMatrix4f ThroughHolder(const TGLBaseObject &Holder, const TGLBaseObject &Descendant)
{
  const auto *Copy = dynamic_cast<const TGLProxyObject *>(&Holder);
  if (!Copy)
    return Descendant.AbsoluteMatrix();
  const TGLBaseObject &Master = *Copy->MasterObject();
  return Multiply(Holder.AbsoluteMatrix(), Multiply(Invert(Master.AbsoluteMatrix()), Descendant.AbsoluteMatrix()));
}

const TGLBaseObject &MasterOf(const TGLBaseObject &Holder)
{
  const auto *Copy = dynamic_cast<const TGLProxyObject *>(&Holder);
  return Copy ? *Copy->MasterObject() : Holder;
}

// Degrees round world +Y, as turn angles run, of a horizontal direction.
float Heading(const TAffineVector &Direction)
{
  return std::remainder(std::atan2(Direction.X, Direction.Z) / Deg, 360.0f);
}

// The heading to the nearest whole degree, 0..359.
int WholeHeading(const TAffineVector &Direction)
{
  return (int(std::lround(Heading(Direction))) + 360) % 360;
}

TEST(Carousel, NodeTreeAtTheDefaults)
{
  TCarousel Scene;
  EXPECT_EQ(ChildKinds(Scene.Root),
            (std::vector<std::string>{"TGLDummyCube", "TCog", "TBevelCog", "TGLCylinder", "TGLExtrusionSolid",
                                      "TGLProxyObject", "TGLProxyObject", "TGLProxyObject", "TFrustrumEx", "TGLCube"}));
  ASSERT_EQ(Scene.Platform().Count(), 121);
  const std::pair<int, const char *> Kinds[] = {
      {0, "TGLDummyCube"},       {9, "TGLProxyObject"},     {10, "TGLDummyCube"},      {19, "TGLDummyCube"},
      {20, "TGLDummyCube"},      {29, "TGLDummyCube"},      {30, "TRoundaboutBase"},   {31, "TGLCylinder"},
      {43, "TGLCylinder"},       {55, "TGLExtrusionSolid"}, {65, "TGLExtrusionSolid"}, {78, "TGLProxyObject"},
      {79, "TGLExtrusionSolid"}, {91, "TGLExtrusionSolid"}, {103, "TGLCylinder"},      {104, "TCog"},
      {105, "TGLCylinder"},      {106, "TCanopy"},          {107, "TCarouselPanel"},   {119, "TGLFreeForm"},
      {120, "TGLProxyObject"}};
  for (auto [Index, Kind] : Kinds)
    EXPECT_EQ(KindOf(*Scene.Platform().Children(Index)), Kind) << Index;
  EXPECT_EQ(
      ChildKinds(*Scene.Platform().Children(CarouselFirstCrank)),
      (std::vector<std::string>{"TBevelCogEx", "TGLCylinder", "TGLCylinder", "TGLProxyObject", "TGLProxyObject",
                                "TLinkage", "TGLProxyObject", "TGLProxyObject", "TGLProxyObject", "TGLProxyObject",
                                "TGLProxyObject", "TGLCylinder", "TGLCylinder", "TGLCylinder"}));
  EXPECT_EQ(ChildKinds(*Scene.Platform().Children(CarouselDragon)),
            (std::vector<std::string>{"TGLDummyCube", "TGLCube", "TGLProxyObject"}));
  for (int k = 0; k < CarouselThrows; ++k)
    EXPECT_EQ(ChildKinds(*Scene.PoleGroup(0).Children(k)), (std::vector<std::string>{"TGLCylinder", "TGLFreeForm"}));

  // The holders of the other pole groups copy the first group's by their own place only, the
  // horses' liveries taking turns from place to place.
  const int Places[] = {1, 2, 3, 4, 6, 7, 8, 9, 10};
  for (int n = 1; n < CarouselCranks; ++n)
    for (int k = 0; k < CarouselThrows; ++k) {
      auto &Copy = dynamic_cast<TGLProxyObject &>(*Scene.PoleGroup(n).Children(k));
      EXPECT_EQ(Copy.MasterObject(), Scene.PoleGroup(0).Children((Places[n - 1] % 3 + k) % 3)) << n << " " << k;
      EXPECT_EQ(Copy.ProxyOptions(), TGLProxyObjectOptions{pooObjects});
      const int Riders = n == CarouselFirstRiderGroup - CarouselFirstPoleGroup ||
                                 n == CarouselSecondRiderGroup - CarouselFirstPoleGroup
                             ? int(k == CarouselRiderThrow)
                             : 0;
      EXPECT_EQ(Copy.Count(), Riders) << n << " " << k;
    }
}

// The crank shafts point to ten of the twelve places 30 degrees apart, a crank-shaft beam over
// each; the dragons stand in the two places left, at 150 and 330 degrees.
TEST(Carousel, CranksBeamsAndDragonsShareOutThePlaces)
{
  TCarousel Scene;
  const float Shafts[] = {0, 30, 60, 90, 120, 180, 210, 240, 270, 300};
  std::vector<int> ShaftHeadings, BeamHeadings;
  for (int n = 0; n < CarouselCranks; ++n) {
    const TAffineVector Tip = DrawnPoint(*Scene.Platform().Children(CarouselFirstCrank + n), {0, 0, 12});
    EXPECT_NEAR(Tip.Y, 0, kTol) << n;
    EXPECT_NEAR(std::remainder(Heading(Tip) - Shafts[n], 360.0f), 0, kTol) << n;
    ShaftHeadings.push_back(WholeHeading(Tip));
    BeamHeadings.push_back(WholeHeading(DrawnPoint(*Scene.Platform().Children(55 + n), {12, 0, 0.15f})));
  }
  std::sort(ShaftHeadings.begin(), ShaftHeadings.end());
  std::sort(BeamHeadings.begin(), BeamHeadings.end());
  EXPECT_EQ(BeamHeadings, ShaftHeadings);
  for (int d = 0; d < 2; ++d) {
    const TAffineVector At = DrawnPoint(*Scene.Platform().Children(CarouselDragon + d), {0, 0, 0});
    EXPECT_NEAR(std::hypot(At.X, At.Z), 10, kTol);
    EXPECT_NEAR(std::remainder(Heading(At) - (d == 0 ? 330 : 150), 360.0f), 0, kTol) << d;
    // Head first, as the platform turns.
    const TAffineVector Ahead =
        TransformDirection(DrawnMatrix(*Scene.Platform().Children(CarouselDragon + d)), {1, 0, 0});
    EXPECT_NEAR(VectorDotProduct(Ahead, VectorNormalize(TAffineVector{At.Z, 0, -At.X})), 1, kTol) << d;
  }
}

TEST(Carousel, RockAngles)
{
  const struct {
    float Crank, Rock;
  } Rows[] = {{0, 3.5763f}, {90, 0}, {180, -3.5763f}, {120, -1.6981f}, {240, -1.8923f}, {-120, -1.8923f}};
  for (const auto &Row : Rows)
    EXPECT_NEAR(CarouselRockAngle(Row.Crank), Row.Rock, 1e-4f) << Row.Crank;
}

// Every pole hangs from its throw through its guide 8 below the crank shafts, its lower end
// inside the guide pipe, which leans with it; the horse hangs on the pole, upright.
TEST(Carousel, PolesRunThroughTheirGuides)
{
  TCarousel Scene;
  for (float Phase : {0.0f, 37.0f, 90.0f, 211.0f}) {
    AnimateCarousel(Scene.Root, Phase);
    for (int n = 0; n < CarouselCranks; ++n)
      for (int k = 0; k < CarouselThrows; ++k) {
        SCOPED_TRACE(testing::Message() << "phase " << Phase << " group " << n << " throw " << k);
        const TGLBaseObject &Holder = *Scene.PoleGroup(n).Children(k);
        const TGLBaseObject &Pole = *MasterOf(Holder).Children(CarouselPole);
        const TMatrix4f PoleAt = ThroughHolder(Holder, Pole);
        const TAffineVector Top = TransformPoint(PoleAt, {0, 3.5f, 0});
        const TAffineVector Down = TransformDirection(PoleAt, {0, -1, 0});
        const TMatrix4f GuideAt = DrawnMatrix(*Scene.GuideGroup(n).Children(k));
        const TAffineVector Guide = TransformPoint(GuideAt, {0, 0, 0});
        EXPECT_NEAR(Guide.Y, -8, kTol);
        const TAffineVector ToGuide = VectorSubtract(Guide, Top);
        EXPECT_NEAR(VectorLength(VectorSubtract(ToGuide, VectorScale(Down, VectorDotProduct(ToGuide, Down)))), 0, kTol);
        EXPECT_NEAR(VectorDotProduct(TransformDirection(GuideAt, {0, 1, 0}), Down), -1, kTol);
        const float Inside = VectorDotProduct(VectorSubtract(Guide, TransformPoint(PoleAt, {0, -3.5f, 0})), Down);
        EXPECT_GT(Inside, 0);
        EXPECT_LT(Inside, 1.5f + kTol);
        const TMatrix4f HorseAt = ThroughHolder(Holder, *MasterOf(Holder).Children(CarouselHorse));
        EXPECT_GT(TransformDirection(HorseAt, {0, 0, 1}).Y, std::cos(4 * Deg));
      }
  }
}

// The throws' heights above the crank shafts, 120 degrees apart round each shaft: a horse rides
// up and down by the throw four times per turn of the platform.
TEST(Carousel, HorsesRideOnTheirThrows)
{
  const struct {
    float Phase;
    float Heights[CarouselThrows];
  } Rows[] = {{0, {0, 0.433f, -0.433f}}, {22.5f, {-0.5f, 0.25f, 0.25f}}, {67.5f, {0.5f, -0.25f, -0.25f}}};
  TCarousel Scene;
  for (const auto &Row : Rows) {
    AnimateCarousel(Scene.Root, Row.Phase);
    for (int k = 0; k < CarouselThrows; ++k) {
      const TGLBaseObject &Holder = *Scene.PoleGroup(0).Children(k);
      EXPECT_NEAR(Holder.AbsolutePosition().Y, Row.Heights[k], kTol) << Row.Phase << " " << k;
      // The collar of its crank pin turns with it.
      const TGLBaseObject &Crank = *Scene.Platform().Children(CarouselFirstCrank);
      const TAffineVector Pin = DrawnPoint(*Crank.Children(2 + k), {0, 0, 0});
      EXPECT_NEAR(VectorDistance(Pin, AffineOf(Holder.AbsolutePosition())), 0, kTol) << Row.Phase << " " << k;
    }
  }
}

// The two riders sit on their horses' saddles, upright, whatever the phase.
TEST(Carousel, RidersSitOnTheirHorses)
{
  TCarousel Scene;
  for (float Phase : {0.0f, 50.0f, 133.0f}) {
    AnimateCarousel(Scene.Root, Phase);
    for (int Group : {CarouselFirstRiderGroup, CarouselSecondRiderGroup}) {
      SCOPED_TRACE(testing::Message() << "phase " << Phase << " group " << Group);
      const TGLBaseObject &Holder = *Scene.Platform().Children(Group)->Children(CarouselRiderThrow);
      const TMatrix4f Rider = Holder.Children(0)->AbsoluteMatrix();
      const TMatrix4f Horse = ThroughHolder(Holder, *MasterOf(Holder).Children(CarouselHorse));
      // The saddle: 0.25 behind the horse's origin and 0.3 above it, in the model's Z-up frame.
      EXPECT_NEAR(VectorDistance(TransformPoint(Rider, {0, 0, 0}), TransformPoint(Horse, {-0.25f, 0, 0.3f})), 0, kTol);
      EXPECT_GT(VectorNormalize(TransformDirection(Rider, {0, 1, 0})).Y, std::cos(4 * Deg));
      // Facing the way the horse looks.
      EXPECT_LT(
          VectorDotProduct(VectorNormalize(TransformDirection(Rider, {1, 0, 0})), TransformDirection(Horse, {1, 0, 0})),
          -0.99f);
    }
  }
}

// A quarter turn of the platform turns every crank shaft once: the cranks, poles and horses
// stand on the platform as at phase 0, and a whole turn leaves the whole model as built.
TEST(Carousel, PhaseNinetyRepeatsTheRidePose)
{
  TCarousel Built, Quarter, Whole;
  AnimateCarousel(Quarter.Root, 90);
  EXPECT_NEAR(Quarter.Platform().TurnAngle(), 90, kTol);
  Quarter.Platform().SetTurnAngle(0);
  EXPECT_TRUE(SamePose(Pose(Built.Platform()), Pose(Quarter.Platform()), kTol));
  AnimateCarousel(Whole.Root, 360);
  EXPECT_TRUE(SamePose(Pose(Built.Root), Pose(Whole.Root), kTol));
}

// The drive pinion's teeth never cut into the platform gear's, the pair turning in opposite
// senses, and the crank shafts' bevel pinions roll round the fixed crown without slipping.
TEST(Carousel, GearsMeshAsThePlatformTurns)
{
  TCarousel Scene;
  TGLBaseObject &Pinion = *Scene.Root.Children(CarouselDrivePinion);
  TGLBaseObject &Gear = *Scene.Platform().Children(CarouselPlatformGear);
  const float Contact = PitchRadius(16, 0.1f);
  for (float Phase : {0.0f, 3.0f, 17.5f, 90.0f, 211.0f, 359.0f}) {
    AnimateCarousel(Scene.Root, Phase);
    EXPECT_LT(CogOverlap(Pinion, Gear), 0.01f) << "phase " << Phase;
    // The point of a crank group at the bottom of its pinion's pitch circle stays put.
    const TGLBaseObject &Crank = *Scene.Platform().Children(CarouselFirstCrank + 4);
    const TAffineVector Bottom = VectorAdd(DrawnPoint(Crank, {0, 0, 1.01859f}), {0, -Contact, 0});
    const TAffineVector Local = TransformPoint(Invert(DrawnMatrix(Crank)), Bottom);
    AnimateCarousel(Scene.Root, Phase + 0.01f);
    EXPECT_LT(VectorDistance(DrawnPoint(Crank, Local), Bottom), 2e-5f) << "phase " << Phase;
  }
  AnimateCarousel(Scene.Root, 10);
  EXPECT_NEAR(Pinion.RollAngle(), -50, kTol);
  EXPECT_NEAR(Scene.Root.Children(CarouselCrown)->RollAngle(), 0, kTol);
}

TEST(Carousel, AssemblyHidesCanopyPanelsDragonsAndCovers)
{
  TCarousel Scene;
  const std::vector<bool> Before = VisibleFlags(Scene.Root);
  ShowCarouselAssembly(Scene.Root, false);
  for (int i = 0; i < Scene.Root.Count(); ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i < CarouselCoversFrom) << i;
  for (int i = 0; i < Scene.Platform().Count(); ++i)
    EXPECT_EQ(Scene.Platform().Children(i)->Visible(), i < CarouselCanopy) << i;
  ShowCarouselAssembly(Scene.Root, true);
  EXPECT_EQ(VisibleFlags(Scene.Root), Before);
}

// With the shipped files the horses and the dragon are models with their pictures; without the
// models they stay empty nodes without pictures in their places, and no index shifts.
TEST(Carousel, ModelsAndPicturesWhenTheyExist)
{
  for (bool Models : {true, false}) {
    SCOPED_TRACE(Models);
    std::optional<TShippedSceneFiles> Shipped;
    std::optional<TPicturesOnly> Pictures;
    if (Models)
      Shipped.emplace();
    else
      Pictures.emplace(QStringList{"Horse1.png", "Dragon.png", "CrslBase.png"});
    TCarousel Scene;
    for (int k = 0; k < CarouselThrows; ++k) {
      auto &Horse = dynamic_cast<TGLFreeForm &>(*Scene.PoleGroup(0).Children(k)->Children(CarouselHorse));
      EXPECT_EQ(Horse.IsEmpty(), !Models);
      EXPECT_EQ(Horse.Material().Texture.Enabled, Models);
    }
    auto &Dragon = dynamic_cast<TGLFreeForm &>(*Scene.Platform().Children(CarouselDragon));
    EXPECT_EQ(Dragon.IsEmpty(), !Models);
    EXPECT_EQ(Dragon.Material().FrontProperties.Shininess, Models ? 100 : 0);
    EXPECT_EQ(Dragon.Count(), 3);
    EXPECT_TRUE(dynamic_cast<TGLSceneObject &>(*Scene.Platform().Children(CarouselFloor)).Material().Texture.Enabled);
    EXPECT_EQ(Scene.Platform().Count(), 121);
  }
}

TEST(Carousel, RoutinesLeaveAForeignRootAlone)
{
  TGLDummyCube Root;
  AnimateCarousel(Root, 90);
  ShowCarouselAssembly(Root, false);
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  auto *Child = Only->AddNewChild<TGLDummyCube>();
  AnimateCarousel(Root, 90);
  EXPECT_NEAR(Only->TurnAngle(), 90, kTol);
  EXPECT_EQ(Child->RollAngle(), -360);
  EXPECT_EQ(Root.Count(), 1);

  TCarousel Scene;
  Scene.Platform().Remove(Scene.Platform().Children(CarouselFirstGuideGroup + 9));
  AnimateCarousel(Scene.Root, 45);
  EXPECT_NEAR(Scene.Root.Children(CarouselDrivePinion)->RollAngle(), -225, kTol);
}

TEST(Carousel, DispatchRow)
{
  const TMechDispatch &Row = MechDispatch(5);
  TCarousel Scene;
  const TSceneArgs Args{.Root = Scene.Root, .MatLib = Scene.MatLib};
  TGLDummyCube Root;
  const TSceneArgs Empty{.Root = Root, .MatLib = Scene.MatLib};
  Row.Build(Empty);
  EXPECT_TRUE(SamePose(Pose(Scene.Root), Pose(Root), kTol));
  Row.Animate(Args, 120);
  EXPECT_NEAR(Scene.Platform().TurnAngle(), 120, kTol);
}

}  // namespace
