#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

int LitPixels(const QImage &image)
{
  int lit = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      lit += qGray(image.pixel(x, y)) > 30;
  return lit;
}

TEST(MechFrmGL, TwoCogPageBuildsAndStartAnimatesTheView)
{
  TMechFrm form;
  form.SetScreenHeight(768);
  double clock = 10;
  form.Cadencer.SetClock([&clock] { return clock; });
  form.resize(640, 480);
  form.show();
  QCoreApplication::processEvents();

  form.SelectMechanism(form.MechTypeFromPage("TWOCOG.HTM"));
  ASSERT_EQ(form.Animation().MechType(), 19);
  ASSERT_GT(form.SceneBase->Count(), 0);
  const QImage still = form.GLViewer->GrabImage();
  ASSERT_FALSE(still.isNull());
  // The cogs stand out against the black background.
  EXPECT_GT(LitPixels(still), still.width() * still.height() / 100);

  form.StartBtnClick();
  clock += 1;
  form.Cadencer.Progress();
  EXPECT_FLOAT_EQ(form.Animation().Phase(), 25);
  const QImage moved = form.GLViewer->GrabImage();
  EXPECT_NE(moved, still);
}

} // namespace
