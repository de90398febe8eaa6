#include "platform/sceneview/Cadencer.h"

#include <chrono>

namespace {

// About 60 ticks a second.
constexpr int TickMilliseconds = 16;

double SteadySeconds()
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TCadencer::TCadencer(QObject *parent) : QObject(parent), FClock(SteadySeconds)
{
  FTimer.setInterval(TickMilliseconds);
  connect(&FTimer, &QTimer::timeout, this, &TCadencer::Progress);
}

void TCadencer::SetEnabled(bool value)
{
  if (value == FEnabled)
    return;
  FEnabled = value;
  if (FEnabled) {
    FLastClock = FClock();
    FTimer.start();
  } else {
    FTimer.stop();
  }
}

void TCadencer::SetClock(std::function<double()> clock)
{
  FClock = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
  FLastClock = FClock();
}

void TCadencer::Progress()
{
  if (!FEnabled)
    return;
  const double now = FClock();
  const double delta = std::max(0.0, now - FLastClock);
  FLastClock = now;
  FTime += delta;
  if (Viewer)
    Viewer->HoldFrame();
  if (OnProgress)
    OnProgress(*this, delta, FTime);
  if (Viewer)
    Viewer->EndHeldFrame();
}
