#pragma once

#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

// Checks over recorded geometry, shared by the tests of the scene library and of the parts.

using TRecordedTriangle = std::array<TRecordedVertex, 3>;
using TRecordedTriangles = std::vector<TRecordedTriangle>;

// The coordinates a check reads: the node's own, or the world coordinates the recorder worked
// out through the matrix stack.
enum class TSpace { Object, World };

// The attribute and matrix stacks are back where they were and nothing was popped or ended that
// was not begun.
testing::AssertionResult Balanced(const TGLRecorder &recorder);

// The triangles a node's BuildList emits, recorded; the stacks are expected balanced.
TRecordedTriangles BuildTriangles(TGLSceneObject &node);

const TAffineVector &Corner(const TRecordedTriangle &t, int i, TSpace space);
float Area(const TRecordedTriangle &t, TSpace space = TSpace::Object);
// The unit normal of the winding, in object space.
TAffineVector FacetNormal(const TRecordedTriangle &t);
TAffineVector Centroid(const TRecordedTriangle &t);
// Sum of the areas of the triangles whose facet normal is within a degree of `normal`.
float AreaFacing(const TRecordedTriangles &triangles, const TAffineVector &normal);
// How many triangles with area are lit from behind: the mean of their vertices' unit normals
// points away from the side their winding faces. Triangles without area (the joins of faceted
// strips) have no facing.
int AgainstWinding(const TRecordedTriangles &triangles);
// How many coordinates, normals and texture coordinates are NaN or infinite.
int NonFinite(const TRecordedTriangles &triangles);
// The volume enclosed, from the tetrahedra on the origin: positive when the faces look outwards.
double SignedVolume(const TRecordedTriangles &triangles, TSpace space = TSpace::Object);

// A point on a grid of `tolerance`, so that corners shared by neighbouring triangles compare
// equal.
using TWeldedPoint = std::tuple<long, long, long>;
using TDirectedEdge = std::pair<TWeldedPoint, TWeldedPoint>;
inline constexpr float kWeldTolerance = 1e-4f;
TWeldedPoint Weld(const TAffineVector &p, float tolerance = kWeldTolerance);

// The number of directed edges of the triangles with area that run more often one way than the
// other: 0 for a closed, consistently wound surface.
int OpenEdges(const TRecordedTriangles &triangles, TSpace space = TSpace::Object, float tolerance = kWeldTolerance);
// Edges used once and never in the opposite sense: the rim of a surface with a hole in it.
std::vector<TDirectedEdge> RimEdges(const TRecordedTriangles &triangles, TSpace space = TSpace::Object);
// Every edge is used exactly once in each sense: no gap, no slit, no face wound the wrong way.
bool IsClosedAndOriented(const TRecordedTriangles &triangles, TSpace space = TSpace::Object);
