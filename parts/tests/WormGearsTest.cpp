/*
 * Checks the worm and worm wheel by drawing each into a recorder with Record and inspecting the
 * primitives in emission order: their modes, winding, vertex counts and positions. A last test
 * checks what Assign copies between parts of the same class and of different classes.
 */
#include "parts/WormGears.h"

#include "parts/tests/support/PartChecks.h"
#include "platform/scene/BaseObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

TWorm SceneWorm()
{
  // Turns 6 and SegmentsPerTurn 20 (the last two arguments, as the Assign test shows) give 120
  // segments, so each strip has 121 rings of two vertices.
  return TWorm(CreateSized, 0.1f, 0.075f, 0.15f, 0.075f, 0.02f, 6, 20);
}

TEST(WormGears, WormThread)
{
  TWorm Worm = SceneWorm();
  TGLRecorder Recorder;
  Record(Recorder, Worm);
  EXPECT_EQ(ModeSequence(Recorder), "SSSFF");
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  const auto &Prims = Recorder.Primitives();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Prims[i].Vertices.size(), 242u) << i;  // 121 rings
  EXPECT_EQ(Prims[3].Vertices.size(), 5u);

  // The leading flank runs crest, root from x0 = -3 pitches to +3 pitches, ending at angle 0.
  const auto &Flank = Prims[0].Vertices;
  const float X0 = -3 * 0.15f;
  EXPECT_NEAR(Flank.front().Position.X, X0 - 0.01f, kTol);
  EXPECT_NEAR(Flank.back().Position.X, X0 + 0.9f - 0.0375f, kTol);
  // Indexes 0 and 240 are the first vertices of the first and last of the 121 rings; six whole
  // turns bring the last one back to angle 0.
  for (const auto *V : {&Flank[0], &Flank[240]}) {
    EXPECT_NEAR(V->Position.Y, 0.0f, kTol);
    EXPECT_NEAR(V->Position.Z, 0.175f, kTol);
  }
  // Crest normals are radial.
  for (const auto &V : Prims[1].Vertices) {
    EXPECT_EQ(V.Normal.X, 0.0f);
    EXPECT_NEAR(std::hypot(V.Normal.Y, V.Normal.Z), 0.175f, kTol);
  }
  // The thread turns the negative way about X as x grows: ring 5 is a quarter turn on.
  const auto &Ring5 = Flank[10].Position;
  EXPECT_NEAR(Ring5.Y, -0.175f, kTol);
  EXPECT_NEAR(Ring5.Z, 0.0f, kTol);
}

TEST(WormGears, WormWithoutSegmentsDrawsNothing)
{
  // Zero segments per turn leaves no rings, so not even the two fans are emitted.
  TWorm Worm(CreateSized, 0.1f, 0.075f, 0.15f, 0.075f, 0.02f, 6, 0);
  TGLRecorder Recorder;
  Record(Recorder, Worm);
  EXPECT_TRUE(Recorder.Primitives().empty());
}

TEST(WormGears, Wheel)
{
  struct Row {
    float Helix;
  };
  for (const Row R : {Row{-0.1558f}, Row{0}}) {
    SCOPED_TRACE(R.Helix);
    TWormWheel Wheel(CreateSized, 10, 0.15f, 0.075f, 0.2f, R.Helix);
    TGLRecorder Recorder;
    Record(Recorder, Wheel);
    EXPECT_EQ(ModeSequence(Recorder), "QFF");
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const auto &Side = Recorder.Primitives()[0].Vertices;
    ASSERT_EQ(Side.size(), 4u * 41);  // 4N facets and the zero-area closing one
    for (size_t k = 0; k < 40; ++k) {
      const auto &Front = Side[4 * k].Position;
      const auto &Back = Side[4 * k + 1].Position;
      // k % 4 picks the facet within a tooth: the first two lie at one radius, the other two at
      // the other.
      EXPECT_NEAR(RadiusXY(Front), k % 4 < 2 ? 0.2387f : 0.1637f, kTol);
      // std::remainder folds the angle difference into [-π, π], so a pair lying across the ±π seam
      // of atan2 still compares with the helix angle.
      EXPECT_NEAR(std::remainder(std::atan2(Back.Y, Back.X) - std::atan2(Front.Y, Front.X), 2 * 3.14159265), R.Helix,
                  kTol);
    }
    EXPECT_EQ(Recorder.Primitives()[1].Vertices.size(), 42u);
    EXPECT_NEAR(Recorder.Primitives()[2].Vertices[0].Position.Z, -0.1f, kTol);
  }
}

TEST(WormGears, AssignCopiesParametersOfItsOwnClass)
{
  // All-ones parameters, so each value checked after Assign can only have come from SceneWorm.
  TWorm Target(CreateSized, 1, 1, 1, 1, 1, 1, 1);
  Target.Assign(SceneWorm());
  EXPECT_EQ(Target.Turns, 6);
  EXPECT_EQ(Target.SegmentsPerTurn, 20);
  EXPECT_EQ(Target.TipWidth, 0.02f);

  TWormWheel Wheel(CreateSized, 10, 0.15f, 0.075f, 0.2f, -0.15f);
  TWormWheel Copy(CreateSized, 40, 1, 1, 1, 0);
  Copy.Assign(Wheel);
  EXPECT_EQ(Copy.Teeth, 10);
  EXPECT_EQ(Copy.HelixAngle, -0.15f);

  // Different tags make the next Assign visible: afterwards Copy carries Target's tag.
  Copy.Tag = 3;
  Wheel.Tag = 7;
  Copy.Assign(Target);  // another class: the wheel's fields stay, the base's are copied
  EXPECT_EQ(Copy.Teeth, 10);
  EXPECT_EQ(Copy.Tag, Target.Tag);
}

}  // namespace
