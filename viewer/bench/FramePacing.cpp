// Measures the frame pacing of a program as the screen gets its frames: preloaded into it
// (LD_PRELOAD), it notes the time of every frame put on the screen, by a sub-buffer copy or a
// buffer swap, and after every WHRLN_PACING_FRAMES frames (600 unless set) appends one line to
// the file WHRLN_PACING_FILE (standard error unless set): the frames, the frames a second, and
// the median, 95th percentile and largest interval between them in milliseconds. Frames more
// than half a second apart start a new count, so that a pause of the animation is not counted.
// "scripts/bench program" runs the program with it.

#include <GL/glx.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace {

using TCopySubBuffer = void (*)(Display *, GLXDrawable, int, int, int, int);
using TSwapBuffers = void (*)(Display *, GLXDrawable);
using TGetProcAddress = __GLXextFuncPtr (*)(const GLubyte *);

constexpr double PauseSeconds = 0.5;

double Now()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

class TPacing {
public:
  TPacing()
  {
    const char *frames = std::getenv("WHRLN_PACING_FRAMES");
    FFrames = frames ? std::max(2, std::atoi(frames)) : 600;
    FTimes.reserve(size_t(FFrames) + 1);
  }

  void Frame()
  {
    const double now = Now();
    if (!FTimes.empty() && now - FTimes.back() > PauseSeconds)
      FTimes.clear();
    FTimes.push_back(now);
    if (int(FTimes.size()) > FFrames) {
      Report();
      FTimes.erase(FTimes.begin(), FTimes.end() - 1);
    }
  }

private:
  void Report()
  {
    std::vector<double> intervals;
    for (size_t i = 1; i < FTimes.size(); ++i)
      intervals.push_back(1000 * (FTimes[i] - FTimes[i - 1]));
    std::sort(intervals.begin(), intervals.end());
    auto at = [&](double fraction) { return intervals[size_t(fraction * double(intervals.size() - 1) + 0.5)]; };
    const char *name = std::getenv("WHRLN_PACING_FILE");
    FILE *out = name ? std::fopen(name, "a") : stderr;
    if (!out)
      return;
    std::fprintf(out, "%zu frames, %.1f a second; interval median %.2f ms, p95 %.2f ms, largest %.2f ms\n",
                 intervals.size(), double(intervals.size()) / (FTimes.back() - FTimes.front()), at(0.5), at(0.95),
                 intervals.back());
    if (out != stderr)
      std::fclose(out);
  }

  int FFrames;
  std::vector<double> FTimes;
};

TPacing &Pacing()
{
  static TPacing pacing;
  return pacing;
}

TCopySubBuffer gCopySubBuffer = nullptr;

void CountedCopySubBuffer(Display *display, GLXDrawable drawable, int x, int y, int width, int height)
{
  gCopySubBuffer(display, drawable, x, y, width, height);
  Pacing().Frame();
}

TGetProcAddress NextGetProcAddress(const char *name)
{
  return reinterpret_cast<TGetProcAddress>(dlsym(RTLD_NEXT, name));
}

__GLXextFuncPtr Resolved(TGetProcAddress next, const GLubyte *name)
{
  __GLXextFuncPtr function = next ? next(name) : nullptr;
  if (function && std::strcmp(reinterpret_cast<const char *>(name), "glXCopySubBufferMESA") == 0) {
    gCopySubBuffer = reinterpret_cast<TCopySubBuffer>(function);
    return reinterpret_cast<__GLXextFuncPtr>(&CountedCopySubBuffer);
  }
  return function;
}

}  // namespace

extern "C" {

__GLXextFuncPtr glXGetProcAddressARB(const GLubyte *name)
{
  static const TGetProcAddress next = NextGetProcAddress("glXGetProcAddressARB");
  return Resolved(next, name);
}

__GLXextFuncPtr glXGetProcAddress(const GLubyte *name)
{
  static const TGetProcAddress next = NextGetProcAddress("glXGetProcAddress");
  return Resolved(next, name);
}

void glXSwapBuffers(Display *display, GLXDrawable drawable)
{
  static const auto next = reinterpret_cast<TSwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
  next(display, drawable);
  Pacing().Frame();
}
}
