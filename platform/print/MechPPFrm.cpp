/*
 * A fixed-size preview dialog: its page panel is painted white in A4 proportions, with the picture
 * scaled to a fixed width and centred from top to bottom. Print opens the print dialog on the
 * shared printer and closes the preview as accepted once that dialog is confirmed; Cancel rejects
 * it.
 */
#include "platform/print/MechPPFrm.h"

#include "platform/print/PaintBox.h"
#include "platform/print/Printers.h"
#include "platform/ui/Commands.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A4's shape around the picture.
constexpr int PageBorder = 7;
constexpr int PageWidth = TMechPPFrm::PictureWidth + 2 * PageBorder;
// 226 + 14 = 240 wide, so 240 × 297 / 210 = 339 high after integer division.
constexpr int PageHeight = PageWidth * 297 / 210;

}  // namespace

TMechPPFrm::TMechPPFrm(QWidget *Owner, const QImage &Bitmap, TPrompts &Prompts)
    : QDialog(Owner), FBitmap(Bitmap), FPrompts(Prompts)
{
  setWindowTitle("Print preview");
  auto *page = new TPaintBox(this);
  page->setFixedSize(PageWidth, PageHeight);
  page->OnPaint = [this] { PaintPage(); };
  PagePanel = page;
  PrintBtn = new QPushButton("Print", this);
  PrintBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(PrintBtn);
  buttons->addWidget(CancelBtn);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(PagePanel, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(PrintBtn, &QPushButton::clicked, this,
          TCommandRunner(FPrompts, UnexpectedErrorText).Slot(this, &TMechPPFrm::PrintBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QRect TMechPPFrm::PictureRect() const
{
  // Keeps the picture's shape, e.g. 800×600 gives 226 × 600 / 800 = 169; a picture of zero width
  // gets height 0 instead of a division by zero.
  const int height = FBitmap.width() > 0 ? PictureWidth * FBitmap.height() / FBitmap.width() : 0;
  // Centred from top to bottom: (339 − 169) / 2 = 85.
  return QRect(PageBorder, (PageHeight - height) / 2, PictureWidth, height);
}

void TMechPPFrm::PrintBtnClick()
{
  // A page count of 0 leaves the page-range choice out of the print dialog.
  if (PrintDialog(FPrompts, Printer(), this, 0))
    accept();
}

void TMechPPFrm::PaintPage()
{
  QPainter painter(PagePanel);
  painter.fillRect(PagePanel->rect(), Qt::white);
  painter.setPen(Qt::gray);
  painter.drawRect(PagePanel->rect().adjusted(0, 0, -1, -1));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(PictureRect(), FBitmap);
}
