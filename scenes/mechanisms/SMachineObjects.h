#pragma once

#include "parts/PartConventions.h"
#include "platform/scene/SceneObject.h"

// The sewing machine's own parts. Lengths in scene units.

// The take-up lever's eye: a ring about the origin in the XY plane with a straight arm along -X,
// Thickness thick about z = 0. Its rims and the arm's edges are drawn in Colour.
class TSMRing : public TGLSceneObject {
public:
  float Thickness = 0.04f;
  float ArmLength = 0.2f;
  float ArmWidth = 0.05f;
  float InnerRadius = 0.03f;
  float OuterRadius = 0.05f;
  int Segments = 20;
  TColorVector Colour = Grey60;

  void BuildList(TGLRenderContext &rci) override;
};

// A flat needle hanging down from the origin to its point at y = -Length, with an eye slot near
// the point; blade and point thin to z = 0 towards the tip. The top end is open.
class TNeedle : public TGLSceneObject {
public:
  float Thickness = 0.005f;
  float Length = 0.3f;
  float Width = 0.02f;
  float EyeLength = 0.05f;
  int Segments = 10;  // per half circle of the eye

  void BuildList(TGLRenderContext &rci) override;
};
