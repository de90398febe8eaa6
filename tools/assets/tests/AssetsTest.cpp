#include "tools/assets/AssetTable.h"
#include "tools/assets/Atlas.h"
#include "tools/assets/MeshBuilder.h"
#include "tools/assets/RideModels.h"
#include "tools/assets/ShapeKit.h"
#include "tools/assets/ThreeDsWriter.h"

#include "platform/scene/FreeForm.h"
#include "platform/scene/ViewDetail.h"
#include "platform/sceneload/FreeFormLoader.h"
#include "platform/system/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

QString BinFile(const QString &folder, const QString &name)
{
  return QDir(WHRLN_BIN_DIR).filePath(folder + "/" + name);
}

struct TBounds {
  TAffineVector Low{1e9f, 1e9f, 1e9f}, High{-1e9f, -1e9f, -1e9f};
};

size_t PointsOf(const TGLFreeForm &model)
{
  size_t points = 0;
  for (const TMeshObject &mesh : model.MeshObjects())
    points += mesh.Positions.size();
  return points;
}

TBounds BoundsOf(const TGLFreeForm &model)
{
  TBounds b;
  for (const TMeshObject &mesh : model.MeshObjects())
    for (const TAffineVector &p : mesh.Positions) {
      b.Low = {std::min(b.Low.X, p.X), std::min(b.Low.Y, p.Y), std::min(b.Low.Z, p.Z)};
      b.High = {std::max(b.High.X, p.X), std::max(b.High.Y, p.Y), std::max(b.High.Z, p.Z)};
    }
  return b;
}

// Every file name a scene builder loads, as the scenes spell it: the lookup matches letter case
// only where no file has the exact name.
const char *const kSceneModels[] = {"Ship.3ds",     "Palm.3ds",    "car.3ds",     "FlyBoat.3ds", "FBHead.3ds",
                                    "MiniGond.3ds", "Galleon.3ds", "Gondola.3ds", "CHorse.3ds",  "Swan.3ds",
                                    "Chicken.3ds",  "Horse.3ds",   "Dragon.3ds"};
const char *const kScenePictures[] = {
    "Pirate.png",  "Palm.png",     "car1.png",     "car2.png",     "car3.png",     "car4.png",       "car5.png",
    "car6.png",    "SpeedWay.png", "Shed.png",     "Door.png",     "world.png",    "FBoat.png",      "FBHead.png",
    "FBoat2.png",  "stripes.png",  "Stripes.png",  "base.png",     "SSGreen.png",  "SSMagenta.png",  "SSYellow.png",
    "MGond1.png",  "MGond2.png",   "MGond3.png",   "MGond4.png",   "MGond5.png",   "MWheel.png",     "Galleon.png",
    "CPlane1.png", "CPlane2.png",  "CRide1.png",   "CRide2.png",   "CRide3.png",   "Stripes_02.png", "Stripes_03.png",
    "balloon.png", "Gondola.png",  "Quantum1.png", "Quantum2.png", "Quantum3.png", "CHorse.png",     "Swan.png",
    "Chicken.png", "RBout1.png",   "RBout2.png",   "ExForce1.png", "ExForce2.png", "Horse1.png",     "Horse2.png",
    "Horse3.png",  "Dragon.png",   "CrslBase.png", "CrslTop.png",  "Teacup.png",   "saucer.png",     "TCupBase.png",
    "Switch.png",  "Battery.png",  "swing.png"};

TEST(Assets, EveryFileTheScenesLoadIsBuilt)
{
  for (const char *name : kSceneModels)
    EXPECT_TRUE(QFileInfo(BinFile("3DS", name)).isFile()) << name;
  for (const char *name : kScenePictures)
    EXPECT_TRUE(QFileInfo(BinFile("Textures", name)).isFile()) << name;
  // And the build writes every file the generator knows.
  for (const QString &name : ModelFileNames())
    EXPECT_TRUE(QFileInfo(BinFile("3DS", name)).isFile()) << qPrintable(name);
  for (const QString &name : PictureFileNames())
    EXPECT_TRUE(QFileInfo(BinFile("Textures", name)).isFile()) << qPrintable(name);
}

// Each model in the frame its builder puts it in: its size in points, the extent on each axis
// (up is y, or z for the models stored Z-up) and, for the animals, the way the head faces along x, seen from the
// highest point (ears, comb, horns).
struct TModelCase {
  const char *Name;
  int UpAxis;
  TAffineVector Low, High;
  int HeadTowardsX;  // +1, -1, or 0 where the highest point says nothing
  size_t Points;     // as loaded: three a face
};

const TModelCase kModels[] = {
    // Hull 8.6 long with the bowsprit beyond, keel at -2 under the pivot 4.5 above.
    {"Ship.3ds", 1, {-5.02f, -2.0f, -0.92f}, {4.3f, 1.33f, 0.92f}, 0, 1812},
    {"Palm.3ds", 1, {-1.9f, -0.02f, -2.54f}, {3.18f, 5.78f, 2.58f}, 0, 3228},
    // Wings over wheels at x -1.5 and 1.3, z +-0.9.
    {"car.3ds", 1, {-2.36f, 0.09f, -1.1f}, {1.96f, 1.33f, 1.1f}, 0, 1560},
    // Hung at its ends' tops (x +-1.3, z 0).
    {"FlyBoat.3ds", 2, {-1.55f, -0.58f, -0.85f}, {1.55f, 0.58f, 0.39f}, 0, 744},
    {"FBHead.3ds", 2, {-2.04f, -0.09f, -0.9f}, {1.78f, 0.09f, 0.07f}, -1, 612},
    // Hanging 3.3 below its pivot, the bearing back to the pin's end at z -1.4.
    {"MiniGond.3ds", 1, {-2.0f, -3.3f, -1.4f}, {2.0f, 0.32f, 1.2f}, 0, 576},
    {"Galleon.3ds", 2, {-0.95f, -0.87f, 0}, {1.8f, 0.87f, 1.36f}, 0, 1218},
    // The ropes end on the rim's corners (+-0.81, +-0.59, 0.5).
    {"Gondola.3ds", 2, {-0.81f, -0.58f, -0.6f}, {0.81f, 0.58f, 0.52f}, 0, 468},
    {"CHorse.3ds", 1, {-1.82f, -1.33f, -0.33f}, {1.49f, 1.42f, 0.33f}, -1, 1041},
    {"Swan.3ds", 1, {-1.47f, -0.02f, -0.92f}, {2.62f, 2.76f, 0.92f}, 0, 3012},
    {"Chicken.3ds", 1, {-1.1f, -0.92f, -0.47f}, {1.38f, 1.24f, 0.47f}, -1, 1818},
    {"Horse.3ds", 2, {-1.05f, -0.25f, -1.0f}, {1.43f, 0.25f, 1.07f}, 1, 1041},
    {"Dragon.3ds", 1, {-3.44f, 0, -1.32f}, {3.62f, 3.46f, 1.32f}, 1, 1071},
};

TEST(Assets, ModelsLoadInTheFrameTheirScenesExpect)
{
  constexpr float kTolerance = 0.03f;
  for (const TModelCase &c : kModels) {
    SCOPED_TRACE(c.Name);
    TGLFreeForm model;
    ASSERT_TRUE(LoadFreeFormFromFile(model, BinFile("3DS", c.Name)));
    const TBounds b = BoundsOf(model);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.Low[axis], c.Low[axis], kTolerance) << "axis " << axis;
      EXPECT_NEAR(b.High[axis], c.High[axis], kTolerance) << "axis " << axis;
    }
    size_t points = 0;
    TAffineVector highest = b.Low;
    for (const TMeshObject &mesh : model.MeshObjects()) {
      points += mesh.Positions.size();
      ASSERT_EQ(mesh.TexCoords.size(), mesh.Positions.size());
      for (const auto &uv : mesh.TexCoords)
        for (float f : uv)
          EXPECT_TRUE(f >= 0 && f <= 1) << f;
      // Each face maps into one cell of the atlas, or it would show a stripe of its neighbour.
      auto cell = [&](uint32_t index) {
        const auto &uv = mesh.TexCoords[index];
        return std::make_pair(int(uv[0] * kAtlasCells), int(uv[1] * kAtlasCells));
      };
      for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        EXPECT_EQ(cell(mesh.Indices[i]), cell(mesh.Indices[i + 1])) << "face " << i / 3;
        EXPECT_EQ(cell(mesh.Indices[i]), cell(mesh.Indices[i + 2])) << "face " << i / 3;
      }
      for (const TAffineVector &p : mesh.Positions) {
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
        if (p[c.UpAxis] > highest[c.UpAxis])
          highest = p;
      }
    }
    // A tenth either way: a reshaped part, not a lost or doubled one.
    EXPECT_NEAR(double(points), double(c.Points), 0.1 * double(c.Points));
    if (c.HeadTowardsX != 0) {
      EXPECT_GT(highest.X * float(c.HeadTowardsX), 0);
    }
  }
}

// The cuts of a model for the views farther out keep its place and size, each on no more points
// than the one before: the loft ends, tube ends and limbs stay where they were, within what the
// screen shows of the whole model. Together the coarsest cuts save a quarter of the points at
// least.
TEST(Assets, EachModelsCutsKeepItsShapeOnFewerPoints)
{
  constexpr float kTolerance = 0.03f;
  size_t allFull = 0, allCoarsest = 0;
  for (const TModelCase &c : kModels) {
    SCOPED_TRACE(c.Name);
    TGLFreeForm full;
    ASSERT_TRUE(LoadFreeFormFromFile(full, BinFile("3DS", c.Name)));
    const TBounds fullBounds = BoundsOf(full);
    size_t finer = PointsOf(full);
    for (int level = 1; level <= CoarsestDetail; ++level) {
      TGLFreeForm cut;
      ASSERT_TRUE(LoadFreeFormFromFile(cut, BinFile("3DS", DetailFileName(c.Name, level)))) << level;
      const TBounds b = BoundsOf(cut);
      float size = 0;
      for (int axis = 0; axis < 3; ++axis)
        size = std::max(size, fullBounds.High[axis] - fullBounds.Low[axis]);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.Low[axis], fullBounds.Low[axis], kTolerance * size) << "level " << level << " axis " << axis;
        EXPECT_NEAR(b.High[axis], fullBounds.High[axis], kTolerance * size) << "level " << level << " axis " << axis;
      }
      EXPECT_LE(PointsOf(cut), finer) << level;
      finer = PointsOf(cut);
    }
    allFull += PointsOf(full);
    allCoarsest += finer;
  }
  EXPECT_LT(allCoarsest, allFull * 3 / 4);
}

// A box from the mesh builder, through the file and the loader: flat faces keep their own
// normals (a reader smooths faces that share a point and a smoothing group), while a round
// surface beside it stays smooth.
TEST(Assets, AGeneratedBoxKeepsSharpEdgesAndARoundSurfaceStaysSmooth)
{
  constexpr float kDegree = 3.14159265f / 180;
  const float kTolerance = std::cos(kDegree);
  TMeshBuilder builder;
  builder.AddBox({0, 0.5f, 0}, {2, 1, 1}, {});
  builder.AddTube({{0, 1, 0}, {0, 2, 0}}, {{0.4f, 0.4f}, {0.4f, 0.4f}}, 16, {});
  QTemporaryDir dir;
  const QString path = dir.filePath("box.3ds");
  WriteFileAtomically(path, ThreeDsFileBytes({builder.Object("Box")}, "box.png"));
  TGLFreeForm model;
  ASSERT_TRUE(LoadFreeFormFromFile(model, path));
  int boxPoints = 0, roundPoints = 0;
  for (const TMeshObject &mesh : model.MeshObjects())
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
      const TAffineVector facet = CalcPlaneNormal(mesh.Positions[mesh.Indices[i]], mesh.Positions[mesh.Indices[i + 1]],
                                                  mesh.Positions[mesh.Indices[i + 2]]);
      const float middle = (mesh.Positions[mesh.Indices[i]].Y + mesh.Positions[mesh.Indices[i + 1]].Y +
                            mesh.Positions[mesh.Indices[i + 2]].Y) /
                           3;
      const bool roundSide = std::fabs(facet.Y) < 0.5f && middle > 1;
      for (size_t k = i; k < i + 3; ++k) {
        const TAffineVector &normal = mesh.Normals[mesh.Indices[k]];
        if (roundSide) {
          // The normal points away from the tube's axis (a 16-sided facet is 5.6 degrees off
          // it at its edges), not along the facet.
          const TAffineVector &p = mesh.Positions[mesh.Indices[k]];
          EXPECT_GT(VectorDotProduct(normal, VectorNormalize({p.X, 0, p.Z})), std::cos(4.5f * kDegree));
          EXPECT_LT(VectorDotProduct(normal, facet), std::cos(2 * kDegree));
          ++roundPoints;
        } else if (middle < 1 || std::fabs(facet.Y) > 0.5f) {
          EXPECT_GT(VectorDotProduct(normal, facet), kTolerance);
          EXPECT_GT(std::max({std::fabs(normal.X), std::fabs(normal.Y), std::fabs(normal.Z)}), kTolerance);
          ++boxPoints;
        }
      }
    }
  EXPECT_GT(boxPoints, 30);
  EXPECT_GT(roundPoints, 90);
}

// The points of a surface keyed by place, and whether every edge between them is shared by two
// faces, as on a closed surface.
auto PlaceKey(const TThreeDsObject &object, uint16_t i)
{
  const TAffineVector &p = object.Points[i];
  return std::make_tuple(std::lround(p.X * 1e4f), std::lround(p.Y * 1e4f), std::lround(p.Z * 1e4f));
}

bool IsClosed(const TThreeDsObject &object)
{
  std::map<std::pair<decltype(PlaceKey(object, 0)), decltype(PlaceKey(object, 0))>, int> edges;
  for (const auto &face : object.Faces)
    for (int k = 0; k < 3; ++k) {
      auto a = PlaceKey(object, face[k]), b = PlaceKey(object, face[(k + 1) % 3]);
      ++edges[{std::min(a, b), std::max(a, b)}];
    }
  return std::all_of(edges.begin(), edges.end(), [](const auto &edge) { return edge.second == 2; });
}

// A capped straight tube at several screen scales: the sides it takes, and at each a closed
// surface whose points all lie on the tube's radius, widened as its sides need. On the screen the
// straight run needs no node between its ends.
TEST(Assets, ATubeSmallOnTheScreenTakesFewerSidesAndStaysClosedAndRound)
{
  struct TScaleCase {
    float PixelsPerUnit;
    int Sides;  // 12 asked for
    int Rows;
  };
  constexpr float kRadius = 0.4f;
  // 0 sets no limit; 100 makes the radius 40 pixels, which would need more than 12; at 10 it is
  // 4 pixels, which 5 sides follow to a pixel; at 1 it is under a pixel.
  const TScaleCase cases[] = {{0, 12, 2}, {100, 12, 1}, {10, 5, 1}, {1, 3, 1}};
  for (const TScaleCase &c : cases) {
    SCOPED_TRACE(c.PixelsPerUnit);
    TMeshBuilder builder;
    builder.SetScreenScale(c.PixelsPerUnit);
    builder.AddTube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {{kRadius, kRadius}, {kRadius, kRadius}, {kRadius, kRadius}}, 12,
                    {});
    const TThreeDsObject object = builder.Object("Tube");
    // Rows of quads and a fan from a corner at each end.
    EXPECT_EQ(object.Faces.size(), size_t(2 * c.Rows * c.Sides + 2 * (c.Sides - 2)));
    EXPECT_TRUE(IsClosed(object));
    for (const TAffineVector &p : object.Points)
      EXPECT_NEAR(std::hypot(p.X, p.Z), kRadius * RoundWidening(c.Sides), 1e-4f);
  }
}

// A tube keeps the node of a bend that shows on the screen and leaves out one that does not, and
// an end too thin to show comes to a point without a cap; the surface stays closed.
TEST(Assets, ATubeKeepsTheBendsThatShowAndEndsInAPointWhereTooThin)
{
  struct TTubeCase {
    const char *What;
    float PixelsPerUnit;
    std::vector<TAffineVector> Path;
    std::vector<std::array<float, 2>> Radii;
    size_t Faces;  // three sides at these scales
  };
  const std::vector<TAffineVector> bent = {{0, 0, 0}, {0, 1, 0}, {0.3f, 2, 0}};
  const std::vector<std::array<float, 2>> even = {{0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.2f}};
  const TTubeCase cases[] = {
      // The middle node lies 0.15 off the straight run: 1.5 pixels, then 0.7.
      {"bend that shows", 10, bent, even, 2 * 6 + 2},
      {"bend under a pixel", 5, bent, even, 6 + 2},
      // The far end's radius is a tenth of a pixel: three triangles meet there.
      {"thin end", 10, {{0, 0, 0}, {0, 1, 0}}, {{0.2f, 0.2f}, {0.01f, 0.01f}}, 3 + 1},
  };
  for (const TTubeCase &c : cases) {
    SCOPED_TRACE(c.What);
    TMeshBuilder builder;
    builder.SetScreenScale(c.PixelsPerUnit);
    builder.AddTube(c.Path, c.Radii, 12, {});
    const TThreeDsObject object = builder.Object("Tube");
    EXPECT_EQ(object.Faces.size(), c.Faces);
    EXPECT_TRUE(IsClosed(object));
  }
}

TAffineVector ClosestOnSegment(const TAffineVector &p, const TAffineVector &a, const TAffineVector &b)
{
  const TAffineVector ab = VectorSubtract(b, a);
  const float t = std::clamp(VectorDotProduct(VectorSubtract(p, a), ab) / VectorDotProduct(ab, ab), 0.f, 1.f);
  return VectorAdd(a, VectorScale(ab, t));
}

float DistanceToTriangle(const TAffineVector &p, const std::array<TAffineVector, 3> &t)
{
  const TAffineVector n = VectorNormalize(VectorCrossProduct(VectorSubtract(t[1], t[0]), VectorSubtract(t[2], t[0])));
  const TAffineVector onPlane = VectorSubtract(p, VectorScale(n, VectorDotProduct(VectorSubtract(p, t[0]), n)));
  bool inside = true;
  for (int k = 0; k < 3; ++k) {
    const TAffineVector edge = VectorSubtract(t[(k + 1) % 3], t[k]);
    inside = inside && VectorDotProduct(VectorCrossProduct(edge, VectorSubtract(onPlane, t[k])), n) >= 0;
  }
  if (inside)
    return VectorDistance(p, onPlane);
  float nearest = 1e9f;
  for (int k = 0; k < 3; ++k)
    nearest = std::min(nearest, VectorDistance(p, ClosestOnSegment(p, t[k], t[(k + 1) % 3])));
  return nearest;
}

bool InCell(const TThreeDsObject &object, uint16_t point, const TUVRect &cell)
{
  const auto &uv = object.TexCoords[point];
  return uv[0] >= cell.U0 && uv[0] <= cell.U1 && uv[1] >= cell.V0 && uv[1] <= cell.V1;
}

// The flying boat's eyes (the dark cell 5 of its atlas) each sit on the head (the hull's outside,
// cell 0): the surface passes within half an eye's radius of its centre, so that it neither
// floats beside the head nor sinks into it.
TEST(Assets, TheFlyingBoatsEyesSitOnItsHead)
{
  constexpr float kEyeRadius = 0.025f;
  const TThreeDsObject object = BoatHeadMesh().Object("Head");
  std::vector<TAffineVector> eye[2];
  std::vector<std::array<TAffineVector, 3>> head;
  for (const auto &face : object.Faces) {
    if (InCell(object, face[0], AtlasCell(5)))
      for (uint16_t k : face)
        eye[object.Points[k].Y > 0].push_back(object.Points[k]);
    else if (InCell(object, face[0], AtlasCell(0)))
      head.push_back({object.Points[face[0]], object.Points[face[1]], object.Points[face[2]]});
  }
  for (const auto &points : eye) {
    ASSERT_FALSE(points.empty());
    TBounds b;
    for (const TAffineVector &p : points) {
      b.Low = {std::min(b.Low.X, p.X), std::min(b.Low.Y, p.Y), std::min(b.Low.Z, p.Z)};
      b.High = {std::max(b.High.X, p.X), std::max(b.High.Y, p.Y), std::max(b.High.Z, p.Z)};
    }
    const TAffineVector centre = VectorScale(VectorAdd(b.Low, b.High), 0.5f);
    float nearest = 1e9f;
    for (const auto &triangle : head)
      nearest = std::min(nearest, DistanceToTriangle(centre, triangle));
    EXPECT_LT(nearest, kEyeRadius / 2) << centre.X << " " << centre.Y << " " << centre.Z;
  }
}

// The horses' saddle cloth (cell 3 of their atlas) lies on the body (cell 0): every point of it
// within a hair of the body's surface, so that it shows as a cloth over the back, not as a slab
// standing off the flanks. On the carousel the horse is three quarters the size.
TEST(Assets, TheHorsesSaddleClothLiesOnTheBody)
{
  struct THorseCase {
    const char *Name;
    TMeshBuilder (*Mesh)(float mostPixels);
    float Tolerance;
  };
  const THorseCase cases[] = {{"roundabout", RoundaboutHorseMesh, 0.015f}, {"carousel", CarouselHorseMesh, 0.012f}};
  for (const THorseCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const TThreeDsObject object = c.Mesh(0).Object("Horse");
    std::vector<TAffineVector> cloth;
    std::vector<std::array<TAffineVector, 3>> body;
    for (const auto &face : object.Faces) {
      if (InCell(object, face[0], AtlasCell(3)))
        for (uint16_t k : face)
          cloth.push_back(object.Points[k]);
      else if (InCell(object, face[0], AtlasCell(0)))
        body.push_back({object.Points[face[0]], object.Points[face[1]], object.Points[face[2]]});
    }
    ASSERT_FALSE(cloth.empty());
    float farthest = 0;
    for (const TAffineVector &p : cloth) {
      float nearest = 1e9f;
      for (const auto &triangle : body)
        nearest = std::min(nearest, DistanceToTriangle(p, triangle));
      farthest = std::max(farthest, nearest);
    }
    EXPECT_LT(farthest, c.Tolerance);
  }
}

// The highest point of a mesh seen from the side (along z) over x, where a vertical line
// crosses its edges.
float TopAt(const TThreeDsObject &object, float x)
{
  float top = -1e9f;
  for (const auto &face : object.Faces)
    for (int k = 0; k < 3; ++k) {
      const TAffineVector &a = object.Points[face[k]], &b = object.Points[face[(k + 1) % 3]];
      if ((a.X - x) * (b.X - x) > 0 || a.X == b.X)
        continue;
      top = std::max(top, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X));
    }
  return top;
}

// A body through stations taken from a spindle, at a screen scale: its outline seen from the
// side keeps within two pixels of the spindle's (the screen's pixel, which the stations left out
// may take, and the curve's own) where the stations are smoothed, while straight runs between
// the same stations bend by more at each of them.
TEST(Assets, ASmoothedBodysOutlineFollowsItsCurveOnTheScreen)
{
  constexpr float kPixelsPerUnit = 200, kPixelTolerance = 2;
  auto halfHeight = [&](float x) { return 0.1f + 0.3f * std::cos(kPi * x / 2); };
  std::vector<TBodyStation> stations;
  for (float x : {-1.f, -0.9f, -0.7f, -0.4f, 0.f, 0.4f, 0.7f, 0.9f, 1.f})
    stations.push_back({x, 0, halfHeight(x), halfHeight(x)});
  auto worst = [&](const std::vector<TBodyStation> &through) {
    TMeshBuilder builder;
    builder.SetScreenScale(kPixelsPerUnit);
    AddBody(builder, through, {});
    const TThreeDsObject object = builder.Object("Body");
    float pixels = 0;
    for (int i = 0; i <= 200; ++i) {
      const float x = -0.99f + 1.98f * float(i) / 200;
      pixels = std::max(pixels, std::fabs(TopAt(object, x) - halfHeight(x)) * kPixelsPerUnit);
    }
    return pixels;
  };
  EXPECT_LT(worst(SmoothStations(stations)), kPixelTolerance);
  EXPECT_GT(worst(stations), kPixelTolerance);
}

// Each picture: a power-of-two size, opaque, and art (more than one colour) in the part of the
// picture that its mapping shows.
struct TPictureCase {
  const char *Name;
  QRectF Shown;  // s0, t0, s1 - s0, t1 - t0, t upwards
};

const TPictureCase kPictures[] = {
    {"SpeedWay.png", {0.1, 0.1, 0.8, 0.8}},
    {"Shed.png", {0, 0, 0.714, 1}},
    {"Door.png", {0, 0, 0.714, 1}},
    {"FBoat2.png", {0, 0, 1, 0.1}},
    {"base.png", {0, 0.5, 1, 0.5}},
    {"SSGreen.png", {0, 0.735, 1, 0.265}},
    {"SSMagenta.png", {0.083, 0.083, 0.834, 0.417}},
    {"CPlane2.png", {0, 0, 1, 0.222}},
    {"RBout2.png", {0, 0, 1, 0.222}},
    {"CRide1.png", {0.214, 0, 0.572, 1}},
    {"CRide3.png", {0, 0, 1, 0.458}},
    {"Quantum1.png", {0, 0.94, 1, 0.06}},
    {"Quantum2.png", {0.293, 0, 0.414, 1}},
    {"Quantum3.png", {0.5, 0, 0.5, 1}},
    {"ExForce2.png", {0.4506, 0, 0.0988, 1}},
    {"CrslBase.png", {0.5, 0.25, 0.25, 0.5}},
    {"CrslTop.png", {0, 0.333, 1, 0.417}},
    {"Switch.png", {0, 0, 1, 0.333}},
    {"swing.png", {0, 0.5, 1, 0.27}},
    {"Battery.png", {0, 0.05, 1, 0.84}},
    {"world.png", {0, 0, 1, 1}},
    {"MWheel.png", {0.15, 0.15, 0.7, 0.7}},
    {"Stripes.png", {0, 0, 1, 1}},
    {"stripes.png", {0, 0, 1, 0.357}},
};

TEST(Assets, PicturesHaveArtWhereTheirMappingsShow)
{
  auto isPowerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
  for (const QString &name : PictureFileNames()) {
    const QImage image(BinFile("Textures", name));
    ASSERT_FALSE(image.isNull()) << qPrintable(name);
    EXPECT_TRUE(isPowerOfTwo(image.width()) && isPowerOfTwo(image.height())) << qPrintable(name);
    EXPECT_TRUE(!image.hasAlphaChannel()) << qPrintable(name);
  }
  for (const TPictureCase &c : kPictures) {
    const QImage image(BinFile("Textures", c.Name));
    const QRect shown(int(c.Shown.left() * image.width()), int((1 - c.Shown.bottom()) * image.height()),
                      int(c.Shown.width() * image.width()), int(c.Shown.height() * image.height()));
    std::set<QRgb> colours;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
      for (int x = shown.left(); x <= shown.right(); ++x)
        colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 1u) << c.Name;
  }
}

}  // namespace
