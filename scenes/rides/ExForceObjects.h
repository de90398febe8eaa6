#pragma once

#include "platform/scene/SceneObject.h"

// The extreme-force ride's arm: a flat plate 0.2 thick (z from -0.1 to 0.1), narrow along y
// from -7.4 at the gondola to 8.8 at the letters, widening round the axis. Its front is textured
// in the node's material; its back and edges are drawn in Colour with texturing off. The narrow
// lower end is left open, hidden in the gondola.
class TExForceArm : public TGLSceneObject {
public:
  TExForceArm();

  TColorVector Colour;

  void BuildList(TGLRenderContext &rci) override;
};
