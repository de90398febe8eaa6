/*
 * Tests the bevel-gear scene. They check the layout BuildBevelGears leaves, the gears' axes and
 * the pinion's place over the crown at several phases, and the four-to-one turning. They also
 * check that markers show and hide without a rebuild, and that the animator and the marker switch
 * ignore a root lacking the expected children.
 */
#include "scenes/mechanisms/BevelGears.h"

#include "parts/GLGearCogs.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Proxy.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-3f;

// Each test builds its own root and material library, so no state passes between tests.
struct TBevelScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  explicit TBevelScene(bool Markers) { BuildBevelGears(Root, MatLib, Markers); }
};

// The axis is the node's local +z carried into world space by its absolute matrix and normalised,
// so it reports which way a gear faces after every parent's turn.
TAffineVector AxisOf(const TGLBaseObject &Node)
{
  return VectorNormalize(TransformDirection(Node.AbsoluteMatrix(), {0, 0, 1}));
}

void ExpectDirection(const TAffineVector &Got, const TAffineVector &Want, float Phase)
{
  EXPECT_NEAR(Got.X, Want.X, kTol) << "phase " << Phase;
  EXPECT_NEAR(Got.Y, Want.Y, kTol) << "phase " << Phase;
  EXPECT_NEAR(Got.Z, Want.Z, kTol) << "phase " << Phase;
}

TEST(BevelGears, Composition)
{
  TBevelScene Scene(true);
  ASSERT_EQ(Scene.Root.Count(), 2);
  auto &Crown = dynamic_cast<TBevelCog &>(*Scene.Root.Children(0));
  EXPECT_EQ(Crown.Count(), 2);
  EXPECT_FLOAT_EQ(Crown.FaceWidth, 0.6f);
  EXPECT_TRUE(Crown.UseBackColour);
  EXPECT_EQ(Crown.FaceParts, 4);
  TGLBaseObject &Group = *Scene.Root.Children(1);
  ASSERT_EQ(Group.Count(), 3);
  // 3.2197 is the outer radius 3.8197 checked below less the 0.6 face width.
  EXPECT_NEAR(Group.Position().X(), 3.2197f, kTol);
  EXPECT_NEAR(Group.Position().Y(), 0.5559f, kTol);
  auto &Pinion = dynamic_cast<TBevelCogEx &>(*Group.Children(0));
  EXPECT_FLOAT_EQ(Pinion.TurnAngle(), -90);
  EXPECT_FLOAT_EQ(Pinion.RollAngle(), 108);
  EXPECT_FLOAT_EQ(Pinion.FaceWidth, 0.6f);
  // The group's third child is a proxy of the crown's first child, not of a node in the group.
  auto &Copy = dynamic_cast<TGLProxyObject &>(*Group.Children(2));
  EXPECT_EQ(Copy.MasterObject(), Crown.Children(0));
}

// The crown's toothed face looks up at the pinion above it, and the pinion's small end points
// at the crown's axis, whatever the phase.
TEST(BevelGears, CrownFacesItsPinion)
{
  TBevelScene Scene(true);
  TGLBaseObject &Crown = *Scene.Root.Children(0);
  TGLBaseObject &Pinion = *Scene.Root.Children(1)->Children(0);
  for (float Phase : {0.0f, 37.0f, 90.0f, 500.0f, 1439.0f}) {
    AnimateBevelGears(Scene.Root, Phase);
    ExpectDirection(AxisOf(Crown), {0, 1, 0}, Phase);
    ExpectDirection(AxisOf(Pinion), {-1, 0, 0}, Phase);
    // The pinion sits over the crown's toothed rim, between its inner and outer radius.
    const TAffineVector Centre = AffineOf(Pinion.AbsolutePosition());
    EXPECT_GT(Centre.Y, 0.0f);
    EXPECT_GT(Centre.X, 3.8197f - 0.6f - kTol);
    EXPECT_LT(Centre.X, 3.8197f + kTol);
  }
}

TEST(BevelGears, AnimatorTurnsFourToOne)
{
  TBevelScene Scene(true);
  const TMatrix4f Crown0 = Scene.Root.Children(BevelCrown)->AbsoluteMatrix();
  const TMatrix4f Pinion0 = Scene.Root.Children(BevelPinionGroup)->Children(0)->AbsoluteMatrix();
  // Phase 90 rolls the crown by -90 / 4 = -22.5 and pitches the pinion group by the full 90; by
  // 1440 the crown has made one whole turn and the group four, so both absolute matrices match
  // phase 0 again.
  AnimateBevelGears(Scene.Root, 90);
  EXPECT_FLOAT_EQ(Scene.Root.Children(BevelCrown)->RollAngle(), -22.5f);
  EXPECT_FLOAT_EQ(Scene.Root.Children(BevelPinionGroup)->PitchAngle(), 90);
  AnimateBevelGears(Scene.Root, 1440);
  const TMatrix4f Crown1 = Scene.Root.Children(BevelCrown)->AbsoluteMatrix();
  const TMatrix4f Pinion1 = Scene.Root.Children(BevelPinionGroup)->Children(0)->AbsoluteMatrix();
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(Crown1.m[i], Crown0.m[i], kTol) << i;
    EXPECT_NEAR(Pinion1.m[i], Pinion0.m[i], kTol) << i;
  }
}

TEST(BevelGears, MarkersShowAndHideWithoutRebuild)
{
  TBevelScene Scene(false);
  TGLBaseObject *CrownArrow = Scene.Root.Children(BevelCrown)->Children(BevelCrownMarker);
  TGLBaseObject *PinionArrow = Scene.Root.Children(BevelPinionGroup)->Children(BevelPinionMarker);
  EXPECT_FALSE(CrownArrow->Visible());
  EXPECT_FALSE(PinionArrow->Visible());
  ShowBevelGearsMarkers(Scene.Root, true);
  EXPECT_TRUE(CrownArrow->Visible());
  EXPECT_TRUE(PinionArrow->Visible());
  // The same pointer afterwards shows the marker was only made visible, not replaced.
  EXPECT_EQ(Scene.Root.Children(BevelPinionGroup)->Children(BevelPinionMarker), PinionArrow);
}

TEST(BevelGears, ShortRootIsLeftAlone)
{
  TGLDummyCube Root;
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  // Both calls must return without touching the single child, whose roll stays 0 and which stays
  // visible.
  AnimateBevelGears(Root, 45);
  ShowBevelGearsMarkers(Root, false);
  EXPECT_EQ(Only->RollAngle(), 0);
  EXPECT_TRUE(Only->Visible());
}

}  // namespace
