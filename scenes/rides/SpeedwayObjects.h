#pragma once

#include "platform/scene/SceneObject.h"

// The walls of the speedway's shed: 4 wide and 5.6 high in the local XY plane (x across, y up
// from the foot), the front (+Z) textured in the node's material, the back drawn again in a
// plain wall colour with texturing off.

// A wall with two windows.
class TShed : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};

// A wall with a door 2 wide and 5 high.
class TShedDoor : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};
