#include "scenes/rides/Swings.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/tests/support/MeshChecks.h"
#include "scenes/SceneDispatch.h"
#include "scenes/WhlConst.h"
#include "scenes/rides/SwingObjects.h"
#include "scenes/tests/support/ScenePoses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-3f;

struct TSwingsScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TSwingsScene() { BuildSwings(Root, MatLib); }
  TGLBaseObject &Child(int i) { return *Root.Children(i); }
};

TGLProxyObjectOptions OptionsOf(TGLBaseObject &Node)
{
  return dynamic_cast<TGLProxyObject &>(Node).ProxyOptions();
}

TEST(Swings, Composition)
{
  TSwingsScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 40);
  TGLBaseObject &Gondola = Scene.Child(SwingsGondola);
  ASSERT_EQ(Gondola.Count(), 13);
  EXPECT_NE(dynamic_cast<TSwingSide *>(Gondola.Children(0)), nullptr);
  EXPECT_NE(dynamic_cast<TGLPipe *>(Gondola.Children(9)), nullptr);
  const TGLProxyObjectOptions ObjectsOnly{pooObjects};
  // Copies of the gondola, the ropes, brackets, legs and the second brace draw their master at
  // their own place; the cross beams and ground bars are offsets from theirs.
  for (int i : {1, 2, 6, 8, 10, 20, 26, 32, 39})
    EXPECT_EQ(OptionsOf(Scene.Child(i)), ObjectsOnly) << i;
  for (int i : {23, 24, 34, 35, 36})
    EXPECT_TRUE(OptionsOf(Scene.Child(i)).Contains(pooTransformation)) << i;
  for (int i = 10; i <= 20; ++i)
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(Scene.Child(i)).MasterObject(), &Scene.Child(9)) << i;
  EXPECT_NE(dynamic_cast<TLinkage *>(&Scene.Child(33)), nullptr);
  for (int Rider : {SwingsRider1, SwingsRider2, SwingsRider3}) {
    ASSERT_EQ(Scene.Child(Rider).Children(0)->Count(), 8);
    EXPECT_NE(dynamic_cast<TGLPipe *>(Scene.Child(Rider).Children(0)->Children(SwingsRiderArm)), nullptr);
  }
  // The cross beams stand at the three gondolas.
  for (auto [Beam, Z] : {std::pair{22, 4.0f}, {23, 0.0f}, {24, -4.0f}})
    EXPECT_NEAR(DrawnPointOf(Scene.Child(Beam), {0, 0, 0}).Z, Z, kTol);
}

// Every A-frame leg runs from the beam down to the ground; the pairs meet at the top.
TEST(Swings, LegsStandOnTheGround)
{
  TSwingsScene Scene;
  const float L = 10 / std::cos(25 * 3.14159265f / 180);
  for (int i = 25; i <= 32; ++i) {
    SCOPED_TRACE(i);
    const TAffineVector Top = DrawnPointOf(Scene.Child(i), {0, 0, 0});
    const TAffineVector Foot = DrawnPointOf(Scene.Child(i), {0, -L, 0});
    EXPECT_NEAR(Top.Y, 5.7f, kTol);
    EXPECT_NEAR(std::fabs(Top.X), 0.5f, kTol);
    EXPECT_NEAR(Foot.Y, -4.3f, kTol);
    EXPECT_GT(std::fabs(Foot.X), 4);
    EXPECT_LT(Top.X * Foot.X, 0);
  }
}

// Stored angles at the phases named for the scene.
TEST(Swings, AnimatorSwingsTheGondolasAndTurnsTheRopes)
{
  struct TCase {
    float Phase, Swing, Rope;
  };
  TSwingsScene Scene;
  for (const TCase &Case : {TCase{0, 0, 13.496f}, {90, 50, 64.699f}, {270, -50, -36.14f}}) {
    SCOPED_TRACE(Case.Phase);
    AnimateSwings(Scene.Root, Case.Phase);
    EXPECT_NEAR(Scene.Child(SwingsGondola).RollAngle(), Case.Swing, kTol);
    EXPECT_NEAR(Scene.Child(SwingsGondolaCopy1).RollAngle(), -Case.Swing, kTol);
    EXPECT_NEAR(Scene.Child(SwingsGondolaCopy2).RollAngle(), -Case.Swing, kTol);
    EXPECT_NEAR(Scene.Child(SwingsRider2).RollAngle(), -Case.Swing, kTol);
    for (int Rope : {SwingsRope1, SwingsRope2, SwingsRope3})
      EXPECT_NEAR(Scene.Child(Rope).RollAngle(), Case.Rope, 0.01f);
    for (int Rider : {SwingsRider1, SwingsRider2, SwingsRider3})
      EXPECT_NEAR(Scene.Child(Rider).Children(0)->Children(SwingsRiderArm)->RollAngle(), -90 - Case.Swing, kTol);
  }
}

// Over a whole swing each rope's end stays in its rider's hand and each rider rides in the
// gondola it sits in.
TEST(Swings, RopesStayInTheRidersHands)
{
  TSwingsScene Scene;
  const std::pair<int, int> Riders[] = {
      {SwingsRider1, SwingsRope1}, {SwingsRider2, SwingsRope2}, {SwingsRider3, SwingsRope3}};
  const int Gondolas[] = {SwingsGondola, SwingsGondolaCopy1, SwingsGondolaCopy2};
  for (int Phase = 0; Phase <= 360; Phase += 15) {
    AnimateSwings(Scene.Root, float(Phase));
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << "phase " << Phase << " rider " << k);
      const auto [Rider, Rope] = Riders[k];
      TGLBaseObject &Seat = *Scene.Child(Rider).Children(0);
      const TAffineVector Hand = WorldOf(*Seat.Children(SwingsRiderArm), {0, -1, 0.3f});
      const TAffineVector End = DrawnPointOf(Scene.Child(Rope), {0, -5.2f, 0.6f});
      EXPECT_LT(VectorDistance(Hand, End), 0.3f);
      // The hips sit 0.2 above the seat body's top in the gondola the rider rides in.
      const TAffineVector Hips = WorldOf(Seat, {0, 0, 0});
      const TAffineVector Seated = DrawnPointOf(Scene.Child(Gondolas[k]), {k == 0 ? 1.4f : -1.4f, -6.7f, 0});
      EXPECT_LT(VectorDistance(Hips, Seated), kTol);
    }
  }
}

TEST(Swings, RowBuildsTheSwingWithItsFramesAndGroundLast)
{
  const TMechDispatch &Row = MechDispatch(11);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  Row.Build(Args);
  ASSERT_EQ(Root.Count(), 40);
  Row.Animate(Args, 90);
  EXPECT_NEAR(Root.Children(SwingsGondola)->RollAngle(), 50, kTol);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Root.Children(SwingsCoverFrom)), nullptr);
  EXPECT_NE(dynamic_cast<TGLProxyObject *>(Root.Children(SwingsCoverFrom - 1)), nullptr);
}

// The bracket, the end guard (whose two humps share a point), the A-frame leg and the seat are
// closed solids with finite normals.
TEST(Swings, ExtrusionsAreClosedSolids)
{
  TSwingsScene Scene;
  TGLBaseObject &Gondola = Scene.Child(SwingsGondola);
  for (TGLBaseObject *Node :
       {&Scene.Child(9), Gondola.Children(3), &Scene.Child(SwingsCoverFrom), Gondola.Children(2)}) {
    auto &Solid = dynamic_cast<TGLExtrusionSolid &>(*Node);
    SCOPED_TRACE(Solid.Contours().Items(0).Nodes().Count());
    const TRecordedTriangles Triangles = BuildTriangles(Solid);
    EXPECT_EQ(NonFinite(Triangles), 0);
    EXPECT_TRUE(IsClosedAndOriented(Triangles));
  }
}

// Without the picture the sides keep their plain material; a short root is left alone.
TEST(Swings, MissingPictureAndShortRoot)
{
  TextureDir = "/nonexistent/";
  TSwingsScene Scene;
  TextureDir.clear();
  EXPECT_FALSE(Scene.Child(SwingsGondola).Children(0)->Count());
  EXPECT_FALSE(dynamic_cast<TSwingSide &>(*Scene.Child(SwingsGondola).Children(0)).Material().Texture.Enabled);

  TGLDummyCube Short;
  for (int i = 0; i < 4; ++i)
    Short.AddNewChild<TGLDummyCube>();
  AnimateSwings(Short, 90);
  EXPECT_NEAR(Short.Children(SwingsGondola)->RollAngle(), 50, kTol);
  EXPECT_EQ(Short.Children(SwingsRider1)->RollAngle(), 50);
  EXPECT_EQ(Short.Count(), 4);
}

}  // namespace
