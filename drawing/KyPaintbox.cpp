#include "drawing/KyPaintbox.h"

#include "platform/system/Guard.h"

TKyPaintbox::TKyPaintbox(QWidget *AOwner) : QWidget(AOwner)
{
  setAutoFillBackground(true);
  resize(105, 105);
}

void TKyPaintbox::paintEvent(QPaintEvent *)
{
  // Logged, not shown: an error box would come back at every repaint.
  if (OnPaint)
    RunGuarded(WarnOfError, [this] { OnPaint(this); });
}
