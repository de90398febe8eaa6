#pragma once

#include "platform/scene/VectorGeometry.h"

// Stores X, Y and Z into V.
void MakeVec3(TAffineVector& V, float X, float Y, float Z);
void MakePoint3(TAffineVector& P, float X, float Y, float Z);
// Unit normal of the triangle, (P1 - P2) x (P2 - P3) normalised; collinear or coincident points
// leave N the zero vector.
void TriangleNormal(const TAffineVector& P1, const TAffineVector& P2, const TAffineVector& P3,
                    TAffineVector& N);
