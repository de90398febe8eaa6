#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Solids.h"

enum TPipePart { ppOutside, ppStartDisk, ppStopDisk };
using TPipeParts = TSet<TPipePart>;

// A tube of circular section swept along a path of nodes (straight segments or a cubic spline
// through them). At a corner the two tubes meet in the plane halfway between them, so the
// radius holds on both sides. Repeated nodes are skipped, and a path that does not leave its
// first point draws nothing. ppStartDisk closes the first end, ppStopDisk the last.
class TGLPipe : public TGLSceneObject {
public:
  TGLPathNodes &Nodes() { return FNodes; }
  const TGLPathNodes &Nodes() const { return FNodes; }
  float Radius() const { return FRadius; }
  void SetRadius(float value);
  int Slices() const { return FSlices; }
  void SetSlices(int value);
  TPipeParts Parts() const { return FParts; }
  void SetParts(TPipeParts value);
  TGLLineSplineMode SplineMode() const { return FSplineMode; }
  void SetSplineMode(TGLLineSplineMode value);
  // Steps per span in lsmCubicSpline.
  int Division() const { return FDivision; }
  void SetDivision(int value);
  void BuildList(TGLRenderContext &rci) override;
  // The triangles BuildList emits.
  TTriangleMesh BuildMesh() const;

private:
  TGLPathNodes FNodes{this};
  float FRadius = 0.1f;
  int FSlices = 8;
  TPipeParts FParts{ppOutside};
  TGLLineSplineMode FSplineMode = lsmLines;
  int FDivision = 10;
};
