#include "viewer/BigPic.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

TBigPicFrm::TBigPicFrm(QWidget *parent) : QDialog(parent)
{
  setWindowTitle(" ");
  MagPic = new QLabel(this);
  MagPic->setToolTip("right click to copy picture");
  MagPic->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *popup = new QMenu(this);
  connect(popup->addAction("Copy picture"), &QAction::triggered, this, &TBigPicFrm::Copypicture1Click);
  connect(MagPic, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &pos) { popup->popup(MagPic->mapToGlobal(pos)); });
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MagPic);
}

void TBigPicFrm::SetPicture(const QImage &Picture)
{
  FPicture = Picture;
  MagPic->setPixmap(QPixmap::fromImage(Picture));
  setFixedSize(Picture.size());
}

void TBigPicFrm::MagPicClick()
{
  accept();
}

void TBigPicFrm::Copypicture1Click()
{
  QApplication::clipboard()->setImage(FPicture);
}

// The label passes clicks on to its window.
void TBigPicFrm::mouseReleaseEvent(QMouseEvent *event)
{
  if (event->button() == Qt::LeftButton)
    MagPicClick();
  QDialog::mouseReleaseEvent(event);
}
