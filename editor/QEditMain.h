#pragma once

#include <QMainWindow>

// The main window of the question editor.
class TEditFrm : public QMainWindow {
  Q_OBJECT

public:
  explicit TEditFrm(QWidget *parent = nullptr);

  // The caption's first part: the "qedit"/"caption" value of " tinkw.ini" beside the program,
  // or "Vorlen Question Editor".
  static QString BaseCaption();
};
