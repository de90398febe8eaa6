/*
 * Renders the swing boats in an 800 by 600 offscreen GL context while the shipped scene files are
 * present. Snapshots at phases 0, 90 and 200 must each have more than a fiftieth of their pixels
 * lit and under 5% on the border. Hiding every root child from SwingBoatsCoverFrom onward must
 * then give fewer lit pixels than the whole scene at the same pose.
 */
#include "scenes/rides/SwingBoats.h"

#include "platform/testing/GLTestContext.h"
#include "support/RideChecks.h"
#include "support/RideStage.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

namespace {

// With its pictures: three poses across the crank's turn and one with the covers hidden.
TEST(SwingBoatsGL, SwingsInViewAndHidesItsCovers)
{
  TGLTestContext GL(QSize(800, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  const TShippedSceneFiles Files;
  TRideStage Stage({21.97f, 5.78f, 29.16f}, -0.16f, 2.79f);
  BuildSwingBoats(*Stage.SceneBase, Stage.MatLib);
  for (float Phase : {0.0f, 90.0f, 200.0f}) {
    AnimateSwingBoats(*Stage.SceneBase, Phase);
    const QImage Image = Snapshot(GL, Stage, QString("swingboats-%1").arg(int(Phase)));
    EXPECT_GT(LitPixels(Image), Image.width() * Image.height() / 50) << Phase;
    EXPECT_LT(BorderShare(Image), 0.05f) << Phase;
  }
  const QImage Whole = Snapshot(GL, Stage, "swingboats-200-whole");
  for (int k = SwingBoatsCoverFrom; k < Stage.SceneBase->Count(); ++k)
    Stage.SceneBase->Children(k)->SetVisible(false);
  const QImage Bare = Snapshot(GL, Stage, "swingboats-200-bare");
  EXPECT_LT(LitPixels(Bare), LitPixels(Whole));
}

}  // namespace
