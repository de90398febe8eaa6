/*
 * Checks the swing boats ride: BuildSwingBoats builds the tree under a dummy root,
 * AnimateSwingBoats poses it by phase, and dispatch row 2 wires both together. The fixture reaches
 * the four boat groups, the crankshaft's throws and the proxies' masters through named indices.
 * The tests cover the tree's shape and colours, groups hanging from their crank pins as the shaft
 * turns, and the animator ignoring earlier calls. They also cover textures with and without
 * shipped files, and the recorded geometry of the hull and roof.
 */
#include "scenes/rides/SwingBoats.h"
#include "scenes/rides/SwBoat_Objects.h"

#include "parts/WhrlnObjects.h"
#include "parts/tests/support/PartChecks.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"
#include "support/RideChecks.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float kTol = 1e-3f;

struct TSwingBoatsScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TSwingBoatsScene() { BuildSwingBoats(Root, MatLib); }
  // Group(i) is root child SwingBoatsFirstGroup + i, and Throw(i) is the crankshaft's i-th child.
  // MasterOf and Boat cast references, so they throw std::bad_cast on a node of the wrong type.
  TGLBaseObject &Group(int i) { return *Root.Children(SwingBoatsFirstGroup + i); }
  TGLBaseObject &Throw(int i) { return *Root.Children(SwingBoatsCrankshaft)->Children(i); }
  const TGLBaseObject *MasterOf(TGLBaseObject &Node) { return dynamic_cast<TGLProxyObject &>(Node).MasterObject(); }
  TSWBoat &Boat(int i) { return dynamic_cast<TSWBoat &>(*Group(i).Children(SwingBoatsBoat)); }
};

TEST(SwingBoats, NodeTreeAtTheDefaults)
{
  TSwingBoatsScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 9);
  ASSERT_EQ(Scene.Root.Children(SwingBoatsCrankshaft)->Count(), 6);
  EXPECT_EQ(dynamic_cast<TGLPipe &>(Scene.Throw(0)).Nodes().Count(), 26);
  for (int i = 0; i < SwingBoatsGroups; ++i)
    ASSERT_EQ(Scene.Group(i).Count(), 3);
  // Riders: masters in groups 1 and 2, copied by groups 3 and 4; the hanger of group 1 in all.
  TGLBaseObject *Rider1 = Scene.Group(0).Children(SwingBoatsRider);
  TGLBaseObject *Rider2 = Scene.Group(1).Children(SwingBoatsRider);
  TGLBaseObject *Hanger = Scene.Group(0).Children(SwingBoatsHanger);
  // typeid demands the exact type, not a subclass.
  EXPECT_EQ(typeid(*Rider1), typeid(TGLDummyCube));
  EXPECT_EQ(typeid(*Rider2), typeid(TGLDummyCube));
  EXPECT_EQ(typeid(*Hanger), typeid(TGLPipe));
  EXPECT_EQ(Scene.MasterOf(*Scene.Group(2).Children(SwingBoatsRider)), Rider1);
  EXPECT_EQ(Scene.MasterOf(*Scene.Group(3).Children(SwingBoatsRider)), Rider2);
  for (int i = 1; i < SwingBoatsGroups; ++i)
    EXPECT_EQ(Scene.MasterOf(*Scene.Group(i).Children(SwingBoatsHanger)), Hanger);
  // Groups swap hull and inside colours in pairs: group 0's hull is group 1's inside and the
  // reverse, and likewise for groups 2 and 3.
  const TColorVector Hulls[] = {{0.502f, 0.525f, 0.882f, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 0.5f, 0, 1}};
  const TColorVector Insides[] = {{1, 0, 0, 1}, {0.502f, 0.525f, 0.882f, 1}, {0, 0.5f, 0, 1}, {1, 1, 0, 1}};
  for (int i = 0; i < SwingBoatsGroups; ++i) {
    EXPECT_EQ(Scene.Boat(i).HullColour, Hulls[i]) << i;
    EXPECT_EQ(Scene.Boat(i).InsideColour, Insides[i]) << i;
  }
  // The first cover child is an extrusion with two contours. Child 7 is the roof and child 8 the
  // oval base.
  auto &Frame = dynamic_cast<TGLExtrusionSolid &>(*Scene.Root.Children(SwingBoatsCoverFrom));
  EXPECT_EQ(Frame.Contours().Count(), 2);
  EXPECT_EQ(typeid(*Scene.Root.Children(7)), typeid(TRoof));
  EXPECT_EQ(typeid(*Scene.Root.Children(8)), typeid(TOvalBase));
}

// Each group's origin stays on its crank pin (the middle of its throw, 0.4 from the shaft)
// through the crankshaft, the throw copies and their pitch, and swings 60 sin Phase degrees,
// neighbours the other way. Throws 0 to 3 carry groups 4 to 1.
TEST(SwingBoats, GroupsHangFromTheirCrankPins)
{
  TSwingBoatsScene Scene;
  for (float Phase : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 333.0f}) {
    SCOPED_TRACE(Phase);
    AnimateSwingBoats(Scene.Root, Phase);
    // At phase 90, s = 1, so even groups pitch +60 and odd groups -60. At phase 270 the signs
    // flip.
    const float s = std::sin(Phase * 3.14159265f / 180);
    for (int i = 0; i < SwingBoatsGroups; ++i) {
      // Group i hangs from throw 3 - i. Its pin is the throw's drawn point 0.4 from the shaft.
      const TAffineVector Pin = DrawnPoint(Scene.Throw(SwingBoatsGroups - 1 - i), {0, 0.4f, 0});
      EXPECT_NEAR(VectorDistance(Pin, Scene.Group(i).Position().AsAffineVector()), 0, kTol) << "group " << i;
      EXPECT_NEAR(Scene.Group(i).PitchAngle(), (i % 2 == 0 ? 60 : -60) * s, kTol) << "group " << i;
    }
  }
  AnimateSwingBoats(Scene.Root, 90);
  // At phase 90 neighbouring pins lie on opposite sides of the shaft, at Z 0.4 and -0.4, and 1.6
  // apart in X.
  EXPECT_NEAR(VectorDistance(Scene.Group(0).Position().AsAffineVector(), {2.4f, 0, 0.4f}), 0, kTol);
  EXPECT_NEAR(VectorDistance(Scene.Group(1).Position().AsAffineVector(), {0.8f, 0, -0.4f}), 0, kTol);
  // The hanger's feet reach the boat's gunwale at bow and stern (1.0 above the keel), in
  // every group.
  for (int i = 0; i < SwingBoatsGroups; ++i) {
    // Hanger points at Z ±1.4 are mapped into the boat's frame by inverting its drawn matrix.
    // Their Y must be within 0.02 of 1.
    const TMatrix4f ToBoat = Invert(DrawnMatrix(Scene.Boat(i)));
    for (float Z : {-1.4f, 1.4f}) {
      const TAffineVector Foot =
          TransformPoint(ToBoat, DrawnPoint(*Scene.Group(i).Children(SwingBoatsHanger), {0, 0, Z}));
      EXPECT_NEAR(Foot.Y, 1, 0.02f) << "group " << i;
    }
  }
}

TEST(SwingBoats, AnimatorDependsOnlyOnItsArguments)
{
  TSwingBoatsScene Fresh, Used;
  // Fresh is posed once at 0, while Used passes through 200 and 360 before 0. Both poses must
  // match, and so must a build that was never animated.
  AnimateSwingBoats(Fresh.Root, 0);
  for (float Phase : {200.0f, 360.0f, 0.0f})
    AnimateSwingBoats(Used.Root, Phase);
  EXPECT_TRUE(SamePose(Pose(Fresh.Root), Pose(Used.Root), 1e-4f));
  TSwingBoatsScene Built;
  EXPECT_TRUE(SamePose(Pose(Fresh.Root), Pose(Built.Root), 1e-4f));

  // A root with one plain child gets no pitch at phase 90.
  TGLDummyCube Short;
  auto *Only = Short.AddNewChild<TGLDummyCube>();
  AnimateSwingBoats(Short, 90);
  EXPECT_EQ(Only->PitchAngle(), 0);
}

TEST(SwingBoats, PicturesWhenTheyExist)
{
  // The optional holds the shipped files only in the first pass, so the files exist only while
  // that scene is built.
  for (bool Files : {true, false}) {
    SCOPED_TRACE(Files);
    std::optional<TShippedSceneFiles> Shipped;
    if (Files)
      Shipped.emplace();
    TSwingBoatsScene Scene;
    EXPECT_EQ(Scene.Root.Count(), 9);
    for (int k : {7, 8}) {
      const TGLMaterial &M = dynamic_cast<TGLSceneObject &>(*Scene.Root.Children(k)).Material();
      // With files, roof and base have texture on, anisotropic filtering, a linear min filter,
      // shininess 100 and full specular red. Without files, texture is off, filtering is
      // isotropic, the min filter is mipmapped and there is no shine.
      EXPECT_EQ(M.Texture.Enabled, Files);
      EXPECT_EQ(M.Texture.FilteringQuality, Files ? tfAnisotropic : tfIsotropic);
      EXPECT_EQ(M.Texture.MinFilter, Files ? miLinear : miLinearMipmapLinear);
      EXPECT_EQ(M.FrontProperties.Shininess, Files ? 100 : 0);
      EXPECT_FLOAT_EQ(M.FrontProperties.Specular.X, Files ? 1 : 0);
    }
  }
}

TEST(SwingBoats, DispatchRow)
{
  // Row 2 builds and animates the boats; at phase 90 the crankshaft pitches exactly 90.
  const TMechDispatch &Row = MechDispatch(2);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  Row.Build(Args);
  Row.Animate(Args, 90);
  EXPECT_FLOAT_EQ(Root.Children(SwingBoatsCrankshaft)->PitchAngle(), 90);
}

TEST(SwingBoat, HullGeometry)
{
  // A rim of half-width 1.5 has 21 points. It starts and ends at height 1, runs from X 1.5 at
  // point 0 to -1.5 at point 10, and point 15 mirrors point 5's Z. That Z is 2.4 - sqrt(2.4^2 -
  // 1.5^2) = 2.4 - 1.8735 ≈ 0.5265.
  const auto Outer = SwingBoatRim(1.5f);
  ASSERT_EQ(Outer.size(), 21u);
  EXPECT_NEAR(Outer[0].Y, 1, kTol);
  EXPECT_NEAR(Outer[20].Y, 1, kTol);
  EXPECT_NEAR(Outer[5].Y, 0.7299f, kTol);
  EXPECT_NEAR(Outer[5].Z, 2.4f - std::sqrt(2.4f * 2.4f - 1.5f * 1.5f), kTol);
  EXPECT_NEAR(Outer[15].Z, -Outer[5].Z, kTol);
  EXPECT_NEAR(Outer[0].X, 1.5f, kTol);
  EXPECT_NEAR(Outer[10].X, -1.5f, kTol);
  EXPECT_NEAR(SwingBoatRim(1.4f)[10].X, -1.4f, kTol);

  TSWBoat Boat;
  TGLRecorder Recorder;
  Record(Recorder, Boat);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_TRUE(AllFinite(Recorder));
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  EXPECT_EQ(ModeSequence(Recorder), "SSSSSU");
  EXPECT_GT(VerticesInColour(Recorder, Boat.HullColour), 0);
  EXPECT_GT(VerticesInColour(Recorder, Boat.InsideColour), 0);
  // Outside faces outwards (away from the middle line), inside faces inwards.
  for (const TTriangle &T : Solid(Recorder.Triangles())) {
    const TAffineVector Facing = CalcPlaneNormal(T[0].Position, T[1].Position, T[2].Position);
    // Side is three times the centroid's Z. Triangles near the middle line or nearly horizontal
    // are skipped. For the rest, outside faces have normal Z with the same sign as Side, and
    // inside faces the opposite sign.
    const float Side = T[0].Position.Z + T[1].Position.Z + T[2].Position.Z;
    if (std::fabs(Side) < 0.05f || std::fabs(Facing.Y) > 0.9f)
      continue;
    const bool Inside = SameColour(T[0].Color, Boat.InsideColour);
    EXPECT_EQ(Facing.Z * Side > 0, !Inside);
  }
}

TEST(Roof, ProfileAndFaces)
{
  TRoof Roof;
  // The profile has 10 points: points 7 and 9 lie at 1/15, and point 3 at 0.6.
  const auto Profile = RoofProfile(Roof);
  ASSERT_EQ(Profile.size(), 10u);
  EXPECT_NEAR(Profile[7].Y, 1.0f / 15, 1e-5f);
  EXPECT_NEAR(Profile[9].Y, 1.0f / 15, 1e-5f);
  EXPECT_NEAR(Profile[3].Y, 0.6f, 1e-5f);

  TGLRecorder Recorder;
  Record(Recorder, Roof);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_TRUE(AllFinite(Recorder));
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  EXPECT_EQ(ModeSequence(Recorder), "SSSSSS");
  // The grey faces cover the textured ones, seen from the other side.
  const auto &Primitives = Recorder.Primitives();
  TTriangles Textured, Grey;
  // Each grey triangle must face exactly opposite some textured one (dot below -0.999) in the same
  // plane to within 1e-4. The two groups' total projected areas must agree.
  for (const TTriangle &T : Solid(Recorder.Triangles()))
    (T[0].HasTexCoord ? Textured : Grey).push_back(T);
  float TexturedArea = 0, GreyArea = 0;
  for (const TTriangle &T : Textured)
    TexturedArea += Area(T);
  for (const TTriangle &G : Grey) {
    GreyArea += Area(G);
    const TAffineVector Facing = CalcPlaneNormal(G[0].Position, G[1].Position, G[2].Position);
    EXPECT_TRUE(std::any_of(Textured.begin(), Textured.end(), [&](const TTriangle &T) {
      const TAffineVector Other = CalcPlaneNormal(T[0].Position, T[1].Position, T[2].Position);
      const float Apart = VectorDotProduct(VectorSubtract(T[0].Position, G[0].Position), Facing);
      return VectorDotProduct(Facing, Other) < -0.999f && std::fabs(Apart) < 1e-4f;
    }));
  }
  EXPECT_NEAR(GreyArea, TexturedArea, 1e-3f);
  EXPECT_EQ(Primitives.size(), 6u);
  // Gable texture: u = x / Width + 0.5, v = y / Width.
  for (const TRecordedVertex &V : Primitives[0].Vertices) {
    EXPECT_NEAR(V.S, V.Position.X / Roof.Width + 0.5f, 1e-5f);
    EXPECT_NEAR(V.T, V.Position.Y / Roof.Width, 1e-5f);
  }

  // A zero width gives an empty profile, and recording the roof leaves no primitives.
  Roof.Width = 0;
  EXPECT_TRUE(RoofProfile(Roof).empty());
  Record(Recorder, Roof);
  EXPECT_TRUE(Recorder.Primitives().empty());
}

}  // namespace
