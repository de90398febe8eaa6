#include "scenes/rides/Quantum.h"
#include "scenes/rides/QuantumObjects.h"

#include "platform/scene/Extrusion.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"
#include "support/RecordedFaces.h"
#include "support/RideChecks.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr float kTol = 1e-3f;

struct TQuantumScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TQuantumScene() { BuildQuantum(Root, MatLib); }
  TGLBaseObject &Arm() { return *Root.Children(QuantumArm); }
  TGLBaseObject &Carrier() { return *Root.Children(QuantumCarrier); }
  TGLBaseObject &Platform() { return *Carrier().Children(QuantumPlatform); }
  TGLBaseObject &Bench(int i) { return *Platform().Children(QuantumBench + i); }
};

// Where a child of a copy's master is drawn through the copy.
TAffineVector DrawnThrough(const TGLBaseObject &Copy, const TGLBaseObject &MasterChild, const TAffineVector &Local)
{
  return TransformPoint(Multiply(DrawnMatrix(Copy), MasterChild.LocalMatrix()), Local);
}

void ExpectObjectCopyOf(TGLBaseObject &Node, TGLBaseObject &Master)
{
  auto *Copy = dynamic_cast<TGLProxyObject *>(&Node);
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->MasterObject(), &Master);
  EXPECT_EQ(Copy->ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
}

TEST(Quantum, NodeTreeAtTheDefaults)
{
  TQuantumScene Scene;
  ASSERT_EQ(Scene.Root.Count(), QuantumRootChildren);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(&Scene.Arm()), nullptr);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Scene.Root.Children(QuantumLeg)), nullptr);
  EXPECT_NE(dynamic_cast<TGLPipe *>(Scene.Root.Children(QuantumBrace)), nullptr);
  EXPECT_NE(dynamic_cast<TGLCube *>(Scene.Root.Children(QuantumBeam)), nullptr);
  EXPECT_NE(dynamic_cast<TGLCube *>(Scene.Root.Children(QuantumGround)), nullptr);
  for (const int Master : {QuantumArm, QuantumLeg, QuantumBrace, QuantumBeam}) {
    const int Copies = Master == QuantumBeam ? 1 : 3;
    for (int i = 1; i <= Copies; ++i)
      ExpectObjectCopyOf(*Scene.Root.Children(Master + i), *Scene.Root.Children(Master));
  }
  ASSERT_EQ(Scene.Arm().Count(), 4);
  EXPECT_NE(dynamic_cast<TGLCylinder *>(Scene.Arm().Children(QuantumLowerPin)), nullptr);
  EXPECT_NE(dynamic_cast<TQuantumTop *>(Scene.Arm().Children(QuantumCrest)), nullptr);

  ASSERT_EQ(Scene.Carrier().Count(), 1);
  auto *Platform = dynamic_cast<TQuantum *>(&Scene.Platform());
  ASSERT_NE(Platform, nullptr);
  EXPECT_FLOAT_EQ(Platform->Width, 2.2f);
  EXPECT_FLOAT_EQ(Platform->Length, 7);
  ASSERT_EQ(Platform->Count(), QuantumBenches);
  EXPECT_NE(dynamic_cast<TQuantumSeat *>(&Scene.Bench(0)), nullptr);
  EXPECT_EQ(Scene.Bench(0).Count(), 3);
  // Benches at x = 3, 2, 1 facing -x and at -3, -2, -1 facing +x: every seat faces the middle.
  const float BenchX[] = {3, 2, 1, -3, -2, -1};
  for (int i = 0; i < QuantumBenches; ++i) {
    if (i > 0) {
      auto &Copy = dynamic_cast<TGLProxyObject &>(Scene.Bench(i));
      EXPECT_EQ(Copy.MasterObject(), &Scene.Bench(0));
      EXPECT_EQ(Copy.ProxyOptions(), TGLProxyObjectOptions({pooEffects, pooObjects, pooTransformation}));
    }
    const TAffineVector At = DrawnPoint(Scene.Bench(i), {0, 0, 0});
    const TAffineVector Front = DrawnPoint(Scene.Bench(i), {-1, 0, 0});
    EXPECT_NEAR(VectorDistance(At, {BenchX[i], -2.9f, 0}), 0, kTol) << "bench " << i;
    EXPECT_NEAR(Front.X - At.X, BenchX[i] > 0 ? -1 : 1, kTol) << "bench " << i;
  }
  // The arms hang from their pivots on both sides of both ends.
  for (int i = QuantumArm; i <= QuantumLastArm; ++i) {
    const TAffineVector Pivot = DrawnPoint(*Scene.Root.Children(i), {0, 0, 0});
    EXPECT_NEAR(std::fabs(Pivot.X), 2.3f, kTol) << "arm " << i;
    EXPECT_NEAR(Pivot.Y, 0, kTol) << "arm " << i;
    EXPECT_NEAR(std::fabs(Pivot.Z), 1.2f, kTol) << "arm " << i;
  }
}

TEST(Quantum, RollAtPhases)
{
  const struct {
    std::uint8_t SpinUp;
    float Phase, Roll;
  } Rows[] = {{1, 90, 22.5f}, {1, 270, -67.5f}, {1, 720, 0}, {1, 721, 3.1414f}, {0, 45, 127.279f},  {0, 90, 180},
              {0, 180, 360},  {0, 270, 180},    {0, 360, 0}, {0, 450, 180},     {0, 1439, 356.86f}, {1, 1439, 356.86f}};
  for (const auto &Row : Rows)
    EXPECT_NEAR(QuantumRoll(Row.SpinUp, Row.Phase), Row.Roll, 0.01f)
        << "spin-up " << int(Row.SpinUp) << " phase " << Row.Phase;
  // No jump anywhere in the range, modulo a whole turn; the fastest step of half a degree turns
  // the arms by about 1.6 degrees.
  for (const std::uint8_t SpinUp : {0, 1})
    for (float Phase = 0; Phase < 1440; Phase += 0.5f) {
      const float Step = std::remainder(QuantumRoll(SpinUp, Phase + 0.5f) - QuantumRoll(SpinUp, Phase), 360.0f);
      ASSERT_LT(std::fabs(Step), 2.0f) << "spin-up " << int(SpinUp) << " phase " << Phase;
    }
}

// At rest, swinging out and upside down, in root coordinates: the platform stays level with its
// centre on the circle of radius 3 round the pivots' axis, every arm's lower pin sits in the
// platform's deck, and the riders sit upright on the benches.
TEST(Quantum, PoseAtPhases)
{
  const struct {
    std::uint8_t SpinUp;
    float Phase, Roll;
  } Rows[] = {{1, 0, 0}, {1, 90, 22.5f}, {0, 45, 127.279f}, {0, 90, 180}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Phase);
    TQuantumScene Scene;
    AnimateQuantum(Scene.Root, Row.SpinUp, Row.Phase);
    const TMatrix4f Platform = DrawnMatrix(Scene.Platform());
    const float a = float(Radians(Row.Roll));
    const TAffineVector Centre = TransformPoint(Platform, {0, 0, 0});
    EXPECT_NEAR(VectorDistance(Centre, {3 * std::sin(a), -3 * std::cos(a), 0}), 0, kTol);
    for (const TAffineVector &Axis : {TAffineVector{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})
      EXPECT_NEAR(VectorDistance(VectorSubtract(TransformPoint(Platform, Axis), Centre), Axis), 0, kTol);

    const TGLBaseObject &Pin = *Scene.Arm().Children(QuantumLowerPin);
    for (int i = QuantumArm; i <= QuantumLastArm; ++i) {
      const TAffineVector PinAt = DrawnThrough(*Scene.Root.Children(i), Pin, {0, 0, 0});
      const TAffineVector Pivot = DrawnPoint(*Scene.Root.Children(i), {0, 0, 0});
      EXPECT_NEAR(PinAt.X - Centre.X, Pivot.X, kTol) << "arm " << i;
      EXPECT_NEAR(PinAt.Y - Centre.Y, 0, kTol) << "arm " << i;
    }

    for (int b = 0; b < QuantumBenches; ++b)
      for (int r = 0; r < 3; ++r) {
        const TGLBaseObject &Rider = *Scene.Bench(0).Children(r);
        const TAffineVector Hips = DrawnThrough(Scene.Bench(b), Rider, {0, 0, 0});
        const TAffineVector Head = DrawnThrough(Scene.Bench(b), Rider, {0, 1, 0});
        EXPECT_NEAR(Hips.Y - Centre.Y, 0.5f, kTol) << "bench " << b << " rider " << r;
        EXPECT_LT(std::fabs(Hips.X - Centre.X), 3.5f) << "bench " << b << " rider " << r;
        EXPECT_NEAR(VectorDistance(VectorSubtract(Head, Hips), {0, 0.3f, 0}), 0, kTol);
      }
  }
}

TEST(Quantum, AnimatorLeavesAForeignRootAlone)
{
  TGLDummyCube Root;
  AnimateQuantum(Root, 1, 90);
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  AnimateQuantum(Root, 0, 90);
  EXPECT_FLOAT_EQ(Only->RollAngle(), 180);

  TQuantumScene Scene;
  Scene.Carrier().Remove(&Scene.Platform());
  AnimateQuantum(Scene.Root, 0, std::nanf(""));
  AnimateQuantum(Scene.Root, 0, 90);
  EXPECT_NEAR(Scene.Carrier().RollAngle(), 180, kTol);
}

TEST(Quantum, PicturesWhenTheyExist)
{
  for (const bool Files : {true, false}) {
    SCOPED_TRACE(Files);
    std::optional<TShippedSceneFiles> Shipped;
    if (Files)
      Shipped.emplace();
    TQuantumScene Scene;
    for (TGLBaseObject *Node : {&Scene.Platform(), Scene.Arm().Children(QuantumCrest), &Scene.Bench(0)})
      EXPECT_EQ(dynamic_cast<TGLSceneObject &>(*Node).Material().Texture.Enabled, Files);
    EXPECT_EQ(Scene.Root.Count(), QuantumRootChildren);
  }
}

TEST(Quantum, DispatchRow)
{
  const TMechDispatch &Row = MechDispatch(18);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  Row.Build(Args);
  Row.Animate(Args, 90);
  EXPECT_NEAR(Root.Children(QuantumArm)->RollAngle(), 22.5f, kTol);
}

struct TRecorded {
  TGLRecorder Recorder;
  explicit TRecorded(TGLSceneObject &Part)
  {
    xgl::Enable(GL_TEXTURE_2D);
    TGLRenderContext rci;
    Part.BuildList(rci);
  }
  // Every push popped, the matrix back and texturing back on.
  void ExpectStateRestored() const
  {
    EXPECT_EQ(Recorder.AttribDepth(), 0);
    EXPECT_FALSE(Recorder.Unbalanced());
    EXPECT_EQ(Recorder.MatrixDepth(), 0);
    EXPECT_TRUE(Recorder.IsEnabled(GL_TEXTURE_2D));
  }
};

// The box round the vertices in the part's own frame.
void ExpectBounds(const std::vector<TRecordedVertex> &Vertices, const TAffineVector &Low, const TAffineVector &High)
{
  std::array<float, 3> Min{1e9f, 1e9f, 1e9f}, Max{-1e9f, -1e9f, -1e9f};
  for (const TRecordedVertex &V : Vertices)
    for (int i = 0; i < 3; ++i) {
      Min[i] = std::min(Min[i], V.World[i]);
      Max[i] = std::max(Max[i], V.World[i]);
    }
  EXPECT_NEAR(VectorDistance({Min[0], Min[1], Min[2]}, Low), 0, kTol);
  EXPECT_NEAR(VectorDistance({Max[0], Max[1], Max[2]}, High), 0, kTol);
}

// The deck between y = -0.1 and 0.1 with its walls out to 4.1 and up to 1.1, wound towards
// their normals, its picture laid out as the platform picture expects it.
TEST(QuantumObjects, Platform)
{
  TQuantum Platform;
  Platform.Width = 2.2f;
  Platform.Colour = {0.734f, 0.9f, 0.9f, 1};
  const TRecorded Drawn(Platform);
  Drawn.ExpectStateRestored();
  ExpectWindingFollowsNormals(Drawn.Recorder.Triangles());
  const std::vector<TRecordedVertex> All = Drawn.Recorder.Vertices();
  ExpectBounds(All, {-4.1f, -0.1f, -1.1f}, {4.1f, 1.1f, 1.1f});

  float TopS = 0, WallT = 0, WallS = 1, FanS = 0;
  for (const TRecordedVertex &V : All) {
    if (!V.HasTexCoord) {
      EXPECT_NEAR(V.Color.Y, 0.9f, 1e-5f);
      continue;
    }
    if (std::fabs(V.Normal.Z) < 0.5f) {  // the curved walls and the deck's underside
      WallS = std::min(WallS, V.S);
      WallT = std::max(WallT, V.T);
    }
    if (std::fabs(V.Normal.Z) > 0.5f && V.T < 0.9f)
      FanS = std::max(FanS, V.S);
    TopS = std::max(TopS, V.S);
  }
  EXPECT_NEAR(WallS, 0.241453f, 1e-5f);  // s0
  EXPECT_NEAR(WallT, 0.885328f, 1e-5f);  // b x Width
  EXPECT_NEAR(FanS, 0.241453f, 1e-5f);   // b x Radius
  EXPECT_NEAR(TopS, 2, 1e-5f);           // the deck's sides take the band twice
  // The curved wall's slices step along s by c.
  const TRecordedPrimitive &Wall = Drawn.Recorder.Primitives().front();
  ASSERT_EQ(Wall.Mode, GLenum(GL_TRIANGLE_STRIP));
  ASSERT_EQ(Wall.Vertices.size(), 34u);
  EXPECT_NEAR(Wall.Vertices[2].S - Wall.Vertices[0].S, 0.047409f, 1e-5f);
  EXPECT_NEAR(Wall.Vertices[32].S, 1, 1e-5f);
}

// Fields a builder could get wrong collapse the drawing instead of filling it with NaN.
TEST(QuantumObjects, DegeneratePlatformStaysFinite)
{
  const struct {
    int Slices;
    float Radius, Width;
  } Rows[] = {{0, 0.6f, 2}, {-3, 0.6f, 2}, {16, 0, 2}, {16, 0.6f, 0}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Slices);
    TQuantum Platform;
    Platform.Slices = Row.Slices;
    Platform.Radius = Row.Radius;
    Platform.Width = Row.Width;
    const TRecorded Drawn(Platform);
    Drawn.ExpectStateRestored();
    for (const TRecordedVertex &V : Drawn.Recorder.Vertices()) {
      ASSERT_TRUE(std::isfinite(V.S) && std::isfinite(V.T));
      ASSERT_TRUE(std::isfinite(V.Position.X) && std::isfinite(V.Normal.X) && std::isfinite(V.Normal.Y));
    }
  }
}

// The crest's faces carry its picture at (x / 1.45 + 0.5, y / 1.45); its rim and stem are drawn
// plain, inside a saved attribute set.
TEST(QuantumObjects, CrestPlate)
{
  TQuantumTop Crest;
  const TRecorded Drawn(Crest);
  Drawn.ExpectStateRestored();
  ExpectWindingFollowsNormals(Drawn.Recorder.Triangles());
  const std::vector<TRecordedVertex> All = Drawn.Recorder.Vertices();
  ExpectBounds(All, {-0.3f, 0, 0}, {0.3f, 1.45f, 0.05f});
  int Textured = 0;
  for (const TRecordedVertex &V : All)
    if (V.HasTexCoord) {
      ++Textured;
      EXPECT_NEAR(V.S, V.Position.X / 1.45f + 0.5f, 1e-5f);
      EXPECT_NEAR(V.T, V.Position.Y / 1.45f, 1e-5f);
    }
  EXPECT_EQ(Textured, 2 * 13);
}

// The bench's ends carry the left of its picture at (x + 0.15, y), the backrest's back and top
// the right half; the seat and the backrest's front are brown.
TEST(QuantumObjects, Bench)
{
  TQuantumSeat Bench;
  const TRecorded Drawn(Bench);
  Drawn.ExpectStateRestored();
  ExpectWindingFollowsNormals(Drawn.Recorder.Triangles());
  ExpectBounds(Drawn.Recorder.Vertices(), {-0.15f, 0, -1}, {0.25f, 1, 1});
  const auto &P = Drawn.Recorder.Primitives();
  ASSERT_EQ(P.size(), 7u);
  for (int End = 0; End < 2; ++End)
    for (const TRecordedVertex &V : P[End].Vertices) {
      ASSERT_TRUE(V.HasTexCoord);
      EXPECT_NEAR(V.S, V.Position.X + 0.15f, 1e-6f);
      EXPECT_NEAR(V.T, V.Position.Y, 1e-6f);
    }
  for (int Face = 2; Face < 4; ++Face)
    for (const TRecordedVertex &V : P[Face].Vertices)
      EXPECT_GE(V.S, 0.5f);
  for (int Face = 4; Face < 7; ++Face)
    for (const TRecordedVertex &V : P[Face].Vertices) {
      EXPECT_FALSE(V.HasTexCoord);
      EXPECT_NEAR(V.Color.X, 0.36f, 1e-6f);
    }
}

}  // namespace
