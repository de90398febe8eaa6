#pragma once

#include <QMainWindow>

// The main window of Whrln: it hosts the viewer and the drawing editor screens.
class TFrameFrm : public QMainWindow {
  Q_OBJECT

public:
  explicit TFrameFrm(QWidget *parent = nullptr);
};
