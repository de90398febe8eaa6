#include "scenes/rides/SwingObjects.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr float kTol = 1e-4f;

TEST(SwingObjects, OutlineRunsRoundTheSideAndCloses)
{
  const std::vector<TAffineVector> Outline = SwingSideOutline();
  ASSERT_EQ(Outline.size(), 47u);
  EXPECT_NEAR(VectorDistance(Outline.front(), {2.5f, 0, 0}), 0, kTol);
  EXPECT_NEAR(VectorDistance(Outline.back(), Outline.front()), 0, kTol);
  EXPECT_NEAR(VectorDistance(Outline[15], {0, 0, 0}), 0, kTol);
  EXPECT_NEAR(VectorDistance(Outline[37], {-1.5f, -1, 0}), 0, kTol);
  // Counter-clockwise seen from the front.
  double Area = 0;
  for (size_t i = 0; i + 1 < Outline.size(); ++i)
    Area += Outline[i].X * Outline[i + 1].Y - Outline[i + 1].X * Outline[i].Y;
  EXPECT_GT(Area, 0);
}

// The front shows the lower band of the picture, the back the band above the middle, and the
// rim is drawn untextured in the ride's red with the state put back afterwards.
TEST(SwingObjects, FacesReadTheirBandsAndTheRimIsRed)
{
  TSwingSide Side;
  TGLRecorder Recorder;
  TGLRenderContext rci;
  Side.BuildList(rci);
  EXPECT_TRUE(Balanced(Recorder));
  ASSERT_EQ(Recorder.Primitives().size(), 3u);
  for (int Face = 0; Face < 2; ++Face) {
    float Low = 1e9f, High = -1e9f;
    for (const TRecordedVertex &V : Recorder.Primitives()[Face].Vertices) {
      ASSERT_TRUE(V.HasTexCoord);
      Low = std::min(Low, V.T);
      High = std::max(High, V.T);
    }
    EXPECT_NEAR(Low, Face == 0 ? 0 : 0.5f, kTol);
    EXPECT_NEAR(High, Face == 0 ? 0.3f : 0.8f, kTol);
  }
  const TRecordedPrimitive &Rim = Recorder.Primitives()[2];
  EXPECT_EQ(Rim.Mode, GLenum(GL_TRIANGLE_STRIP));
  EXPECT_EQ(Rim.Vertices.size(), 94u);
  EXPECT_NEAR(Rim.Vertices[0].Color.X, 0.957f, kTol);
  EXPECT_NEAR(Rim.Vertices[0].Color.Y, 0.314f, kTol);
  EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
  const TRecordedTriangles Triangles = Recorder.Triangles();
  // The faces' fans fold back a little over the rounded ends, as their centre lies low.
  TRecordedTriangles RimTriangles;
  std::copy_if(Triangles.begin(), Triangles.end(), std::back_inserter(RimTriangles),
               [](const TRecordedTriangle &T) { return T[0].Normal.Z == 0; });
  EXPECT_EQ(RimTriangles.size(), 92u);
  EXPECT_EQ(AgainstWinding(RimTriangles), 0);
  EXPECT_EQ(NonFinite(Triangles), 0);
  EXPECT_GT(SignedVolume(Triangles), 0);
}

}  // namespace
