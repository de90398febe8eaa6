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
#include <memory>

namespace {

// A frame the software rasteriser takes seconds over holds the whole program: the view takes
// no input until it is done. A second is many frame times, yet far from the seconds such a
// frame takes.
constexpr double FrameBound = 1.0;

struct TDrag {
  Qt::MouseButton Button;
  QPoint From;  // in the view
  QPoint Move;
  int Steps;  // mouse moves, with a frame after each
};

// The view in the program's window on a 1280 x 800 screen, without a window manager.
constexpr int ScreenHeight = 800;
const QSize ProgramView(630, 654);
const QPoint Centre(315, 327);

// Rotations that tilt a tall ride towards or away from the eye, each followed by a pan that puts
// the model partly off a side of the view.
const TDrag Navigations[][2] = {
    // From the default camera, as a pupil first tries the mouse: the big wheel's base, seen from
    // below and panned, took the rasteriser seconds a frame from the seventh step of the pan.
    {{Qt::LeftButton, {315, 324}, {30, -42}, 6}, {Qt::RightButton, {315, 324}, {64, 48}, 8}},
    {{Qt::LeftButton, Centre, {-63, -65}, 4}, {Qt::RightButton, Centre, {-284, 131}, 4}},
    {{Qt::LeftButton, Centre, {95, 65}, 4}, {Qt::RightButton, Centre, {284, -65}, 4}},
    {{Qt::LeftButton, Centre, {-32, 98}, 4}, {Qt::RightButton, Centre, {63, 294}, 4}},
    {{Qt::LeftButton, Centre, {126, -98}, 4}, {Qt::RightButton, Centre, {-126, -294}, 4}},
};

double SecondsOf(const std::function<void()> &Work)
{
  const auto start = std::chrono::steady_clock::now();
  Work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The scenes as shipped, in the view as the program lays it out: the stall comes only with the
// textures, which the build makes beside the programs, and only at the cameras the program's
// own view size and screen reach.
class NavigationFrameTimeGL : public testing::Test {
protected:
  void SetUp() override
  {
    // The form takes its scene folders from the program's folder as it is created.
    SetProgramDir(QStringLiteral(WHRLN_BIN_DIR));
    FForm = std::make_unique<TMechFrm>(nullptr, &FPrompts);
    FForm->SetScreenHeight(ScreenHeight);
    FForm->Cadencer.SetClock([this] { return FClock; });
  }
  void TearDown() override
  {
    FForm.reset();
    SetProgramDir({});
  }

  // Shows the form with its view at the program's size; the splash picture stands in for the
  // view until the first scene.
  QWindow *ShowProgramView()
  {
    FForm->resize(1280, 760);
    FForm->show();
    FForm->SelectMechanism(1);
    QWindow *view = FForm->GLViewer->ViewWindow();
    if (!QTest::qWaitForWindowExposed(view))
      return nullptr;
    // The view takes half of the width that the topic pages leave, and all of the height.
    const QSize missing = ProgramView - view->size();
    FForm->resize(FForm->size() + QSize(2 * missing.width(), missing.height()));
    return QTest::qWaitFor([view] { return view->size() == ProgramView; }) ? view : nullptr;
  }

  // The cadencer's next tick, as the program's timer gives it, and the frame it draws.
  void Frame(const char *When)
  {
    const double seconds = SecondsOf([this] {
      FClock += TCadencer::Period;
      FForm->Cadencer.Progress();
    });
    EXPECT_LT(seconds, FrameBound) << When;
  }

  void Drag(QWindow &View, const TDrag &Drag)
  {
    QTest::mousePress(&View, Drag.Button, {}, Drag.From);
    for (int step = 1; step <= Drag.Steps; ++step) {
      QTest::mouseMove(&View, Drag.From + Drag.Move * step / Drag.Steps);
      Frame(Drag.Button == Qt::LeftButton ? "rotating" : "panning");
    }
    QTest::mouseRelease(&View, Drag.Button, {}, Drag.From + Drag.Move);
  }

  TScriptedPrompts FPrompts;
  std::unique_ptr<TMechFrm> FForm;
  double FClock = 0;
};

// Every scene, animating with multisampling on, while the user rotates the view and then pans
// it and after: each frame is drawn, resolved and shown within the bound.
TEST_F(NavigationFrameTimeGL, FramesWhileRotatingAndPanningStayWithinBound)
{
  ASSERT_FALSE(QDir(DataDir(TDataFolder::Textures)).isEmpty()) << "no textures in " << WHRLN_BIN_DIR;
  QWindow *view = ShowProgramView();
  ASSERT_TRUE(view) << "the view is not shown at " << ProgramView.width() << " x " << ProgramView.height();
  if (FForm->GLViewer->Samples() == 0)
    GTEST_SKIP() << "no multisampling";

  for (int t = 1; t <= MechTypeCount; ++t) {
    SCOPED_TRACE(MechTypeInfo(t).PageName);
    for (const auto &navigation : Navigations) {
      SCOPED_TRACE(testing::Message() << "rotate by " << navigation[0].Move.x() << ", " << navigation[0].Move.y()
                                      << ", pan by " << navigation[1].Move.x() << ", " << navigation[1].Move.y());
      // Each navigation from the scene's default camera, a few seconds into its animation.
      FForm->SelectMechanism(t == 1 ? 2 : 1);
      FForm->SelectMechanism(t);
      FForm->StartBtnClick();
      FClock += 3;
      for (const TDrag &drag : navigation)
        Drag(*view, drag);
      for (int frame = 0; frame < 3; ++frame)
        Frame("after the pan");
      FForm->StopBtnClick();
    }
  }
}

}  // namespace
