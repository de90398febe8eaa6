/*
 * Renders the galleon ride in an 800×600 test GL context and checks the snapshots it takes. Poses
 * must keep enough pixels lit and little on the image border, and hiding the assembly must lower
 * the lit count.
 */
#include "scenes/rides/Galleon.h"

#include "platform/testing/GLTestContext.h"
#include "support/RideChecks.h"
#include "support/RideStage.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

namespace {

// With its model and picture: three poses across the range at ratio 4, one at ratio 1 and one
// with the covers hidden.
TEST(GalleonGL, RidesInViewAtEveryRatioAndHidesItsCovers)
{
  TGLTestContext GL(QSize(800, 600));
  // Nothing can be drawn without a valid context, so the test stops here if there is none.
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  // Made before BuildGalleon so the build finds the model and picture files.
  const TShippedSceneFiles Files;
  TRideStage Stage({0.82f, 9.1f, 46.77f}, 0.02f, -2.8f);
  BuildGalleon(*Stage.SceneBase, Stage.MatLib, 4);
  for (float Phase : {0.0f, 300.0f, 1000.0f}) {
    AnimateGalleon(*Stage.SceneBase, Phase, 0.25f);
    const QImage Image = Snapshot(GL, Stage, QString("galleon-%1").arg(int(Phase)));
    // At 800×600 this needs more than 9600 lit pixels.
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 50) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  SetGalleonRatio(*Stage.SceneBase, 1);
  AnimateGalleon(*Stage.SceneBase, 250, 1);
  const QImage Whole = Snapshot(GL, Stage, "galleon-ratio1-250");
  ShowGalleonAssembly(*Stage.SceneBase, false);
  const QImage Bare = Snapshot(GL, Stage, "galleon-ratio1-250-bare");
  EXPECT_LT(LitPixels(Bare), LitPixels(Whole));
}

}  // namespace
