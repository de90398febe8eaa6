/*
 * Tests the vector makers and the triangle normal against known values and against
 * CalcPlaneNormal.
 */
#include "parts/ZqGeometry.h"
#include "parts/GeometryEx.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-6f;

void ExpectVector(const TAffineVector &V, float X, float Y, float Z)
{
  EXPECT_NEAR(V.X, X, kTol);
  EXPECT_NEAR(V.Y, Y, kTol);
  EXPECT_NEAR(V.Z, Z, kTol);
}

TEST(ZqGeometry, MakersStoreInOrder)
{
  TAffineVector V{}, P{}, A{};
  MakeVec3(V, 1, 2, 3);
  MakePoint3(P, 4, 5, 6);
  MakeAffineVector(A, 7, 8, 9);
  ExpectVector(V, 1, 2, 3);
  ExpectVector(P, 4, 5, 6);
  ExpectVector(A, 7, 8, 9);
}

TEST(ZqGeometry, TriangleNormal)
{
  // N starts at 9s, so the test shows TriangleNormal overwrites it; the counter-clockwise triangle
  // in XY gives +Z.
  TAffineVector N{9, 9, 9};
  TriangleNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, N);
  ExpectVector(N, 0, 0, 1);

  // Collinear points have a zero cross product, and the expected result is the zero vector.
  TriangleNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, N);
  ExpectVector(N, 0, 0, 0);

  // Agrees in direction with the plane normal the drawings use.
  const TAffineVector P1{0.3f, -1, 2}, P2{1, 0.5f, -0.2f}, P3{-0.7f, 2, 1};
  TriangleNormal(P1, P2, P3, N);
  const TAffineVector Plane = CalcPlaneNormal(P1, P2, P3);
  ExpectVector(N, Plane.X, Plane.Y, Plane.Z);
}

}  // namespace
