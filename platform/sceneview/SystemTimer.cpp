/*
 * Runs a periodic timer on a timerfd counting CLOCK_MONOTONIC, woken by a QSocketNotifier on the
 * event loop. Each read gives the periods expired since the last read, passed to the callback.
 * Where timerfd_create fails, a precise QTimer reports one period per timeout.
 */
#include "platform/sceneview/SystemTimer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

timespec TimeSpec(double seconds)
{
  // Negative seconds become zero; 1.25 gives 1 s and 250000000 ns.
  seconds = std::max(seconds, 0.0);
  const double whole = std::floor(seconds);
  return {time_t(whole), long((seconds - whole) * 1e9)};
}

}  // namespace

double MonotonicSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void WaitUntil(double monotonicSeconds)
{
  const timespec until = TimeSpec(monotonicSeconds);
  // The wait is to an absolute moment, so a signal that interrupts it just restarts the same wait.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

TSystemTimer::TSystemTimer(std::function<void(std::uint64_t)> onExpired, QObject *parent)
    : QObject(parent), FOnExpired(std::move(onExpired))
{
  FTimerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (FTimerFd >= 0) {
    FNotifier = std::make_unique<QSocketNotifier>(FTimerFd, QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, &TSystemTimer::Expired);
  } else {
    FFallback.setTimerType(Qt::PreciseTimer);
    connect(&FFallback, &QTimer::timeout, this, [this] { FOnExpired(1); });
  }
}

TSystemTimer::~TSystemTimer()
{
  FNotifier.reset();
  if (FTimerFd >= 0)
    close(FTimerFd);
}

double TSystemTimer::StartPeriodic(double seconds)
{
  const double start = MonotonicSeconds();
  if (FTimerFd < 0) {
    // Rounded to whole milliseconds, at least 1: 1/60 s gives 17 ms.
    FFallback.start(std::max(1, int(std::lround(seconds * 1000))));
    return start;
  }
  const itimerspec setting{TimeSpec(seconds), TimeSpec(seconds)};
  timerfd_settime(FTimerFd, 0, &setting, nullptr);
  return start;
}

void TSystemTimer::Stop()
{
  if (FTimerFd < 0) {
    FFallback.stop();
    return;
  }
  const itimerspec none{};
  timerfd_settime(FTimerFd, 0, &none, nullptr);
  std::uint64_t expired = 0;
  // The read clears a count already pending; the descriptor is non-blocking, so it returns at once
  // when none is.
  [[maybe_unused]] const ssize_t read = ::read(FTimerFd, &expired, sizeof expired);
}

void TSystemTimer::Expired()
{
  std::uint64_t expired = 0;
  // A short read or a zero count calls nothing.
  if (::read(FTimerFd, &expired, sizeof expired) != ssize_t(sizeof expired) || expired == 0)
    return;
  FOnExpired(expired);
}
