/*
 * Records what a node's BuildList draws as triangles and measures them for the tests.
 * BuildTriangles supplies the input and checks that the stacks are balanced. The other functions
 * read only each vertex's object-space position, normal and texture coordinates, and build
 * whole-mesh sums and counts from each triangle's area and winding normal.
 */
#include "RecordedGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

void ExpectBalanced(const TGLRecorder &recorder)
{
  EXPECT_EQ(recorder.AttribDepth(), 0);
  EXPECT_EQ(recorder.MatrixDepth(), 0);
  EXPECT_FALSE(recorder.Unbalanced());
}

std::vector<TRecordedTriangle> BuildTriangles(TGLSceneObject &node)
{
  TGLRecorder recorder;
  TGLRenderContext rci;
  node.BuildList(rci);
  // These are non-fatal expectations, so the triangles are still returned after a failure.
  ExpectBalanced(recorder);
  return recorder.Triangles();
}

float Area(const TRecordedTriangle &t)
{
  // Half the length of the cross product of the two edges from the first corner: for (0,0,0),
  // (1,0,0), (0,1,0) that product is (0,0,1), so the area is 0.5.
  return VectorLength(VectorCrossProduct(VectorSubtract(t[1].Position, t[0].Position),
                                         VectorSubtract(t[2].Position, t[0].Position))) / 2;
}

TAffineVector FacetNormal(const TRecordedTriangle &t)
{
  return CalcPlaneNormal(t[0].Position, t[1].Position, t[2].Position);
}

TAffineVector Centroid(const TRecordedTriangle &t)
{
  return VectorScale(VectorAdd(VectorAdd(t[0].Position, t[1].Position), t[2].Position), 1.0f / 3);
}

float AreaFacing(const std::vector<TRecordedTriangle> &triangles, const TAffineVector &normal)
{
  float area = 0;
  // A triangle counts when the angle between its facet normal and the normalized direction is
  // under one degree, that is, when the dot product exceeds cos(π/180) ≈ 0.99985.
  for (const TRecordedTriangle &t : triangles)
    if (VectorDotProduct(FacetNormal(t), VectorNormalize(normal)) > std::cos(M_PI / 180))
      area += Area(t);
  return area;
}

int AgainstWinding(const std::vector<TRecordedTriangle> &triangles)
{
  int count = 0;
  for (const TRecordedTriangle &t : triangles) {
    const TAffineVector facet = FacetNormal(t);
    // A triangle is counted once, at its first vertex normal at a right or obtuse angle to the
    // facet; the break keeps it from being counted again.
    for (const TRecordedVertex &v : t)
      if (VectorDotProduct(facet, VectorNormalize(v.Normal)) <= 0) {
        ++count;
        break;
      }
  }
  return count;
}

int NonFinite(const std::vector<TRecordedTriangle> &triangles)
{
  int count = 0;
  // Eight values per vertex, so at most 24 per triangle.
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t)
      for (float f : {v.Position.X, v.Position.Y, v.Position.Z, v.Normal.X, v.Normal.Y, v.Normal.Z, v.S, v.T})
        count += std::isfinite(f) ? 0 : 1;
  return count;
}

double SignedVolume(const std::vector<TRecordedTriangle> &triangles)
{
  double volume = 0;
  // Each term p0·(p1×p2) is six times the signed volume of the tetrahedron on the origin, so the
  // sum is six times the enclosed volume.
  for (const TRecordedTriangle &t : triangles)
    volume += VectorDotProduct(t[0].Position, VectorCrossProduct(t[1].Position, t[2].Position));
  return volume;
}

int OpenEdges(const std::vector<TRecordedTriangle> &triangles, float tolerance)
{
  using TKey = std::tuple<long, long, long>;
  // Snaps a point to a grid of tolerance, so that corners shared by neighbouring triangles but
  // differing by rounding give the same key.
  auto key = [&](const TAffineVector &p) {
    return TKey{std::lround(p.X / tolerance), std::lround(p.Y / tolerance), std::lround(p.Z / tolerance)};
  };
  std::map<std::pair<TKey, TKey>, int> edges;
  for (const TRecordedTriangle &t : triangles)
    for (int i = 0; i < 3; ++i)
      ++edges[{key(t[i].Position), key(t[(i + 1) % 3].Position)}];
  int open = 0;
  // An edge matched by as many opposite edges adds nothing: two triangles wound alike across a
  // shared edge give A to B and B to A once each. A lone triangle gives 3.
  for (const auto &[edge, count] : edges) {
    const auto opposite = edges.find({edge.second, edge.first});
    open += std::abs(count - (opposite == edges.end() ? 0 : opposite->second));
  }
  return open;
}
