#include "scenes/rides/WheelObjects.h"

#include "platform/scene/GLRecorder.h"
#include "scenes/tests/support/RecordedFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

bool InGrey(const TRecordedTriangle &T)
{
  return std::abs(T[0].Color.X - 0.7f) < 1e-6f;
}

struct TDrawing {
  std::vector<TRecordedTriangle> Outer, Inner;
};

TDrawing Record(TGLSceneObject &Part)
{
  TGLRecorder Recorder;
  TGLRenderContext Rci;
  Part.BuildList(Rci);
  EXPECT_FALSE(Recorder.Unbalanced());
  EXPECT_EQ(Recorder.AttribDepth(), 0);
  EXPECT_EQ(Recorder.MatrixDepth(), 0);
  TDrawing D;
  for (const TRecordedTriangle &T : Recorder.Triangles())
    (InGrey(T) ? D.Inner : D.Outer).push_back(T);
  return D;
}

// Each part: its faces wind towards their normals, and every outer face is drawn again in grey
// on the inside, facing the other way over the same area, so the thin shells show from both
// sides.
TEST(WheelObjects, FacesWindTowardsTheirNormalsOnBothSides)
{
  TChair Chair;
  TChairRoof Roof;
  for (TGLSceneObject *Part : {static_cast<TGLSceneObject *>(&Chair), static_cast<TGLSceneObject *>(&Roof)}) {
    SCOPED_TRACE(Part == &Chair ? "chair" : "roof");
    const TDrawing D = Record(*Part);
    ASSERT_FALSE(D.Outer.empty());
    ASSERT_EQ(D.Outer.size(), D.Inner.size());
    ExpectWindingFollowsNormals(D.Outer);
    ExpectWindingFollowsNormals(D.Inner);
    float Outside = 0, Inside = 0;
    for (size_t i = 0; i < D.Outer.size(); ++i) {
      Outside += TriangleArea(D.Outer[i]);
      Inside += TriangleArea(D.Inner[i]);
    }
    EXPECT_NEAR(Outside, Inside, 1e-4f);
    const TAffineVector Out = AreaVector(D.Outer), In = AreaVector(D.Inner);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(Out[k], -In[k], 1e-4f) << "axis " << k;
  }
}

// The window frames lie flat in the slanted side walls: every corner of a side frame is within
// 0.01 of the wall's plane through the gondola's edges (x from 1 at y -1.4 to 1.15 at y 0).
TEST(WheelObjects, WindowFramesLieInTheSideWalls)
{
  TChair Chair;
  const TAffineVector Wall = VectorNormalize({1.4f, -0.15f, 0});
  int Corners = 0;
  for (const TRecordedTriangle &T : Record(Chair).Outer) {
    if (std::abs(VectorNormalize(T[0].Normal).X) < 0.98f)
      continue;
    for (const TRecordedVertex &V : T) {
      ++Corners;
      const TAffineVector P{std::abs(V.Position.X), V.Position.Y, V.Position.Z};
      EXPECT_NEAR(VectorDotProduct(VectorSubtract(P, {1, -1.4f, 0}), Wall), 0, 0.01f)
          << V.Position.X << ", " << V.Position.Y << ", " << V.Position.Z;
    }
  }
  EXPECT_EQ(Corners, 2 * 8 * 3);
}

}  // namespace
