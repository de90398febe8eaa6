#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

// Seconds on the system's monotonic clock, the one the timer counts on.
double MonotonicSeconds();
// Blocks the calling thread until that moment on the monotonic clock; returns at once when it
// has passed.
void WaitUntil(double monotonicSeconds);

// A periodic timer on the system's monotonic clock to the nanosecond, on a fixed grid, through the
// event loop. Where the system timer cannot be made, a precise Qt timer stands in, to the
// millisecond.
class TSystemTimer : public QObject {
  Q_OBJECT
public:
  // Called with the periods that expired since the last call.
  explicit TSystemTimer(std::function<void(std::uint64_t expired)> onExpired, QObject *parent = nullptr);
  ~TSystemTimer() override;

  // Expires every period from now; returns the moment the grid starts at.
  double StartPeriodic(double seconds);
  // Drops a period that expired and was not handled yet.
  void Stop();

private:
  void Expired();

  std::function<void(std::uint64_t)> FOnExpired;
  int FTimerFd = -1;
  std::unique_ptr<QSocketNotifier> FNotifier;
  QTimer FFallback;
};
