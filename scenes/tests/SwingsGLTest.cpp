/*
 * Renders the swings in an 800 by 600 offscreen GL context. TextureDir points at the build's
 * Textures folder only while BuildSwings runs and is cleared afterwards. Snapshots at phases 0, 90
 * and 270 must each have more than a hundredth of their pixels lit and under 5% on the border.
 * Hiding every root child from SwingsCoverFrom onward must give fewer lit pixels than the whole
 * scene.
 */
#include "scenes/rides/Swings.h"

#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/WhlConst.h"
#include "scenes/tests/support/RideStage.h"

#include <gtest/gtest.h>

namespace {

// With its picture: three poses across the swing, then without the frames and ground.
TEST(SwingsGL, SwingsInViewAndHidesItsFrames)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TextureDir = WHRLN_BIN_DIR "/Textures/";
  TRideStage Stage({41.42f, 8.22f, 31.22f}, -0.38f, 0.59f);
  BuildSwings(*Stage.SceneBase, Stage.MatLib);
  TextureDir.clear();
  for (float Phase : {0.0f, 90.0f, 270.0f}) {
    AnimateSwings(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("swing-%1").arg(int(Phase)));
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 100) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  const int Whole = LitPixels(Snapshot(GL, Stage, "swing-270-whole"));
  for (int k = SwingsCoverFrom; k < Stage.SceneBase->Count(); ++k)
    Stage.SceneBase->Children(k)->SetVisible(false);
  EXPECT_LT(LitPixels(Snapshot(GL, Stage, "swing-270-bare")), Whole);
}

}  // namespace
