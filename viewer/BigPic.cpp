/*
 * Shows one picture in a dialog holding a single label with no margins, with the dialog's size
 * fixed to the picture's. A left-button release on the dialog accepts it, and the label's custom
 * context menu copies the stored picture to the clipboard. Every handler runs through Commands(),
 * a new runner on each call that reports errors through FPrompts.
 */
#include "viewer/BigPic.h"

#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

TBigPicFrm::TBigPicFrm(TPrompts &Prompts, QWidget *parent) : QDialog(parent), FPrompts(Prompts)
{
  setWindowTitle(" ");
  MagPic = new QLabel(this);
  MagPic->setToolTip("right click to copy picture");
  MagPic->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *popup = new QMenu(this);
  connect(popup->addAction("Copy picture"), &QAction::triggered, this,
          Commands().Slot(this, &TBigPicFrm::Copypicture1Click));
  connect(
      MagPic, &QWidget::customContextMenuRequested, this,
      Commands().Call<const QPoint &>([this, popup](const QPoint &pos) { popup->popup(MagPic->mapToGlobal(pos)); }));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MagPic);
}

TCommandRunner TBigPicFrm::Commands()
{
  return {FPrompts, UnexpectedErrorText};
}

void TBigPicFrm::SetPicture(const QImage &Picture)
{
  FPicture = Picture;
  MagPic->setPixmap(QPixmap::fromImage(Picture));
  // Fixing the size to the image, together with the zero margins, makes the label fill the window
  // exactly.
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
    Commands().Run([this] { MagPicClick(); });
  QDialog::mouseReleaseEvent(event);
}

void ShowBigPicture(TPrompts &Prompts, QWidget *parent, const QImage &Picture)
{
  TBigPicFrm window(Prompts, parent);
  window.SetPicture(Picture);
  Prompts.ShowModal(window);
}
