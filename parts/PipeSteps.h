#pragma once

#include "platform/scene/VectorGeometry.h"
#include "platform/scene/ViewDetail.h"

#include <vector>

// How finely curved pipes and round sections are cut for the closest view a pupil zooms to: the
// thing looked at (a cup, a seat, a rider) about 320 pixels across, half the program's 3D view in
// its 1280 x 800 window, as the generated ride models are cut. A step of a path may stray a pixel
// from the curve it stands for, since a kink shows all along a pipe; the sides round a section two,
// since smooth shading hides them and only the outline shows their corners.

// The distance from P to the segment from A to B.
float DistanceToSegment(const TAffineVector &P, const TAffineVector &A, const TAffineVector &B);

// The farthest, in pixels at PixelsPerUnit, that the centre line of a cubic-spline path through
// Nodes drawn with Division steps a span strays from the curve.
float SplineStrayPixels(const std::vector<TAffineVector> &Nodes, int Division, float PixelsPerUnit);

// The fewest steps a span that keep a cubic-spline path through Nodes within a pixel of its curve
// at PixelsPerUnit.
int SmoothDivision(const std::vector<TAffineVector> &Nodes, float PixelsPerUnit);

// The fewest sides round a full turn that keep the outline of a circle of Radius within two pixels
// at PixelsPerUnit (at least three).
int RoundSlices(float Radius, float PixelsPerUnit);
