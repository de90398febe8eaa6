#pragma once

#include <QWidget>

#include <functional>

// A windowed paint box for the colour palette strip: its background is erased as usual, then
// its owner paints in OnPaint.
class TKyPaintbox : public QWidget {
  Q_OBJECT

public:
  explicit TKyPaintbox(QWidget *AOwner = nullptr);

  // Called with the box inside its paint event.
  std::function<void(TKyPaintbox *Sender)> OnPaint;

protected:
  void paintEvent(QPaintEvent *event) override;
};
