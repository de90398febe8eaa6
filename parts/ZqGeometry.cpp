/*
 * Small helpers over TAffineVector: MakeVec3 sets components, MakePoint3 goes through it, and
 * TriangleNormal hands back CalcPlaneNormal's result in N.
 */
#include "parts/ZqGeometry.h"

void MakeVec3(TAffineVector &V, float X, float Y, float Z)
{
  V.X = X;
  V.Y = Y;
  V.Z = Z;
}

void MakePoint3(TAffineVector &P, float X, float Y, float Z)
{
  MakeVec3(P, X, Y, Z);
}

void TriangleNormal(const TAffineVector &P1, const TAffineVector &P2, const TAffineVector &P3, TAffineVector &N)
{
  N = CalcPlaneNormal(P1, P2, P3);
}
