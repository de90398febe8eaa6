// Times the 3D view in the viewer screen's own window: every scene of the dispatch table that
// builds is selected and animated through the form's selection and the cadencer, 4x multisampled,
// at the view's size in the program's window and at a 1280 x 800 view: the switch to the scene's
// first frame, frames with the clock stepped by hand (median and 95th percentile), the interval
// between frames shown with the cadencer on its own timer, and a frame's heap allocations, with
// the share that the program's own code and Qt's libraries ask for. Run it through scripts/bench;
// "--scene T" times type T only, "--frames N" times N frames instead of 300 (fewer for a run under
// an instruction counter), "--first T" makes type T the first scene selected after the start (the
// swing boats otherwise when the big wheel is timed, the big wheel when it is not), "--shots DIR"
// also saves pictures of the first scene timed while the camera orbits and zooms.

#include "platform/glformat/GLFormat.h"
#include "platform/scene/GLRecorder.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/HeapReuse.h"
#include "scenes/mechanisms/GLCircuits.h"
#include "viewer/FrameMain.h"
#include "viewer/bench/AllocationCount.h"
#include "viewer/types/MechTypes.h"
#include "viewer/uGLMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
const TClock::time_point gStart = TClock::now();

// The program's main window on a 1280 x 800 screen, and the view of the second run.
constexpr QSize ScreenSize(1280, 800);
constexpr QSize LargeView(1280, 800);
constexpr int FramesWarm = 10;
constexpr int FramesPaced = 120;
constexpr int FramesShared = 20;
constexpr double FirstClickAfter = 500;  // milliseconds
constexpr double StepSeconds = 1.0 / 60;

double MillisecondsSince(TClock::time_point from)
{
  return std::chrono::duration<double, std::milli>(TClock::now() - from).count();
}

double Percentile(std::vector<double> values, double fraction)
{
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
  return values[at];
}

QString AllowedCpus()
{
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0)
    return "?";
  QStringList cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set))
      cpus << QString::number(cpu);
  return cpus.join(',');
}

QString LoadAverage()
{
  QFile file("/proc/loadavg");
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(' ', 0, 2) : "?";
}

struct TRun {
  double Switch = 0;  // milliseconds from the selection to its first frame shown
  double Median = 0, Percentile95 = 0;
  double Interval95 = 0;
  double Allocations = 0;            // a frame, the most of the two runs
  double OwnShare = 0, QtShare = 0;  // of a frame's allocations, in frames not timed
};

class TBench {
public:
  explicit TBench(int framesTimed) : FFramesTimed(framesTimed)
  {
    FFrame.setGeometry(QRect(QPoint(0, 0), ScreenSize));
    // As the program does for a window as wide as the screen.
    FFrame.MechScreen()->SetLeftPanelWidth(ScreenSize.width() / 2 - 10);
    FForm = FFrame.findChild<TMechFrm *>();
    FForm->SetScreenHeight(ScreenSize.height());
    FForm->Cadencer.SetClock([this] { return FClock; });
  }

  // Shows the program's window; the time until it is on the screen. The view shows nothing until
  // a scene is selected.
  double Start()
  {
    FFrame.show();
    WaitFor([this] { return FFrame.windowHandle() && FFrame.windowHandle()->isExposed(); });
    return MillisecondsSince(gStart);
  }

  // Runs the event loop for that long, as a user takes a moment before the first click.
  void Idle(double milliseconds)
  {
    const TClock::time_point start = TClock::now();
    while (MillisecondsSince(start) < milliseconds)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  TGLViewer &View() { return *FForm->GLViewer; }
  TMechFrm &Form() { return *FForm; }

  // The full-screen animation in a window grown until the view is LargeView: the layout gives
  // the view a share of what the window grows by, so it grows by what is missing.
  bool UseLargeView()
  {
    FForm->FullScreenBtn->trigger();
    for (int attempt = 0; attempt < 20 && View().size() != LargeView; ++attempt) {
      const QSize before = View().size();
      FFrame.resize(FFrame.size() + LargeView - before);
      WaitFor([this, before] { return View().size() != before; });
    }
    return View().size() == LargeView;
  }

  // Milliseconds from the selection until its first frame is shown.
  double Select(int type)
  {
    const int shown = View().FramesShown();
    const TClock::time_point start = TClock::now();
    FForm->SelectMechanism(type);
    WaitFor([this, shown] {
      View().RenderFrame();
      return View().FramesShown() > shown;
    });
    return MillisecondsSince(start);
  }

  // Frames with the clock stepped by hand, then frames paced by the cadencer's own timer. The
  // circuit's motor runs once its wires close the circuit, as a pupil would lay them.
  TRun Animate(int type)
  {
    TRun run;
    if (type == CircuitType) {
      for (const auto &[from, to] : {std::pair{1, 3}, std::pair{2, 4}})
        ConnectTerminals(*FForm->SceneBase, from, to);
      // As the release of the mouse after the last wire does, it sets the motor going.
      CircuitComplete();
    }
    FForm->StartBtnClick();
    std::vector<double> times;
    long allocations = 0;
    for (int frame = 0; frame < FramesWarm + FFramesTimed; ++frame) {
      const long before = AllocationsSoFar();
      const TClock::time_point start = TClock::now();
      Step();
      if (frame < FramesWarm)
        continue;
      times.push_back(MillisecondsSince(start));
      allocations += AllocationsSoFar() - before;
    }
    StartAllocationShares();
    for (int frame = 0; frame < FramesShared; ++frame)
      Step();
    const TAllocationShares shares = StopAllocationShares();
    FForm->StopBtnClick();
    run.Median = Percentile(times, 0.5);
    run.Percentile95 = Percentile(times, 0.95);
    run.Allocations = double(allocations) / FFramesTimed;
    run.OwnShare = double(shares.Own) / FramesShared;
    run.QtShare = double(shares.Qt) / FramesShared;
    const auto [interval, pacedAllocations] = Paced();
    run.Interval95 = interval;
    run.Allocations = std::max(run.Allocations, pacedAllocations);
    return run;
  }

  long Triangles()
  {
    TGLRecorder recorder;
    // The view's own size and angle, whose pixels choose the detail drawn.
    TRenderSettings settings = View().Settings();
    settings.UseDisplayLists = false;
    RenderScene(*View().Scene(), FForm->GLCamera, settings);
    return long(recorder.Triangles().size());
  }

  // Frames while the camera orbits and zooms, as the screen shows them, and a snapshot.
  void Shots(const QString &folder)
  {
    QDir().mkpath(folder);
    QScreen *screen = QGuiApplication::primaryScreen();
    // Against a background other than black a box edge would show.
    View().SetBackgroundColor(QColor(0, 61, 132));
    for (bool antialiasing : {true, false}) {
      View().SetAntiAliasing(antialiasing);
      const TAffineVector eye = FForm->GLCamera.Position().AsAffineVector();
      for (int shot = 0; shot < 4; ++shot) {
        const float turn = 0.25f * float(shot), zoom = 1 - 0.1f * float(shot);
        FForm->GLCamera.Position().SetPoint(zoom * (eye.X * std::cos(turn) - eye.Z * std::sin(turn)), zoom * eye.Y,
                                            zoom * (eye.X * std::sin(turn) + eye.Z * std::cos(turn)));
        FClock += StepSeconds;
        FForm->Cadencer.Progress();
        View().RenderFrame();
        QCoreApplication::processEvents();
        const QPoint at = View().mapToGlobal(QPoint(0, 0));
        screen->grabWindow(0, at.x(), at.y(), View().width(), View().height())
            .save(QString("%1/%2-%3.png").arg(folder, antialiasing ? "aa" : "plain").arg(shot));
      }
      FForm->GLCamera.Position().SetPoint(eye);
    }
    View().SetAntiAliasing(true);
    View().GrabImage().save(folder + "/snapshot.png");
    View().RenderFrame();
    const QRect form(FFrame.mapToGlobal(QPoint(0, 0)), FFrame.size());
    screen->grabWindow(0, form.x(), form.y(), form.width(), form.height()).save(folder + "/window.png");
  }

private:
  // A frame with the clock stepped by hand, shown at once, and the work it leaves to the event loop.
  void Step()
  {
    FClock += StepSeconds;
    FForm->Cadencer.Progress();
    QCoreApplication::processEvents();
  }

  // The 95th percentile of the interval between frames shown and the allocations of a frame, with the
  // cadencer ticking on its own timer and clock as in the program, the event loop's work included.
  std::pair<double, double> Paced()
  {
    FForm->Cadencer.SetClock(nullptr);
    FShown.clear();
    FShown.reserve(FramesWarm + FramesPaced + 8);
    const QMetaObject::Connection timing =
        QObject::connect(&View(), &TGLViewer::FrameShown, [this] { FShown.push_back(TClock::now()); });
    FForm->StartBtnClick();
    long before = 0;
    const TClock::time_point start = TClock::now();
    while (int(FShown.size()) < FramesWarm + FramesPaced && MillisecondsSince(start) < 10000) {
      if (int(FShown.size()) == FramesWarm && before == 0)
        before = AllocationsSoFar();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QObject::disconnect(timing);
    const long allocations = AllocationsSoFar() - before;
    FForm->StopBtnClick();
    FForm->Cadencer.SetClock([this] { return FClock; });
    std::vector<double> intervals;
    for (size_t i = FramesWarm + 1; i < FShown.size(); ++i)
      intervals.push_back(std::chrono::duration<double, std::milli>(FShown[i] - FShown[i - 1]).count());
    const double frames = std::max<double>(1, double(FShown.size()) - FramesWarm);
    return {Percentile(intervals, 0.95), double(allocations) / frames};
  }

  // Runs the event loop until done, for a second at most.
  template <class F> void WaitFor(F done)
  {
    const TClock::time_point start = TClock::now();
    while (!done() && MillisecondsSince(start) < 1000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  TFrameFrm FFrame;
  TMechFrm *FForm = nullptr;
  std::vector<TClock::time_point> FShown;
  int FFramesTimed;
  double FClock = 0;
};

void PrintRun(const TRun &run)
{
  std::printf(" | %7.1f %7.2f %7.2f %7.2f %7.1f %5.1f %5.1f", run.Switch, run.Median, run.Percentile95, run.Interval95,
              run.Allocations, run.OwnShare, run.QtShare);
}

}  // namespace

int main(int argc, char **argv)
{
  // As the program starts.
  KeepLargeBlocksInHeap();
  // The program's settings stay as they are: the window reads and writes its own.
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  UseCompatibilityGLFormat();
  QApplication app(argc, argv);
  app.setApplicationName("Whrln");
  const QStringList arguments = app.arguments();
  const qsizetype shotsAt = arguments.indexOf("--shots");
  auto number = [&arguments](const char *option, int otherwise) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : otherwise;
  };
  const int only = number("--scene", 0);
  const int frames = number("--frames", 300);

  TBench bench(std::max(frames, 1));
  const double windowShown = bench.Start();
  std::printf("CPUs %s, LP_NUM_THREADS=%s, %s, 4x multisampling, load average %s\n", qPrintable(AllowedCpus()),
              std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)",
              qPrintable(bench.View().Renderer()), qPrintable(LoadAverage()));
  std::vector<int> types;
  for (int type = 1; type <= MechTypeCount; ++type)
    if (MechDispatch(type).Build && (only == 0 || type == only))
      types.push_back(type);
  if (types.empty())
    return 1;
  const int other = types.front() == 1 ? 2 : 1;
  const int asked = number("--first", other);
  const int first = asked >= 1 && asked <= MechTypeCount && MechDispatch(asked).Build ? asked : other;
  bench.View().SetAntiAliasing(true);
  bench.Idle(FirstClickAfter);
  const double firstScene = bench.Select(first);
  const QSize programView = bench.View().size();
  std::printf(
      "start to the window shown: %.1f ms; the first scene (type %d) selected %.0f ms later, to its first frame: "
      "%.1f ms; "
      "the program's view in a %d x %d window: %d x %d\n\n",
      windowShown, first, FirstClickAfter, firstScene, ScreenSize.width(), ScreenSize.height(), programView.width(),
      programView.height());

  // Each run is a switch from another scene.
  auto timeScene = [&](int type) {
    bench.Select(type == other ? 1 : other);
    const double switchTime = bench.Select(type);
    TRun run = bench.Animate(type);
    run.Switch = switchTime;
    return run;
  };
  std::vector<TRun> atProgramView;
  std::vector<long> triangles;
  for (int type : types) {
    atProgramView.push_back(timeScene(type));
    triangles.push_back(bench.Triangles());
    if (shotsAt >= 0 && shotsAt + 1 < arguments.size()) {
      bench.Shots(arguments[shotsAt + 1]);
      return 0;
    }
  }
  if (!bench.UseLargeView()) {
    std::fprintf(stderr, "the view could not be made %d x %d\n", LargeView.width(), LargeView.height());
    return 1;
  }
  std::printf("%-4s %-16s %9s | %-51s | %s\n", "", "", "",
              qPrintable(QString("view %1 x %2").arg(programView.width()).arg(programView.height())),
              qPrintable(QString("view %1 x %2").arg(LargeView.width()).arg(LargeView.height())));
  std::printf("%-4s %-16s %9s", "type", "page", "triangles");
  for (int column = 0; column < 2; ++column)
    std::printf(" | %7s %7s %7s %7s %7s %5s %5s", "switch", "median", "p95", "ivl p95", "allocs", "own", "Qt");
  std::printf("\n");
  for (size_t i = 0; i < types.size(); ++i) {
    const TRun large = timeScene(types[i]);
    std::printf("%-4d %-16s %9ld", types[i], MechTypeInfo(types[i]).PageName, triangles[i]);
    PrintRun(atProgramView[i]);
    PrintRun(large);
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf(
      "\nms; switch: selection to first frame; median, p95: a frame with the clock stepped by hand; "
      "ivl p95: interval between frames shown, the cadencer on its own timer; allocs: a frame's heap allocations, "
      "own and Qt: those the program's own code and Qt's libraries ask for, the rest the GL driver and X\n");
  return 0;
}
