#pragma once

#include "platform/sceneview/SystemTimer.h"
#include "platform/sceneview/Viewer.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

// What the last frames cost from their tick until drawn, and when the next is to be shown: a
// frame shown at the same time after every tick reaches the screen evenly, though frames cost
// more or less to draw.
class TFrameCosts {
public:
  static constexpr double Period = 1.0 / 60;
  static constexpr size_t Remembered = 60, Outliers = 2;
  void Add(double seconds);
  // Seconds after its tick to show a frame at: what the recent frames cost but for the dearest
  // few, and a margin; 0, at once when drawn, where that leaves the copy less than 3 ms of the
  // period.
  double ShowAfter() const;

private:
  std::array<double, Remembered> FCosts{};
  size_t FNext = 0;
};

// Drives the animation: while enabled, each tick raises OnProgress with the seconds elapsed
// since the previous progress (enabled time only: the first tick after enabling measures from
// the moment of enabling) and the enabled seconds so far, then draws the viewer's frame. The
// viewer's frame is held during the progress, so the progress asks nothing of the event loop.
//
// The ticks come from a system timer at 60 a second, on a fixed grid from the moment of enabling;
// a frame that takes longer than its period is followed by the next at once, without a backlog.
// A ticked frame is drawn at once and shown a set time after its tick (TFrameCosts), so that the
// screen gets the frames at even intervals though each one costs more or less to draw.
class TCadencer : public QObject {
  Q_OBJECT
public:
  explicit TCadencer(QObject *parent = nullptr);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);

  std::function<void(TCadencer &sender, double deltaTime, double newTime)> OnProgress;
  // Drawn after each progress.
  QPointer<TGLViewer> Viewer;

  // Seconds from any fixed origin; the steady clock unless a test sets its own.
  void SetClock(std::function<double()> clock);
  // One progress, its frame shown at once; tests call it after moving their clock.
  void Progress();
  double CurrentTime() const { return FTime; }

private:
  void Ticked(std::uint64_t expired);
  // Shows the frame waiting, progresses and draws the new frame, shown now or kept for later.
  void Advance(bool show);
  void ShowFrame();

  TSystemTimer FTicks;
  TSystemTimer FShow;
  TFrameCosts FCosts;
  std::function<double()> FClock;
  bool FEnabled = false;
  double FLastClock = 0;
  double FTime = 0;
  // The ticks' grid on the monotonic clock.
  double FGridStart = 0;
  std::uint64_t FTicksExpired = 0;
};
