#include "platform/scene/Solids.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

TEST(Solids, TorusLiesInXYRoundZWithOutwardNormals)
{
  TGLTorus torus;
  torus.SetMajorRadius(2);
  torus.SetMinorRadius(0.5f);
  torus.SetRings(16);
  torus.SetSides(8);
  const auto triangles = BuildTriangles(torus);
  ASSERT_EQ(triangles.size(), 16u * 8 * 2);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  EXPECT_EQ(OpenEdges(triangles), 0);
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t) {
      // The tube's centre circle is radius 2 in z = 0; every point is 0.5 from it, outwards.
      const float ring = std::hypot(v.Position.X, v.Position.Y);
      const TAffineVector centre = AffineVectorMake(2 * v.Position.X / ring, 2 * v.Position.Y / ring, 0);
      EXPECT_NEAR(VectorDistance(v.Position, centre), 0.5f, kTol);
      EXPECT_GT(VectorDotProduct(v.Normal, VectorSubtract(v.Position, centre)), 0);
    }
}

TEST(Solids, PlaneFacesPlusZCentred)
{
  TGLPlane plane;
  plane.SetWidth(30);
  plane.SetHeight(15);
  const auto triangles = BuildTriangles(plane);
  EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, 1)), 30 * 15, kTol);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t) {
      EXPECT_NEAR(std::fabs(v.Position.X), 15, kTol);
      EXPECT_NEAR(std::fabs(v.Position.Y), 7.5f, kTol);
      EXPECT_TRUE(v.HasTexCoord);
    }
}

TEST(Solids, AnnulusWithZeroWidthBottomHasASlopingInnerWall)
{
  // The playground ring: bottom inner radius = bottom radius, so there is no bottom ring.
  TGLAnnulus ring;
  ring.SetBottomRadius(5.3f);
  ring.SetBottomInnerRadius(5.3f);
  ring.SetTopRadius(5.3f);
  ring.SetTopInnerRadius(3.5f);
  ring.SetHeight(0.4f);
  ring.SetSlices(32);
  const auto triangles = BuildTriangles(ring);
  EXPECT_EQ(NonFinite(triangles), 0);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, -1, 0)), 0, kTol);
  // Closed by the top ring, the outer wall and the sloping inner wall alone.
  EXPECT_EQ(OpenEdges(triangles), 0);
  EXPECT_GT(SignedVolume(triangles), 0);
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t) {
      const float r = std::hypot(v.Position.X, v.Position.Z);
      EXPECT_NEAR(std::fabs(v.Position.Y), 0.2f, kTol);
      if (v.Position.Y < 0) {
        EXPECT_NEAR(r, 5.3f, 1e-3f);
      }
    }
}

TEST(Solids, AnnulusPartsAndInsideNormals)
{
  TGLAnnulus ring;
  ring.SetParts({anTop});
  ring.NormalDirection = ndInside;
  const auto triangles = BuildTriangles(ring);
  ASSERT_FALSE(triangles.empty());
  const float area = float(M_PI) * (0.5f * 0.5f - 0.3f * 0.3f);
  // Inside turns the top ring to face down; 16 slices make the polygon a little smaller.
  EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, -1, 0)), area, area * 0.03f);
  EXPECT_EQ(AgainstWinding(triangles), 0);
}

TEST(Solids, SphereHasItsPolesOnYAndTextureRoundIt)
{
  TGLSphere sphere;
  sphere.SetRadius(1.75f);
  const auto triangles = BuildTriangles(sphere);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  EXPECT_EQ(OpenEdges(triangles), 0);
  EXPECT_GT(SignedVolume(triangles), 0);
  float highest = -10;
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t) {
      EXPECT_NEAR(VectorLength(v.Position), 1.75f, kTol);
      ASSERT_TRUE(v.HasTexCoord);
      // t follows the height from 0 at the south pole to 1 at the north pole.
      EXPECT_NEAR(v.T, 0.5f + std::asin(std::clamp(v.Position.Y / 1.75f, -1.0f, 1.0f)) / float(M_PI), 1e-3f);
      EXPECT_GE(v.S, 0);
      EXPECT_LE(v.S, 1);
      highest = std::max(highest, v.Position.Y);
    }
  EXPECT_NEAR(highest, 1.75f, kTol);
}

TEST(Solids, FrustrumSidesOnlyLeanTowardsTheApex)
{
  TGLFrustrum frustrum;
  frustrum.SetApexHeight(14);
  frustrum.SetHeight(6);
  frustrum.SetBaseWidth(6);
  frustrum.SetBaseDepth(6);
  frustrum.SetParts(TFrustrumParts::FromValue(60));
  const auto triangles = BuildTriangles(frustrum);
  ASSERT_EQ(triangles.size(), 8u);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  // The top edge is narrowed by 6/14 of the base: half-width 3 * (1 - 6 / 14).
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t)
      if (v.Position.Y > 0) {
        EXPECT_NEAR(std::max(std::fabs(v.Position.X), std::fabs(v.Position.Z)), 3 * (1 - 6.0f / 14), kTol);
      }
}

TEST(Solids, PolygonFillsAConcaveOutlineTopAndBottom)
{
  // A 4 x 3 panel whose lower edge is a notch reaching 2 up into it: area 12 - 2.
  TGLPolygon panel;
  for (const auto &[x, y] :
       {std::pair{0.f, 0.f}, {1.5f, 0.f}, {2.f, 2.f}, {2.5f, 0.f}, {4.f, 0.f}, {4.f, 3.f}, {0.f, 3.f}})
    panel.Nodes().AddNode(x, y, 0);
  const auto triangles = BuildTriangles(panel);
  EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, 1)), 11, kTol);
  EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, -1)), 11, kTol);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  panel.SetParts({ppTop});
  EXPECT_NEAR(AreaFacing(BuildTriangles(panel), AffineVectorMake(0, 0, -1)), 0, kTol);
}

}  // namespace
