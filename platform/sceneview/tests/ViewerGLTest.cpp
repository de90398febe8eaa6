#include "platform/scene/tests/support/BoardScene.h"
#include "platform/sceneview/Viewer.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

class TViewerGL : public ::testing::Test {
protected:
  void SetUp() override
  {
    FViewer.resize(320, 200);
    FViewer.SetScene(&FScene.Root);
    FViewer.SetCamera(&FScene.Camera);
    FViewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FViewer.ViewWindow()));
    ASSERT_TRUE(FViewer.HasRenderingContext());
  }

  TBoardScene FScene;
  TGLViewer FViewer;
};

// Records the mouse events the view's widget gets.
class TMouseLog : public QObject {
public:
  bool eventFilter(QObject *, QEvent *event) override
  {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
      Events.push_back({event->type(), static_cast<QMouseEvent *>(event)->position().toPoint()});
    return false;
  }
  std::vector<std::pair<QEvent::Type, QPoint>> Events;
};

}  // namespace

TEST_F(TViewerGL, SnapshotPickAndPlaneRayWithAntialiasingOnAndOff)
{
  EXPECT_FALSE(FViewer.Vendor().isEmpty());
  EXPECT_FALSE(FViewer.Version().isEmpty());
  for (bool antialiasing : {true, false}) {
    SCOPED_TRACE(antialiasing);
    FViewer.SetAntiAliasing(antialiasing);
    EXPECT_EQ(FViewer.Samples(), antialiasing && FViewer.MultisampleSupported() ? 4 : 0);
    const QImage image = FViewer.GrabImage();
    EXPECT_EQ(image.size(), QSize(320, 200) * FViewer.devicePixelRatioF());
    EXPECT_EQ(image.depth(), 32);
    EXPECT_GT(qRed(image.pixel(image.width() / 2, image.height() / 2)), 100);
    EXPECT_TRUE(IsBackground(image.pixel(2, 2)));
  }
  EXPECT_EQ(FViewer.PickObjectAt(160, 100), FScene.Lever);
  EXPECT_EQ(FViewer.PickObjectAt(5, 5), nullptr);
  FScene.Camera.Position().SetPoint(0, 6, 6);
  TVector4f hit;
  ASSERT_TRUE(FViewer.ScreenToPlaneY(160, 100, 0, hit));
  EXPECT_NEAR(hit.X, 0, 1e-3);
  EXPECT_NEAR(hit.Z, 0, 1e-3);
}

// With samples the scene is resolved only inside its box: outside it, and on the box's own
// edge, there is nothing but the background, so the box's border never shows, wherever the
// camera goes.
TEST_F(TViewerGL, MultisampledFramesKeepTheModelInsideItsBox)
{
  if (!FViewer.MultisampleSupported())
    GTEST_SKIP() << "no multisampling";
  const QColor blue(0, 61, 132);
  FViewer.SetBackgroundColor(blue);
  FViewer.SetAntiAliasing(true);
  const TAffineVector eyes[] = {{0, 0, 8}, {3, 1, 5}, {0, 0, 20}, {-4, 2, 3}};
  for (const TAffineVector &eye : eyes) {
    SCOPED_TRACE(eye.X);
    FScene.Camera.Position().SetPoint(eye);
    const QImage image = FViewer.GrabImage();
    const TScreenBox box = FViewer.DrawnBox();
    ASSERT_FALSE(box.Empty());
    EXPECT_LT(box.Width() * box.Height(), image.width() * image.height());
    int model = 0, stray = 0;
    for (int row = 0; row < image.height(); ++row)
      for (int x = 0; x < image.width(); ++x) {
        const int y = image.height() - 1 - row;
        const bool inside = x > box.Left && x < box.Right - 1 && y > box.Bottom && y < box.Top - 1;
        const bool background = image.pixel(x, row) == blue.rgb();
        model += inside && !background;
        stray += !inside && !background;
      }
    EXPECT_GT(model, 0);
    EXPECT_EQ(stray, 0);
  }
}

// The view is prepared with a buffer of its whole size; a small model's frames must not go on
// clearing all of it.
TEST_F(TViewerGL, SmallModelGetsAMultisampledBufferOfItsOwnSize)
{
  if (!FViewer.MultisampleSupported())
    GTEST_SKIP() << "no multisampling";
  FViewer.SetAntiAliasing(true);
  FViewer.RenderFrame();
  const QSize view = FViewer.size() * FViewer.devicePixelRatioF();
  // The first frame far off also clears where the model was; the second needs only its own box.
  for (float z : {20.0f, 20.1f}) {
    FScene.Camera.Position().SetPoint(0, 0, z);
    FViewer.RenderFrame();
  }
  const TScreenBox box = FViewer.DrawnBox();
  const QSize buffer = FViewer.MultisampledSize();
  ASSERT_FALSE(box.Empty());
  EXPECT_LT(box.Width() * box.Height() * 2, view.width() * view.height());
  EXPECT_GE(buffer.width(), box.Width());
  EXPECT_GE(buffer.height(), box.Height());
  EXPECT_LE(buffer.width() * buffer.height(), 2 * (box.Width() + 32) * (box.Height() + 32));
}

// A buffer with a side that is a power of two is resolved with code that the driver makes the
// first time, in the middle of an animation, so none is made, though the frames or the view
// would fit one exactly.
TEST_F(TViewerGL, MultisampledBufferSidesAreNeverAPowerOfTwo)
{
  if (!FViewer.MultisampleSupported())
    GTEST_SKIP() << "no multisampling";
  FViewer.SetAntiAliasing(true);
  FViewer.resize(512, 256);
  QTest::qWait(0);
  for (float z : {1.5f, 4.0f, 8.0f, 20.0f, 40.0f}) {
    SCOPED_TRACE(z);
    FScene.Camera.Position().SetPoint(0, 0, z);
    FViewer.RenderFrame();
    const QSize buffer = FViewer.MultisampledSize();
    for (int side : {buffer.width(), buffer.height()})
      EXPECT_NE(side & (side - 1), 0) << side;
  }
}

// A view that is not shown yet is prepared at the size its layout will give it, not at the small
// size of a widget never laid out, so that its first frame needs nothing prepared again; the
// caller's tree is left as it was.
TEST(TViewerPrepareGL, HiddenViewIsPreparedAtTheSizeOfWhatHoldsIt)
{
  TGLDummyCube scene;
  QWidget panel;
  panel.resize(400, 300);
  auto *viewer = new TGLViewer(&panel);
  viewer->SetScene(&scene);
  viewer->hide();
  viewer->SetAntiAliasing(true);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  viewer->Prepare();
  EXPECT_EQ(scene.Count(), 0) << "the model of the first frame is taken out again";
  if (viewer->Samples() == 0)
    GTEST_SKIP() << "no multisampling";
  EXPECT_EQ(viewer->size(), panel.size());
  const QSize buffer = viewer->MultisampledSize();
  EXPECT_GE(buffer.width(), int(400 * viewer->devicePixelRatioF()));
  EXPECT_GE(buffer.height(), int(300 * viewer->devicePixelRatioF()));
}

// The window gets only the boxes of what changed, so what it shows after the model has moved and
// shrunk, or after the background or the view's size changed, must still be the whole frame, with
// nothing left of the model where it was.
TEST_F(TViewerGL, WindowShowsEachWholeFrameWhileTheCameraMoves)
{
  auto expectShownIsFrame = [this](const char *after) {
    SCOPED_TRACE(after);
    FViewer.RenderFrame();
    const QPoint at = FViewer.mapToGlobal(QPoint(0, 0));
    const QImage shown = FViewer.screen()->grabWindow(0, at.x(), at.y(), FViewer.width(), FViewer.height()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), FViewer.GrabImage());
  };
  FViewer.SetBackgroundColor(QColor(0, 61, 132));
  const TAffineVector eyes[] = {{0, 0, 5}, {3, 1, 5}, {0, 0, 20}, {-4, 2, 3}};
  for (bool antialiasing : {true, false})
    for (const TAffineVector &eye : eyes) {
      SCOPED_TRACE(eye.X);
      FViewer.SetAntiAliasing(antialiasing);
      FScene.Camera.Position().SetPoint(eye);
      expectShownIsFrame(antialiasing ? "a move with samples" : "a move without samples");
    }
  FViewer.SetAntiAliasing(true);
  FScene.Camera.Position().SetPoint(0, 0, 20);
  expectShownIsFrame("samples again");
  FViewer.SetBackgroundColor(QColor(200, 180, 0));
  expectShownIsFrame("a new background");
  const int shown = FViewer.FramesShown();
  FViewer.resize(360, 240);
  ASSERT_TRUE(QTest::qWaitFor([this, shown] { return FViewer.FramesShown() > shown; }));
  ASSERT_EQ(FViewer.ViewWindow()->size(), QSize(360, 240));
  expectShownIsFrame("a new size");
}

// A frame drawn for later leaves the screen as it was until it is shown, and whatever draws next
// shows it first, so no frame is lost and none shows out of turn.
TEST_F(TViewerGL, FrameDrawnForLaterShowsWhenAskedOrBeforeTheNext)
{
  auto screen = [this] {
    const QPoint at = FViewer.mapToGlobal(QPoint(0, 0));
    return FViewer.screen()
        ->grabWindow(0, at.x(), at.y(), FViewer.width(), FViewer.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  auto drawForLater = [this](const TAffineVector &eye) {
    FViewer.HoldFrame();
    FScene.Camera.Position().SetPoint(eye);
    FViewer.EndHeldFrame(false);
  };
  FScene.Camera.Position().SetPoint(0, 0, 5);
  FViewer.RenderFrame();
  const QImage near = screen();
  const int shown = FViewer.FramesShown();

  drawForLater({0, 0, 20});
  const QImage far = FViewer.GrabImage();
  ASSERT_NE(far, near);
  EXPECT_EQ(screen(), near);
  EXPECT_EQ(FViewer.FramesShown(), shown);
  FViewer.ShowFrame();
  EXPECT_EQ(screen(), far);
  EXPECT_EQ(FViewer.FramesShown(), shown + 1);
  FViewer.ShowFrame();
  EXPECT_EQ(FViewer.FramesShown(), shown + 1);

  drawForLater({3, 1, 5});
  FScene.Camera.Position().SetPoint(0, 0, 5);
  FViewer.RenderFrame();
  EXPECT_EQ(FViewer.FramesShown(), shown + 3);
  EXPECT_EQ(screen(), near);
}

TEST_F(TViewerGL, WindowEventsAndCursorAreTheWidgets)
{
  TMouseLog log;
  FViewer.installEventFilter(&log);
  FViewer.setMouseTracking(false);
  QTest::mouseMove(FViewer.ViewWindow(), QPoint(10, 10));
  QTest::mousePress(FViewer.ViewWindow(), Qt::LeftButton, {}, QPoint(30, 40));
  const std::vector<std::pair<QEvent::Type, QPoint>> expected = {{QEvent::MouseButtonPress, QPoint(30, 40)}};
  EXPECT_EQ(log.Events, expected);
  QTest::mouseRelease(FViewer.ViewWindow(), Qt::LeftButton, {}, QPoint(30, 40));

  FViewer.setCursor(Qt::PointingHandCursor);
  EXPECT_EQ(FViewer.ViewWindow()->cursor().shape(), Qt::PointingHandCursor);
}
