#pragma once

#include "platform/scene/Pipe.h"

// How far, in pixels where a unit spans PixelsPerUnit, the centre line of the cubic-spline pipe
// drawn with Division steps a span strays from the curve through its nodes: the farthest point
// of the curve, traced finely, from the nearest drawn step.
float DrawnStrayPixels(const TGLPipe &Pipe, int Division, float PixelsPerUnit);

// How far a round outline of Sides sides strays from its circle of Radius, in pixels.
float OutlineStrayPixels(float Radius, int Sides, float PixelsPerUnit);
