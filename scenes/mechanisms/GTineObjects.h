#pragma once

#include "platform/scene/SceneObject.h"

// The paper trimmer's own parts, each drawn about its own origin. Lengths in scene units.

// An end block of the rail: a profile in the XY plane, Thickness thick about z = 0. Its round
// top of Radius is centred Radius below Height on the y axis; its back slopes down to (-Length,
// 0) and a foot FootDepth deep reaches forward to x = Radius.
class TGTEnd : public TGLSceneObject {
public:
  float Length = 0.3f;
  float Height = 0.3f;
  float Thickness = 0.06f;
  int Segments = 20;
  float Radius = 0.1f;
  float FootDepth = 0.06f;

  void BuildList(TGLRenderContext &rci) override;
};

// The carriage: a block Width wide, Depth deep along z, with a round top of radius Width / 2
// about the origin, through which the rail runs, and its bottom at y = Width / 2 - Height. Its
// front and back edges are rounded by EdgeRadius.
class TGTSlider : public TGLSceneObject {
public:
  float Width = 0.18f;
  float Height = 0.28f;
  float Depth = 0.2f;
  int Segments = 20;
  float EdgeRadius = 0.02f;

  void BuildList(TGLRenderContext &rci) override;
};

// A small blade hanging below the origin, Length long along x and Thickness thick along +z; its
// cutting edge slopes from Height deep at +x up to Thickness deep at -x.
class TGTBlade : public TGLSceneObject {
public:
  float Length = 0.1f;
  float Height = 0.05f;
  float Thickness = 0.01f;

  void BuildList(TGLRenderContext &rci) override;
};
