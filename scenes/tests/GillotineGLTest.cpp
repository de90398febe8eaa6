#include "scenes/mechanisms/Gillotine.h"

#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

namespace {

// The carriage at the start, half way with the card half cut, and with the cut card tipping.
TEST(GillotineGL, CutsAlongTheRunInView)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TRideStage Stage({-4.25f, 2.38f, 6.54f}, -0.05f, 0.02f);
  BuildGuillotine(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 150.0f, 315.0f}) {
    AnimateGuillotine(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("linear-%1").arg(int(Phase)));
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 200) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
}

}  // namespace
