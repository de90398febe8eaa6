#pragma once

#include "platform/scene/SceneObject.h"

// The flying boats' base: a hollow drum about Y, centred on its origin, with a textured top and
// outer wall, and inside, a deck underside, a ledge round the foot and a sloping skirt in a
// plain blue. Over the first four segments the wall's lower edge stands 0.1 higher, an opening
// above the ledge.
class TFBoatBase : public TGLSceneObject {
public:
  TFBoatBase();

  int Slices = 30;  // segments round the drum
  float Radius = 2.7f;
  float Height = 0.55f;

  void BuildList(TGLRenderContext &rci) override;
};
