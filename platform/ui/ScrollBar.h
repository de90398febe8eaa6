#pragma once

#include <QScrollBar>

// A scroll bar that repaints only what a new value changes: between the ends of its range that is
// the handle where it was and where it is now. An animation moves its scroll bar every frame, and
// a repaint of the whole bar costs the frame a good part of a millisecond. The style fills the
// whole bar, so the widgets behind it are not painted again when it moves.
class TScrollBar : public QScrollBar {
public:
  using QScrollBar::QScrollBar;

protected:
  bool event(QEvent *event) override;
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent *event) override;

private:
  QRect HandleRect() const;
  bool AtAnEnd() const { return value() == minimum() || value() == maximum(); }

  // As the last paint drew them.
  QRect FPaintedHandle;
  bool FPaintedAtAnEnd = true;
};
