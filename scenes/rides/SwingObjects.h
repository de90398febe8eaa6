#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

// The flat side panel of a swing-ride gondola: a closed outline in the XY plane, 5 long and
// 0.1 thick about z = 0, with rounded ends, a dipped top edge through the origin and rounded
// lower corners. Its front face shows the lower band of its texture, its back face the band
// above the middle; the rim is drawn in the ride's red, untextured.
class TSwingSide : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};

// The 47 outline points, counter-clockwise seen from +z; the last one repeats the first.
std::vector<TAffineVector> SwingSideOutline();
