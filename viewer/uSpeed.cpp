/*
 * Builds a dialog with a slider from MinSpeed to MaxSpeed between "Slow" and "Fast" labels, plus
 * Apply and Cancel buttons. Ask creates the dialog on the stack, presets the slider to the current
 * speed, shows it through Prompts, and returns the slider value only when the dialog was accepted.
 */
#include "viewer/uSpeed.h"

#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"
#include "viewer/types/MechTypes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

TSpeedFrm::TSpeedFrm(const TCommandRunner &Commands, QWidget *parent) : QDialog(parent)
{
  setWindowTitle("Set the animation speed");
  SpeedHsb = new QSlider(Qt::Horizontal, this);
  SpeedHsb->setRange(MinSpeed, MaxSpeed);
  SpeedHsb->setTickPosition(QSlider::TicksBelow);
  SpeedHsb->setTickInterval(20);
  SpeedHsb->setMinimumWidth(240);

  auto *track = new QHBoxLayout;
  track->addWidget(new QLabel("Slow", this));
  track->addWidget(SpeedHsb, 1);
  track->addWidget(new QLabel("Fast", this));

  auto *apply = new QPushButton("Apply", this);
  auto *cancel = new QPushButton("Cancel", this);
  // Apply is the default button, so Enter accepts the dialog.
  apply->setDefault(true);
  connect(apply, &QPushButton::clicked, this, Commands.Slot(this, &TSpeedFrm::SpeedButton1Click));
  connect(cancel, &QPushButton::clicked, this, Commands.Slot(this, &TSpeedFrm::SpeedButton2Click));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(apply);
  buttons->addWidget(cancel);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(track);
  layout->addLayout(buttons);
}

std::optional<int> TSpeedFrm::Ask(TPrompts &Prompts, QWidget *parent, int Speed)
{
  TSpeedFrm dialog({Prompts, UnexpectedErrorText}, parent);
  // QSlider clamps the value to its range, so a Speed outside MinSpeed..MaxSpeed comes back
  // clamped after Apply.
  dialog.SpeedHsb->setValue(Speed);
  // Any result other than Accepted, including closing the window, gives no value.
  if (Prompts.ShowModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  return dialog.SpeedHsb->value();
}

void TSpeedFrm::SpeedButton1Click()
{
  accept();
}

void TSpeedFrm::SpeedButton2Click()
{
  reject();
}
