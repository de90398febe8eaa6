#pragma once

#include "platform/scene/SceneObject.h"

// A shell-shaped seat: half a cylinder lying along z with its flat top at y = 0, a front wall
// with the seat opening cut into it and a back that rises to a full disc behind the seat. The
// outer skin and the front face take the node's material (a picture wraps round the skin); the
// rest is drawn in Colour. Fewer than four Segments or a Radius not above zero draw nothing.
class TSSChair : public TGLSceneObject {
public:
  float Radius = 1.0f;  // the drawing is scaled by (Radius, Radius, 1)
  float Depth = 0.5f;   // front face at z = +Depth/2, back at -Depth/2
  int Segments = 20;    // steps of the half circle
  float Thickness = 0.1f;
  TColorVector Colour{0.925f, 0.725f, 0.07f, 1};

  void BuildList(TGLRenderContext &rci) override;
};
