/*
 * Sets an existing vector's three coordinates in place through MakeVec3.
 */
#pragma once

#include "parts/ZqGeometry.h"

inline void MakeAffineVector(TAffineVector &V, float X, float Y, float Z)
{
  MakeVec3(V, X, Y, Z);
}
