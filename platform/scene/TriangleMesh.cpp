/*
 * Builds and draws the triangle lists the solids produce. Add keeps all three corners of a
 * triangle with area and none otherwise, so the vertex list stays a multiple of three, which
 * UseFacetNormals, Reverse and TriangleCount rely on. Meshes can be merged, re-normalled or turned
 * inside out before Emit sends them in immediate mode. PlanarCap and RevolveProfile build meshes
 * from outlines and profiles.
 */
#include "platform/scene/TriangleMesh.h"

#include "platform/scene/Tessellation.h"
#include "platform/scene/XOpenGL.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool IsFinite(const TAffineVector &v)
{
  return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

// A triangle has area when its edges are finite and not (nearly) parallel.
bool HasArea(const TAffineVector &a, const TAffineVector &b, const TAffineVector &c)
{
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c))
    return false;
  const TAffineVector e1 = VectorSubtract(b, a);
  const TAffineVector e2 = VectorSubtract(c, a);
  const float cross = VectorLength(VectorCrossProduct(e1, e2));
  // The cross length is |e1||e2| times the sine of the angle between the edges, so this rejects
  // edges with sine at most 1e-6 and zero-length edges; a (0,0,0), b (1,0,0), c (2,0,0) gives 0
  // and is dropped.
  return cross > 0 && cross > 1e-6f * VectorLength(e1) * VectorLength(e2);
}

}  // namespace

void TTriangleMesh::Add(const TMeshVertex &a, const TMeshVertex &b, const TMeshVertex &c)
{
  if (!HasArea(a.Position, b.Position, c.Position))
    return;
  FVertices.push_back(a);
  FVertices.push_back(b);
  FVertices.push_back(c);
}

void TTriangleMesh::AddQuad(const TMeshVertex &a, const TMeshVertex &b, const TMeshVertex &c, const TMeshVertex &d)
{
  Add(a, b, c);
  Add(a, c, d);
}

void TTriangleMesh::Append(const TTriangleMesh &other)
{
  FVertices.insert(FVertices.end(), other.FVertices.begin(), other.FVertices.end());
  // Texture coordinates are emitted if either mesh has them; HasNormals stays this mesh's own.
  HasTexCoords = HasTexCoords || other.HasTexCoords;
}

void TTriangleMesh::UseFacetNormals()
{
  for (size_t i = 0; i + 2 < FVertices.size(); i += 3) {
    const TAffineVector normal =
        CalcPlaneNormal(FVertices[i].Position, FVertices[i + 1].Position, FVertices[i + 2].Position);
    for (size_t k = i; k < i + 3; ++k)
      FVertices[k].Normal = normal;
  }
  HasNormals = true;
}

void TTriangleMesh::Reverse()
{
  for (size_t i = 0; i + 2 < FVertices.size(); i += 3)
    std::swap(FVertices[i + 1], FVertices[i + 2]);
  for (TMeshVertex &v : FVertices)
    NegateVector(v.Normal);
}

void TTriangleMesh::ApplyQuadricStyle(TNormalSmoothing normals, TNormalDirection direction)
{
  // Turned round first, so flat normals computed next follow the new winding and point inwards
  // too.
  if (direction == ndInside)
    Reverse();
  if (normals == nsFlat)
    UseFacetNormals();
  // Only nsNone switches normals off; any other setting keeps the per-vertex normals.
  HasNormals = normals != nsNone;
}

void TTriangleMesh::Emit() const
{
  if (FVertices.empty())
    return;
  xgl::Begin(GL_TRIANGLES);
  for (const TMeshVertex &v : FVertices) {
    // Normal and texture coordinate are set before each vertex, as the vertex call takes the
    // current ones.
    if (HasNormals)
      xgl::Normal3(v.Normal);
    if (HasTexCoords)
      xgl::TexCoord2f(v.S, v.T);
    xgl::Vertex3(v.Position);
  }
  xgl::End();
}

TTriangleMesh PlanarCap(const std::vector<std::vector<TAffineVector>> &outlines, const TAffineVector &normal)
{
  TTriangleMesh mesh;
  for (const xgl::TTriangle &triangle : xgl::Tessellate(outlines, normal, GLU_TESS_WINDING_ODD))
    mesh.Add({triangle[0], normal}, {triangle[1], normal}, {triangle[2], normal});
  return mesh;
}

TTriangleMesh RevolveProfile(const std::vector<TProfilePoint> &profile, float startAngle, float stopAngle, int slices)
{
  TTriangleMesh mesh;
  mesh.HasTexCoords = true;
  slices = std::max(slices, 1);
  // Within a thousandth of a degree of a full turn counts as closed.
  const bool full = stopAngle - startAngle >= 360 - 1e-3f;
  auto vertex = [&](const TProfilePoint &p, int j) {
    // A full sweep ends on its start's exact points, so that it closes.
    const int step = full && j == slices ? 0 : j;
    // At 90 degrees (r, y) goes to (0, y, -r), and the normal (NR, NY) turns with it; s uses j
    // itself, so the closing column gets s 1 though its position is column 0's.
    const double a = Radians(startAngle + (stopAngle - startAngle) * double(step) / slices);
    const float c = float(std::cos(a)), s = float(std::sin(a));
    return TMeshVertex{AffineVectorMake(p.R * c, p.Y, -p.R * s), AffineVectorMake(p.NR * c, p.NY, -p.NR * s),
                       float(j) / slices, p.T};
  };
  // A profile of n points gives (n - 1) * slices quads; fewer than two points give an empty mesh.
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int j = 0; j < slices; ++j)
      mesh.AddQuad(vertex(profile[i], j), vertex(profile[i + 1], j), vertex(profile[i + 1], j + 1),
                   vertex(profile[i], j + 1));
  return mesh;
}
