#pragma once

#include "platform/scene/VectorGeometry.h"

class TCog;

// How deep the teeth of two spur gears in one plane reach into each other: the deepest point of
// either outline (tip and root radii, sampled along its edges) inside the other. 0 when they do
// not overlap. Each gear is drawn by Cog's geometry under Frame: the cog's own absolute matrix,
// or that of a proxy that draws it by its own transform.
float ToothOverlap(const TCog &CogA, const TMatrix4f &FrameA, const TCog &CogB, const TMatrix4f &FrameB);
