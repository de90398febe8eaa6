#include "parts/ZqGeometry.h"

#include <cmath>

void MakeVec3(TAffineVector& V, float X, float Y, float Z)
{
    V.X = X;
    V.Y = Y;
    V.Z = Z;
}

void MakePoint3(TAffineVector& P, float X, float Y, float Z)
{
    MakeVec3(P, X, Y, Z);
}

void TriangleNormal(const TAffineVector& P1, const TAffineVector& P2, const TAffineVector& P3,
                    TAffineVector& N)
{
    N.X = (P1.Y - P2.Y) * (P2.Z - P3.Z) - (P1.Z - P2.Z) * (P2.Y - P3.Y);
    N.Y = (P1.Z - P2.Z) * (P2.X - P3.X) - (P2.Z - P3.Z) * (P1.X - P2.X);
    N.Z = (P2.Y - P3.Y) * (P1.X - P2.X) - (P1.Y - P2.Y) * (P2.X - P3.X);
    const float L = std::sqrt(N.X * N.X + N.Y * N.Y + N.Z * N.Z);
    if (L != 0.0f) {
        const float Inv = 1.0f / L;
        N.X *= Inv;
        N.Y *= Inv;
        N.Z *= Inv;
    }
}
