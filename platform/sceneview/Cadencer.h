#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives the animation: while enabled, each tick raises OnProgress with the seconds elapsed
// since the previous progress (enabled time only: the first tick after enabling measures from
// the moment of enabling) and the enabled seconds so far, then repaints the viewer.
class TCadencer : public QObject {
  Q_OBJECT
public:
  explicit TCadencer(QObject *parent = nullptr);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);

  std::function<void(TCadencer &sender, double deltaTime, double newTime)> OnProgress;
  // Repainted after each progress.
  QPointer<QWidget> Viewer;

  // Seconds from any fixed origin; the steady clock unless a test sets its own.
  void SetClock(std::function<double()> clock);
  // One tick (the timer's slot); tests call it after moving their clock.
  void Progress();
  double CurrentTime() const { return FTime; }

private:
  QTimer FTimer;
  std::function<double()> FClock;
  bool FEnabled = false;
  double FLastClock = 0;
  double FTime = 0;
};
