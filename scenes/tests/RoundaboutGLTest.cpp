/*
 * Renders the rotary scene offscreen at 800×600 from a fixed camera at phases 0, 30 and 200. Each
 * image must have over 1% lit pixels and under 5% of them at the border, showing the model is in
 * view. Hiding the root child at RotaryCoverFrom must then give fewer lit pixels.
 */
#include "scenes/mechanisms/Roundabout.h"

#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

namespace {

// Three poses across the turn, in view; without the grass less is drawn.
TEST(RoundaboutGL, TurnsInViewAndHidesTheGrass)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TRideStage Stage({-18.83f, 5.79f, 31.35f}, 0.07f, -1.66f);
  BuildRotary(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 30.0f, 200.0f}) {
    AnimateRotary(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("rotary-%1").arg(int(Phase)));
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 100) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  const int Whole = LitPixels(Snapshot(GL, Stage, "rotary-200-whole"));
  Stage.SceneBase->Children(RotaryCoverFrom)->SetVisible(false);
  EXPECT_LT(LitPixels(Snapshot(GL, Stage, "rotary-200-bare")), Whole);
}

}  // namespace
