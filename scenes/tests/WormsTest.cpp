/*
 * Builds the worm and its wheel with a tooth count and marker flag, then checks layout, animation
 * and marker switching. The wheel's carried angle lives in the shared WheelAngle. AdvanceWormWheel
 * adds to it with one fold past 360, AnimateWormGears reads it, and building resets it to 0, so
 * tests that rely on it set it first.
 */
#include "scenes/mechanisms/Worms.h"

#include "parts/WormGears.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

struct TWormScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TWormScene(int Teeth, bool Markers) { BuildWormGears(Root, MatLib, Teeth, Markers); }
};

TEST(Worms, Composition)
{
  struct Row {
    int Teeth;
    float Rw, Helix;
  };
  // Rw at 40 teeth is four times Rw at 10 teeth.
  for (const Row R : {Row{10, 0.238732f, -0.1558f}, Row{40, 0.954930f, -0.03925f}}) {
    SCOPED_TRACE(R.Teeth);
    TWormScene Scene(R.Teeth, true);
    ASSERT_EQ(Scene.Root.Count(), 4);
    auto &Worm = dynamic_cast<TWorm &>(*Scene.Root.Children(0));
    EXPECT_NEAR(Worm.Position().Y(), R.Rw + 0.105f, kTol);
    EXPECT_NEAR(Worm.Position().X(), 0.0375f, kTol);
    EXPECT_EQ(Worm.Count(), 3);
    ASSERT_EQ(Scene.Root.Children(1)->Count(), 4);
    auto &Wheel = dynamic_cast<TWormWheel &>(*Scene.Root.Children(1)->Children(0));
    EXPECT_EQ(Wheel.Teeth, R.Teeth);
    EXPECT_NEAR(Wheel.HelixAngle, R.Helix, kTol);
    // The worm's crest clears the wheel's root by 0.005.
    EXPECT_NEAR(Worm.Position().Y() - (Worm.CoreRadius + Worm.ThreadDepth), R.Rw - Wheel.Depth + 0.005f, kTol);
    EXPECT_EQ(Scene.Root.Children(3)->Count(), 5);
  }
}

TEST(Worms, AdvanceFoldsOnce)
{
  struct Row {
    float Start, Delta, Want;
  };
  // A sum above 360 loses one 360: 350 + 72 = 422 gives 62 and 0 + 400 gives 40. 288 + 72 = 360 is
  // not folded.
  for (const Row R : {Row{350, 72, 62}, Row{0, 400, 40}, Row{100, 72, 172}, Row{288, 72, 360}}) {
    WheelAngle = R.Start;
    AdvanceWormWheel(R.Delta);
    EXPECT_FLOAT_EQ(WheelAngle, R.Want) << R.Start << " + " << R.Delta;
  }
}

TEST(Worms, AnimatorAddsTheCarriedAngle)
{
  TWormScene Scene(10, true);
  WheelAngle = 300;
  AnimateWormGears(Scene.Root, 10, 700);
  EXPECT_FLOAT_EQ(Scene.Root.Children(WormWorm)->PitchAngle(), 700);
  // The carried 300 plus 700 / 10 makes 370. The wheel rolls the other way, -370, which reads as
  // -10.
  EXPECT_NEAR(Scene.Root.Children(WormWheelGroup)->RollAngle(), -10, kTol);
  EXPECT_NEAR(Scene.Root.Children(WormWheelMarker)->RollAngle(), -10, kTol);

  AdvanceWormWheel(50);
  TWormScene Rebuilt(20, true);
  // Building any worm scene resets the carried angle, even after an advance.
  EXPECT_EQ(WheelAngle, 0.0f);
}

// The viewer's loop: advance the phase, at a wrap carry the range into the wheel's angle, then
// reduce and pose. The wheel keeps turning the same way at the same rate across the wraps.
TEST(Worms, WheelAngleContinuesAcrossWraps)
{
  // For 10 teeth, the phase moves 200 / 60 ≈ 3.33 per frame and the wheel -0.333. A wrap carries
  // 720 / 10 = 72 into the wheel as the phase drops by 720.
  const float Range = 720, Speed = 200, Dt = 1.0f / 60;
  for (int Teeth : {10, 40}) {
    SCOPED_TRACE(Teeth);
    TWormScene Scene(Teeth, true);
    float Phase = 0;
    float Previous = Scene.Root.Children(WormWheelGroup)->RollAngle();
    int Wraps = 0;
    while (Wraps < 10) {
      Phase += Speed * Dt;
      if (Phase > Range) {
        AdvanceWormWheel(Range / float(Teeth));
        Phase -= Range;
        ++Wraps;
      }
      AnimateWormGears(Scene.Root, Teeth, Phase);
      const float Roll = Scene.Root.Children(WormWheelGroup)->RollAngle();
      // std::remainder takes the roll difference into -180 to 180, so a folded roll still reads as
      // the small step.
      const float Step = std::remainder(Roll - Previous, 360.0f);
      ASSERT_NEAR(Step, -Speed * Dt / float(Teeth), 1e-3f) << "after " << Wraps << " wraps";
      EXPECT_FLOAT_EQ(Scene.Root.Children(WormWheelMarker)->RollAngle(), Roll);
      Previous = Roll;
    }
  }
}

TEST(Worms, MarkersFollowTheButton)
{
  TWormScene Scene(10, false);
  EXPECT_FALSE(Scene.Root.Children(WormWorm)->Children(WormMarker)->Visible());
  EXPECT_FALSE(Scene.Root.Children(WormWheelMarker)->Visible());
  ShowWormGearsMarkers(Scene.Root, true);
  EXPECT_TRUE(Scene.Root.Children(WormWorm)->Children(WormMarker)->Visible());
  EXPECT_TRUE(Scene.Root.Children(WormWheelMarker)->Visible());
}

TEST(Worms, ShortRootIsLeftAlone)
{
  TGLDummyCube Root;
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  AnimateWormGears(Root, 10, 45);
  ShowWormGearsMarkers(Root, false);
  // A zero tooth count is also left alone on a short root.
  AnimateWormGears(Root, 0, 45);
  EXPECT_EQ(Only->PitchAngle(), 0);
  EXPECT_TRUE(Only->Visible());
}

}  // namespace
