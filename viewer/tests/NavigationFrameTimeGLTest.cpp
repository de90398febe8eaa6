#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A frame the software rasteriser takes seconds over holds the whole program: the view takes
// no input until it is done. Such a frame took the rasteriser 130 to 155 times the work of the
// scene's median rotating frame; sound frames stayed within 36 times it on a loaded machine.
constexpr double FrameRatioBound = 60.0;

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

// The processor time of the whole process, the rasteriser's threads included: what the rest of
// a busy machine takes from the test does not count, so that a frame's own work is measured.
double ProcessorSecondsOf(const std::function<void()> &Work)
{
  const std::clock_t start = std::clock();
  Work();
  return double(std::clock() - start) / CLOCKS_PER_SEC;
}

struct TFrameTime {
  std::string When;
  double Seconds;
  bool Rotating;
};

// The median of the frames that rotate the view: each of them draws the scene anew, while a still
// scene draws nothing between mouse moves, and the circuit's right button wires instead of panning.
double MedianRotatingSeconds(const std::vector<TFrameTime> &Frames)
{
  std::vector<double> rotating;
  for (const TFrameTime &frame : Frames)
    if (frame.Rotating)
      rotating.push_back(frame.Seconds);
  const auto middle = rotating.begin() + std::ptrdiff_t(rotating.size() / 2);
  std::nth_element(rotating.begin(), middle, rotating.end());
  return *middle;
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
  double Frame()
  {
    return ProcessorSecondsOf([this] {
      FClock += TCadencer::Period;
      FForm->Cadencer.Progress();
    });
  }

  void MeasuredFrame(std::vector<TFrameTime> &Frames, const std::string &When, bool Rotating = false)
  {
    Frames.push_back({When, Frame(), Rotating});
  }

  void Drag(QWindow &View, const TDrag &Drag, const std::string &Navigation, std::vector<TFrameTime> &Frames)
  {
    QTest::mousePress(&View, Drag.Button, {}, Drag.From);
    for (int step = 1; step <= Drag.Steps; ++step) {
      QTest::mouseMove(&View, Drag.From + Drag.Move * step / Drag.Steps);
      const bool rotating = Drag.Button == Qt::LeftButton;
      MeasuredFrame(Frames, Navigation + (rotating ? ", rotating" : ", panning") + ", step " + std::to_string(step),
                    rotating);
    }
    QTest::mouseRelease(&View, Drag.Button, {}, Drag.From + Drag.Move);
  }

  // The frames of a navigation from the scene's default camera, a few seconds into its animation.
  // The scene's first frame makes its meshes and loads its textures, which is no frame's usual work.
  std::vector<TFrameTime> Navigate(QWindow &View, int Type, const TDrag (&Navigation)[2])
  {
    const std::string name = "rotate by " + std::to_string(Navigation[0].Move.x()) + ", " +
                             std::to_string(Navigation[0].Move.y()) + ", pan by " +
                             std::to_string(Navigation[1].Move.x()) + ", " + std::to_string(Navigation[1].Move.y());
    FForm->SelectMechanism(Type == 1 ? 2 : 1);
    FForm->SelectMechanism(Type);
    FForm->StartBtnClick();
    FClock += 3;
    Frame();
    std::vector<TFrameTime> frames;
    for (const TDrag &drag : Navigation)
      Drag(View, drag, name, frames);
    for (int frame = 0; frame < 3; ++frame)
      MeasuredFrame(frames, name + ", after the pan");
    FForm->StopBtnClick();
    return frames;
  }

  // Each frame of the scene against the scene's own rotating frames, measured in the same run. The
  // rasteriser compiles its code for a state of drawing the first time it meets it, once: a
  // navigation with a frame above the bound runs again, and each of its frames counts the quicker
  // of its two runs. The largest ratio goes into the test's XML report, to show how near a
  // machine comes to the bound.
  void ExpectNoFrameFarAboveTheMedian(QWindow &View, int Type)
  {
    std::vector<std::vector<TFrameTime>> navigations;
    std::vector<TFrameTime> all;
    for (const auto &navigation : Navigations) {
      navigations.push_back(Navigate(View, Type, navigation));
      all.insert(all.end(), navigations.back().begin(), navigations.back().end());
    }
    const double median = MedianRotatingSeconds(all);
    const auto aboveBound = [median](const TFrameTime &frame) { return frame.Seconds > FrameRatioBound * median; };
    double largest = 0;
    for (size_t n = 0; n < navigations.size(); ++n) {
      std::vector<TFrameTime> &frames = navigations[n];
      if (std::any_of(frames.begin(), frames.end(), aboveBound)) {
        const std::vector<TFrameTime> again = Navigate(View, Type, Navigations[n]);
        for (size_t f = 0; f < frames.size() && f < again.size(); ++f)
          frames[f].Seconds = std::min(frames[f].Seconds, again[f].Seconds);
      }
      for (const TFrameTime &frame : frames) {
        EXPECT_FALSE(aboveBound(frame)) << frame.When << ": " << frame.Seconds
                                        << " s of processor time, the median rotating frame " << median << " s";
        largest = std::max(largest, frame.Seconds / median);
      }
    }
    RecordProperty(MechTypeInfo(Type).PageName, std::to_string(largest));
  }

  TScriptedPrompts FPrompts;
  std::unique_ptr<TMechFrm> FForm;
  double FClock = 0;
};

// Every scene, animating with multisampling on, while the user rotates the view and then pans
// it and after: no frame takes the rasteriser many times the work of the scene's usual frame.
TEST_F(NavigationFrameTimeGL, FramesWhileRotatingAndPanningStayWithinBound)
{
  ASSERT_FALSE(QDir(DataDir(TDataFolder::Textures)).isEmpty()) << "no textures in " << WHRLN_BIN_DIR;
  QWindow *view = ShowProgramView();
  ASSERT_TRUE(view) << "the view is not shown at " << ProgramView.width() << " x " << ProgramView.height();
  if (FForm->GLViewer->Samples() == 0)
    GTEST_SKIP() << "no multisampling";

  for (int t = 1; t <= MechTypeCount; ++t) {
    SCOPED_TRACE(MechTypeInfo(t).PageName);
    ExpectNoFrameFarAboveTheMedian(*view, t);
  }
}

}  // namespace
