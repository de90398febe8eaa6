#pragma once

#include <QDialog>

#include <optional>

class QSlider;
class TCommandRunner;
class TPrompts;

// Asks for the animation speed of the current mechanism on a track bar from slow to fast.
class TSpeedFrm : public QDialog {
  Q_OBJECT

public:
  // The buttons' handlers run through Commands.
  explicit TSpeedFrm(const TCommandRunner &Commands, QWidget *parent = nullptr);

  // Shows the dialog modally through Prompts with the track bar at Speed; the position after
  // "Apply", or nothing after "Cancel".
  static std::optional<int> Ask(TPrompts &Prompts, QWidget *parent, int Speed);

  QSlider *SpeedHsb = nullptr;

  void SpeedButton1Click();
  void SpeedButton2Click();
};
