/*
 * Checks the tube TGLPipe builds along its node path. Each case renders the pipe to triangles and
 * tests the mesh with the MeshChecks helpers: consistent winding, closed edges, positive volume,
 * finite and non-degenerate triangles, and distance from the path. The cases cover a right-angle
 * corner, paths that collapse or repeat nodes, and a spline through three nodes.
 */
#include "platform/scene/Pipe.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Distance from p to the infinite line through a and b.
float DistanceToLine(const TAffineVector &p, const TAffineVector &a, const TAffineVector &b)
{
  // Removing the part of a-to-p that runs along the line leaves the perpendicular offset. For p
  // (0.1, 0.02, 0), a (0.2, 0, 0) and b at the origin, that offset is (0, 0.02, 0), of length
  // 0.02.
  const TAffineVector d = VectorNormalize(VectorSubtract(b, a));
  const TAffineVector ap = VectorSubtract(p, a);
  return VectorLength(VectorSubtract(ap, VectorScale(d, VectorDotProduct(ap, d))));
}

TEST(Pipe, KeepsItsRadiusRoundARightAngleCorner)
{
  // The brace: (0.2, 0, 0) to the origin, then up to (0, 0, 0.2).
  TGLPipe pipe;
  pipe.SetRadius(0.02f);
  pipe.SetSlices(8);
  pipe.SetParts({ppOutside, ppStartDisk, ppStopDisk});
  const TAffineVector a = AffineVectorMake(0.2f, 0, 0), corner = AffineVectorMake(0, 0, 0),
                      b = AffineVectorMake(0, 0, 0.2f);
  for (const TAffineVector &p : {a, corner, b})
    pipe.Nodes().AddNode(p);
  const auto triangles = BuildTriangles(pipe);
  // The mesh must be closed, with every triangle wound like its neighbours, and its positive
  // signed volume means the faces point outwards.
  EXPECT_EQ(AgainstWinding(triangles), 0);
  EXPECT_EQ(OpenEdges(triangles), 0);
  EXPECT_GT(SignedVolume(triangles), 0);
  int sides = 0;
  for (const TRecordedTriangle &t : triangles) {
    const TAffineVector normal = FacetNormal(t);
    // A normal this close to the x or z axis marks an end disk facing along its leg.
    if (std::fabs(normal.X) > 0.999f || std::fabs(normal.Z) > 0.999f)
      continue;  // an end disk
    ++sides;
    // Each side facet is on the tube of its own leg: x the first leg's, z the second's.
    const bool firstLeg = Centroid(t).X > Centroid(t).Z;
    for (const TRecordedVertex &v : t)
      EXPECT_NEAR(firstLeg ? DistanceToLine(v.Position, a, corner) : DistanceToLine(v.Position, corner, b), 0.02f,
                  1e-5f);
  }
  // Two legs of eight slices, with two triangles per slice, give 32 side triangles in all.
  EXPECT_EQ(sides, 2 * 8 * 2);
}

TEST(Pipe, DegeneratePathsDrawNothingDegenerate)
{
  struct TCase {
    const char *Name;
    std::vector<TAffineVector> Nodes;
    TGLLineSplineMode Mode;
    size_t Triangles;
  };
  const TAffineVector o = AffineVectorMake(0, 0, 0), x = AffineVectorMake(1, 0, 0), y = AffineVectorMake(1, 1, 0);
  // Each count is segments × 6 slices × 2 triangles, plus two end disks of 6 triangles each.
  // Repeated nodes collapse, so {o, o, x, x, x, y, y} makes two segments, and its spline version
  // makes twenty steps (2 spans × 10). A path with no length draws nothing.
  const TCase cases[] = {
      {"three nodes at the origin", {o, o, o}, lsmCubicSpline, 0},
      {"one node", {x}, lsmLines, 0},
      {"no nodes", {}, lsmCubicSpline, 0},
      {"repeated nodes", {o, o, x, x, x, y, y}, lsmLines, 2 * 6 * 2 + 2 * 6},
      {"repeated nodes, spline", {o, o, x, x, y}, lsmCubicSpline, 20 * 6 * 2 + 2 * 6},
      {"turning straight back", {o, x, o}, lsmLines, 2 * 6 * 2 + 2 * 6},
  };
  for (const TCase &c : cases) {
    TGLPipe pipe;
    pipe.SetSlices(6);
    pipe.SetSplineMode(c.Mode);
    pipe.SetParts({ppOutside, ppStartDisk, ppStopDisk});
    for (const TAffineVector &p : c.Nodes)
      pipe.Nodes().AddNode(p);
    const auto triangles = BuildTriangles(pipe);
    // No coordinate may be infinite or NaN, and no triangle may have near-zero area, even where
    // nodes coincide or the path doubles back.
    EXPECT_EQ(NonFinite(triangles), 0) << c.Name;
    EXPECT_EQ(AgainstWinding(triangles), 0) << c.Name;
    for (const TRecordedTriangle &t : triangles)
      EXPECT_GT(Area(t), 1e-6f) << c.Name;
    EXPECT_EQ(triangles.size(), c.Triangles) << c.Name;
  }
}

TEST(Pipe, SplinePathPassesThroughItsNodes)
{
  TGLPipe pipe;
  pipe.SetSplineMode(lsmCubicSpline);
  pipe.SetRadius(0.1f);
  const std::vector<TAffineVector> nodes = {AffineVectorMake(0, 0, 0), AffineVectorMake(0, -0.2f, 0.2f),
                                            AffineVectorMake(0, -1, 0.3f)};
  for (const TAffineVector &p : nodes)
    pipe.Nodes().AddNode(p);
  const auto triangles = BuildTriangles(pipe);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  // The middle node is surrounded: some vertices of the tube are exactly the radius from it.
  int round = 0;
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t)
      round += std::fabs(VectorDistance(v.Position, nodes[1]) - 0.1f) < 1e-4f ? 1 : 0;
  EXPECT_GE(round, 8);
}

}  // namespace
