#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

namespace xgl {

// GLU quadrics, emitted through xgl so that they record. Same shapes, normals, windings and
// texture coordinates as the GLU calls of the same names.
struct TQuadric {
  GLenum Normals = GLU_SMOOTH;       // GLU_SMOOTH, GLU_FLAT or GLU_NONE
  GLenum Orientation = GLU_OUTSIDE;  // GLU_OUTSIDE or GLU_INSIDE
  bool Texture = false;
};
void QuadricNormals(TQuadric &q, GLenum normals);
void QuadricOrientation(TQuadric &q, GLenum orientation);
void QuadricTexture(TQuadric &q, bool texture);
// Along +Z from z = 0 (radius base) to z = height (radius top).
void Cylinder(const TQuadric &q, double base, double top, double height, int slices, int stacks);
// In the z = 0 plane, facing +Z (-Z when inside).
void Disk(const TQuadric &q, double inner, double outer, int slices, int loops);
// Angles in degrees, clockwise from +Y seen from +Z, as gluPartialDisk.
void PartialDisk(const TQuadric &q, double inner, double outer, int slices, int loops, double startAngle,
                 double sweepAngle);
// Centred on the origin with its poles on the Z axis.
void Sphere(const TQuadric &q, double radius, int slices, int stacks);

}  // namespace xgl
