#include "platform/sceneview/Cadencer.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

double SteadySeconds()
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void TFrameCosts::Add(double seconds)
{
  FCosts[FNext] = seconds;
  FNext = (FNext + 1) % FCosts.size();
}

double TFrameCosts::ShowAfter() const
{
  // A frame that costs more than the rest shows late, once, rather than holding all of them
  // back. The copy of a large frame takes up to a couple of milliseconds, and should end within
  // the period, before the next tick draws.
  constexpr double margin = 0.001, copy = 0.003;
  std::array<double, Remembered> costs = FCosts;
  std::nth_element(costs.begin(), costs.begin() + Outliers, costs.end(), std::greater<>());
  const double after = costs[Outliers] + margin;
  return after <= Period - copy ? after : 0;
}

TCadencer::TCadencer(QObject *parent)
    : QObject(parent), FTicks([this](std::uint64_t expired) { Ticked(expired); }),
      FShow([this](std::uint64_t) { ShowFrame(); }), FClock(SteadySeconds)
{
}

void TCadencer::SetEnabled(bool value)
{
  if (value == FEnabled)
    return;
  FEnabled = value;
  if (FEnabled) {
    FLastClock = FClock();
    FGridStart = FTicks.StartPeriodic(TFrameCosts::Period);
    FTicksExpired = 0;
    return;
  }
  FTicks.Stop();
  ShowFrame();
}

void TCadencer::SetClock(std::function<double()> clock)
{
  FClock = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
  FLastClock = FClock();
}

void TCadencer::Ticked(std::uint64_t expired)
{
  // Ticks that expired while a long frame drew count as one: the step follows the clock.
  FTicksExpired += expired;
  if (!FEnabled)
    return;
  const double tick = FGridStart + double(FTicksExpired) * TFrameCosts::Period;
  const double showAfter = FCosts.ShowAfter();
  Advance(showAfter == 0);
  // A frame that took longer to draw shows at once.
  if (showAfter > 0)
    FShow.StartAt(tick + showAfter);
  FCosts.Add(MonotonicSeconds() - tick);
}

void TCadencer::ShowFrame()
{
  FShow.Stop();
  if (Viewer)
    Viewer->ShowFrame();
}

void TCadencer::Progress()
{
  if (FEnabled)
    Advance(true);
}

void TCadencer::Advance(bool show)
{
  ShowFrame();
  if (Viewer)
    Viewer->HoldFrame();
  const double now = FClock();
  const double delta = std::max(0.0, now - FLastClock);
  FLastClock = now;
  FTime += delta;
  if (OnProgress)
    OnProgress(*this, delta, FTime);
  if (Viewer)
    Viewer->EndHeldFrame(show);
}
