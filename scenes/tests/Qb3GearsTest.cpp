/*
 * Tests the two-cog gear scene: BuildTwoCog(Root, MatLib, Teeth1, Teeth2, Markers) makes two
 * groups, each holding an extrusion, a cog, a cylinder and an axle. AnimateTwoCog rolls group 1 by
 * the phase and group 2 the opposite way by phase·T1/T2. TTwoCogScene runs the builder and reaches
 * each cog at TwoCogCog inside its group. The tests check the layout at 20/10 teeth and that the
 * teeth stay in mesh across several pairs. They also check the animator with zero teeth, marker
 * toggling in place and that a foreign root is left alone.
 */
#include "scenes/mechanisms/Qb3Gears.h"

#include "parts/GLGearCogs.h"
#include "parts/GearUtils.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "support/GearContact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kTol = 1e-4f;

struct TTwoCogScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TTwoCogScene(int Teeth1, int Teeth2, bool Markers) { BuildTwoCog(Root, MatLib, Teeth1, Teeth2, Markers); }
  TCog &Cog(int Group) { return dynamic_cast<TCog &>(*Root.Children(Group)->Children(TwoCogCog)); }
};

TEST(Qb3Gears, CompositionAtTheDefaults)
{
  TTwoCogScene Scene(20, 10, true);
  ASSERT_EQ(Scene.Root.Count(), 2);
  for (int g = 0; g < 2; ++g) {
    TGLBaseObject &Group = *Scene.Root.Children(g);
    ASSERT_EQ(Group.Count(), 4);
    EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Group.Children(0)), nullptr);
    EXPECT_NE(dynamic_cast<TCog *>(Group.Children(1)), nullptr);
    EXPECT_NE(dynamic_cast<TGLCylinder *>(Group.Children(2)), nullptr);
    EXPECT_TRUE(Group.Children(0)->Visible());
    EXPECT_EQ(Scene.Cog(g).Faces, 3);
    EXPECT_EQ(Scene.Cog(g).Material().LibMaterialName, "Brass");
  }
  EXPECT_NEAR(Scene.Root.Children(0)->Position().X(), -1.2732f, kTol);
  EXPECT_NEAR(Scene.Root.Children(1)->Position().X(), 0.4366f, kTol);
  EXPECT_NEAR(Scene.Cog(0).HoleRadius, 0.8732f, kTol);
  EXPECT_NEAR(Scene.Cog(1).HoleRadius, 0.2366f, kTol);
  EXPECT_FLOAT_EQ(Scene.Cog(0).RollAngle(), 0);
  // At rest cog 2 is already turned by -27 degrees while cog 1 is at 0.
  EXPECT_FLOAT_EQ(Scene.Cog(1).RollAngle(), -27);
  EXPECT_FLOAT_EQ(Scene.Root.Children(TwoCogGroup2)->Children(TwoCogMarker)->RollAngle(), 180);

  // Group 1's axle is the master; group 2's axle is a proxy of it that copies only its objects,
  // and the collar inside the axle copies the axle's second child.
  auto &Axle = dynamic_cast<TGLExtrusionSolid &>(*Scene.Root.Children(0)->Children(3));
  ASSERT_EQ(Axle.Count(), 3);
  EXPECT_EQ(Axle.Contours().Items(0).Nodes().Count(), 19);
  EXPECT_NEAR(Axle.Position().Z(), -0.6f, kTol);
  auto &Copy = dynamic_cast<TGLProxyObject &>(*Scene.Root.Children(1)->Children(3));
  EXPECT_EQ(Copy.MasterObject(), &Axle);
  EXPECT_EQ(Copy.ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
  auto &Collar = dynamic_cast<TGLProxyObject &>(*Axle.Children(2));
  EXPECT_EQ(Collar.MasterObject(), Axle.Children(1));
}

TEST(Qb3Gears, TeethStayInMesh)
{
  // Square teeth cannot roll perfectly: their corners graze by up to about 0.023. A wrong
  // mesh phase or turning sense digs in by 0.085 or more.
  constexpr float kGraze = 0.04f;
  // The pairs mix larger, equal and smaller driven cogs, an odd count and the coprime pair 15/13.
  const std::pair<int, int> Pairs[] = {{20, 10}, {10, 10}, {10, 40}, {21, 10}, {15, 13}};
  for (const auto &[T1, T2] : Pairs) {
    TTwoCogScene Scene(T1, T2, false);
    const int Range = RealignAngle(T1, T2);
    for (int Step = 0; Step < 12; ++Step) {
      // The phases are twelve even fractions of the range, shifted by 0, 1.3 or 2.6 by Step % 3.
      // For example, step 4 gives Range·4/12 + 1.3, so the samples do not all fall on tooth
      // boundaries.
      const float Phase = float(Range) * float(Step) / 12.0f + 1.3f * float(Step % 3);
      AnimateTwoCog(Scene.Root, Phase, float(T1), float(T2));
      const TCog &Cog1 = Scene.Cog(0), &Cog2 = Scene.Cog(1);
      // Both cogs are compared in root space through their absolute matrices, so the groups'
      // positions and rolls are included.
      EXPECT_LT(ToothOverlap(Cog1, Cog1.AbsoluteMatrix(), Cog2, Cog2.AbsoluteMatrix()), kGraze)
          << T1 << "/" << T2 << " at phase " << Phase;
    }
  }
}

TEST(Qb3Gears, Animator)
{
  TTwoCogScene Scene(20, 10, true);
  AnimateTwoCog(Scene.Root, 90, 20, 10);
  EXPECT_FLOAT_EQ(Scene.Root.Children(TwoCogGroup1)->RollAngle(), 90);
  // Group 2 turns opposite to group 1 at 20/10 = 2 times its rate: -90·2 = -180.
  EXPECT_FLOAT_EQ(Scene.Root.Children(TwoCogGroup2)->RollAngle(), -180);
  // No teeth on cog 2: nothing to divide by, so it keeps its pose.
  AnimateTwoCog(Scene.Root, 120, 20, 0);
  EXPECT_FLOAT_EQ(Scene.Root.Children(TwoCogGroup1)->RollAngle(), 120);
  EXPECT_FLOAT_EQ(Scene.Root.Children(TwoCogGroup2)->RollAngle(), -180);
}

TEST(Qb3Gears, MarkersShowAndHideWithoutRebuild)
{
  TTwoCogScene Scene(20, 10, false);
  TGLBaseObject *Arrow1 = Scene.Root.Children(TwoCogGroup1)->Children(TwoCogMarker);
  TGLBaseObject *Arrow2 = Scene.Root.Children(TwoCogGroup2)->Children(TwoCogMarker);
  EXPECT_FALSE(Arrow1->Visible());
  EXPECT_FALSE(Arrow2->Visible());
  ShowTwoCogMarkers(Scene.Root, true);
  // The same node is still in place after the toggle, so visibility changes without a rebuild.
  EXPECT_EQ(Scene.Root.Children(TwoCogGroup1)->Children(TwoCogMarker), Arrow1);
  EXPECT_TRUE(Arrow1->Visible());
  EXPECT_TRUE(Arrow2->Visible());
}

TEST(Qb3Gears, ShortRootIsLeftAlone)
{
  // The root has a single child, unlike the built two-group layout; the animator must not roll it
  // and the marker toggle must not hide its child.
  TGLDummyCube Root;
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  auto *Inner = Only->AddNewChild<TGLDummyCube>();
  AnimateTwoCog(Root, 45, 20, 10);
  ShowTwoCogMarkers(Root, false);
  EXPECT_EQ(Only->RollAngle(), 0);
  EXPECT_TRUE(Inner->Visible());
}

TEST(Qb3Gears, NoTeethBuildsWithoutDividing)
{
  // Zero teeth on both cogs must still build both groups.
  TTwoCogScene Scene(0, 0, true);
  EXPECT_EQ(Scene.Root.Count(), 2);
  AnimateTwoCog(Scene.Root, 30, 0, 0);
  // Group 1 follows the phase even with zero teeth.
  EXPECT_FLOAT_EQ(Scene.Root.Children(TwoCogGroup1)->RollAngle(), 30);
}

}  // namespace
