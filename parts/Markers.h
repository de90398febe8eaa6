#pragma once

#include "platform/scene/Extrusion.h"

#include <memory>

// Colour of every rotation marker made from now on (front ambient); white from start-up.
extern TColorVector MarkerColour;

// A flat arrow from the origin along +X, Thickness thick along +Z: a shaft 0.4 x Width wide and
// a head HeadLength long and 2.4 x Width wide. No library material, so it keeps its own.
std::unique_ptr<TGLExtrusionSolid> MakeArrow(float Length, float HeadLength, float Width, float Thickness);
