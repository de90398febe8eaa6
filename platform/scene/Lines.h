#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"

enum TLineNodesAspect { lnaInvisible, lnaCube };

// A line through nodes (straight or a cubic spline), drawn unlit in LineColor, without
// texture; antialiased lines are smoothed and blended. lnaCube marks each node with a small
// wire cube of NodeSize.
class TGLLines : public TGLSceneObject {
public:
  TGLPathNodes &Nodes() { return FNodes; }
  const TGLPathNodes &Nodes() const { return FNodes; }
  TColorVector LineColor() const { return FLineColor; }
  void SetLineColor(const TColorVector &value);
  float LineWidth() const { return FLineWidth; }
  void SetLineWidth(float value);
  bool AntiAliased() const { return FAntiAliased; }
  void SetAntiAliased(bool value);
  TLineNodesAspect NodesAspect() const { return FNodesAspect; }
  void SetNodesAspect(TLineNodesAspect value);
  float NodeSize() const { return FNodeSize; }
  void SetNodeSize(float value);
  TGLLineSplineMode SplineMode() const { return FSplineMode; }
  void SetSplineMode(TGLLineSplineMode value);
  // Steps per span in lsmCubicSpline.
  int Division() const { return FDivision; }
  void SetDivision(int value);
  void BuildList(TGLRenderContext &rci) override;

private:
  void DrawNodeCubes() const;

  TGLPathNodes FNodes{this};
  TColorVector FLineColor{1, 1, 1, 1};
  float FLineWidth = 1;
  bool FAntiAliased = false;
  TLineNodesAspect FNodesAspect = lnaInvisible;
  float FNodeSize = 0.05f;
  TGLLineSplineMode FSplineMode = lsmLines;
  int FDivision = 10;
};
