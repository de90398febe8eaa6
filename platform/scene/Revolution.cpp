#include "platform/scene/Revolution.h"

#include <algorithm>
#include <cmath>

namespace {

// The normal (-dy, dx) of the segment from a to b in the (radius, height) half-plane.
TAffineVector SegmentNormal(const TAffineVector &a, const TAffineVector &b)
{
  return VectorNormalize(AffineVectorMake(a.Y - b.Y, b.X - a.X, 0));
}

// The profile with smoothed normals (each node takes the mean of its two segments; a closed
// profile's ends meet smoothly too) and t by length along it.
std::vector<TProfilePoint> SmoothProfile(const std::vector<TAffineVector> &points)
{
  const size_t n = points.size();
  std::vector<float> lengths(1, 0);
  for (size_t i = 1; i < n; ++i)
    lengths.push_back(lengths.back() + VectorDistance(points[i - 1], points[i]));
  const bool closed = n > 2 && VectorDistance(points.front(), points.back()) <= 1e-4f * lengths.back();
  std::vector<TProfilePoint> profile;
  for (size_t i = 0; i < n; ++i) {
    TAffineVector normal;
    if (i > 0)
      normal = VectorAdd(normal, SegmentNormal(points[i - 1], points[i]));
    else if (closed)
      normal = VectorAdd(normal, SegmentNormal(points[n - 2], points[n - 1]));
    if (i + 1 < n)
      normal = VectorAdd(normal, SegmentNormal(points[i], points[i + 1]));
    else if (closed)
      normal = VectorAdd(normal, SegmentNormal(points[0], points[1]));
    NormalizeVector(normal);
    profile.push_back({points[i].X, points[i].Y, normal.X, normal.Y, lengths[i] / lengths.back()});
  }
  return profile;
}

}  // namespace

void TGLRevolutionSolid::SetSlices(int value)
{
  SetStructureField(*this, FSlices, value);
}
void TGLRevolutionSolid::SetStartAngle(float value)
{
  SetStructureField(*this, FStartAngle, value);
}
void TGLRevolutionSolid::SetStopAngle(float value)
{
  SetStructureField(*this, FStopAngle, value);
}
void TGLRevolutionSolid::SetParts(TRevolutionSolidParts value)
{
  SetStructureField(*this, FParts, value);
}
void TGLRevolutionSolid::SetNormals(TNormalSmoothing value)
{
  SetStructureField(*this, FNormals, value);
}
void TGLRevolutionSolid::SetSplineMode(TGLLineSplineMode value)
{
  SetStructureField(*this, FSplineMode, value);
}
void TGLRevolutionSolid::SetDivision(int value)
{
  SetStructureField(*this, FDivision, value);
}

void TGLRevolutionSolid::BuildList(TGLRenderContext &)
{
  BuildMesh().Emit();
}

TTriangleMesh TGLRevolutionSolid::BuildMesh() const
{
  TTriangleMesh mesh;
  const std::vector<TAffineVector> points =
      WithoutRepeatedPoints(EvaluatePath(FNodes.Points(), FSplineMode, FDivision));
  if (points.size() < 2)
    return mesh;
  const float start = std::min(FStartAngle, FStopAngle), stop = std::max(FStartAngle, FStopAngle);
  const int slices = stop - start >= 360 ? FSlices : std::max(1, int(std::lround(FSlices * (stop - start) / 360)));
  TTriangleMesh surface = RevolveProfile(SmoothProfile(points), start, stop, slices);
  if (FNormals != nsSmooth)
    surface.UseFacetNormals();
  if (FParts.Contains(rspOutside))
    mesh.Append(surface);
  if (FParts.Contains(rspInside)) {
    surface.Reverse();
    mesh.Append(surface);
  }
  if (stop - start < 360) {
    if (FParts.Contains(rspStartPolygon))
      mesh.Append(Cap(points, start, true));
    if (FParts.Contains(rspStopPolygon))
      mesh.Append(Cap(points, stop, false));
  }
  return mesh;
}

// The profile's polygon (closed from the last node back to the first) in the plane at `angle`,
// facing out of the solid: back along the sweep at its start, on along it at its stop.
TTriangleMesh TGLRevolutionSolid::Cap(const std::vector<TAffineVector> &points, float angle, bool start) const
{
  const std::vector<TAffineVector> outline = ClosedOutline(points);
  TTriangleMesh cap;
  cap.HasTexCoords = true;
  if (outline.size() < 3)
    return cap;
  float maxR = 0, minY = outline[0].Y, maxY = outline[0].Y;
  for (const TAffineVector &p : outline) {
    maxR = std::max(maxR, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  const double a = Radians(angle);
  const float c = float(std::cos(a)), s = float(std::sin(a));
  // Counter-clockwise in the (radius, height) plane faces (sin a, 0, cos a) once swept to a.
  const TAffineVector normal = AffineVectorMake(s, 0, c);
  const TTriangleMesh flat = PlanarCap({outline}, AffineVectorMake(0, 0, 1));
  for (int i = 0; i < flat.TriangleCount(); ++i) {
    TMeshVertex v[3];
    for (int k = 0; k < 3; ++k) {
      const TAffineVector &p = flat.Vertices()[3 * i + k].Position;
      v[k] = {AffineVectorMake(p.X * c, p.Y, -p.X * s), normal, maxR > 0 ? p.X / maxR : 0,
              maxY > minY ? (p.Y - minY) / (maxY - minY) : 0};
    }
    cap.Add(v[0], v[1], v[2]);
  }
  if (!start)
    cap.Reverse();
  return cap;
}
