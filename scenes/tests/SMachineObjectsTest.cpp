/*
 * Tests how the ring and needle parts draw. Each part's BuildList runs while a GL recorder
 * captures its calls. The recording is then checked for balanced attribute and matrix pushes, a
 * vertex bounding box, normals that agree with winding, and edges left open. Parts with zero
 * segments or zero width must draw nothing. TDrawing creates its recorder before calling BuildList
 * in its constructor, and its helpers only read what was captured.
 */
#include "scenes/mechanisms/SMachineObjects.h"

#include "platform/scene/GLRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr float kTol = 1e-5f;

// Starts inverted at ±1e9 so the first vertex sets both bounds; with no vertices it stays
// inverted.
struct TBox {
  TAffineVector Min{1e9f, 1e9f, 1e9f}, Max{-1e9f, -1e9f, -1e9f};
};

struct TDrawing {
  TGLRecorder Recorder;
  template <class TPart> explicit TDrawing(TPart &Part)
  {
    TGLRenderContext rci;
    Part.BuildList(rci);
  }

  // Balanced means no unmatched begin/end and both attribute and matrix stacks back at depth zero.
  bool Balanced() const { return !Recorder.Unbalanced() && Recorder.AttribDepth() == 0 && Recorder.MatrixDepth() == 0; }

  TBox Bounds() const
  {
    TBox B;
    // Widens the box on each axis to every recorded vertex.
    for (const TRecordedVertex &V : Recorder.Vertices())
      for (int i = 0; i < 3; ++i) {
        (&B.Min.X)[i] = std::min((&B.Min.X)[i], V.Position[i]);
        (&B.Max.X)[i] = std::max((&B.Max.X)[i], V.Position[i]);
      }
    return B;
  }

  // Triangles whose normals point away from the side their winding faces.
  int AgainstWinding() const
  {
    // Facing follows the right-hand rule over the vertex order. Triangles with near-zero area are
    // skipped because they have no facing. A triangle counts when the sum of its unit vertex
    // normals has a dot product with Facing of zero or less.
    int Count = 0;
    for (const auto &T : Recorder.Triangles()) {
      const TAffineVector Facing = VectorCrossProduct(VectorSubtract(T[1].Position, T[0].Position),
                                                      VectorSubtract(T[2].Position, T[0].Position));
      if (VectorLength(Facing) < 1e-9f)
        continue;
      TAffineVector Mean{};
      for (const TRecordedVertex &V : T)
        Mean = VectorAdd(Mean, VectorNormalize(V.Normal));
      Count += VectorDotProduct(Mean, Facing) <= 0 ? 1 : 0;
    }
    return Count;
  }

  // Edges of the surface used more often one way than the other, by their end points.
  std::vector<std::pair<TAffineVector, TAffineVector>> OpenEdges() const
  {
    // Positions are quantised to 1e-5, e.g. 0.123456 becomes 12346, so that a vertex repeated by
    // neighbouring triangles matches.
    const auto Key = [](const TAffineVector &P) {
      return std::make_tuple(std::lround(P.X * 1e5f), std::lround(P.Y * 1e5f), std::lround(P.Z * 1e5f));
    };
    using TKey = decltype(Key(TAffineVector{}));
    std::map<std::pair<TKey, TKey>, int> Uses;
    std::map<std::pair<TKey, TKey>, std::pair<TAffineVector, TAffineVector>> Ends;
    // Each edge scores +1 when walked from the lower key to the higher and -1 the other way. On a
    // closed, consistently wound surface each edge is walked once each way and sums to 0.
    for (const auto &T : Recorder.Triangles()) {
      const TAffineVector Facing = VectorCrossProduct(VectorSubtract(T[1].Position, T[0].Position),
                                                      VectorSubtract(T[2].Position, T[0].Position));
      if (VectorLength(Facing) < 1e-12f)
        continue;
      for (int i = 0; i < 3; ++i) {
        const TAffineVector &A = T[size_t(i)].Position, &B = T[size_t((i + 1) % 3)].Position;
        if (Key(A) < Key(B)) {
          ++Uses[{Key(A), Key(B)}];
          // Keeps the edge's real end points, ordered like its key, for reporting.
          Ends[{Key(A), Key(B)}] = {A, B};
        } else {
          --Uses[{Key(B), Key(A)}];
          Ends[{Key(B), Key(A)}] = {B, A};
        }
      }
    }
    std::vector<std::pair<TAffineVector, TAffineVector>> Open;
    // A non-zero balance marks an edge with no partner, or one walked twice the same way.
    for (const auto &[Edge, Balance] : Uses)
      if (Balance != 0)
        Open.push_back(Ends[Edge]);
    return Open;
  }
};

TEST(SMachineObjects, RingLiesInItsPlaneWithItsArmAlongMinusX)
{
  TSMRing Ring;
  TDrawing Drawing(Ring);
  EXPECT_TRUE(Drawing.Balanced());
  const TBox B = Drawing.Bounds();
  // The arm reaches to -0.2 along X, the ring spans ±0.05 in X and Y, and it is 0.04 thick in Z.
  EXPECT_NEAR(B.Min.X, -0.2f, kTol);
  EXPECT_NEAR(B.Max.X, 0.05f, kTol);
  EXPECT_NEAR(B.Min.Y, -0.05f, kTol);
  EXPECT_NEAR(B.Max.Y, 0.05f, kTol);
  EXPECT_NEAR(B.Min.Z, -0.02f, kTol);
  EXPECT_NEAR(B.Max.Z, 0.02f, kTol);
  EXPECT_EQ(Drawing.AgainstWinding(), 0);
  // The rims and the arm's edges in the ring's colour, the faces in its material.
  int Coloured = 0;
  for (const TRecordedVertex &V : Drawing.Recorder.Vertices())
    Coloured += V.Color == Ring.Colour ? 1 : 0;
  // Segments + 1 coloured vertices for each of four rims, plus 8 for the arm's edges.
  EXPECT_EQ(Coloured, 4 * (Ring.Segments + 1) + 8);
}

TEST(SMachineObjects, NeedleIsClosedButForItsTop)
{
  TNeedle Needle;
  TDrawing Drawing(Needle);
  EXPECT_TRUE(Drawing.Balanced());
  const TBox B = Drawing.Bounds();
  // The blade hangs from Y = 0 down to -0.3, is 0.02 wide and reaches 0.0025 in Z.
  EXPECT_NEAR(B.Min.X, -0.01f, kTol);
  EXPECT_NEAR(B.Max.X, 0.01f, kTol);
  EXPECT_NEAR(B.Min.Y, -0.3f, kTol);
  EXPECT_NEAR(B.Max.Y, 0, kTol);
  EXPECT_NEAR(B.Max.Z, 0.0025f, kTol);
  EXPECT_EQ(Drawing.AgainstWinding(), 0);
  const auto Open = Drawing.OpenEdges();
  EXPECT_FALSE(Open.empty());
  // All open edges lie at Y = 0, so only the top is left open.
  for (const auto &[A, Z] : Open) {
    EXPECT_NEAR(A.Y, 0, kTol);
    EXPECT_NEAR(Z.Y, 0, kTol);
  }
  // The eye is a hole through the blade: nothing is drawn across its middle.
  for (const auto &T : Drawing.Recorder.Triangles()) {
    const TAffineVector C = VectorScale(VectorAdd(VectorAdd(T[0].Position, T[1].Position), T[2].Position), 1.0f / 3);
    // No triangle's centroid may fall within ±0.004 in X and between -0.265 and -0.225 in Y, the
    // middle of the eye.
    EXPECT_FALSE(std::fabs(C.X) < 0.004f && C.Y < -0.225f && C.Y > -0.265f) << C.X << ", " << C.Y;
  }
}

TEST(SMachineObjects, DegeneratePartsDrawNothing)
{
  TSMRing Ring;
  Ring.Segments = 0;
  TNeedle Needle;
  Needle.Width = 0;
  // Each temporary TDrawing records its own part; zero segments and zero width must emit no
  // primitive at all.
  EXPECT_TRUE(TDrawing(Ring).Recorder.Primitives().empty());
  EXPECT_TRUE(TDrawing(Needle).Recorder.Primitives().empty());
}

}  // namespace
