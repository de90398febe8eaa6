#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

// Seconds on the system's monotonic clock, the one the timer counts on.
double MonotonicSeconds();

// A timer on the system's monotonic clock to the nanosecond, through the event loop: periodic on
// a fixed grid, or once at a moment. Where the system timer cannot be made, a precise Qt timer
// stands in, to the millisecond.
class TSystemTimer : public QObject {
  Q_OBJECT
public:
  // Called with the periods that expired since the last call (1 for a timer set once).
  explicit TSystemTimer(std::function<void(std::uint64_t expired)> onExpired, QObject *parent = nullptr);
  ~TSystemTimer() override;

  // Expires every period from now; returns the moment the grid starts at.
  double StartPeriodic(double seconds);
  // Expires once at the moment given, at once when it has passed.
  void StartAt(double monotonicSeconds);
  // Drops a period that expired and was not handled yet.
  void Stop();

private:
  void Expired();
  void Arm(int flags, double value, double interval);

  std::function<void(std::uint64_t)> FOnExpired;
  int FTimerFd = -1;
  std::unique_ptr<QSocketNotifier> FNotifier;
  QTimer FFallback;
};
