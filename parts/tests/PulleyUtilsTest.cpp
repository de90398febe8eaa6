/*
 * Checks MakeVPulley and ReshapeVPulley, which write a fixed twelve-node V-groove profile into a
 * revolution solid. ExpectProfile is shared by every test here, so a new pulley and a reshaped
 * existing one must end up with exactly the same nodes.
 */
#include "parts/PulleyUtils.h"

#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-5f;

// Outer 0.5, groove 0.4, core 0.35, width 0.2: (radius, height) of the twelve profile nodes.
const float ExpectedProfile[12][2] = {
    {0, 0.05f},      {0.3f, 0.05f},   {0.35f, 0.1f}, {0.5f, 0.1f},   {0.5f, 0.075f}, {0.4f, 0.025f},
    {0.4f, -0.025f}, {0.5f, -0.075f}, {0.5f, -0.1f}, {0.35f, -0.1f}, {0.3f, -0.05f}, {0, -0.05f},
};

// Nodes are flat points with Z 0 and W 1; the radius goes in X and the height in Y.
void ExpectProfile(const TGLRevolutionSolid &Pulley)
{
  ASSERT_EQ(Pulley.Nodes().Count(), 12);
  for (int i = 0; i < 12; ++i) {
    const TVector4f Node = Pulley.Nodes().Items(i);
    EXPECT_NEAR(Node.X, ExpectedProfile[i][0], kTol) << i;
    EXPECT_NEAR(Node.Y, ExpectedProfile[i][1], kTol) << i;
    EXPECT_EQ(Node.Z, 0.0f) << i;
    EXPECT_EQ(Node.W, 1.0f) << i;
  }
}

TEST(MakeVPulley, ProfileAndSolid)
{
  const auto Pulley = MakeVPulley(24, 0.5f, 0.4f, 0.35f, 0.2f);
  EXPECT_EQ(Pulley->Slices(), 24);
  EXPECT_EQ(Pulley->Parent(), nullptr);
  ExpectProfile(*Pulley);

  TGLRecorder Recorder;
  // The recorded render must balance, wind outward, enclose a positive volume, and span ±width/2
  // in Y out to the outer radius.
  Record(Recorder, *Pulley);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  EXPECT_GT(SignedVolume(Recorder.Triangles(), TSpace::World), 0.0f);
  const TBounds B = WorldBounds(Recorder);
  EXPECT_NEAR(B.Min.Y, -0.1f, kTol);
  EXPECT_NEAR(B.Max.Y, 0.1f, kTol);
  EXPECT_NEAR(B.Max.X, 0.5f, kTol);
}

TEST(ReshapeVPulley, RewritesTheProfileWithOneRebuild)
{
  TCounting<TGLRevolutionSolid> Pulley;
  for (int i = 0; i < 12; ++i)
    Pulley.Nodes().AddNode(float(i), 1, 2);
  // The counter is reset after seeding the nodes, so only the reshape's notifications are counted.
  Pulley.Notifications = 0;
  ReshapeVPulley(Pulley, 0.5f, 0.4f, 0.35f, 0.2f);
  EXPECT_EQ(Pulley.Notifications, 1);
  ExpectProfile(Pulley);

  const auto Made = MakeVPulley(16, 0.9f, 0.8f, 0.75f, 0.3f);
  // Reshaping overwrites the profile of a pulley that MakeVPulley built with other sizes.
  ReshapeVPulley(*Made, 0.5f, 0.4f, 0.35f, 0.2f);
  ExpectProfile(*Made);
}

TEST(ReshapeVPulley, ShortProfileIsCompleted)
{
  TCounting<TGLRevolutionSolid> Pulley;
  // A profile with only one node is grown to twelve, still with a single notification.
  Pulley.Nodes().AddNode(1, 1, 1);
  Pulley.Notifications = 0;
  ReshapeVPulley(Pulley, 0.5f, 0.4f, 0.35f, 0.2f);
  EXPECT_EQ(Pulley.Notifications, 1);
  ExpectProfile(Pulley);
}

}  // namespace
