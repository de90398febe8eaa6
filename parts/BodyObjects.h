#pragma once

#include "platform/scene/SceneObject.h"

// A rider's head: a short cylinder about Y with bevelled top and bottom edges, Radius wide and
// Height tall, centred on its origin. The face texture wraps once round it with its middle
// (s = 0.5) towards -X, the way the figures face; the underside is drawn in a skin colour.
class THead : public TGLSceneObject {
public:
  THead();

  int Slices = 16;
  float Radius = 0.4f;
  float Height = 0.8f;

  void BuildList(TGLRenderContext &rci) override;
};
