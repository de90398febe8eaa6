#include "drawing/ZqPanels.h"

#include "platform/system/Guard.h"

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
  // Logged, not shown: an error box would come back at every repaint.
  if (OnPaint)
    RunGuarded(WarnOfError, [this] { OnPaint(this); });
}
