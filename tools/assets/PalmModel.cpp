#include "tools/assets/Atlas.h"
#include "tools/assets/RideModels.h"
#include "tools/assets/ShapeKit.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// From the foot of the trunk to the highest leaf.
constexpr float kPalmHeight = 5.8f;

// A leaf's place along its length at station i of count: closer together at both ends, where
// the leaf narrows to its stalk and its tip fastest.
float LeafStation(int i, int count)
{
  return 0.5f - 0.5f * std::cos(kPi * float(i) / float(count));
}

}  // namespace

TMeshBuilder PalmMesh(float mostPixels)
{
  enum { kTrunk, kLeaf, kNut };
  constexpr int kLeafStations = 12;
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(ClosestViewScale(kPalmHeight));
  const TAffineVector top{0.7f, 5.6f, 0};
  mesh.AddTube({{0, 0, 0}, {0.1f, 1.5f, 0}, {0.3f, 3.0f, 0}, {0.55f, 4.5f, 0}, top},
               {{0.3f, 0.3f}, {0.23f, 0.23f}, {0.2f, 0.2f}, {0.17f, 0.17f}, {0.15f, 0.15f}}, 10, AtlasCell(kTrunk));
  for (int k = 0; k < 9; ++k) {
    const float a = 2 * kPi * float(k) / 9 + 0.3f;
    const TAffineVector out{std::cos(a), 0, std::sin(a)}, across{-std::sin(a), 0, std::cos(a)};
    std::vector<std::vector<TAffineVector>> leaf;
    for (int i = 0; i <= kLeafStations; ++i) {
      const float t = LeafStation(i, kLeafStations);
      const float lift = 0.9f * t - 2.0f * t * t + (k % 2) * 0.3f * t;
      // The blade narrows all the way to its tip, so that no thin rib runs on beyond it.
      const float width = 0.45f * std::pow(std::max(0.f, std::sin(kPi * t)), 0.6f) + 0.02f;
      const TAffineVector middle = VectorAdd(top, VectorAdd(VectorScale(out, 2.6f * t), {0, lift, 0}));
      leaf.push_back({VectorAdd(VectorAdd(middle, VectorScale(across, -width)), {0, -0.12f * width, 0}), middle,
                      VectorAdd(VectorAdd(middle, VectorScale(across, width)), {0, -0.12f * width, 0})});
    }
    mesh.AddSheet(leaf, AtlasCell(kLeaf), true, true);
  }
  for (int k = 0; k < 3; ++k) {
    const float a = 2 * kPi * float(k) / 3;
    AddBall(mesh, {top.X + 0.2f * std::cos(a), top.Y - 0.22f, 0.2f * std::sin(a)}, 0.16f, AtlasCell(kNut));
  }
  return mesh;
}

QImage PalmPicture()
{
  QImage atlas = PlainAtlas({QColor(150, 105, 60), QColor(60, 170, 50), QColor(110, 70, 35)});
  PaintCellStripes(atlas, 0, {QColor(160, 115, 65), QColor(120, 80, 45)}, 14, false);
  PaintCellStripes(atlas, 1, {QColor(60, 175, 50), QColor(35, 130, 40)}, 16, false);
  return atlas;
}
