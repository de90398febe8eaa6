#pragma once

#include "platform/sceneview/SystemTimer.h"
#include "platform/sceneview/Viewer.h"

#include <QObject>
#include <QPointer>

#include <functional>

// Drives the animation: while enabled, each tick raises OnProgress with the seconds elapsed
// since the previous progress (enabled time only: the first tick after enabling measures from
// the moment of enabling) and the enabled seconds so far, then draws the viewer's frame. The
// viewer's frame is held during the progress, so the progress asks nothing of the event loop.
//
// The ticks come from a system timer at 60 a second, on a fixed grid from the moment of enabling;
// a frame that takes longer than its period is followed by the next at once, without a backlog.
// A ticked frame is drawn at once and shown 3 ms before its period ends, so that the screen gets
// the frames at even intervals though each one costs more or less to draw, and the copy still
// ends within the period.
class TCadencer : public QObject {
  Q_OBJECT
public:
  explicit TCadencer(QObject *parent = nullptr);

  static constexpr double Period = 1.0 / 60, ShowAfter = Period - 0.003;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);

  std::function<void(TCadencer &sender, double deltaTime, double newTime)> OnProgress;
  // Told the message of an exception that escaped OnProgress, once the frame is shown and the
  // cadencer disabled: the timer that ticks it must not see the exception.
  std::function<void(const QString &Message)> OnProgressError;
  // Drawn after each progress.
  QPointer<TGLViewer> Viewer;

  // Seconds from any fixed origin; the steady clock unless a test sets its own, which it then
  // steps by Progress: the system timer ticks only on the steady clock.
  void SetClock(std::function<double()> clock);
  // One progress, its frame shown at once; tests call it after moving their clock.
  void Progress();

private:
  // Starts the ticks on a new grid, or stops them.
  void UpdateTicks();
  void Ticked(std::uint64_t expired);
  // Progresses and draws the new frame, shown now or kept for later.
  void Advance(bool show);

  TSystemTimer FTicks;
  std::function<double()> FClock;
  bool FEnabled = false;
  bool FSteppedByHand = false;
  double FLastClock = 0;
  double FTime = 0;
  // The ticks' grid on the monotonic clock.
  double FGridStart = 0;
  std::uint64_t FTicksExpired = 0;
};
