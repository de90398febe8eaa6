/*
 * Tests the rotary scene that BuildRotary makes. The roundabout's 16 children hold a rail pipe and
 * five copies, a platform, a panel and five copies, an annulus, a cylinder and an eight-child
 * node. Drawn points must put the rails on the hexagon's corners and the panels on its sides, and
 * a 60° turn must move each one to a neighbour's place. Further checks cover dispatch row 21
 * building and turning the same scene, and an empty root staying empty. RailEndsAndPanels collects
 * drawn points, and Holds matches them regardless of order.
 */
#include "scenes/mechanisms/Roundabout.h"

#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneDispatch.h"
#include "scenes/tests/support/ScenePoses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Absolute tolerance on drawn positions.
constexpr float kTol = 1e-3f;

struct TRotaryScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TRotaryScene() { BuildRotary(Root, MatLib); }
  // The roundabout is the root child at RotaryRoundabout.
  TGLBaseObject &Roundabout() { return *Root.Children(RotaryRoundabout); }
};

// Where the six rails reach the ground and where the six panels stand, drawn.
std::vector<TAffineVector> RailEndsAndPanels(TGLBaseObject &Roundabout)
{
  // Rails are children 0..5, probed at local (5,0,0) where they reach the ground. Panels are
  // children 7..12, probed at their origin. Child 6, the platform, is skipped.
  std::vector<TAffineVector> Points;
  for (int i = 0; i < 6; ++i)
    Points.push_back(DrawnPointOf(*Roundabout.Children(i), {5, 0, 0}));
  for (int i = 7; i < 13; ++i)
    Points.push_back(DrawnPointOf(*Roundabout.Children(i), {0, 0, 0}));
  return Points;
}

bool Holds(const std::vector<TAffineVector> &Points, const TAffineVector &P)
{
  // True when some point lies within kTol of P, in any order.
  return std::any_of(Points.begin(), Points.end(), [&](const TAffineVector &Q) { return VectorDistance(P, Q) < kTol; });
}

TEST(Roundabout, Composition)
{
  TRotaryScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 2);
  TGLBaseObject &R = Scene.Roundabout();
  ASSERT_EQ(R.Count(), 16);
  auto &Rail = dynamic_cast<TGLPipe &>(*R.Children(0));
  EXPECT_EQ(Rail.Nodes().Count(), 13);
  EXPECT_EQ(Rail.Nodes().Node(1), (TAffineVector{4.5f, 2.8f, 0}));
  auto &Panel = dynamic_cast<TGLExtrusionSolid &>(*R.Children(7));
  EXPECT_EQ(Panel.Contours().Count(), 10);
  EXPECT_NEAR(Panel.Position().Z(), 3.6105f, kTol);
  // Children 1..5 copy child 0, and 8..12 copy child 7. Copy i turns 60 × (i + 1), giving 60° to
  // 300°.
  for (auto [First, Master] : {std::pair{1, 0}, {8, 7}})
    for (int i = 0; i < 5; ++i) {
      auto &Copy = dynamic_cast<TGLProxyObject &>(*R.Children(First + i));
      EXPECT_EQ(Copy.MasterObject(), R.Children(Master));
      EXPECT_TRUE(Copy.ProxyOptions().Contains(pooTransformation));
      EXPECT_FLOAT_EQ(Copy.TurnAngle(), 60.0f * float(i + 1));
    }
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(R.Children(6)), nullptr);
  EXPECT_NE(dynamic_cast<TGLAnnulus *>(R.Children(13)), nullptr);
  EXPECT_NE(dynamic_cast<TGLCylinder *>(R.Children(14)), nullptr);
  EXPECT_EQ(R.Children(15)->Count(), 8);
  EXPECT_FLOAT_EQ(Scene.Root.Children(RotaryCoverFrom)->Position().Y(), -0.5f);
}

// The rails reach the hexagon's corners at the rim, the panels stand on its sides, the platform
// carries the child's hips; a sixth of a turn puts each rail and panel where its neighbour was.
TEST(Roundabout, RailsAndPanelsGoRoundTheHexagon)
{
  TRotaryScene Scene;
  TGLBaseObject &R = Scene.Roundabout();
  AnimateRotary(Scene.Root, 0);
  const std::vector<TAffineVector> AtRest = RailEndsAndPanels(R);
  const double Pi = std::numbers::pi;
  for (int i = 0; i < 6; ++i) {
    // Rails sit at radius 5 at angles of i × 60°, and panels at radius 3.6105 a further 90° on.
    // The turn puts a positive angle on -Z, so i = 1 gives a rail end at (2.5, 0, -4.330).
    const float A = float(i * Pi / 3), B = float(i * Pi / 3 + Pi / 2);
    EXPECT_TRUE(Holds(AtRest, {5 * std::cos(A), 0, -5 * std::sin(A)})) << "rail " << i;
    EXPECT_TRUE(Holds(AtRest, {3.6105f * std::cos(B), 0, -3.6105f * std::sin(B)})) << "panel " << i;
  }
  // The platform's local Z becomes world height: 0.2 along it raises the point at x = 4 from 2.1
  // to 2.3.
  EXPECT_NEAR(WorldOf(*R.Children(6), {4, 0, 0.2f}).Y, 2.3f, kTol);
  EXPECT_NEAR(WorldOf(*R.Children(6), {4, 0, 0}).Y, 2.1f, kTol);
  const TAffineVector Hips = WorldOf(*R.Children(15), {0, 0, 0});
  EXPECT_NEAR(VectorDistance(Hips, {1.2f, 2.3f, 3.4f}), 0, kTol);

  AnimateRotary(Scene.Root, 60);
  const std::vector<TAffineVector> Turned = RailEndsAndPanels(R);
  // Every rest point is still drawn after the turn, but the next check shows rail 0 itself has
  // moved, so each point is now held by a neighbour.
  for (const TAffineVector &P : AtRest)
    EXPECT_TRUE(Holds(Turned, P));
  EXPECT_GT(VectorDistance(Turned[0], AtRest[0]), 1);
  // An m[0] of 1 shows the cover did not turn; a 60° turn about the vertical would make it 0.5.
  EXPECT_FLOAT_EQ(Scene.Root.Children(RotaryCoverFrom)->AbsoluteMatrix().m[0], 1);
}

TEST(Roundabout, RowBuildsAndTurns)
{
  TRotaryScene Built;
  // Row 21 builds with SpinUp 1, after which the roundabout's turn equals the phase, 90.
  const TMechDispatch &Row = MechDispatch(21);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  Row.Build(Args);
  ASSERT_EQ(Root.Count(), Built.Root.Count());
  Row.Animate(Args, 90);
  EXPECT_FLOAT_EQ(Root.Children(RotaryRoundabout)->TurnAngle(), 90);
}

// Animating a root without children adds none and does not fail.
TEST(Roundabout, EmptyRootIsLeftAlone)
{
  TGLDummyCube Root;
  AnimateRotary(Root, 45);
  EXPECT_EQ(Root.Count(), 0);
}

}  // namespace
