/*
 * Records THead's drawing and checks three things: it forms a closed, outward shell spanning y =
 * -0.4 to 0.4; the face texture wraps once with its middle towards -X over an untextured
 * skin-coloured underside; and zero slices draw nothing.
 */
#include "parts/BodyObjects.h"

#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kTol = 1e-4f;

TEST(BodyObjects, HeadIsClosedAndFacesOutwards)
{
  // Two slice counts, one of them odd, must both give a closed, outward-facing shell.
  for (int Slices : {16, 5}) {
    SCOPED_TRACE(Slices);
    THead Head;
    Head.Slices = Slices;
    TGLRecorder Recorder;
    Record(Recorder, Head);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const TTriangles Shell = Solid(Recorder.Triangles());
    EXPECT_EQ(OpenEdges(Shell, TSpace::World), 0);
    // A positive signed volume of the closed shell means its triangles face outwards.
    EXPECT_GT(SignedVolume(Shell, TSpace::World), 0);
    TRange Y;
    for (const auto &V : Recorder.Vertices())
      Y.Add(V.World.Y);
    EXPECT_NEAR(Y.Min, -0.4f, kTol);
    EXPECT_NEAR(Y.Max, 0.4f, kTol);
  }
}

// The face texture wraps once round the head, from t = 0 at the bottom edge to 1/pi at the top
// edge, with the middle of the picture towards -X; the underside is untextured skin colour.
TEST(BodyObjects, HeadFaceLooksTowardsMinusX)
{
  THead Head;
  TGLRecorder Recorder;
  Record(Recorder, Head);
  EXPECT_TRUE(Balanced(Recorder));
  // The drawing is three strips and two fans; the texture checks below use strips 0, 1 and 3, and
  // fan 4 is the underside.
  ASSERT_EQ(ModeSequence(Recorder), "SSFSF");
  const auto &P = Recorder.Primitives();
  for (int Band : {0, 1, 3}) {
    const TTexRange R = TexRange(P[Band].Vertices);
    EXPECT_NEAR(R.S.Min, 0, kTol);
    EXPECT_NEAR(R.S.Max, 1, kTol);
    EXPECT_GE(R.T.Min, -kTol);
    EXPECT_LE(R.T.Max, 1 / std::numbers::pi_v<float> + kTol);
  }
  EXPECT_NEAR(TexRange(P[1].Vertices).T.Max, 1 / std::numbers::pi_v<float>, kTol);
  EXPECT_NEAR(TexRange(P[3].Vertices).T.Min, 0, kTol);
  for (const auto &V : P[0].Vertices)
    if (std::fabs(V.S - 0.5f) < kTol) {
      EXPECT_NEAR(V.World.X, -0.4f, kTol);
    }

  EXPECT_TRUE(AllTextured(P[4].Vertices, false));
  for (const auto &V : P[4].Vertices) {
    EXPECT_NEAR(V.Color.X, 0.96f, kTol);
    EXPECT_NEAR(V.Color.Y, 0.8f, kTol);
    EXPECT_NEAR(V.Color.Z, 0.69f, kTol);
  }
}

TEST(BodyObjects, HeadWithoutSlicesDrawsNothing)
{
  THead Head;
  Head.Slices = 0;
  TGLRecorder Recorder;
  Record(Recorder, Head);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_TRUE(Recorder.Primitives().empty());
}

}  // namespace
