// Times the 3D view in the viewer screen's own window: every scene of the dispatch table that
// builds is selected and animated through the form's selection and the cadencer's progress, with
// and without multisampling (wall-clock and processor time of a frame), and the program's start is
// timed to the view's first frame. Every heap allocation is counted, so that an animation step
// that allocates shows. Run it through scripts/bench; "--scene T" times type T only, "--frames N"
// times N frames instead of 300 (fewer for a run under an instruction counter), "--shots DIR" also
// saves pictures of the first scene timed while the camera orbits and zooms.

#include "platform/scene/GLFormat.h"
#include "platform/scene/GLRecorder.h"
#include "platform/sceneview/Viewer.h"
#include "viewer/MechTypes.h"
#include "viewer/uGLMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWindow>

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// Every allocation of the process passes here: C++ allocations are routed to malloc below.
namespace {
std::atomic<long> gAllocations{0};
}

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);

void *malloc(size_t size)
{
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void *calloc(size_t count, size_t size)
{
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

void *realloc(void *p, size_t size)
{
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}

void free(void *p)
{
  __libc_free(p);
}
}

namespace {

void *Allocate(std::size_t size)
{
  return std::malloc(size ? size : 1);
}

void *AllocateAligned(std::size_t size, std::align_val_t alignment)
{
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(std::size_t(alignment), size ? size : 1);
}

}  // namespace

void *operator new(std::size_t size)
{
  if (void *p = Allocate(size))
    return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
  return operator new(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
  return Allocate(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
  return Allocate(size);
}
void *operator new(std::size_t size, std::align_val_t alignment)
{
  if (void *p = AllocateAligned(size, alignment))
    return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size, std::align_val_t alignment)
{
  return operator new(size, alignment);
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
  return AllocateAligned(size, alignment);
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
  return AllocateAligned(size, alignment);
}
void operator delete(void *p) noexcept
{
  std::free(p);
}
void operator delete[](void *p) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
  std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
  std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::size_t, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::align_val_t, const std::nothrow_t &) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::align_val_t, const std::nothrow_t &) noexcept
{
  std::free(p);
}

namespace {

using TClock = std::chrono::steady_clock;
const TClock::time_point gStart = TClock::now();

constexpr QSize ViewSize(1280, 800);
constexpr int FramesWarm = 10;
constexpr double StepSeconds = 1.0 / 60;

double MillisecondsSince(TClock::time_point from)
{
  return std::chrono::duration<double, std::milli>(TClock::now() - from).count();
}

// The processor time of every thread of the process: it shows what a frame costs when other
// programs share the processors and stretch its wall-clock time.
double ProcessMilliseconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction)
{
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

struct TRun {
  double Median = 0, Percentile95 = 0;
  double ProcessorMedian = 0;  // processor milliseconds of a frame, all threads
  long StepAllocations = 0;
  double BoxShare = 0;  // of the view, on average
};

QString LoadAverage()
{
  QFile file("/proc/loadavg");
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(' ', 0, 2) : "?";
}

class TBench {
public:
  explicit TBench(int framesTimed) : FFramesTimed(framesTimed)
  {
    FForm.Cadencer.SetClock([this] { return FClock; });
    // The step as the form's progress makes it, with the allocations of the step itself counted.
    FForm.Cadencer.OnProgress = [this](TCadencer &, double deltaTime, double) {
      const long before = gAllocations.load();
      FForm.CadencerProgress(deltaTime);
      FStepAllocations += gAllocations.load() - before;
      FForm.ShowPosition();
    };
  }

  // Shows the form as the program starts it; the time until the view's first frame.
  double Start()
  {
    FForm.resize(ViewSize + QSize(0, 100));
    FForm.show();
    WaitFor([this] { return View().HasRenderingContext(); });
    return MillisecondsSince(gStart);
  }

  // Sizes the shown view to ViewSize. The form's layout gives the view a share of what the form
  // grows by, so it grows by what is missing until the view fits.
  bool FitView()
  {
    for (int attempt = 0; attempt < 20 && View().size() != ViewSize; ++attempt) {
      const QSize before = View().size();
      FForm.resize(FForm.size() + ViewSize - before);
      WaitFor([this, before] { return View().size() != before; });
    }
    return View().size() == ViewSize;
  }

  TGLViewer &View() { return *FForm.GLViewer; }

  // Milliseconds of the selection itself, then until its first frame is shown.
  std::pair<double, double> Select(int type)
  {
    const int shown = View().FramesShown();
    const TClock::time_point start = TClock::now();
    FForm.SelectMechanism(type);
    const double build = MillisecondsSince(start);
    WaitFor([this, shown] {
      View().RenderFrame();
      return View().FramesShown() > shown;
    });
    return {build, MillisecondsSince(start)};
  }

  TRun Animate()
  {
    FForm.StartBtnClick();
    std::vector<double> times, processor;
    double boxes = 0;
    FStepAllocations = 0;
    for (int frame = 0; frame < FramesWarm + FFramesTimed; ++frame) {
      if (frame == FramesWarm)
        FStepAllocations = 0;
      const TClock::time_point start = TClock::now();
      const double processorStart = ProcessMilliseconds();
      FClock += StepSeconds;
      FForm.Cadencer.Progress();
      QCoreApplication::processEvents();
      if (frame < FramesWarm)
        continue;
      times.push_back(MillisecondsSince(start));
      processor.push_back(ProcessMilliseconds() - processorStart);
      const TScreenBox box = View().DrawnBox();
      boxes += double(box.Width()) * box.Height() / (double(ViewSize.width()) * ViewSize.height());
    }
    FForm.StopBtnClick();
    return {Percentile(times, 0.5), Percentile(times, 0.95), Percentile(processor, 0.5), FStepAllocations,
            boxes / FFramesTimed};
  }

  long Triangles()
  {
    TGLRecorder recorder;
    TRenderSettings settings;
    settings.UseDisplayLists = false;
    RenderScene(*View().Scene(), FForm.GLCamera, settings);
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
      const TAffineVector eye = FForm.GLCamera.Position().AsAffineVector();
      for (int shot = 0; shot < 4; ++shot) {
        const float turn = 0.25f * float(shot), zoom = 1 - 0.1f * float(shot);
        FForm.GLCamera.Position().SetPoint(zoom * (eye.X * std::cos(turn) - eye.Z * std::sin(turn)), zoom * eye.Y,
                                           zoom * (eye.X * std::sin(turn) + eye.Z * std::cos(turn)));
        FClock += StepSeconds;
        FForm.Cadencer.Progress();
        View().RenderFrame();
        QCoreApplication::processEvents();
        const QPoint at = View().mapToGlobal(QPoint(0, 0));
        screen->grabWindow(0, at.x(), at.y(), View().width(), View().height())
            .save(QString("%1/%2-%3.png").arg(folder, antialiasing ? "aa" : "plain").arg(shot));
      }
      FForm.GLCamera.Position().SetPoint(eye);
    }
    View().SetAntiAliasing(true);
    View().GrabImage().save(folder + "/snapshot.png");
    View().RenderFrame();
    const QRect form(FForm.mapToGlobal(QPoint(0, 0)), FForm.size());
    screen->grabWindow(0, form.x(), form.y(), form.width(), form.height()).save(folder + "/window.png");
  }

private:
  // Runs the event loop until done, for a second at most.
  template <class F> void WaitFor(F done)
  {
    const TClock::time_point start = TClock::now();
    while (!done() && MillisecondsSince(start) < 1000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  TMechFrm FForm;
  int FFramesTimed;
  double FClock = 0;
  long FStepAllocations = 0;
};

}  // namespace

int main(int argc, char **argv)
{
  UseCompatibilityGLFormat();
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  const qsizetype shotsAt = arguments.indexOf("--shots");
  const qsizetype sceneAt = arguments.indexOf("--scene");
  const int only = sceneAt >= 0 && sceneAt + 1 < arguments.size() ? arguments[sceneAt + 1].toInt() : 0;
  const qsizetype framesAt = arguments.indexOf("--frames");
  const int frames = framesAt >= 0 && framesAt + 1 < arguments.size() ? arguments[framesAt + 1].toInt() : 300;

  TBench bench(std::max(frames, 1));
  const double firstFrame = bench.Start();
  std::printf("view %d x %d, CPUs %s, LP_NUM_THREADS=%s, %s, load average %s\n", ViewSize.width(), ViewSize.height(),
              qPrintable(AllowedCpus()), std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)",
              qPrintable(bench.View().Renderer()), qPrintable(LoadAverage()));
  int first = 1;
  while (first <= MechTypeCount && !MechDispatch(first).Build)
    ++first;
  if (first > MechTypeCount)
    return 1;
  const std::pair<double, double> firstSelection = bench.Select(first);
  if (!bench.FitView()) {
    std::fprintf(stderr, "the view could not be made %d x %d\n", ViewSize.width(), ViewSize.height());
    return 1;
  }
  std::printf("start to first frame: %.1f ms; first scene (%s) built in %.1f ms, ready in %.1f ms\n\n", firstFrame,
              MechTypeInfo(first).PageName, firstSelection.first, firstSelection.second);
  std::printf("%-4s %-16s %9s %9s %9s | %-36s | %-30s | %s\n", "type", "page", "build ms", "ready ms", "triangles",
              "4x samples: median p95 cpu box", "no samples: median p95 cpu", "step allocations");

  for (int type = 1; type <= MechTypeCount; ++type) {
    if (!MechDispatch(type).Build || (only != 0 && type != only))
      continue;
    std::vector<TRun> runs;
    std::pair<double, double> selection;
    for (bool antialiasing : {true, false}) {
      bench.View().SetAntiAliasing(antialiasing);
      // Each run is a switch from another scene.
      bench.Select(type == first ? 0 : first);
      const std::pair<double, double> timed = bench.Select(type);
      if (antialiasing)
        selection = timed;
      runs.push_back(bench.Animate());
    }
    std::printf("%-4d %-16s %9.1f %9.1f %9ld | %10.2f %11.2f %7.2f %4.0f%% | %10.2f %11.2f %7.2f | %ld\n", type,
                MechTypeInfo(type).PageName, selection.first, selection.second, bench.Triangles(), runs[0].Median,
                runs[0].Percentile95, runs[0].ProcessorMedian, 100 * runs[0].BoxShare, runs[1].Median,
                runs[1].Percentile95, runs[1].ProcessorMedian, runs[0].StepAllocations + runs[1].StepAllocations);
    std::fflush(stdout);
    if (shotsAt >= 0 && shotsAt + 1 < arguments.size()) {
      bench.Shots(arguments[shotsAt + 1]);
      return 0;
    }
  }
  return 0;
}
