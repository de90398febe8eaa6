#include "platform/sceneview/Cadencer.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>

namespace {

double SteadySeconds()
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TCadencer::TCadencer(QObject *parent)
    : QObject(parent), FTicks([this](std::uint64_t expired) { Ticked(expired); }), FClock(SteadySeconds)
{
}

void TCadencer::SetEnabled(bool value)
{
  if (value == FEnabled)
    return;
  FEnabled = value;
  if (FEnabled)
    FLastClock = FClock();
  UpdateTicks();
}

void TCadencer::SetClock(std::function<double()> clock)
{
  FSteppedByHand = bool(clock);
  FClock = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
  FLastClock = FClock();
  UpdateTicks();
}

// A clock of the caller's own is stepped by hand: ticks in between would draw frames with no time
// gone by.
void TCadencer::UpdateTicks()
{
  if (!FEnabled || FSteppedByHand) {
    FTicks.Stop();
    return;
  }
  FGridStart = FTicks.StartPeriodic(Period);
  FTicksExpired = 0;
}

void TCadencer::Ticked(std::uint64_t expired)
{
  // Ticks that expired while a long frame drew count as one: the step follows the clock.
  FTicksExpired += expired;
  if (!FEnabled)
    return;
  // Never a moment to come, as a stand-in timer that fired early would give.
  const double tick = std::min(FGridStart + double(FTicksExpired) * Period, MonotonicSeconds());
  Advance(false);
  // Waited for here rather than through the event loop: what the loop would run first, such as
  // the scroll bar's repaint after every step, would put the copy late. A frame drawn after its
  // moment shows at once.
  if (Viewer && Viewer->FrameWaiting()) {
    WaitUntil(tick + ShowAfter);
    Viewer->ShowFrame();
  }
}

void TCadencer::Progress()
{
  if (FEnabled)
    Advance(true);
}

void TCadencer::Advance(bool show)
{
  if (Viewer)
    Viewer->HoldFrame();
  const double now = FClock();
  const double delta = std::max(0.0, now - FLastClock);
  FLastClock = now;
  FTime += delta;
  try {
    if (OnProgress)
      OnProgress(*this, delta, FTime);
  } catch (const std::exception &error) {
    if (Viewer)
      Viewer->EndHeldFrame(true);
    SetEnabled(false);
    if (OnProgressError)
      OnProgressError(QString::fromLocal8Bit(error.what()));
    return;
  }
  if (Viewer)
    Viewer->EndHeldFrame(show);
}
