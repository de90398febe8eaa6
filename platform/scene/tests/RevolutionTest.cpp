#include "platform/scene/Revolution.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

// A square ring section from radius 1 to 2 and height 0 to 1, running clockwise in the
// (radius, height) half-plane and closed back onto its first node.
void AddBoxProfile(TGLRevolutionSolid &solid)
{
  for (const auto &[r, y] : {std::pair{1.f, 0.f}, {1.f, 1.f}, {2.f, 1.f}, {2.f, 0.f}, {1.f, 0.f}})
    solid.Nodes().AddNode(r, y, 0);
}

// The tea cup's section, a concave ring, closed back onto its first node.
void AddCupProfile(TGLRevolutionSolid &solid)
{
  const float profile[][2] = {{0.5f, 0},     {0.5f, 1},      {1, 1},         {1.25f, 1.9f}, {1.25f, 2.05f},
                              {1.5f, 2.05f}, {1.6f, 2},      {1.55f, 1.9f},  {1.45f, 1.8f}, {1.35f, 1.6f},
                              {1.3f, 1.35f}, {1.25f, 1.05f}, {1.15f, 0.75f}, {1.05f, 0.5f}, {0.9f, 0.25f},
                              {0.75f, 0.1f}, {0.6f, 0},      {0.5f, 0}};
  for (const auto &p : profile)
    solid.Nodes().AddNode(p[0], p[1], 0);
}

float ShoelaceArea(const TGLRevolutionSolid &solid)
{
  double area = 0;
  const int n = solid.Nodes().Count();
  for (int i = 0; i < n; ++i) {
    const TAffineVector a = solid.Nodes().Node(i), b = solid.Nodes().Node((i + 1) % n);
    area += double(a.X) * b.Y - double(b.X) * a.Y;
  }
  return float(std::fabs(area) / 2);
}

TEST(Revolution, ClosedProfileOverAFullSweepIsClosedWithOutwardNormals)
{
  for (const TNormalSmoothing normals : {nsFlat, nsSmooth}) {
    TGLRevolutionSolid solid;
    solid.SetSlices(32);
    solid.SetNormals(normals);
    AddBoxProfile(solid);
    const auto triangles = BuildTriangles(solid);
    EXPECT_EQ(OpenEdges(triangles), 0) << normals;
    EXPECT_EQ(AgainstWinding(triangles), 0) << normals;
    // Six times the volume of the ring, pi (2^2 - 1^2) x 1, less a little for the 32 facets.
    const double volume = SignedVolume(triangles);
    EXPECT_NEAR(volume, 3 * M_PI, 3 * M_PI * 0.01) << normals;
    for (const TRecordedTriangle &t : triangles)
      for (const TRecordedVertex &v : t)
        EXPECT_TRUE(v.HasTexCoord);
  }
}

TEST(Revolution, PartialSweepCapsLieInTheirPlanesFacingOut)
{
  TGLRevolutionSolid cup;
  cup.SetStartAngle(20);
  cup.SetStopAngle(340);
  cup.SetNormals(nsSmooth);
  cup.SetParts({rspOutside, rspStartPolygon, rspStopPolygon});
  AddCupProfile(cup);
  const auto triangles = BuildTriangles(cup);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  EXPECT_EQ(OpenEdges(triangles, TSpace::Object, 1e-3f), 0);
  EXPECT_GT(SignedVolume(triangles), 0);
  // A turn by a carries +Z to (sin a, 0, cos a): the start cap faces back along the sweep,
  // the stop cap on along it.
  for (const auto &[angle, sign] : {std::pair{20.0, 1.0f}, {340.0, -1.0f}}) {
    const double a = angle * M_PI / 180;
    const TAffineVector facing = VectorScale(AffineVectorMake(float(std::sin(a)), 0, float(std::cos(a))), sign);
    EXPECT_NEAR(AreaFacing(triangles, facing), ShoelaceArea(cup), kTol) << angle;
    for (const TRecordedTriangle &t : triangles)
      if (VectorDotProduct(FacetNormal(t), facing) > 0.9999f) {
        for (const TRecordedVertex &v : t)
          EXPECT_NEAR(VectorDotProduct(v.Position, facing), 0, kTol) << angle;
      }
  }
}

TEST(Revolution, InsideReversesTheSurface)
{
  TGLRevolutionSolid outside, both;
  AddBoxProfile(outside);
  AddBoxProfile(both);
  both.SetParts({rspOutside, rspInside});
  const auto outer = BuildTriangles(outside);
  const auto twoSided = BuildTriangles(both);
  ASSERT_EQ(twoSided.size(), 2 * outer.size());
  EXPECT_EQ(AgainstWinding(twoSided), 0);
  EXPECT_NEAR(SignedVolume(twoSided), 0, 1e-3);
  for (size_t i = 0; i < outer.size(); ++i) {
    const TRecordedTriangle &a = outer[i], &b = twoSided[outer.size() + i];
    EXPECT_EQ(a[0].Position, b[0].Position);
    EXPECT_EQ(a[1].Position, b[2].Position);
    EXPECT_NEAR(VectorDotProduct(FacetNormal(a), FacetNormal(b)), -1, kTol);
  }
}

TEST(Revolution, OpenProfileEndingOnTheAxisAndSplineProfile)
{
  // The figure's torso: a cubic-spline profile over four slices, capped on the axis.
  TGLRevolutionSolid torso;
  torso.SetSlices(4);
  torso.SetSplineMode(lsmCubicSpline);
  for (const auto &[r, y] : {std::pair{0.f, 1.5f}, {0.25f, 1.5f}, {0.5f, 1.25f}, {0.6f, 0.f}, {0.f, 0.f}})
    torso.Nodes().AddNode(r, y, 0);
  const auto triangles = BuildTriangles(torso);
  EXPECT_EQ(NonFinite(triangles), 0);
  EXPECT_EQ(AgainstWinding(triangles), 0);
  EXPECT_EQ(OpenEdges(triangles), 0);
  EXPECT_GT(SignedVolume(triangles), 0);
}

}  // namespace
