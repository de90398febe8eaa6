#pragma once

#include <QWidget>

#include <functional>

// A plain area that its owner paints: OnPaint runs inside each paint event.
class TPaintBox : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;

  std::function<void()> OnPaint;

protected:
  void paintEvent(QPaintEvent *) override
  {
    if (OnPaint)
      OnPaint();
  }
};
