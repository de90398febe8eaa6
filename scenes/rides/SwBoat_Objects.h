#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

// A swing boat: an open hull 3 long along x (bow and stern at x = +-1.5) and 1.05 wide, its keel
// on the x axis and its gunwale sagging from 1.0 at the ends to about 0.73 amidships, with a
// thwart across the middle at 0.7. Untextured.
class TSWBoat : public TGLSceneObject {
public:
  TSWBoat();

  TColorVector HullColour{0.502f, 0.525f, 0.882f, 1};  // outside and gunwale
  TColorVector InsideColour{1, 0, 0, 1};

  void BuildList(TGLRenderContext &rci) override;
};

// The boat's rim points from bow to stern along one side and back along the other (2 x 10 + 1):
// the outer rim for HalfLength 1.5, the inner one for 1.4.
std::vector<TAffineVector> SwingBoatRim(float HalfLength);

// A gabled roof shell: Width across the gable (x), Depth along the ridge (z, centred), the
// ridge Height above the eaves at y = 0, the shell Thickness thick. The gables and the outer
// skin take the node's texture; the faces seen from below are grey.
class TRoof : public TGLSceneObject {
public:
  TRoof();

  float Width = 2.4f;
  float Depth = 1.1f;
  float Height = 0.4f;
  float Thickness = 0.2f;

  void BuildList(TGLRenderContext &rci) override;
};

// The ten points of the roof's gable profile, R0 to R9, in the x-y plane; none for a Width not
// above 0.
std::vector<TAffineVector> RoofProfile(const TRoof &Roof);
