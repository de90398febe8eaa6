#include "platform/ui/ScrollBar.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionSlider>

// The style clears the attribute when it polishes a scroll bar, so it is set again after each polish.
bool TScrollBar::event(QEvent *event)
{
  const bool done = QScrollBar::event(event);
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
    setAttribute(Qt::WA_OpaquePaintEvent);
  return done;
}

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
