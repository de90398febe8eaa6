#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Solids.h"

#include <vector>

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

enum TRevolutionSolidPart { rspOutside, rspInside, rspStartPolygon, rspStopPolygon };
using TRevolutionSolidParts = TSet<TRevolutionSolidPart>;

// A profile of nodes (x = radius, y = height) revolved about the local Y axis. Outside is the
// side (-dy, dx) of the profile's direction (dx, dy); rspInside draws the same surface facing
// the other way. A sweep of less than 360 degrees can close its ends with the profile's
// polygon (rspStartPolygon, rspStopPolygon), tessellated, so concave sections work.
class TGLRevolutionSolid : public TGLSceneObject {
public:
  TGLPathNodes &Nodes() { return FNodes; }
  const TGLPathNodes &Nodes() const { return FNodes; }
  int Slices() const { return FSlices; }
  void SetSlices(int value);
  // Degrees.
  float StartAngle() const { return FStartAngle; }
  void SetStartAngle(float value);
  float StopAngle() const { return FStopAngle; }
  void SetStopAngle(float value);
  TRevolutionSolidParts Parts() const { return FParts; }
  void SetParts(TRevolutionSolidParts value);
  // nsFlat (the default): one normal per facet; nsSmooth: smooth round the axis and along the
  // profile.
  TNormalSmoothing Normals() const { return FNormals; }
  void SetNormals(TNormalSmoothing value);
  TGLLineSplineMode SplineMode() const { return FSplineMode; }
  void SetSplineMode(TGLLineSplineMode value);
  // Steps per span of a cubic-spline profile.
  int Division() const { return FDivision; }
  void SetDivision(int value);
  void BuildList(TGLRenderContext &rci) override;
  // The triangles BuildList emits.
  TTriangleMesh BuildMesh() const;

private:
  TTriangleMesh Cap(const std::vector<TAffineVector> &points, float angle, bool start) const;

  TGLPathNodes FNodes{this};
  int FSlices = 16;
  float FStartAngle = 0, FStopAngle = 360;
  TRevolutionSolidParts FParts{rspOutside};
  TNormalSmoothing FNormals = nsFlat;
  TGLLineSplineMode FSplineMode = lsmLines;
  int FDivision = 10;
};
