/*
 * Renders the built tea cups ride offscreen at three phases, each time requiring a lit picture
 * that stays mostly clear of the border. It then hides the assembly's covers and requires fewer
 * lit pixels, but still enough.
 */
#include "scenes/rides/TeaCups.h"

#include "platform/testing/GLTestContext.h"
#include "support/RideChecks.h"
#include "support/RideStage.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

namespace {

// With its pictures: three poses across the range, and one with the floor and base hidden.
TEST(TeaCupsGL, TurnsInViewAndHidesItsCovers)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  const TShippedSceneFiles Files;
  TRideStage Stage({55.84f, 17.15f, 21.44f}, 0.03f, 4.48f);
  BuildTeaCups(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 100.0f, 250.0f}) {
    AnimateTeaCups(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("teacups-%1").arg(int(Phase)));
    // At 800 by 600 this asks for more than 480000 / 200 = 2400 lit pixels.
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 200) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  const QImage Whole = Snapshot(GL, Stage, "teacups-250");
  ShowTeaCupsAssembly(*Stage.SceneBase, false);
  const QImage Bare = Snapshot(GL, Stage, "teacups-250-bare");
  EXPECT_LT(LitPixels(Bare), LitPixels(Whole));
  EXPECT_GT(LitPixels(Bare), Bare.width() * Bare.height() / 200);
}

}  // namespace
