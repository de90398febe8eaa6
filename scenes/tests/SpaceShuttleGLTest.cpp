/*
 * Renders the space-shuttle ride offscreen at three arm phases and checks each snapshot for enough
 * lit pixels and a BorderShare under 5%.
 */
#include "scenes/rides/SpaceShuttle.h"

#include "platform/testing/GLTestContext.h"
#include "support/RideChecks.h"
#include "support/RideStage.h"

#include <gtest/gtest.h>

namespace {

// The arm down, level and up, the whole ride in view each time.
TEST(SpaceShuttleGL, ArmTurnsInView)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TRideStage Stage({-53.72f, 9.38f, 71.29f}, 0.93f, 1.5f);
  BuildSpaceShuttle(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 90.0f, 200.0f}) {
    AnimateSpaceShuttle(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("spaceshuttle-%1").arg(int(Phase)));
    // More than one pixel in 200 must be lit, 2400 of 480000 at 800 by 600.
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 200) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
}

}  // namespace
