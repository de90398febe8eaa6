#include "platform/sceneview/Cadencer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

namespace {

constexpr long TickNanoseconds = 1'000'000'000L / 60;

double SteadySeconds()
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TCadencer::TCadencer(QObject *parent) : QObject(parent), FClock(SteadySeconds)
{
  FTimerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (FTimerFd >= 0) {
    FTimerNotifier = std::make_unique<QSocketNotifier>(FTimerFd, QSocketNotifier::Read);
    connect(FTimerNotifier.get(), &QSocketNotifier::activated, this, &TCadencer::TimerExpired);
  } else {
    // A Qt timer counts in whole milliseconds: 16 ms is the nearest to the system timer's period.
    FFallback.setTimerType(Qt::PreciseTimer);
    FFallback.setInterval(16);
    connect(&FFallback, &QTimer::timeout, this, &TCadencer::Progress);
  }
}

TCadencer::~TCadencer()
{
  FTimerNotifier.reset();
  if (FTimerFd >= 0)
    close(FTimerFd);
}

void TCadencer::SetEnabled(bool value)
{
  if (value == FEnabled)
    return;
  FEnabled = value;
  if (FEnabled) {
    FLastClock = FClock();
    StartTicks();
  } else {
    StopTicks();
  }
}

void TCadencer::StartTicks()
{
  if (FTimerFd < 0) {
    FFallback.start();
    return;
  }
  const timespec period{0, TickNanoseconds};
  const itimerspec ticks{period, period};
  timerfd_settime(FTimerFd, 0, &ticks, nullptr);
}

void TCadencer::StopTicks()
{
  if (FTimerFd < 0) {
    FFallback.stop();
    return;
  }
  const itimerspec none{};
  timerfd_settime(FTimerFd, 0, &none, nullptr);
  // A tick that expired before stopping is dropped.
  std::uint64_t expired = 0;
  [[maybe_unused]] const ssize_t read = ::read(FTimerFd, &expired, sizeof expired);
}

void TCadencer::TimerExpired()
{
  // Ticks that expired while a long frame drew count as one: the step follows the clock.
  std::uint64_t expired = 0;
  if (::read(FTimerFd, &expired, sizeof expired) != ssize_t(sizeof expired) || expired == 0)
    return;
  Progress();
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
