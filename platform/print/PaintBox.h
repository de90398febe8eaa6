#pragma once

#include "platform/system/Guard.h"

#include <QMouseEvent>
#include <QWidget>

#include <functional>

// A plain area that its owner paints: OnPaint runs inside each paint event, and the mouse
// handlers get the position in the box. A paint that throws is logged and draws no more of that
// frame: an error box would come back at every repaint.
class TPaintBox : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;

  std::function<void()> OnPaint;
  std::function<void(QPoint Position)> OnMouseMove;
  std::function<void(QPoint Position)> OnMouseDown;

protected:
  void paintEvent(QPaintEvent *) override
  {
    if (OnPaint)
      RunGuarded(WarnOfError, OnPaint);
  }
  void mouseMoveEvent(QMouseEvent *Event) override
  {
    if (OnMouseMove)
      OnMouseMove(Event->position().toPoint());
  }
  void mousePressEvent(QMouseEvent *Event) override
  {
    if (OnMouseDown)
      OnMouseDown(Event->position().toPoint());
  }
};
