#pragma once

#include "platform/sceneview/Viewer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

// Drives the animation: while enabled, each tick raises OnProgress with the seconds elapsed
// since the previous progress (enabled time only: the first tick after enabling measures from
// the moment of enabling) and the enabled seconds so far, then draws the viewer's frame. The
// viewer's frame is held during the progress, so the progress asks nothing of the event loop.
//
// The ticks come from a periodic system timer at 60 a second, on a fixed grid from the moment of
// enabling: the interval between frames stays even whatever a frame costs up to its period, and a
// frame that takes longer is followed by the next at once, without a backlog.
class TCadencer : public QObject {
  Q_OBJECT
public:
  explicit TCadencer(QObject *parent = nullptr);
  ~TCadencer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);

  std::function<void(TCadencer &sender, double deltaTime, double newTime)> OnProgress;
  // Drawn after each progress.
  QPointer<TGLViewer> Viewer;

  // Seconds from any fixed origin; the steady clock unless a test sets its own.
  void SetClock(std::function<double()> clock);
  // One tick (the timer's slot); tests call it after moving their clock.
  void Progress();
  double CurrentTime() const { return FTime; }

private:
  void StartTicks();
  void StopTicks();
  void TimerExpired();

  // The system timer's descriptor, or -1 where there is none and FFallback ticks instead.
  int FTimerFd = -1;
  std::unique_ptr<QSocketNotifier> FTimerNotifier;
  QTimer FFallback;
  std::function<double()> FClock;
  bool FEnabled = false;
  double FLastClock = 0;
  double FTime = 0;
};
