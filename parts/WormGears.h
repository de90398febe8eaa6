#pragma once

#include "parts/PartConventions.h"
#include "platform/scene/SceneObject.h"

// The thread of a worm, wound round the local X axis and centred on the origin; the core
// cylinder is not drawn.
class TWorm : public TGLSceneObject {
public:
  TWorm(TCreateSized, float ACoreRadius, float AThreadDepth, float APitch, float ARootWidth, float ATipWidth,
        int ATurns, int ASegmentsPerTurn);

  float CoreRadius = 0;
  float ThreadDepth = 0;
  // Axial advance per turn.
  float Pitch = 0;
  // Axial widths of the thread at its root and at its crest.
  float RootWidth = 0;
  float TipWidth = 0;
  int SegmentsPerTurn = 0;
  int Turns = 0;

  void Assign(const TGLBaseObject &Source) override;
  void BuildList(TGLRenderContext &rci) override;
};

// A spur wheel of square teeth about Z whose back outline is turned by HelixAngle against the
// front one, so that the teeth follow a worm's thread.
class TWormWheel : public TGLSceneObject {
public:
  TWormWheel(TCreateSized, int ATeeth, float APitch, float ADepth, float AThickness, float AHelixAngle);

  int Teeth = 0;
  float Pitch = 0;
  float Thickness = 0;
  float Depth = 0;
  float HelixAngle = 0;  // radians

  void Assign(const TGLBaseObject &Source) override;
  void BuildList(TGLRenderContext &rci) override;
};
