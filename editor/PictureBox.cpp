/*
 * Shows a picture at its own size. The widget's size is fixed to the picture, or to EmptySize when
 * there is none, so an enclosing scroll area scrolls over exactly the picture.
 */
#include "editor/PictureBox.h"

#include <QPainter>

TPictureBox::TPictureBox(QWidget *parent) : QWidget(parent)
{
  setFixedSize(EmptySize);
}

void TPictureBox::SetPicture(const QImage &picture)
{
  FPicture = picture;
  setFixedSize(FPicture.isNull() ? EmptySize : FPicture.size());
  update();
}

void TPictureBox::paintEvent(QPaintEvent *)
{
  QPainter painter(this);
  if (!FPicture.isNull()) {
    painter.drawImage(0, 0, FPicture);
    return;
  }
  // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
  const QRect box = rect().adjusted(0, 0, -1, -1);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(box);
  painter.drawLine(box.topLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomLeft());
}
