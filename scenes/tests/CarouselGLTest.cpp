#include "scenes/rides/Carousel.h"

#include "platform/testing/GLTestContext.h"
#include "support/RideChecks.h"
#include "support/RideStage.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

namespace {

// With its models and pictures: three poses across the turn, the whole ride in view each time,
// and one with the canopy, dragons and covers hidden.
TEST(CarouselGL, TurnsInViewAndHidesItsCovers)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  const TShippedSceneFiles Files;
  TRideStage Stage({-20.78f, 13.6f, 83.36f}, 0.24f, 3.53f);
  BuildCarousel(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 100.0f, 250.0f}) {
    AnimateCarousel(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("carousel-%1").arg(int(Phase)));
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 200) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  const QImage Whole = Snapshot(GL, Stage, "carousel-250");
  ShowCarouselAssembly(*Stage.SceneBase, false);
  const QImage Bare = Snapshot(GL, Stage, "carousel-250-bare");
  EXPECT_LT(LitPixels(Bare), LitPixels(Whole));
  EXPECT_GT(LitPixels(Bare), Bare.width() * Bare.height() / 200);
}

}  // namespace
