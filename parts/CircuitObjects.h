#pragma once

#include "platform/scene/SceneObject.h"

// The body of the knife switch: a block 0.9 wide, 0.3 high and 0.4 deep, centred, with a well in
// its top. Its material's texture shows on the front and back faces only; the rest is drawn in
// the switch's own colours.
class TSwitch : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};
