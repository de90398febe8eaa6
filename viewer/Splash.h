#pragma once

#include <QWidget>

class QLabel;

// The picture shown while the program starts: borderless, on top, centred on the screen.
class TSplashFrm : public QWidget {
  Q_OBJECT

public:
  explicit TSplashFrm(QWidget *parent = nullptr);

  QLabel *Pic;

protected:
  void showEvent(QShowEvent *event) override;
};

// The program's one splash form: shown and painted at once by ShowSplash, freed by FreeSplash,
// which may be called any number of times.
TSplashFrm *ShowSplash();
void FreeSplash();
TSplashFrm *SplashFrm();
