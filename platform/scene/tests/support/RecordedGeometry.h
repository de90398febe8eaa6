#pragma once

#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <vector>

using TRecordedTriangle = std::array<TRecordedVertex, 3>;

// Expects the attribute and matrix stacks back where they were and nothing popped or ended that
// was not begun.
void ExpectBalanced(const TGLRecorder &recorder);

// The triangles a node's BuildList emits, recorded; the stacks are expected balanced.
std::vector<TRecordedTriangle> BuildTriangles(TGLSceneObject &node);

// Object-space area and facet normal (from the winding) of a triangle.
float Area(const TRecordedTriangle &t);
TAffineVector FacetNormal(const TRecordedTriangle &t);
TAffineVector Centroid(const TRecordedTriangle &t);
// Sum of the areas of the triangles whose facet normal is within a degree of `normal`.
float AreaFacing(const std::vector<TRecordedTriangle> &triangles, const TAffineVector &normal);
// How many triangles have a vertex normal that points against their winding.
int AgainstWinding(const std::vector<TRecordedTriangle> &triangles);
// How many coordinates, normals and texture coordinates are NaN or infinite.
int NonFinite(const std::vector<TRecordedTriangle> &triangles);
// Six times the signed volume enclosed (positive when the faces look outwards).
double SignedVolume(const std::vector<TRecordedTriangle> &triangles);
// How many directed edges have no opposite edge: 0 for a closed, consistently wound surface.
int OpenEdges(const std::vector<TRecordedTriangle> &triangles, float tolerance = 1e-4f);
