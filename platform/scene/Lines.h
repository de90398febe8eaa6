#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"

enum TLineNodesAspect { lnaInvisible, lnaCube };

// A line through nodes (straight or a cubic spline), one pixel wide, drawn unlit in LineColor,
// without texture; antialiased lines are smoothed and blended. lnaCube marks each node with a
// small wire cube.
class TGLLines : public TGLSceneObject {
public:
  TGLPathNodes &Nodes() { return FNodes; }
  const TGLPathNodes &Nodes() const { return FNodes; }
  TColorVector LineColor() const { return FLineColor; }
  void SetLineColor(const TColorVector &value);
  bool AntiAliased() const { return FAntiAliased; }
  void SetAntiAliased(bool value);
  TLineNodesAspect NodesAspect() const { return FNodesAspect; }
  void SetNodesAspect(TLineNodesAspect value);
  TGLLineSplineMode SplineMode() const { return FSplineMode; }
  void SetSplineMode(TGLLineSplineMode value);
  // Steps per span in lsmCubicSpline.
  int Division() const { return FDivision; }
  void SetDivision(int value);
  void BuildList(TGLRenderContext &rci) override;

private:
  void DrawNodeCubes() const;

  static constexpr float LinePixels = 1;
  static constexpr float NodeCubeSize = 0.05f;

  TGLPathNodes FNodes{this};
  TColorVector FLineColor{1, 1, 1, 1};
  bool FAntiAliased = false;
  TLineNodesAspect FNodesAspect = lnaInvisible;
  TGLLineSplineMode FSplineMode = lsmLines;
  int FDivision = 10;
};
