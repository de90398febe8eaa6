#include "platform/scene/tests/support/BoardScene.h"
#include "platform/sceneview/Viewer.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(ViewerGL, SnapshotPickAndPlaneRayWithAntialiasingOnAndOff)
{
  TBoardScene scene;
  TGLViewer viewer;
  viewer.resize(320, 200);
  viewer.SetScene(&scene.Root);
  viewer.SetCamera(&scene.Camera);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  ASSERT_TRUE(viewer.HasRenderingContext());
  EXPECT_FALSE(viewer.Vendor().isEmpty());
  EXPECT_FALSE(viewer.Version().isEmpty());
  for (bool antialiasing : {true, false}) {
    SCOPED_TRACE(antialiasing);
    viewer.SetAntiAliasing(antialiasing);
    EXPECT_EQ(viewer.Samples(), antialiasing && viewer.MultisampleSupported() ? 4 : 0);
    const QImage image = viewer.GrabImage();
    EXPECT_EQ(image.size(), QSize(320, 200) * viewer.devicePixelRatioF());
    EXPECT_EQ(image.depth(), 32);
    EXPECT_GT(qRed(image.pixel(image.width() / 2, image.height() / 2)), 100);
    EXPECT_TRUE(IsBackground(image.pixel(2, 2)));
  }
  EXPECT_EQ(viewer.PickObjectAt(160, 100), scene.Lever);
  EXPECT_EQ(viewer.PickObjectAt(5, 5), nullptr);
  scene.Camera.Position().SetPoint(0, 6, 6);
  TVector4f hit;
  ASSERT_TRUE(viewer.ScreenToPlaneY(160, 100, 0, hit));
  EXPECT_NEAR(hit.X, 0, 1e-3);
  EXPECT_NEAR(hit.Z, 0, 1e-3);
}
