/*
 * Builds the simple solids' geometry on the CPU and emits it as triangles. Each BuildList fills a
 * TTriangleMesh in one of three ways: with quads placed directly (frustum, torus, plane), with
 * profiles swept about Y by RevolveProfile (annulus, sphere), or with caps tessellated by
 * PlanarCap (polygon). It then emits that mesh. The mesh drops arealess triangles itself, so
 * collapsed sizes simply draw fewer faces. The quadric solids apply their shared normal style to
 * the finished mesh.
 */
#include "platform/scene/Solids.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Position only; the frustum's facet normals replace the zero normal, and it emits no texture
// coordinates.
TMeshVertex MeshVertex(float x, float y, float z)
{
  return {AffineVectorMake(x, y, z), {}, 0, 0};
}

// Setters of the solids: a change is stored and the geometry rebuilt; an equal value does nothing.

// One straight piece of a profile from (r0, y0) to (r1, y1), split into `steps`, with the
// profile normal of its direction and t running from t0 to t1.
std::vector<TProfilePoint> StraightProfile(float r0, float y0, float r1, float y1, int steps, float t0, float t1)
{
  // The direction (dr, dy) turned to (-dy, dr): a top ring running outwards gets (0, 1), and an
  // outer wall running down gets (1, 0). A zero-length piece keeps a zero normal, and its swept
  // quads have no area.
  TAffineVector normal = AffineVectorMake(y0 - y1, r1 - r0, 0);
  NormalizeVector(normal);
  std::vector<TProfilePoint> points;
  steps = std::max(steps, 1);
  for (int i = 0; i <= steps; ++i) {
    const float u = float(i) / steps;
    points.push_back({r0 + (r1 - r0) * u, y0 + (y1 - y0) * u, normal.X, normal.Y, t0 + (t1 - t0) * u});
  }
  return points;
}

}  // namespace

void TGLFrustrum::SetApexHeight(float value)
{
  SetStructureField(*this, FApexHeight, value);
}
void TGLFrustrum::SetBaseDepth(float value)
{
  SetStructureField(*this, FBaseDepth, value);
}
void TGLFrustrum::SetBaseWidth(float value)
{
  SetStructureField(*this, FBaseWidth, value);
}
void TGLFrustrum::SetHeight(float value)
{
  SetStructureField(*this, FHeight, value);
}
void TGLFrustrum::SetParts(TFrustrumParts value)
{
  SetStructureField(*this, FParts, value);
}

void TGLFrustrum::Assign(const TGLBaseObject &source)
{
  // Only a frustum source copies the shape and marks the structure changed; every source still
  // goes on to the base Assign.
  if (const auto *frustrum = dynamic_cast<const TGLFrustrum *>(&source)) {
    FApexHeight = frustrum->FApexHeight;
    FBaseDepth = frustrum->FBaseDepth;
    FBaseWidth = frustrum->FBaseWidth;
    FHeight = frustrum->FHeight;
    FParts = frustrum->FParts;
    StructureChanged();
  }
  TGLSceneObject::Assign(source);
}

void TGLFrustrum::BuildList(TGLRenderContext &)
{
  const float w = FBaseWidth / 2, d = FBaseDepth / 2, h = FHeight;
  // The top is scaled by the fraction of height left below the apex: the defaults (apex 1, height
  // 0.5) give taper 0.5, a top 0.5 wide on a base 1 wide. A cut at or above the apex clamps to 0,
  // a point whose face is dropped; an apex of zero or below gives 1, a box.
  const float taper = FApexHeight > 0 ? std::max(0.0f, 1 - h / FApexHeight) : 1;
  const float tw = w * taper, td = d * taper;
  TTriangleMesh mesh;
  // Corners are listed counter-clockwise seen from outside, so the bottom's cross product points
  // along -Y.
  auto face = [&](TFrustrumPart part, TMeshVertex a, TMeshVertex b, TMeshVertex c, TMeshVertex e) {
    if (FParts.Contains(part))
      mesh.AddQuad(a, b, c, e);
  };
  face(fpBottom, MeshVertex(-w, 0, -d), MeshVertex(w, 0, -d), MeshVertex(w, 0, d), MeshVertex(-w, 0, d));
  face(fpTop, MeshVertex(-tw, h, -td), MeshVertex(-tw, h, td), MeshVertex(tw, h, td), MeshVertex(tw, h, -td));
  face(fpFront, MeshVertex(-w, 0, d), MeshVertex(w, 0, d), MeshVertex(tw, h, td), MeshVertex(-tw, h, td));
  face(fpBack, MeshVertex(w, 0, -d), MeshVertex(-w, 0, -d), MeshVertex(-tw, h, -td), MeshVertex(tw, h, -td));
  face(fpRight, MeshVertex(w, 0, d), MeshVertex(w, 0, -d), MeshVertex(tw, h, -td), MeshVertex(tw, h, td));
  face(fpLeft, MeshVertex(-w, 0, -d), MeshVertex(-w, 0, d), MeshVertex(-tw, h, td), MeshVertex(-tw, h, -td));
  mesh.UseFacetNormals();
  mesh.Emit();
}

void TGLAnnulus::SetTopRadius(float value)
{
  SetStructureField(*this, FTopRadius, value);
}
void TGLAnnulus::SetTopInnerRadius(float value)
{
  SetStructureField(*this, FTopInnerRadius, value);
}
void TGLAnnulus::SetBottomRadius(float value)
{
  SetStructureField(*this, FBottomRadius, value);
}
void TGLAnnulus::SetBottomInnerRadius(float value)
{
  SetStructureField(*this, FBottomInnerRadius, value);
}
void TGLAnnulus::SetHeight(float value)
{
  SetStructureField(*this, FHeight, value);
}
void TGLAnnulus::SetSlices(int value)
{
  SetStructureField(*this, FSlices, value);
}
void TGLAnnulus::SetStacks(int value)
{
  SetStructureField(*this, FStacks, value);
}
void TGLAnnulus::SetLoops(int value)
{
  SetStructureField(*this, FLoops, value);
}
void TGLAnnulus::SetParts(TAnnulusParts value)
{
  SetStructureField(*this, FParts, value);
}

void TGLAnnulus::BuildList(TGLRenderContext &)
{
  const float top = FHeight / 2, bottom = -FHeight / 2;
  // Each part is a straight profile that the sweep turns round the axis; walls and rings meet
  // at sharp edges, so every part has its own normals.
  const std::pair<TAnnulusPart, std::vector<TProfilePoint>> parts[] = {
      {anTop, StraightProfile(FTopInnerRadius, top, FTopRadius, top, FLoops, 1, 1)},
      {anOuterSides, StraightProfile(FTopRadius, top, FBottomRadius, bottom, FStacks, 1, 0)},
      {anBottom, StraightProfile(FBottomRadius, bottom, FBottomInnerRadius, bottom, FLoops, 0, 0)},
      {anInnerSides, StraightProfile(FBottomInnerRadius, bottom, FTopInnerRadius, top, FStacks, 0, 1)},
  };
  TTriangleMesh mesh;
  // Loops sets the rings' radial steps and Stacks the walls' height steps. t is 1 along the top
  // and 0 along the bottom, so both walls map the texture upwards.
  for (const auto &[part, profile] : parts)
    if (FParts.Contains(part))
      mesh.Append(RevolveProfile(profile, 0, 360, FSlices));
  mesh.ApplyQuadricStyle(Normals, NormalDirection);
  mesh.Emit();
}

void TGLSphere::SetRadius(float value)
{
  SetStructureField(*this, FRadius, value);
}
void TGLSphere::SetSlices(int value)
{
  SetStructureField(*this, FSlices, value);
}
void TGLSphere::SetStacks(int value)
{
  SetStructureField(*this, FStacks, value);
}

void TGLSphere::BuildList(TGLRenderContext &)
{
  // A half circle from the north pole down to the south pole, swept once round.
  const int stacks = std::max(FStacks, 2);
  std::vector<TProfilePoint> profile;
  for (int i = 0; i <= stacks; ++i) {
    // phi is the latitude, from pi/2 at i 0 down to -pi/2; with 16 stacks, i 8 gives phi 0, the
    // equator point (Radius, 0) with t 0.5.
    const double phi = M_PI / 2 - M_PI * i / stacks;
    // The pole radius is forced to exactly 0, as cos(pi/2) in floating point is only near it. Each
    // slice's pole vertex is then one point, so one triangle of each pole quad has no area and is
    // dropped, leaving a single triangle per slice at each pole.
    const float c = i == 0 || i == stacks ? 0 : float(std::cos(phi)), s = float(std::sin(phi));
    profile.push_back({FRadius * c, FRadius * s, c, s, 1 - float(i) / stacks});
  }
  TTriangleMesh mesh = RevolveProfile(profile, 0, 360, FSlices);
  mesh.ApplyQuadricStyle(Normals, NormalDirection);
  mesh.Emit();
}

void TGLTorus::SetMajorRadius(float value)
{
  SetStructureField(*this, FMajorRadius, value);
}
void TGLTorus::SetMinorRadius(float value)
{
  SetStructureField(*this, FMinorRadius, value);
}
void TGLTorus::SetRings(int value)
{
  SetStructureField(*this, FRings, value);
}
void TGLTorus::SetSides(int value)
{
  SetStructureField(*this, FSides, value);
}

void TGLTorus::BuildList(TGLRenderContext &)
{
  const int rings = std::max(FRings, 3), sides = std::max(FSides, 3);
  // The index wraps so that the last ring and side reuse the first ones' exact points.
  auto vertex = [&](int i, int j) {
    // Texture coordinates take i and j unwrapped, so the closing ring and side lie on the first
    // ones' points yet get s or t 1: i == rings gives u 0 but s 1.
    const double u = 2 * M_PI * (i % rings) / rings, v = 2 * M_PI * (j % sides) / sides;
    // normal points from the tube's centre circle out to the surface; u turns about Z round the
    // ring and v tilts out of the XY plane round the tube.
    const TAffineVector normal =
        AffineVectorMake(float(std::cos(v) * std::cos(u)), float(std::cos(v) * std::sin(u)), float(std::sin(v)));
    const TAffineVector centre =
        AffineVectorMake(float(FMajorRadius * std::cos(u)), float(FMajorRadius * std::sin(u)), 0);
    return TMeshVertex{VectorAdd(centre, VectorScale(normal, FMinorRadius)), normal, float(i) / rings,
                       float(j) / sides};
  };
  TTriangleMesh mesh;
  mesh.HasTexCoords = true;
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < sides; ++j)
      mesh.AddQuad(vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1));
  mesh.Emit();
}

void TGLPlane::SetWidth(float value)
{
  SetStructureField(*this, FWidth, value);
}
void TGLPlane::SetHeight(float value)
{
  SetStructureField(*this, FHeight, value);
}

void TGLPlane::BuildList(TGLRenderContext &)
{
  const float w = FWidth / 2, h = FHeight / 2;
  const TAffineVector up = AffineVectorMake(0, 0, 1);
  TTriangleMesh mesh;
  mesh.HasTexCoords = true;
  // Counter-clockwise seen from +Z; a zero width or height makes both triangles arealess, so
  // nothing draws.
  mesh.AddQuad({AffineVectorMake(-w, -h, 0), up, 0, 0}, {AffineVectorMake(w, -h, 0), up, 1, 0},
               {AffineVectorMake(w, h, 0), up, 1, 1}, {AffineVectorMake(-w, h, 0), up, 0, 1});
  mesh.Emit();
}

void TGLPolygon::SetParts(TPolygonParts value)
{
  SetStructureField(*this, FParts, value);
}

void TGLPolygon::BuildList(TGLRenderContext &)
{
  const std::vector<TAffineVector> outline = ClosedOutline(FNodes.Points());
  if (outline.size() < 3)
    return;
  // Each cap is tessellated with its own normal, so the bottom's triangles wind counter-clockwise
  // seen from -Z.
  if (FParts.Contains(ppTop))
    PlanarCap({outline}, AffineVectorMake(0, 0, 1)).Emit();
  if (FParts.Contains(ppBottom))
    PlanarCap({outline}, AffineVectorMake(0, 0, -1)).Emit();
}
