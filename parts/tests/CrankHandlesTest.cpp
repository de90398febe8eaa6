#include "parts/CrankHandles.h"

#include "parts/tests/support/PartChecks.h"
#include "platform/scene/GLRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-5f;

TEST(CrankHandles, Path)
{
  const auto Handle = MakeCrankHandle(0.5f, 0.9f, 0.6f, 0.03f, 0.1f);
  EXPECT_FLOAT_EQ(Handle->Radius(), 0.03f);
  EXPECT_EQ(Handle->Parts(), TPipeParts({ppOutside, ppStartDisk, ppStopDisk}));
  EXPECT_EQ(Handle->SplineMode(), lsmLines);
  const auto &Nodes = Handle->Nodes();
  ASSERT_EQ(Nodes.Count(), 14);
  struct Row {
    int Index;
    float X, Y;
  };
  const Row Rows[] = {
      {0, 0, 0},         {1, 0.5f, 0},  // the shaft's end, where the first bend starts
      {6, 0.6f, -0.1f},                 // the first bend ends heading down
      {7, 0.6f, -0.5f},                 // the arm's lower end: BendRadius - ArmLength
      {12, 0.7f, -0.6f},                // the second bend ends heading along +X
      {13, 1.4f, -0.6f},                // the grip's end
  };
  for (const Row &R : Rows) {
    EXPECT_NEAR(Nodes.Node(R.Index).X, R.X, kTol) << R.Index;
    EXPECT_NEAR(Nodes.Node(R.Index).Y, R.Y, kTol) << R.Index;
    EXPECT_EQ(Nodes.Node(R.Index).Z, 0.0f) << R.Index;
  }
}

TEST(CrankHandles, SharpBendsStillDraw)
{
  const auto Handle = MakeCrankHandle(0.5f, 0.9f, 0.6f, 0.03f, 0);
  const auto &Nodes = Handle->Nodes();
  EXPECT_EQ(Nodes.Node(1), Nodes.Node(6));  // the bend collapses into its corner
  TGLRecorder Recorder;
  Record(Recorder, *Handle);
  EXPECT_FALSE(Recorder.Primitives().empty());
  for (const auto &V : Recorder.Vertices())
    ASSERT_TRUE(std::isfinite(V.Normal.X) && std::isfinite(V.Position.X));
}

}  // namespace
