#pragma once

#include "platform/scene/SceneObject.h"

#include <array>
#include <cstdint>

// A flat sheet in the plane y = 0 with a cut line across it. Points: P0 and P1 the right edge,
// P2 and P3 the cut line, P4 and P5 the left edge; the even ones on the far side (+z). The part
// between the cut line and the right edge slopes down to the right edge's height.
class TPaper : public TGLSceneObject {
public:
  TPaper();

  std::array<TAffineVector, 6> Points;
  std::uint8_t Whole = 1;  // 0 once cut

  // Width along x and Depth along z, centred, with the cut line at x 0; no rebuild is asked.
  void SetSize(float Width, float Depth);
  // Moves the cut line to X and drops the right edge to Drop; nothing when X lies outside the
  // sheet.
  void Cut(float X, float Drop);

  void BuildList(TGLRenderContext &rci) override;
};

// A sheet of card: the paper's top, a bottom Thickness lower and the edges between them except
// the near one (-z).
class TCard : public TPaper {
public:
  float Thickness = 0.005f;

  void BuildList(TGLRenderContext &rci) override;
};
