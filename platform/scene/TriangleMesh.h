#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/VectorGeometry.h"

#include <vector>

struct TMeshVertex {
  TAffineVector Position;
  TAffineVector Normal;
  float S = 0, T = 0;
};

// The triangles a solid builds on the CPU before it emits them: counter-clockwise seen from the
// front, with a normal and texture coordinates per vertex.
class TTriangleMesh {
public:
  bool HasNormals = true;
  bool HasTexCoords = false;

  // Drops triangles without area, so that degenerate input draws nothing.
  void Add(const TMeshVertex &a, const TMeshVertex &b, const TMeshVertex &c);
  // Two triangles a b c and a c d.
  void AddQuad(const TMeshVertex &a, const TMeshVertex &b, const TMeshVertex &c, const TMeshVertex &d);
  void Append(const TTriangleMesh &other);
  // Every vertex of a triangle gets the triangle's own normal.
  void UseFacetNormals();
  // Turns every triangle round and negates the normals: the back becomes the front.
  void Reverse();
  // Applies a quadric object's normal settings (flat, smooth or none; inside or outside).
  void ApplyQuadricStyle(TNormalSmoothing normals, TNormalDirection direction);
  const std::vector<TMeshVertex> &Vertices() const { return FVertices; }
  int TriangleCount() const { return int(FVertices.size() / 3); }
  // As GL_TRIANGLES through xgl.
  void Emit() const;

private:
  std::vector<TMeshVertex> FVertices;
};

// The filled area of closed outlines lying in one plane (inner outlines are holes, by the odd
// winding rule), as triangles facing `normal`.
TTriangleMesh PlanarCap(const std::vector<std::vector<TAffineVector>> &outlines, const TAffineVector &normal);

// A point of a profile in the (radius, height) half-plane, with its normal there and the
// texture coordinate t it carries round the sweep.
struct TProfilePoint {
  float R, Y;
  float NR, NY;
  float T;
};

// Sweeps a profile about the local Y axis, the point (r, y) at angle a going to
// (r cos a, y, -r sin a) (a turn, as TurnAngle turns), from startAngle to stopAngle degrees in
// `slices` steps; s runs from 0 to 1 along the sweep. A profile that runs clockwise in the
// half-plane, with normals (-dy, dx), faces away from the axis side it encloses.
TTriangleMesh RevolveProfile(const std::vector<TProfilePoint> &profile, float startAngle, float stopAngle, int slices);
