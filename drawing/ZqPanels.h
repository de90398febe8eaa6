#pragma once

#include <QWidget>

#include <functional>

// A windowed surface whose owner paints every pixel itself in OnPaint: the drawing area and the
// rulers of the drawing editor. It takes the focus on a click, the wheel and drops, and never
// erases its background, so nothing flickers between the owner's paints.
class TZqPaintPanel : public QWidget {
  Q_OBJECT

public:
  explicit TZqPaintPanel(QWidget *AOwner = nullptr);

  // Called with the panel inside its paint event; a QPainter on the panel may be opened there.
  std::function<void(TZqPaintPanel *Sender)> OnPaint;

protected:
  void paintEvent(QPaintEvent *event) override;
};
