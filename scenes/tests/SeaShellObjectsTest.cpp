#include "scenes/rides/SeaShellObjects.h"

#include "platform/scene/GLRecorder.h"
#include "scenes/tests/support/RecordedFaces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

// The primitives of the drawing in the order it emits them.
enum : size_t { OuterSkin = 0, FrontFace = 1, InnerFrontFace = 9, PrimitiveCount = 11 };

struct TRecordedShell {
  TGLRecorder Recorder;
  explicit TRecordedShell(TSSChair &Shell)
  {
    TGLRenderContext Rci;
    Shell.BuildList(Rci);
  }
  std::vector<TRecordedTriangle> TrianglesOf(size_t Primitive) const
  {
    TGLRecorder Single;
    std::vector<TRecordedTriangle> Result;
    const TRecordedPrimitive &P = Recorder.Primitives().at(Primitive);
    Single.Begin(P.Mode);
    for (const TRecordedVertex &V : P.Vertices) {
      Single.Normal3f(V.Normal.X, V.Normal.Y, V.Normal.Z);
      Single.Vertex3f(V.Position.X, V.Position.Y, V.Position.Z);
    }
    Single.End();
    return Single.Triangles();
  }
};

// The shell at the builder's sizes and with an odd number of segments: every face winds towards
// its normal, nothing is NaN, the stacks are back where they were, and the front face and the
// inner front face each cover the half disc but for the seat opening, without folding over.
TEST(SeaShellObjects, FrontFacesCoverTheHalfDiscButTheOpening)
{
  for (int Segments : {20, 21}) {
    SCOPED_TRACE(Segments);
    TSSChair Shell;
    Shell.Radius = 1.2f;
    Shell.Depth = 1;
    Shell.Thickness = 0.15f;
    Shell.Segments = Segments;
    TRecordedShell R(Shell);
    ASSERT_EQ(R.Recorder.Primitives().size(), PrimitiveCount);
    EXPECT_FALSE(R.Recorder.Unbalanced());
    EXPECT_EQ(R.Recorder.AttribDepth(), 0);
    EXPECT_EQ(R.Recorder.MatrixDepth(), 0);
    ExpectFinite(R.Recorder.Vertices());
    ExpectWindingFollowsNormals(R.Recorder.Triangles());

    // Before the drawing's own scale, the opening is 0.25 Radius either side and 0.6 Radius deep.
    const float q = 0.25f * Shell.Radius, r = 0.6f * Shell.Radius;
    const float HalfDisc = float(Segments) / 2 * std::sin(3.14159265f / float(Segments));
    for (size_t Face : {FrontFace, InnerFrontFace}) {
      SCOPED_TRACE(Face);
      float Signed = 0, Total = 0;
      const float Facing = Face == FrontFace ? 1.0f : -1.0f;
      for (const TRecordedTriangle &T : R.TrianglesOf(Face)) {
        Signed += Facing * WindingNormal(T).Z / 2;
        Total += TriangleArea(T);
      }
      EXPECT_NEAR(Signed, HalfDisc - 2 * q * r, kTol);
      EXPECT_NEAR(Total, Signed, kTol);
    }
    bool Corner[2] = {false, false};
    for (const TRecordedVertex &V : R.Recorder.Primitives()[FrontFace].Vertices)
      for (int Side = 0; Side < 2; ++Side)
        Corner[Side] |= std::abs(V.Position.X - (Side ? q : -q)) < kTol && std::abs(V.Position.Y + r) < kTol;
    EXPECT_TRUE(Corner[0] && Corner[1]);
  }
}

// The outer skin runs over the n + 1 points of the lower half circle, front and back.
TEST(SeaShellObjects, OuterSkinFollowsTheHalfCircle)
{
  TSSChair Shell;
  TRecordedShell R(Shell);
  const auto &Skin = R.Recorder.Primitives()[OuterSkin].Vertices;
  ASSERT_EQ(Skin.size(), 2u * 21);
  for (const TRecordedVertex &V : Skin) {
    EXPECT_NEAR(std::hypot(V.Position.X, V.Position.Y), 1, kTol);
    EXPECT_LE(V.Position.Y, kTol);
    EXPECT_NEAR(std::abs(V.Position.Z), Shell.Depth / 2, kTol);
  }
  // The drawing scales itself by the radius.
  EXPECT_NEAR(Skin.back().World.X, -Shell.Radius, kTol);
}

TEST(SeaShellObjects, DegenerateShellsDrawNothing)
{
  struct Row {
    int Segments;
    float Radius;
  };
  for (const Row &Row : {Row{3, 1}, Row{0, 1}, Row{-5, 1}, Row{20, 0}, Row{20, -1}, Row{20, NAN}}) {
    SCOPED_TRACE(testing::Message() << Row.Segments << " segments, radius " << Row.Radius);
    TSSChair Shell;
    Shell.Segments = Row.Segments;
    Shell.Radius = Row.Radius;
    TRecordedShell R(Shell);
    EXPECT_TRUE(R.Recorder.Primitives().empty());
    EXPECT_EQ(R.Recorder.AttribDepth(), 0);
  }
}

}  // namespace
