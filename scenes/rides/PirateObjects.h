#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

// The pirate ship's deck canopy: a slab with rounded corners, Length along x, Width along z and
// Height along y, centred on its origin. Top and bottom in FaceColour, the side wall, drawn
// facing out and facing in, in SideColour; never textured.
class TShipCanopy : public TGLSceneObject {
public:
  TShipCanopy();

  float Radius = 0.2f;  // of the corners, in the x-z plane
  float Height = 0.5f;
  float Length = 2.0f;
  float Width = 1.0f;
  int Slices = 12;  // of the four corners together, taken down to a multiple of 4
  TColorVector FaceColour{0.3f, 0.3f, 0.3f, 1};
  TColorVector SideColour{0.6f, 0.6f, 0.6f, 1};

  void BuildList(TGLRenderContext &rci) override;
};

// The canopy's outline at height Y: 4 (Slices div 4 + 1) points, counter-clockwise seen from +y,
// starting at the +x end of the -z side. Fewer than 4 slices leave the corners square-cut.
std::vector<TAffineVector> ShipCanopyOutline(const TShipCanopy &Canopy, float Y);
