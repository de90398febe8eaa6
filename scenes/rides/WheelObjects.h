#pragma once

#include "platform/scene/SceneObject.h"

// The big wheel's gondola, in its local frame: x across the gondola, y up, z along the wheel's
// axle. Outer faces take the node's material; the inner faces are drawn again, reversed, in
// grey 0.7.

// The body: U-shaped end plates at z = +-0.5 hanging from y = 0 down to the footwell at y -1.7,
// the bottom skin and two slanted side frames with a window each.
class TChair : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};

// The gabled roof over the body, gables at z = +-0.55, ridge at y 0.4, textured.
class TChairRoof : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};
