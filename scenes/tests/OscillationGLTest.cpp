/*
 * Renders the oscillation scene hanging straight and swung each way, and checks at each phase that
 * enough of the frame is lit and that BorderShare stays below 0.05.
 */
#include "scenes/mechanisms/Oscillation.h"

#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

namespace {

// Hanging straight, swung forward and swung back, in view.
TEST(OscillationGL, SwingsInView)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TRideStage Stage({-20.67f, 6.98f, 25.53f}, -0.04f, 4.6f);
  BuildOscillation(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 90.0f, 270.0f}) {
    AnimateOscillation(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("oscillate-%1").arg(int(Phase)));
    // Requires 1/200 of 800 x 600 lit, which is 2400 pixels.
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 200) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
}

}  // namespace
