/*
 * Checks the built-in shapes by recording what they draw with a TGLRecorder. The tests cover which
 * cube faces each Parts bit selects, where cylinder vertices land in world space, which way the
 * cylinder's discs face, and when its setters force a list recompile. They also check that each
 * xgl quadric winds its triangles to match its normals, for both orientations and both normal
 * modes. A last case tessellates an outline with a hole and measures the filled area.
 */
#include "platform/scene/Primitives.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Quadrics.h"
#include "platform/scene/Tessellation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

namespace {

using TTriangle = std::array<TRecordedVertex, 3>;

// Every non-degenerate triangle winds counter-clockwise seen from the side its normals face.
void ExpectWindingMatchesNormals(const std::vector<TTriangle> &triangles)
{
  ASSERT_FALSE(triangles.empty());
  for (const TTriangle &t : triangles) {
    // A length under 0.5 means the three positions coincide or lie in a line.
    const TAffineVector facet = CalcPlaneNormal(t[0].Position, t[1].Position, t[2].Position);
    ASSERT_GT(VectorLength(facet), 0.5f) << "degenerate triangle";
    // A positive dot product puts each vertex normal on the side that the counter-clockwise
    // winding faces.
    for (const TRecordedVertex &v : t)
      ASSERT_GT(VectorDotProduct(facet, v.Normal), 0)
          << "vertex " << v.Position.X << " " << v.Position.Y << " " << v.Position.Z;
  }
}

// Truncating to int turns the axis-aligned unit normals of the cube's faces into exact tuples, and
// the set keeps one entry per face.
std::set<std::tuple<int, int, int>> FaceNormals(const TGLRecorder &recorder)
{
  std::set<std::tuple<int, int, int>> normals;
  for (const TTriangle &t : recorder.Triangles())
    normals.insert({int(t[0].Normal.X), int(t[0].Normal.Y), int(t[0].Normal.Z)});
  return normals;
}

}  // namespace

TEST(Cube, PartsValuesSelectFaces)
{
  struct TCase {
    uint32_t Parts;
    std::set<std::tuple<int, int, int>> Normals;
  };
  // The bits can be read off the cases. 63 is all six faces; 61 drops bit 2, the -y face; 60 also
  // drops bit 1, the +y face. 15 keeps bits 1, 2, 4 and 8, so bits 16 and 32 are the two x faces
  // and bits 4 and 8 are the z faces.
  const TCase cases[] = {
      {63, {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}},
      {61, {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}},
      {60, {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}},
      {15, {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Parts);
    TGLRecorder recorder;
    TGLCube cube;
    // Width, height and depth of 2, 4 and 6 give half extents of 1, 2 and 3 along x, y and z, so
    // every vertex is a corner.
    cube.SetCubeWidth(2);
    cube.SetCubeHeight(4);
    cube.SetCubeDepth(6);
    cube.SetParts(TCubeParts::FromValue(c.Parts));
    TGLRenderContext rci;
    cube.BuildList(rci);
    EXPECT_EQ(FaceNormals(recorder), c.Normals);
    ExpectWindingMatchesNormals(recorder.Triangles());
    for (const TRecordedVertex &v : recorder.Vertices()) {
      EXPECT_FLOAT_EQ(std::fabs(v.Position.X), 1);
      EXPECT_FLOAT_EQ(std::fabs(v.Position.Y), 2);
      EXPECT_FLOAT_EQ(std::fabs(v.Position.Z), 3);
      EXPECT_TRUE(v.HasTexCoord);
    }
  }
}

TEST(Cylinder, StandsAlongYCentredWithTopAtHalfHeight)
{
  TGLRecorder recorder;
  TGLCylinder cylinder;
  cylinder.SetBottomRadius(1);
  cylinder.SetTopRadius(0.5f);
  cylinder.SetHeight(4);
  cylinder.SetSlices(12);
  cylinder.SetParts({cySides});
  TGLRenderContext rci;
  cylinder.BuildList(rci);
  ExpectWindingMatchesNormals(recorder.Triangles());
  for (const TRecordedVertex &v : recorder.Vertices()) {
    // World positions include the cylinder's own transform. A height of 4 centred on the origin
    // puts each vertex at y = ±2, with radius 0.5 above and radius 1 below.
    ASSERT_NEAR(std::fabs(v.World.Y), 2, 1e-5);
    const float radius = std::hypot(v.World.X, v.World.Z);
    EXPECT_NEAR(radius, v.World.Y > 0 ? 0.5f : 1, 1e-5);
  }
  // Any matrix pushed while building has been popped.
  EXPECT_EQ(recorder.MatrixDepth(), 0);
}

TEST(Cylinder, EachDiscFacesAwayFromTheBody)
{
  struct TCase {
    TCylinderPart Part;
    TNormalDirection Direction;
    float Y, NormalY;
  };
  // With ndInside, the top disc's normal turns to point down into the body.
  const TCase cases[] = {{cyTop, ndOutside, 1, 1}, {cyBottom, ndOutside, -1, -1}, {cyTop, ndInside, 1, -1}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(int(c.Part) * 10 + int(c.Direction));
    TGLRecorder recorder;
    TGLCylinder cylinder;
    cylinder.SetHeight(2);
    cylinder.SetParts({c.Part});
    cylinder.NormalDirection = c.Direction;
    TGLRenderContext rci;
    cylinder.BuildList(rci);
    const auto triangles = recorder.Triangles();
    ExpectWindingMatchesNormals(triangles);
    for (const TTriangle &t : triangles) {
      // The local winding check cannot show direction in the world, so the facet normal is also
      // taken from world positions and compared along y.
      const TAffineVector worldFacet = CalcPlaneNormal(t[0].World, t[1].World, t[2].World);
      EXPECT_NEAR(worldFacet.Y, c.NormalY, 1e-5);
      for (const TRecordedVertex &v : t)
        EXPECT_NEAR(v.World.Y, c.Y, 1e-5);
    }
  }
}

TEST(Cylinder, SettersRebuildTheList)
{
  TGLRecorder recorder;
  TGLCylinder cylinder;
  TGLRenderContext rci;
  cylinder.Render(rci);
  // Setting a value the cylinder already has does not mark the list dirty, so the second render
  // reuses the list.
  cylinder.SetHeight(1);  // unchanged
  cylinder.Render(rci);
  EXPECT_EQ(recorder.ListsCompiled(), 1);
  cylinder.SetHeight(3);
  cylinder.Render(rci);
  EXPECT_EQ(recorder.ListsCompiled(), 2);
}

TEST(Quadrics, WindingMatchesNormalsForEachOrientation)
{
  for (GLenum orientation : {GLenum(GLU_OUTSIDE), GLenum(GLU_INSIDE)}) {
    for (GLenum normals : {GLenum(GLU_SMOOTH), GLenum(GLU_FLAT)}) {
      // This runs four combinations: outside or inside, with smooth or flat normals.
      SCOPED_TRACE(orientation * 10 + normals);
      xgl::TQuadric q;
      xgl::QuadricOrientation(q, orientation);
      xgl::QuadricNormals(q, normals);
      xgl::QuadricTexture(q, true);
      // Each shape with the outward direction at a point of it.
      struct TShape {
        std::function<void()> Draw;
        std::function<TAffineVector(const TAffineVector &)> Outward;
      };
      // The cylinder runs along z, so its outward direction is the point with z dropped. The disks
      // lie in the z = 0 plane and face +z, and the sphere's outward direction is the point
      // itself.
      const auto radial = [](const TAffineVector &p) { return TAffineVector{p.X, p.Y, 0}; };
      const auto up = [](const TAffineVector &) { return TAffineVector{0, 0, 1}; };
      const TShape shapes[] = {
          {[&] { xgl::Cylinder(q, 1, 0.5, 2, 10, 2); }, radial},
          {[&] { xgl::Disk(q, 0, 1, 10, 2); }, up},
          {[&] { xgl::Disk(q, 0.5, 1, 10, 1); }, up},
          {[&] { xgl::PartialDisk(q, 0.2, 1, 6, 1, 30, 120); }, up},
          {[&] { xgl::Sphere(q, 2, 12, 6); }, [](const TAffineVector &p) { return p; }},
      };
      // GLU_INSIDE turns the normals inward, so the expected sign flips.
      const float sign = orientation == GLU_OUTSIDE ? 1 : -1;
      for (const TShape &shape : shapes) {
        TGLRecorder recorder;
        shape.Draw();
        ExpectWindingMatchesNormals(recorder.Triangles());
        for (const TRecordedVertex &v : recorder.Vertices()) {
          EXPECT_TRUE(v.HasTexCoord);
          EXPECT_GT(sign * VectorDotProduct(v.Normal, shape.Outward(v.Position)), 0);
        }
      }
    }
  }
}

TEST(Quadrics, TessellatedOutlineWithHoleFillsRing)
{
  const std::vector<std::vector<TAffineVector>> contours = {
      {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
      {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}},  // same winding as the outline: the odd rule makes it a hole
  };
  const auto triangles = xgl::Tessellate(contours, {0, 0, 1});
  float area = 0;
  for (const auto &t : triangles) {
    // For a counter-clockwise triangle in the xy plane, the z of the cross product is twice the
    // triangle's area. A positive z also shows that every triangle faces the given normal (0, 0,
    // 1).
    const TAffineVector n = VectorCrossProduct(VectorSubtract(t[1], t[0]), VectorSubtract(t[2], t[0]));
    EXPECT_GT(n.Z, 0);
    area += n.Z / 2;
  }
  // The outer 4 × 4 square minus the inner 2 × 2 square: 16 - 4 = 12.
  EXPECT_NEAR(area, 16 - 4, 1e-4);
}
