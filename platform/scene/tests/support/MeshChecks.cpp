/*
 * Checks triangles captured by building a node's geometry into a recorder. Corners are welded onto
 * an integer grid so nearby points compare equal, and directed edges are counted to find open
 * edges, rims and closed, consistently oriented meshes. Other helpers measure area facing a
 * direction, normals that disagree with winding, non-finite values and enclosed volume.
 */
#include "MeshChecks.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a triangle counts as having no area.
constexpr float kNoArea = 1e-7f;

// How often each directed edge occurs among the triangles with area, corners welded; edges whose
// ends weld together are left out.
std::map<TDirectedEdge, int> DirectedEdges(const TRecordedTriangles &triangles, TSpace space, float tolerance)
{
  std::map<TDirectedEdge, int> edges;
  for (const TRecordedTriangle &t : triangles) {
    // Degenerate triangles are skipped so slivers and collapsed facets neither open nor close
    // edges.
    if (Area(t, space) < kNoArea)
      continue;
    for (int i = 0; i < 3; ++i) {
      const TWeldedPoint a = Weld(Corner(t, i, space), tolerance), b = Weld(Corner(t, (i + 1) % 3, space), tolerance);
      // An edge whose ends weld to the same point has no length and is not counted.
      if (a != b)
        ++edges[{a, b}];
    }
  }
  return edges;
}

int Count(const std::map<TDirectedEdge, int> &edges, const TDirectedEdge &edge)
{
  const auto found = edges.find(edge);
  return found == edges.end() ? 0 : found->second;
}

TDirectedEdge Reversed(const TDirectedEdge &edge)
{
  return {edge.second, edge.first};
}

}  // namespace

testing::AssertionResult Balanced(const TGLRecorder &recorder)
{
  // The stacks must end empty and the recorder must report no mismatched push or pop.
  if (recorder.AttribDepth() == 0 && recorder.MatrixDepth() == 0 && !recorder.Unbalanced())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "attribute depth " << recorder.AttribDepth() << ", matrix depth "
                                     << recorder.MatrixDepth() << (recorder.Unbalanced() ? ", unbalanced" : "");
}

TRecordedTriangles BuildTriangles(TGLSceneObject &node)
{
  TGLRecorder recorder;
  TGLRenderContext rci;
  // BuildList is called directly, so the recorded triangles are the node's own geometry in a fresh
  // recorder, and its stacks must balance.
  node.BuildList(rci);
  EXPECT_TRUE(Balanced(recorder));
  return recorder.Triangles();
}

const TAffineVector &Corner(const TRecordedTriangle &t, int i, TSpace space)
{
  return space == TSpace::World ? t[i].World : t[i].Position;
}

float Area(const TRecordedTriangle &t, TSpace space)
{
  const TAffineVector &a = Corner(t, 0, space);
  // Half the length of the cross product of two sides is the triangle's area.
  return VectorLength(
             VectorCrossProduct(VectorSubtract(Corner(t, 1, space), a), VectorSubtract(Corner(t, 2, space), a))) /
         2;
}

TAffineVector FacetNormal(const TRecordedTriangle &t)
{
  return CalcPlaneNormal(t[0].Position, t[1].Position, t[2].Position);
}

TAffineVector Centroid(const TRecordedTriangle &t)
{
  return VectorScale(VectorAdd(VectorAdd(t[0].Position, t[1].Position), t[2].Position), 1.0f / 3);
}

float AreaFacing(const TRecordedTriangles &triangles, const TAffineVector &normal)
{
  float area = 0;
  for (const TRecordedTriangle &t : triangles)
    if (VectorDotProduct(FacetNormal(t), VectorNormalize(normal)) > std::cos(M_PI / 180))
      area += Area(t);
  return area;
}

int AgainstWinding(const TRecordedTriangles &triangles)
{
  int count = 0;
  for (const TRecordedTriangle &t : triangles) {
    if (Area(t) < kNoArea)
      continue;
    TAffineVector lit;
    for (const TRecordedVertex &v : t)
      lit = VectorAdd(lit, VectorNormalize(v.Normal));
    // A triangle counts when the summed vertex normals point to the opposite side from its
    // winding, or lie exactly in its plane.
    count += VectorDotProduct(FacetNormal(t), lit) <= 0 ? 1 : 0;
  }
  return count;
}

int NonFinite(const TRecordedTriangles &triangles)
{
  int count = 0;
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t)
      for (float f : {v.Position.X, v.Position.Y, v.Position.Z, v.Normal.X, v.Normal.Y, v.Normal.Z, v.S, v.T})
        count += std::isfinite(f) ? 0 : 1;
  return count;
}

double SignedVolume(const TRecordedTriangles &triangles, TSpace space)
{
  double volume = 0;
  for (const TRecordedTriangle &t : triangles)
    volume += VectorDotProduct(Corner(t, 0, space), VectorCrossProduct(Corner(t, 1, space), Corner(t, 2, space)));
  return volume / 6;
}

TWeldedPoint Weld(const TAffineVector &p, float tolerance)
{
  // Rounding each coordinate divided by tolerance welds close points: with tolerance 1e-3, both
  // 0.0004 and -0.0004 become 0. Points on either side of a half step can still land in different
  // cells.
  return {std::lround(p.X / tolerance), std::lround(p.Y / tolerance), std::lround(p.Z / tolerance)};
}

int OpenEdges(const TRecordedTriangles &triangles, TSpace space, float tolerance)
{
  const auto edges = DirectedEdges(triangles, space, tolerance);
  int open = 0;
  for (const auto &[edge, count] : edges)
    open += std::max(0, count - Count(edges, Reversed(edge)));
  return open;
}

std::vector<TDirectedEdge> RimEdges(const TRecordedTriangles &triangles, TSpace space)
{
  const auto edges = DirectedEdges(triangles, space, kWeldTolerance);
  std::vector<TDirectedEdge> rim;
  for (const auto &[edge, count] : edges)
    if (count == 1 && Count(edges, Reversed(edge)) == 0)
      rim.push_back(edge);
  return rim;
}

bool IsClosedAndOriented(const TRecordedTriangles &triangles, TSpace space)
{
  const auto edges = DirectedEdges(triangles, space, kWeldTolerance);
  if (edges.empty())
    return false;
  for (const auto &[edge, count] : edges)
    if (count != 1 || Count(edges, Reversed(edge)) != 1)
      return false;
  return true;
}
