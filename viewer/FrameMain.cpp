#include "viewer/FrameMain.h"

TFrameFrm::TFrameFrm(QWidget *parent) : QMainWindow(parent)
{
  setWindowTitle("Vorlen on Whirlane Rides");
  resize(1024, 700);
}
