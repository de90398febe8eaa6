#pragma once

#include "platform/scene/SceneObject.h"

// The galleon ride's round base with its wave track: an outer wall and rim, then the track one
// step lower, rising and falling by Wave twice round the circle, and a lower centre floor. Drawn
// in its own colours, never textured, in a unit circle scaled by (Radius, 1, Radius); the rim's
// top lies at y = 1 on the waves and the track at y = 0.7.
class TGalleonBase : public TGLSceneObject {
public:
  TGalleonBase();

  int Segments = 32;    // round the circle; below 1 nothing is drawn
  float Depth = 1.0f;   // the base reaches down to y = -Depth
  float Radius = 5.0f;  // outer; not above 0 draws nothing
  float RimRadius = 4.5f;
  float InnerRadius = 3.0f;  // of the track
  float Wave = 0.25f;

  void BuildList(TGLRenderContext &rci) override;
};
