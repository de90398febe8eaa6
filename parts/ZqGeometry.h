#pragma once

#include "platform/scene/VectorGeometry.h"

// Stores X, Y and Z into V.
void MakeVec3(TAffineVector &V, float X, float Y, float Z);
void MakePoint3(TAffineVector &P, float X, float Y, float Z);
// The unit plane normal of the triangle (CalcPlaneNormal), counter-clockwise facing; collinear or
// coincident points leave N the zero vector.
void TriangleNormal(const TAffineVector &P1, const TAffineVector &P2, const TAffineVector &P3, TAffineVector &N);
