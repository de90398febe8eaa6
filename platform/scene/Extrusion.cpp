/*
 * Builds the triangle mesh of an extruded solid. Each contour is flattened to z = 0 and closed,
 * and contours with fewer than three points are dropped. Each remaining outline gets walls,
 * oriented by how many other outlines contain it. The start and stop caps are then built at z = 0
 * and z = Height. Adding or clearing contours, and the solid's own setters, mark the owner's
 * structure as changed so the mesh is rebuilt.
 */
#include "platform/scene/Extrusion.h"

#include "platform/scene/BaseObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

float SignedArea(const std::vector<TAffineVector> &outline)
{
  double area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const TAffineVector &a = outline[i], &b = outline[(i + 1) % outline.size()];
    // Shoelace formula, summed in double; a positive result means counter-clockwise. The unit
    // square (0,0),(1,0),(1,1),(0,1) gives 2/2 = 1.
    area += double(a.X) * b.Y - double(b.X) * a.Y;
  }
  return float(area / 2);
}

// Even-odd point-in-polygon test in the XY plane.
bool Inside(const TAffineVector &p, const std::vector<TAffineVector> &outline)
{
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is tested too.
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const TAffineVector &a = outline[i], &b = outline[j];
    // Horizontal edges fail the first test, so the division never sees b.Y equal to a.Y.
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
      inside = !inside;
  }
  return inside;
}

// The outline in the z = 0 plane, winding counter-clockwise when the material is inside it
// (an even number of other outlines around it) and clockwise when it is a hole, so that the
// right-hand side of every edge faces away from the material.
std::vector<TAffineVector> OrientedOutline(const std::vector<std::vector<TAffineVector>> &all, size_t index)
{
  std::vector<TAffineVector> outline = all[index];
  int depth = 0;
  for (size_t other = 0; other < all.size(); ++other)
    if (other != index && Inside(outline.front(), all[other]))
      ++depth;
  const bool materialInside = depth % 2 == 0;
  // Example: a hole inside the outer contour has depth 1, so material is outside it; if it winds
  // counter-clockwise (positive area) it is reversed to clockwise.
  if ((SignedArea(outline) > 0) != materialInside)
    std::reverse(outline.begin(), outline.end());
  return outline;
}

TAffineVector EdgeNormal(const TAffineVector &a, const TAffineVector &b)
{
  // (dy, -dx) is the right-hand normal of a to b. For edge (0,0) to (1,0) of a counter-clockwise
  // square it is (0,-1,0), which points away from the material.
  return VectorNormalize(AffineVectorMake(b.Y - a.Y, a.X - b.X, 0));
}

std::vector<TAffineVector> AtHeight(const std::vector<TAffineVector> &outline, float z)
{
  std::vector<TAffineVector> result;
  for (const TAffineVector &p : outline)
    result.push_back(AffineVectorMake(p.X, p.Y, z));
  return result;
}

}  // namespace

TGLContour &TGLContours::Add()
{
  FItems.push_back(std::make_unique<TGLContour>(FOwner));
  // A contour list without an owner changes nothing else.
  if (FOwner)
    FOwner->StructureChanged();
  return *FItems.back();
}

TGLContour &TGLContours::Items(int index)
{
  if (index < 0 || index >= Count())
    throw std::out_of_range("contour index out of range");
  return *FItems[index];
}

const TGLContour &TGLContours::Items(int index) const
{
  // The cast shares the bounds check; the non-const Items modifies nothing.
  return const_cast<TGLContours *>(this)->Items(index);
}

void TGLContours::Clear()
{
  FItems.clear();
  if (FOwner)
    FOwner->StructureChanged();
}

void TGLExtrusionSolid::SetHeight(float value)
{
  SetStructureField(*this, FHeight, value);
}
void TGLExtrusionSolid::SetParts(TExtrusionSolidParts value)
{
  SetStructureField(*this, FParts, value);
}
void TGLExtrusionSolid::SetNormals(TNormalSmoothing value)
{
  SetStructureField(*this, FNormals, value);
}
void TGLExtrusionSolid::SetMinSmoothAngle(float value)
{
  SetStructureField(*this, FMinSmoothAngle, value);
}

void TGLExtrusionSolid::BuildList(TGLRenderContext &)
{
  BuildMesh().Emit();
}

TTriangleMesh TGLExtrusionSolid::BuildMesh() const
{
  std::vector<std::vector<TAffineVector>> outlines;
  for (int i = 0; i < FContours.Count(); ++i) {
    // Contour z values are replaced by 0 before the outline is used.
    std::vector<TAffineVector> outline = ClosedOutline(AtHeight(FContours.Items(i).Nodes().Points(), 0));
    if (outline.size() >= 3)
      outlines.push_back(std::move(outline));
  }
  TTriangleMesh mesh;
  if (outlines.empty())
    return mesh;
  if (FParts.Contains(espOutside))
    for (size_t i = 0; i < outlines.size(); ++i)
      mesh.Append(Walls(OrientedOutline(outlines, i)));
  if (FParts.Contains(espStartPolygon))
    mesh.Append(PlanarCap(outlines, AffineVectorMake(0, 0, -1)));
  if (FParts.Contains(espStopPolygon)) {
    std::vector<std::vector<TAffineVector>> top;
    for (const std::vector<TAffineVector> &outline : outlines)
      top.push_back(AtHeight(outline, FHeight));
    mesh.Append(PlanarCap(top, AffineVectorMake(0, 0, 1)));
  }
  return mesh;
}

// The walls of an outline whose right-hand side faces away from the material.
TTriangleMesh TGLExtrusionSolid::Walls(const std::vector<TAffineVector> &outline) const
{
  const size_t n = outline.size();
  std::vector<TAffineVector> edgeNormals;
  for (size_t i = 0; i < n; ++i)
    edgeNormals.push_back(EdgeNormal(outline[i], outline[(i + 1) % n]));
  // The normal a node gives the walls on either side: shared when the node is smoothed.
  auto nodeNormal = [&](size_t node, size_t edge) {
    const TAffineVector &before = edgeNormals[(node + n - 1) % n], &after = edgeNormals[node];
    // turn is the angle between the two edge normals, so 180 - turn is the angle between the
    // edges. A square corner gives turn 90, and 90 >= 5 is smoothed with the default
    // MinSmoothAngle; a straight run gives 180.
    const float turn = float(std::acos(std::clamp(VectorDotProduct(before, after), -1.0f, 1.0f)) * 180 / M_PI);
    const TAffineVector shared = VectorNormalize(VectorAdd(before, after));
    // The shared normal is zero when the outline doubles back, and such a node keeps its crease.
    const bool smooth = FNormals == nsSmooth && 180 - turn >= FMinSmoothAngle - 1e-3f && VectorLength(shared) > 0;
    // When there is a crease, the node takes the normal of the wall being built: wall i passes
    // edge i for both of its nodes.
    return smooth ? shared : edgeNormals[edge];
  };
  TTriangleMesh walls;
  for (size_t i = 0; i < n; ++i) {
    const size_t next = (i + 1) % n;
    const TAffineVector na = nodeNormal(i, i), nb = nodeNormal(next, i);
    const TAffineVector a = outline[i], b = outline[next];
    // The two bottom corners come first, then the top corners over b and a. Each corner carries
    // its node's normal.
    walls.AddQuad({a, na}, {b, nb}, {AffineVectorMake(b.X, b.Y, FHeight), nb},
                  {AffineVectorMake(a.X, a.Y, FHeight), na});
  }
  return walls;
}
