#include "drawing/ZqPanels.h"

TZqPaintPanel::TZqPaintPanel(QWidget *AOwner) : QWidget(AOwner)
{
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::ClickFocus);
  setAcceptDrops(true);
  resize(100, 100);
}

void TZqPaintPanel::paintEvent(QPaintEvent *)
{
  if (OnPaint)
    OnPaint(this);
}
