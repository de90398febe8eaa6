#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

// A frame the software rasteriser takes seconds over holds the whole program: the view takes
// no input until it is done. A second is many frame times, yet far from the seconds such a
// frame takes.
constexpr double FrameBound = 1.0;

struct TDrag {
  Qt::MouseButton Button;
  QPointF Move;  // from the view's centre, in view widths and heights
};

// Rotations that tilt a tall ride towards or away from the eye, each followed by pans that put
// the model partly off each side of the view.
const TDrag Navigations[][2] = {
    // From the default camera, as a pupil first tries the mouse: the big wheel's base, seen from
    // below and panned, then took the rasteriser seconds a frame.
    {{Qt::LeftButton, {0.048, -0.064}}, {Qt::RightButton, {0.1, 0.073}}},
    {{Qt::LeftButton, {-0.1, -0.1}}, {Qt::RightButton, {-0.45, 0.2}}},
    {{Qt::LeftButton, {0.15, 0.1}}, {Qt::RightButton, {0.45, -0.1}}},
    {{Qt::LeftButton, {-0.05, 0.15}}, {Qt::RightButton, {0.1, 0.45}}},
    {{Qt::LeftButton, {0.2, -0.15}}, {Qt::RightButton, {-0.2, -0.45}}},
};

void DragInView(QWindow &View, const TDrag &Drag)
{
  const QPoint from(View.width() / 2, View.height() / 2);
  const QPoint move(int(Drag.Move.x() * View.width()), int(Drag.Move.y() * View.height()));
  QTest::mousePress(&View, Drag.Button, {}, from);
  for (int step = 1; step <= 4; ++step)
    QTest::mouseMove(&View, from + move * step / 4);
  QTest::mouseRelease(&View, Drag.Button, {}, from + move);
}

double SecondsOf(const std::function<void()> &Work)
{
  const auto start = std::chrono::steady_clock::now();
  Work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The scenes as shipped: the stall comes only with their textures, which the build makes
// beside the programs.
class NavigationFrameTimeGL : public testing::Test {
protected:
  void SetUp() override { SetProgramDir(QStringLiteral(WHRLN_BIN_DIR)); }
  void TearDown() override { SetProgramDir({}); }
};

// Every scene, animating with multisampling on, after the user rotates the view and then pans
// it: each frame that follows is drawn, resolved and shown within the bound.
TEST_F(NavigationFrameTimeGL, FramesAfterRotateAndPanStayWithinBound)
{
  ASSERT_FALSE(QDir(DataDir(TDataFolder::Textures)).isEmpty()) << "no textures in " << WHRLN_BIN_DIR;
  TScriptedPrompts prompts;
  TMechFrm form(nullptr, &prompts);
  form.SetScreenHeight(768);
  double clock = 0;
  form.Cadencer.SetClock([&clock] { return clock; });
  form.resize(1280, 760);
  form.show();
  // Until its first scene the panel shows the splash picture in the view's place.
  form.SelectMechanism(1);
  QWindow *view = form.GLViewer->ViewWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  if (form.GLViewer->Samples() == 0)
    GTEST_SKIP() << "no multisampling";

  for (int t = 1; t <= MechTypeCount; ++t) {
    SCOPED_TRACE(MechTypeInfo(t).PageName);
    form.SelectMechanism(t);
    form.StartBtnClick();
    for (const auto &navigation : Navigations) {
      SCOPED_TRACE(testing::Message() << "rotate by " << navigation[0].Move.x() << ", " << navigation[0].Move.y()
                                      << ", pan by " << navigation[1].Move.x() << ", " << navigation[1].Move.y());
      for (const TDrag &drag : navigation)
        DragInView(*view, drag);
      for (int frame = 0; frame < 3; ++frame) {
        const double seconds = SecondsOf([&] {
          clock += TCadencer::Period;
          form.Cadencer.Progress();
        });
        EXPECT_LT(seconds, FrameBound) << "frame " << frame;
      }
    }
    form.StopBtnClick();
  }
}

}  // namespace
