/*
 * Draws cylinders, discs and spheres in the GLU manner through xgl immediate-mode calls, using
 * settings held in a TQuadric. The setters only store values, and each draw reads them while it
 * emits vertices, so they must be set first. Orientation sets both the sign of the normals and the
 * winding order. GLU_FLAT gives one normal per face, and GLU_NONE sends no normals.
 */
#include "platform/scene/Quadrics.h"

#include "platform/scene/XOpenGL.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace xgl {

void QuadricNormals(TQuadric &q, GLenum normals)
{
  q.Normals = normals;
}
void QuadricOrientation(TQuadric &q, GLenum orientation)
{
  q.Orientation = orientation;
}
void QuadricTexture(TQuadric &q, bool texture)
{
  q.Texture = texture;
}

namespace {

constexpr double Pi = std::numbers::pi;

// The last slice returns exactly 0 instead of 2 pi, so the seam repeats the first vertex exactly
// and rounding leaves no crack.
double SliceAngle(int i, int slices)
{
  return i == slices ? 0 : 2 * Pi * i / slices;
}

void CylinderVertex(const TQuadric &q, double angle, double radius, double z, float s, float t)
{
  if (q.Texture)
    TexCoord2f(s, t);
  // Angle 0 lies on +y and grows towards +x, so larger angles run clockwise seen from +z.
  Vertex3f(float(radius * std::sin(angle)), float(radius * std::cos(angle)), float(z));
}

}  // namespace

void Cylinder(const TQuadric &q, double base, double top, double height, int slices, int stacks)
{
  const double slant = std::hypot(base - top, height);
  // Negative sizes, too few slices or stacks, or a shape with neither height nor radius difference
  // draw nothing.
  if (slices < 2 || stacks < 1 || base < 0 || top < 0 || height < 0 || slant == 0)
    return;
  const double sign = q.Orientation == GLU_INSIDE ? -1 : 1;
  // Normal of the slanted side: radial part height / slant, axial part (base - top) / slant.
  // Example: base 1, top 0, height 1 give a slant of about 1.414 and a normal of about 0.707
  // outward and 0.707 along +z. GLU_INSIDE negates both parts.
  const double radial = sign * height / slant, axial = sign * (base - top) / slant;
  const bool flat = q.Normals == GLU_FLAT;
  auto normalAt = [&](double angle) {
    if (q.Normals != GLU_NONE)
      Normal3f(float(radial * std::sin(angle)), float(radial * std::cos(angle)), float(axial));
  };
  for (int j = 0; j < stacks; ++j) {
    const double zLow = height * j / stacks, zHigh = height * (j + 1) / stacks;
    const double rLow = base + (top - base) * j / stacks, rHigh = base + (top - base) * (j + 1) / stacks;
    const float tLow = float(j) / stacks, tHigh = float(j + 1) / stacks;
    auto pair = [&](int i) {
      const double angle = SliceAngle(i, slices);
      // s runs from 1 at slice 0 down to 0 at the last slice, and t from 0 at the base to 1 at the
      // top.
      const float s = 1 - float(i) / slices;
      if (q.Orientation == GLU_OUTSIDE) {
        CylinderVertex(q, angle, rLow, zLow, s, tLow);
        CylinderVertex(q, angle, rHigh, zHigh, s, tHigh);
      } else {
        CylinderVertex(q, angle, rHigh, zHigh, s, tHigh);
        CylinderVertex(q, angle, rLow, zLow, s, tLow);
      }
    };
    if (flat) {
      Begin(GL_QUADS);
      for (int i = 0; i < slices; ++i) {
        // The flat normal is taken at the middle of the slice: slice i of 8 uses angle (2i + 1) pi
        // / 8.
        normalAt(Pi * (2 * i + 1) / slices);
        // A quad of a quad strip (a, b, c, d) is drawn a, b, d, c.
        const double a0 = SliceAngle(i, slices), a1 = SliceAngle(i + 1, slices);
        const float s0 = 1 - float(i) / slices, s1 = 1 - float(i + 1) / slices;
        const bool out = q.Orientation == GLU_OUTSIDE;
        CylinderVertex(q, a0, out ? rLow : rHigh, out ? zLow : zHigh, s0, out ? tLow : tHigh);
        CylinderVertex(q, a0, out ? rHigh : rLow, out ? zHigh : zLow, s0, out ? tHigh : tLow);
        CylinderVertex(q, a1, out ? rHigh : rLow, out ? zHigh : zLow, s1, out ? tHigh : tLow);
        CylinderVertex(q, a1, out ? rLow : rHigh, out ? zLow : zHigh, s1, out ? tLow : tHigh);
      }
      End();
    } else {
      Begin(GL_QUAD_STRIP);
      for (int i = 0; i <= slices; ++i) {
        normalAt(SliceAngle(i, slices));
        pair(i);
      }
      End();
    }
  }
}

namespace {

void DiskVertex(const TQuadric &q, double radius, double angle, double outer)
{
  const double x = radius * std::sin(angle), y = radius * std::cos(angle);
  if (q.Texture)
    TexCoord2f(float(0.5 + x / (2 * outer)), float(0.5 + y / (2 * outer)));
  Vertex3f(float(x), float(y), 0);
}

}  // namespace

void PartialDisk(const TQuadric &q, double inner, double outer, int slices, int loops, double startAngle,
                 double sweepAngle)
{
  if (slices < 2 || loops < 1 || inner < 0 || outer <= 0 || inner >= outer)
    return;
  // A negative sweep starts from its far end instead: start 90 with sweep -30 becomes start 60
  // with sweep 30.
  if (sweepAngle < 0) {
    startAngle += sweepAngle;
    sweepAngle = -sweepAngle;
  }
  // A sweep of 360 degrees or more is one full turn, and its last angle is set back exactly to the
  // start so the ring closes.
  const bool full = sweepAngle >= 360;
  if (full)
    sweepAngle = 360;
  auto angleAt = [&](int i) {
    return (full && i == slices) ? startAngle * Pi / 180 : (startAngle + sweepAngle * i / slices) * Pi / 180;
  };
  const bool outside = q.Orientation == GLU_OUTSIDE;
  auto normal = [&]() {
    if (q.Normals != GLU_NONE)
      Normal3f(0, 0, outside ? 1 : -1);
  };
  // Increasing angles run clockwise seen from +Z.
  for (int l = 0; l < loops; ++l) {
    const double rIn = inner + (outer - inner) * l / loops, rOut = inner + (outer - inner) * (l + 1) / loops;
    // A ring that starts at the centre is drawn as a fan, because a strip there would have
    // zero-length inner edges.
    if (rIn == 0) {
      Begin(GL_TRIANGLE_FAN);
      normal();
      DiskVertex(q, 0, 0, outer);
      for (int k = 0; k <= slices; ++k)
        DiskVertex(q, rOut, angleAt(outside ? slices - k : k), outer);
      End();
      continue;
    }
    Begin(GL_QUAD_STRIP);
    normal();
    for (int i = 0; i <= slices; ++i) {
      // Outer radius first for GLU_OUTSIDE and inner first for inside, so the strip's winding
      // matches the sign of the normal.
      DiskVertex(q, outside ? rOut : rIn, angleAt(i), outer);
      DiskVertex(q, outside ? rIn : rOut, angleAt(i), outer);
    }
    End();
  }
}

void Disk(const TQuadric &q, double inner, double outer, int slices, int loops)
{
  PartialDisk(q, inner, outer, slices, loops, 0, 360);
}

namespace {

void SphereVertex(const TQuadric &q, double radius, double rho, double theta, float s, float t, bool normal)
{
  // Unit direction with rho measured from the +z pole and theta from +y. The same vector is the
  // normal, negated for GLU_INSIDE.
  const double x = -std::sin(theta) * std::sin(rho), y = std::cos(theta) * std::sin(rho), z = std::cos(rho);
  const double sign = q.Orientation == GLU_INSIDE ? -1 : 1;
  if (normal && q.Normals != GLU_NONE)
    Normal3f(float(sign * x), float(sign * y), float(sign * z));
  if (q.Texture)
    TexCoord2f(s, t);
  Vertex3f(float(radius * x), float(radius * y), float(radius * z));
}

}  // namespace

void Sphere(const TQuadric &q, double radius, int slices, int stacks)
{
  if (slices < 2 || stacks < 1 || radius <= 0)
    return;
  // At least two stacks, so that both pole caps exist. With exactly two, the band loop below never
  // runs and only the pole triangles are drawn.
  stacks = std::max(stacks, 2);
  const bool outside = q.Orientation == GLU_OUTSIDE;
  const bool smooth = q.Normals != GLU_FLAT;
  auto cellNormal = [&](double rho, double theta) {
    const double sign = outside ? 1 : -1;
    if (q.Normals != GLU_NONE)
      Normal3f(float(-sign * std::sin(theta) * std::sin(rho)), float(sign * std::cos(theta) * std::sin(rho)),
               float(sign * std::cos(rho)));
  };
  // Each cell as a quad (a triangle at the poles), counter-clockwise seen from outside when the
  // corners run: upper-left, lower-left, lower-right, upper-right with theta growing to the right.
  Begin(GL_QUADS);
  // Bands between the caps, j from 1 to stacks - 2. The first and last stacks are drawn as
  // triangles below.
  for (int j = 1; j < stacks - 1; ++j)
    for (int i = 0; i < slices; ++i) {
      const double r0 = Pi * j / stacks, r1 = Pi * (j + 1) / stacks;
      const double t0 = SliceAngle(i, slices), t1 = SliceAngle(i + 1, slices);
      const float s0 = float(i) / slices, s1 = float(i + 1) / slices;
      const float v0 = 1 - float(j) / stacks, v1 = 1 - float(j + 1) / stacks;
      if (!smooth)
        cellNormal((r0 + r1) / 2, Pi * (2 * i + 1) / slices);
      const double corners[4][2] = {{r0, t0}, {r1, t0}, {r1, t1}, {r0, t1}};
      const float tex[4][2] = {{s0, v0}, {s0, v1}, {s1, v1}, {s1, v0}};
      for (int k = 0; k < 4; ++k) {
        const int c = outside ? k : 3 - k;
        SphereVertex(q, radius, corners[c][0], corners[c][1], tex[c][0], tex[c][1], smooth);
      }
    }
  End();
  Begin(GL_TRIANGLES);
  for (int pole = 0; pole < 2; ++pole) {
    // The ring next to each pole lies one stack away from it: rho = pi / stacks in the north and
    // pi (stacks - 1) / stacks in the south.
    const double rhoPole = pole == 0 ? 0 : Pi, rhoRing = pole == 0 ? Pi / stacks : Pi * (stacks - 1) / stacks;
    const float tPole = pole == 0 ? 1 : 0, tRing = pole == 0 ? 1 - 1.0f / stacks : 1.0f / stacks;
    for (int i = 0; i < slices; ++i) {
      const double t0 = SliceAngle(i, slices), t1 = SliceAngle(i + 1, slices);
      const float s0 = float(i) / slices, s1 = float(i + 1) / slices;
      if (!smooth)
        cellNormal((rhoPole + rhoRing) / 2, Pi * (2 * i + 1) / slices);
      // At the north pole (pole, ring i, ring i+1) runs counter-clockwise from outside; at the
      // south pole the ring comes first.
      const double corners[3][2] = {{rhoPole, t0}, {rhoRing, t0}, {rhoRing, t1}};
      const float tex[3][2] = {{(s0 + s1) / 2, tPole}, {s0, tRing}, {s1, tRing}};
      const int northOrder[3] = {0, 1, 2}, southOrder[3] = {0, 2, 1};
      // The order is reversed for the south pole seen from outside and for the north pole seen
      // from inside. In the other two cases it is kept.
      const bool reverse = (pole == 1) == outside;
      for (int k = 0; k < 3; ++k) {
        const int c = reverse ? southOrder[k] : northOrder[k];
        SphereVertex(q, radius, corners[c][0], corners[c][1], tex[c][0], tex[c][1], smooth);
      }
    }
  }
  End();
}

}  // namespace xgl
