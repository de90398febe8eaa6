#pragma once

#include "platform/scene/SceneObject.h"

// The part classes of the quantum ride. Their fields are written by the builder before the
// first drawing; a later change shows after StructureChanged.

// The riders' platform: a deck 0.2 thick (y from -0.1 to 0.1) spanning x = -Length / 2 ..
// Length / 2 and z = -Width / 2 .. Width / 2, closed at each end by a semicircular wall of Radius
// centred Length / 2 out and Radius - 0.1 up, so that the walls reach Radius beyond the deck's
// ends and stand 2 Radius high. The walls and the deck's underside and sides are textured in the
// node's material; the inner faces of the walls and the deck's top are drawn in Colour.
class TQuantum : public TGLSceneObject {
public:
  TQuantum();

  int Slices = 16;  // of each end's half circle
  float Length = 7.0f;
  float Radius = 0.6f;
  TColorVector Colour{0.5f, 0.5f, 0.5f, 1};
  float Width = 2.0f;

  void BuildList(TGLRenderContext &rci) override;
};

// The crest on a hanger arm: a plate 0.05 thick (z from 0 to 0.05) standing on a stem 0.4 wide
// at y = 0, widening to 0.6 from y = 0.6 to its peak at y = 1.45. Its faces are textured in the
// node's material; the rim is grey and the stem gold-brown.
class TQuantumTop : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};

// A bench for three, 2 long along z (from -1 to 1), its seat at y = 0.4 facing -x and its
// backrest from x = 0.15 to 0.25 up to y = 1. The ends and the backrest's back and top are
// textured in the node's material; the seat and the backrest's front are brown. The underside is
// open.
class TQuantumSeat : public TGLSceneObject {
public:
  void BuildList(TGLRenderContext &rci) override;
};
