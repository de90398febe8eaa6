#include "platform/scene/Pipe.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond a turn of about 150 degrees a mitre would reach far out; the tube then ends square
// and starts again.
constexpr float kMinMitreCosine = 0.25f;

TAffineVector Perpendicular(const TAffineVector &v)
{
  const TAffineVector axis = std::fabs(v.Y) < 0.9f ? AffineVectorMake(0, 1, 0) : AffineVectorMake(1, 0, 0);
  return VectorNormalize(VectorCrossProduct(v, axis));
}

// v turned by the smallest rotation that takes the unit vector `from` to `to`, then made
// perpendicular to `to` again.
TAffineVector Transport(const TAffineVector &v, const TAffineVector &from, const TAffineVector &to)
{
  TAffineVector axis = VectorCrossProduct(from, to);
  const float s = VectorLength(axis), c = VectorDotProduct(from, to);
  TAffineVector turned = v;
  if (s > 1e-7f) {
    axis = VectorScale(axis, 1 / s);
    turned = VectorAdd(VectorAdd(VectorScale(v, c), VectorScale(VectorCrossProduct(axis, v), s)),
                       VectorScale(axis, VectorDotProduct(axis, v) * (1 - c)));
  }
  const TAffineVector across = VectorSubtract(turned, VectorScale(to, VectorDotProduct(turned, to)));
  const float length = VectorLength(across);
  return length > 1e-6f ? VectorScale(across, 1 / length) : Perpendicular(to);
}

// Closes an end of the tube with a fan facing `normal`. The ring runs counter-clockwise seen
// from along the tube, so the fan keeps its order at the stop end and turns it at the start.
void AddDisk(TTriangleMesh &mesh, const std::vector<TMeshVertex> &ring, const TAffineVector &centre,
             const TAffineVector &normal, bool alongTube)
{
  const TMeshVertex middle{centre, normal};
  for (size_t j = 0; j < ring.size(); ++j) {
    const TMeshVertex a{ring[j].Position, normal}, b{ring[(j + 1) % ring.size()].Position, normal};
    if (alongTube)
      mesh.Add(middle, a, b);
    else
      mesh.Add(middle, b, a);
  }
}

}  // namespace

void TGLPipe::SetRadius(float value)
{
  SetStructureField(*this, FRadius, value);
}
void TGLPipe::SetSlices(int value)
{
  SetStructureField(*this, FSlices, value);
}
void TGLPipe::SetParts(TPipeParts value)
{
  SetStructureField(*this, FParts, value);
}
void TGLPipe::SetSplineMode(TGLLineSplineMode value)
{
  SetStructureField(*this, FSplineMode, value);
}
void TGLPipe::SetDivision(int value)
{
  SetStructureField(*this, FDivision, value);
}

void TGLPipe::BuildList(TGLRenderContext &)
{
  BuildMesh().Emit();
}

TTriangleMesh TGLPipe::BuildMesh() const
{
  TTriangleMesh mesh;
  const std::vector<TAffineVector> points =
      WithoutRepeatedPoints(EvaluatePath(FNodes.Points(), FSplineMode, FDivision));
  if (points.size() < 2 || !(FRadius > 0))
    return mesh;
  const int slices = std::max(FSlices, 3);
  const size_t segments = points.size() - 1;
  std::vector<TAffineVector> directions;
  for (size_t k = 0; k < segments; ++k)
    directions.push_back(VectorNormalize(VectorSubtract(points[k + 1], points[k])));
  // The plane each segment starts and stops in: across the tube at the ends, the mitre halfway
  // between two segments at a corner.
  std::vector<TAffineVector> startPlane(directions), stopPlane(directions);
  for (size_t k = 1; k < segments; ++k) {
    const TAffineVector mitre = VectorNormalize(VectorAdd(directions[k - 1], directions[k]));
    if (VectorDotProduct(mitre, directions[k]) >= kMinMitreCosine)
      stopPlane[k - 1] = startPlane[k] = mitre;
  }
  TAffineVector across = Perpendicular(directions[0]);
  for (size_t k = 0; k < segments; ++k) {
    const TAffineVector &d = directions[k];
    if (k > 0)
      across = Transport(across, directions[k - 1], d);
    const TAffineVector side = VectorCrossProduct(d, across);
    // The tube's section round a point, pushed along the tube into the given plane.
    auto ring = [&](const TAffineVector &centre, const TAffineVector &plane) {
      std::vector<TMeshVertex> vertices;
      for (int j = 0; j < slices; ++j) {
        const double a = 2 * M_PI * j / slices;
        const TAffineVector normal =
            VectorAdd(VectorScale(across, float(std::cos(a))), VectorScale(side, float(std::sin(a))));
        const float shift = -FRadius * VectorDotProduct(normal, plane) / VectorDotProduct(d, plane);
        vertices.push_back({VectorAdd(centre, VectorAdd(VectorScale(normal, FRadius), VectorScale(d, shift))), normal});
      }
      return vertices;
    };
    const std::vector<TMeshVertex> start = ring(points[k], startPlane[k]), stop = ring(points[k + 1], stopPlane[k]);
    if (FParts.Contains(ppOutside))
      for (int j = 0; j < slices; ++j) {
        const int next = (j + 1) % slices;
        mesh.AddQuad(start[j], start[next], stop[next], stop[j]);
      }
    if (k == 0 && FParts.Contains(ppStartDisk))
      AddDisk(mesh, start, points[0], VectorScale(d, -1), false);
    if (k + 1 == segments && FParts.Contains(ppStopDisk))
      AddDisk(mesh, stop, points.back(), d, true);
  }
  return mesh;
}
