#pragma once

#include "platform/scene/SceneObject.h"

// One half of a space shuttle car's floor: a shell 0.1 thick, flat from x = -3 to 0 and curving
// up to a nose at x = 2.6, bounded at the sides by the two planes through the car's long axis
// 30 degrees either side of straight down. The end at x = -3 is open: two halves placed back to
// back close it. Drawn in the node's material, without texture coordinates.
class TFloor : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};
