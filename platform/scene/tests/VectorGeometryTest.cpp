/*
 * Tests vector helpers: the plane normal follows the winding of its points, normalizing a zero
 * vector leaves it zero, a matrix times its inverse gives identity, and a TSet stores each enum
 * value as bit 2 to the power of its ordinal.
 */
#include "platform/scene/VectorGeometry.h"

#include <gtest/gtest.h>

namespace {
enum TCubePartForTest { cpTop, cpBottom, cpFront, cpBack, cpLeft, cpRight };
}

TEST(VectorGeometry, PlaneNormalAndNormalize)
{
  EXPECT_EQ(CalcPlaneNormal({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), (TAffineVector{0, 0, 1}));
  EXPECT_EQ(CalcPlaneNormal({0, 0, 0}, {0, 3, 0}, {2, 0, 0}), (TAffineVector{0, 0, -1}));
  TAffineVector zero{};
  NormalizeVector(zero);
  EXPECT_EQ(zero, (TAffineVector{}));
  TAffineVector v{3, 0, 4};
  NormalizeVector(v);
  EXPECT_FLOAT_EQ(v.X, 0.6f);
  EXPECT_FLOAT_EQ(v.Z, 0.8f);
}

TEST(VectorGeometry, InvertUndoesAMatrix)
{
  const TMatrix4f m =
      Multiply(Multiply(TranslationMatrix(1, -2, 3), RotationMatrix(33, 1, 2, 3)), ScaleMatrix(2, 3, 0.5f));
  const TMatrix4f product = Multiply(m, Invert(m));
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(product.m[i], TMatrix4f::Identity().m[i], 1e-5) << i;
}

TEST(VectorGeometry, SetBitsAreOrdinalPowersOfTwo)
{
  using TParts = TSet<TCubePartForTest>;
  // Top 1, front 4, back 8, left 16 and right 32 sum to 61.
  EXPECT_EQ((TParts{cpTop, cpFront, cpBack, cpLeft, cpRight}).Value(), 61u);
  EXPECT_EQ((TParts{cpFront, cpBack, cpLeft, cpRight}).Value(), 60u);
  // 15 sets bits 0 to 3: top, bottom, front and back; left is bit 4.
  TParts parts = TParts::FromValue(15);
  EXPECT_TRUE(parts.Contains(cpBottom));
  EXPECT_FALSE(parts.Contains(cpLeft));
  parts.Exclude(cpBottom).Include(cpRight);
  // Removing bottom (2) from 15 leaves 13, and adding right adds 32.
  EXPECT_EQ(parts.Value(), 13u + 32u);
}
