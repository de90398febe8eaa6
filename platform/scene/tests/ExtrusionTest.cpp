#include "platform/scene/Extrusion.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr float kTol = 1e-4f;

void AddContour(TGLExtrusionSolid &solid, std::vector<std::pair<float, float>> points, bool reversed)
{
  if (reversed)
    std::reverse(points.begin(), points.end());
  TGLContour &contour = solid.Contours().Add();
  for (const auto &[x, y] : points)
    contour.Nodes().AddNode(x, y, 0);
}

// A 4 x 4 square with a 2 x 2 hole from (1, 1) to (3, 3).
bool InMaterial(float x, float y)
{
  return x > 0 && x < 4 && y > 0 && y < 4 && !(x > 1 && x < 3 && y > 1 && y < 3);
}

TEST(Extrusion, HolesWindingEitherWayCutTheCapsAndFaceTheirWallsIntoTheHole)
{
  const std::vector<std::pair<float, float>> outline = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<std::pair<float, float>> hole = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  for (const bool outlineReversed : {false, true})
    for (const bool holeReversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "outline clockwise " << outlineReversed << ", hole clockwise "
                                      << holeReversed);
      TGLExtrusionSolid solid;
      solid.SetHeight(0.5f);
      AddContour(solid, outline, outlineReversed);
      AddContour(solid, hole, holeReversed);
      const auto triangles = BuildTriangles(solid);
      EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, 1)), 16 - 4, kTol);
      EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, -1)), 16 - 4, kTol);
      EXPECT_EQ(AgainstWinding(triangles), 0);
      EXPECT_EQ(OpenEdges(triangles), 0);
      int walls = 0;
      for (const TRecordedTriangle &t : triangles) {
        const TAffineVector n = FacetNormal(t);
        if (std::fabs(n.Z) > 0.5f)
          continue;
        ++walls;
        // A step out along the normal leaves the material; a step back goes into it.
        const TAffineVector c = Centroid(t);
        EXPECT_FALSE(InMaterial(c.X + 0.1f * n.X, c.Y + 0.1f * n.Y));
        EXPECT_TRUE(InMaterial(c.X - 0.1f * n.X, c.Y - 0.1f * n.Y));
      }
      EXPECT_EQ(walls, 8 * 2);
    }
}

TEST(Extrusion, PartsChooseTheWallsAndCaps)
{
  struct TCase {
    TExtrusionSolidParts Parts;
    float Top, Bottom;
    bool Walls;
  };
  for (const TCase &c : {TCase{{espOutside}, 0, 0, true}, TCase{{espStartPolygon, espStopPolygon}, 1, 1, false},
                         TCase{{espOutside, espStopPolygon}, 1, 0, true}}) {
    TGLExtrusionSolid solid;
    solid.SetParts(c.Parts);
    AddContour(solid, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false);
    const auto triangles = BuildTriangles(solid);
    EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, 1)), c.Top, kTol) << c.Parts.Value();
    EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, -1)), c.Bottom, kTol) << c.Parts.Value();
    EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(1, 0, 0)), c.Walls ? 1 : 0, kTol) << c.Parts.Value();
  }
}

TEST(Extrusion, ConcaveStarFillsItsOwnArea)
{
  // Sixteen points alternating between radius 1 and 0.4: the star of the spoke emblem.
  std::vector<std::pair<float, float>> star;
  for (int i = 0; i < 32; ++i) {
    const double a = i * M_PI / 16, r = i % 2 == 0 ? 1 : 0.4;
    star.push_back({float(r * std::cos(a)), float(r * std::sin(a))});
  }
  // 32 triangles from the centre, each with sides 1 and 0.4 round an angle of pi / 16.
  const float area = float(32 * 0.5 * 1 * 0.4 * std::sin(M_PI / 16));
  for (const bool reversed : {false, true}) {
    TGLExtrusionSolid solid;
    AddContour(solid, star, reversed);
    const auto triangles = BuildTriangles(solid);
    EXPECT_NEAR(AreaFacing(triangles, AffineVectorMake(0, 0, 1)), area, kTol);
    EXPECT_EQ(AgainstWinding(triangles), 0);
    EXPECT_EQ(OpenEdges(triangles), 0);
    EXPECT_GT(SignedVolume(triangles), 0);
  }
}

// The wall normals met at a node of the outline, by their direction in the XY plane.
std::set<std::pair<long, long>> NormalsAt(const std::vector<TRecordedTriangle> &triangles, float x, float y)
{
  std::set<std::pair<long, long>> normals;
  for (const TRecordedTriangle &t : triangles)
    for (const TRecordedVertex &v : t)
      if (std::fabs(v.Normal.Z) < 0.5f && std::hypot(v.Position.X - x, v.Position.Y - y) < kTol)
        normals.insert({std::lround(v.Normal.X * 1000), std::lround(v.Normal.Y * 1000)});
  return normals;
}

TEST(Extrusion, MinSmoothAngleDecidesWhichNodesAreSmoothed)
{
  // A bar rounded at the top by a half circle in 18-degree steps (its edges meet at 162
  // degrees), with square corners at the bottom and a point of 60 degrees between them.
  std::vector<std::pair<float, float>> outline = {{-1, -2}, {-0.5f, -2}, {0, -2.8660254f}, {0.5f, -2}, {1, -2}};
  for (int k = 0; k <= 10; ++k)
    outline.push_back({float(std::cos(k * M_PI / 10)), float(std::sin(k * M_PI / 10))});
  struct TCase {
    float MinSmoothAngle;
    size_t Arc, Corner, Point;  // distinct normals at the arc's top, the corner (1, -2), the point
  };
  const TCase cases[] = {{0, 1, 1, 1}, {45, 1, 1, 1}, {90, 1, 1, 2}, {100, 1, 2, 2}, {170, 2, 2, 2}};
  for (const TCase &c : cases) {
    TGLExtrusionSolid solid;
    solid.SetNormals(nsSmooth);
    solid.SetMinSmoothAngle(c.MinSmoothAngle);
    AddContour(solid, outline, false);
    const auto triangles = BuildTriangles(solid);
    EXPECT_EQ(AgainstWinding(triangles), 0) << c.MinSmoothAngle;
    EXPECT_EQ(NormalsAt(triangles, float(std::cos(M_PI / 2)), 1).size(), c.Arc) << c.MinSmoothAngle;
    EXPECT_EQ(NormalsAt(triangles, 1, -2).size(), c.Corner) << c.MinSmoothAngle;
    EXPECT_EQ(NormalsAt(triangles, 0, -2.8660254f).size(), c.Point) << c.MinSmoothAngle;
  }
  TGLExtrusionSolid flat;
  AddContour(flat, outline, false);
  EXPECT_EQ(NormalsAt(BuildTriangles(flat), float(std::cos(M_PI / 2)), 1).size(), 2u);
}

}  // namespace
