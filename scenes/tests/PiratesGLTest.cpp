#include "scenes/rides/Pirates.h"

#include "platform/testing/GLTestContext.h"
#include "support/RideChecks.h"
#include "support/RideStage.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

namespace {

// With its model and pictures: three poses across the swing and one with the covers hidden, each
// with the model in view and clear of the frame's edges; hiding the covers changes the picture.
TEST(PiratesGL, SwingsInViewAndHidesItsCovers)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  const TShippedSceneFiles Files;
  TRideStage Stage({-20.71f, 8.08f, 31.89f}, 0.26f, 3.97f);
  BuildPirates(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 90.0f, 270.0f}) {
    AnimatePirates(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("pirate-%1").arg(int(Phase)));
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 50) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  const QImage Whole = Snapshot(GL, Stage, "pirate-270-whole");
  for (int k = PirateCoverFrom; k < Stage.SceneBase->Count(); ++k)
    Stage.SceneBase->Children(k)->SetVisible(false);
  const QImage Bare = Snapshot(GL, Stage, "pirate-270-bare");
  EXPECT_LT(LitPixels(Bare), LitPixels(Whole));
}

}  // namespace
