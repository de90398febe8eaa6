#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TriangleMesh.h"

#include <vector>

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
