#pragma once

#include "platform/scene/Revolution.h"

#include <memory>

// A V-pulley as a revolution solid about its Y axis, spanning y = -Width/2 .. +Width/2: rims of
// 0.125 Width, V flanks, a flat groove bottom and a conical hub recess on each face. The caller
// gives it its material, place and orientation and adds it to a scene.
std::unique_ptr<TGLRevolutionSolid> MakeVPulley(int Slices, float OuterRadius, float GrooveRadius, float CoreRadius,
                                                float Width);

// Rewrites the profile of a pulley made by MakeVPulley for new sizes, in place and with a single
// rebuild. A solid with fewer profile nodes gets the missing ones added.
void ReshapeVPulley(TGLRevolutionSolid &Pulley, float OuterRadius, float GrooveRadius, float CoreRadius, float Width);
