#pragma once

#include <QWidget>

#include <chrono>

class QLabel;

// The picture shown while the program starts: borderless, on top, centred on the screen. It goes
// down as soon as another window of the program shows, so that a message box raised while the
// main window is being built is never hidden under it.
class TSplashFrm : public QWidget {
  Q_OBJECT

public:
  explicit TSplashFrm(QWidget *parent = nullptr);

  QLabel *Pic;
  // Whether the form has been painted while its window was exposed, so that it shows.
  bool Painted() const { return FPainted; }

protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool FPainted = false;
};

// The program's one splash form, shown by ShowSplash, which returns once it shows on the screen
// (or after Wait, when the window system does not show it by then); freed by FreeSplash, which
// may be called any number of times.
TSplashFrm *ShowSplash(std::chrono::milliseconds Wait = std::chrono::seconds(2));
void FreeSplash();
TSplashFrm *SplashFrm();
