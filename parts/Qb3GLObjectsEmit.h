#pragma once

#include "parts/PartConventions.h"
#include "platform/scene/VectorGeometry.h"
#include "platform/scene/XOpenGL.h"

// Small emission helpers shared by the drawings of Qb3GLObjects and CircuitObjects.

inline void EmitColour(const TColorVector &C)
{
  xgl::Color3f(C.X, C.Y, C.Z);
}

// Saves all attributes and draws what follows in Colour with a grey specular highlight; the
// caller ends it with xgl::PopAttrib().
void BeginShinyColour(const TColorVector &Colour);
