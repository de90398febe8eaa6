/*
 * Records TSwitch and checks where its texture goes, that its coloured body leaves GL state as
 * found, and that its only open edges lie at the bottom.
 */
#include "parts/CircuitObjects.h"

#include "parts/PartConventions.h"
#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-5f;

TEST(TSwitch, TextureBandsOnFrontAndBackOnly)
{
  TSwitch Switch;
  TGLRecorder Recorder;
  Record(Recorder, Switch);
  EXPECT_EQ(ModeSequence(Recorder), "UUQU");
  const auto &Textured = Recorder.Primitives()[0].Vertices;
  ASSERT_EQ(Textured.size(), 8u);
  // For s, x = -0.45 on the front and x = +0.45 on the back both give 0.
  for (const auto &V : Textured) {
    EXPECT_TRUE(V.HasTexCoord);
    EXPECT_NEAR(std::fabs(V.World.Z), 0.2f, kTol);
    // The front face at z = +0.2 uses the first third of t, and the back face uses the second.
    const float Low = V.World.Z > 0 ? 0.0f : 1.0f / 3;
    EXPECT_GE(V.T, Low - kTol);
    EXPECT_LE(V.T, Low + 1.0f / 3 + kTol);
    // s runs left to right seen from outside the face.
    EXPECT_NEAR(V.S, (V.World.X * (V.World.Z > 0 ? 1 : -1) + 0.45f) / 0.9f, kTol);
  }
  for (size_t p = 1; p < Recorder.Primitives().size(); ++p)
    for (const auto &V : Recorder.Primitives()[p].Vertices)
      EXPECT_FALSE(V.HasTexCoord) << p;
}

TEST(TSwitch, ColouredBodyRestoresState)
{
  TSwitch Switch;
  TGLRecorder Recorder;
  // Texturing is switched on first, so the check after recording shows it is restored.
  xgl::Enable(GL_TEXTURE_2D);
  Record(Recorder, Switch);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_TRUE(Recorder.IsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  const TColorVector Body{0.847059f, 0.847059f, 0.749020f, 1};
  EXPECT_EQ(VerticesInColour(Recorder, Body), 8 + 10);
  EXPECT_EQ(VerticesInColour(Recorder, Grey60), 20);
}

// The block is open underneath and nowhere else: its well is closed by a floor and four walls.
TEST(TSwitch, OnlyTheBottomIsOpen)
{
  TSwitch Switch;
  TGLRecorder Recorder;
  Record(Recorder, Switch);
  const auto Open = RimEdges(Recorder.Triangles(), TSpace::World);
  EXPECT_EQ(Open.size(), 4u);
  for (const auto &[A, B] : Open) {
    // Both ends of every open edge share the second key component -1500, so all four edges lie at
    // one height, the bottom.
    EXPECT_EQ(std::get<1>(A), -1500);
    EXPECT_EQ(std::get<1>(B), -1500);
  }
}

}  // namespace
