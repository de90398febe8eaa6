#pragma once

#include "platform/scene/VectorGeometry.h"
#include "platform/scene/XOpenGL.h"

#include <vector>

// Drawing helpers of the rides' own part classes.

// Saves the attributes Saved (the enable and lighting bits unless the part saves more) and draws
// the faces that follow with the colour material tracking front ambient and diffuse, untextured
// unless asked otherwise, until the destructor restores the attributes.
class TColourFaces {
public:
  explicit TColourFaces(GLbitfield Saved = GL_ENABLE_BIT | GL_LIGHTING_BIT, bool TexturingOff = true)
  {
    xgl::PushAttrib(Saved);
    if (TexturingOff)
      xgl::Disable(GL_TEXTURE_2D);
    xgl::Enable(GL_COLOR_MATERIAL);
    xgl::ColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  }
  // The faces in Colour.
  TColourFaces(const TColorVector &Colour, GLbitfield Saved, bool TexturingOff) : TColourFaces(Saved, TexturingOff)
  {
    xgl::Color4fv(Colour.Data());
  }
  ~TColourFaces() { xgl::PopAttrib(); }
  TColourFaces(const TColourFaces &) = delete;
  TColourFaces &operator=(const TColourFaces &) = delete;
};

inline void ColourRGB(const TColorVector &Colour)
{
  xgl::Color3f(Colour.X, Colour.Y, Colour.Z);
}

// One step of a triangle strip: the normal, then the two vertices.
struct TStripStep {
  TAffineVector Normal;
  TAffineVector A, B;
};

inline void EmitStrip(const std::vector<TStripStep> &Steps)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (const TStripStep &Step : Steps) {
    xgl::Normal3(Step.Normal);
    xgl::Vertex3(Step.A);
    xgl::Vertex3(Step.B);
  }
  xgl::End();
}
