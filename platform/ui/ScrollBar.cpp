#include "platform/ui/ScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

// At an end of the range a style may draw the arrow on that side otherwise. A style draws the
// handle's edges a little outside the handle's own rectangle.
void TScrollBar::sliderChange(SliderChange change)
{
  constexpr int edge = 2;
  if (change != SliderValueChange || FPaintedAtAnEnd || AtAnEnd()) {
    QScrollBar::sliderChange(change);
    return;
  }
  const QRect handle = HandleRect();
  if (handle != FPaintedHandle)
    update(handle.united(FPaintedHandle).adjusted(-edge, -edge, edge, edge));
}

void TScrollBar::paintEvent(QPaintEvent *event)
{
  FPaintedHandle = HandleRect();
  FPaintedAtAnEnd = AtAnEnd();
  QScrollBar::paintEvent(event);
}

QRect TScrollBar::HandleRect() const
{
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}
