#pragma once

#include "platform/scene/VectorGeometry.h"
#include "platform/scene/XOpenGL.h"

#include <vector>

// Small emission helpers shared by the drawings of Qb3GLObjects and CircuitObjects.

inline void EmitColour(const TColorVector& C)
{
    xgl::Color3f(C.X, C.Y, C.Z);
}

inline TAffineVector WithZ(const TAffineVector& P, float Z)
{
    return AffineVectorMake(P.X, P.Y, Z);
}

// Front face (+Z) at height Z: a fan from Centre through the outline in order, closed on its
// first point when asked.
void EmitFrontFan(const TAffineVector& Centre, const std::vector<TAffineVector>& Outline, float Z,
                  bool CloseOnFirst);
// Back face (-Z) at height Z: a fan from Centre through the outline in reverse, closed on its
// last point when asked.
void EmitBackFan(const TAffineVector& Centre, const std::vector<TAffineVector>& Outline, float Z,
                 bool CloseOnLast);

// Saves all attributes and draws what follows in Colour with a grey specular highlight; the
// caller ends it with xgl::PopAttrib().
void BeginShinyColour(const TColorVector& Colour);
