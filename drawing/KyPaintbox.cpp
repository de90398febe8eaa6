#include "drawing/KyPaintbox.h"

TKyPaintbox::TKyPaintbox(QWidget *AOwner) : QWidget(AOwner)
{
  setAutoFillBackground(true);
  resize(105, 105);
}

void TKyPaintbox::paintEvent(QPaintEvent *)
{
  if (OnPaint)
    OnPaint(this);
}
