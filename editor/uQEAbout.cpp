/*
 * Builds the About dialog at a fixed 499 x 411 size: a picture row above two rows of labels and
 * the OK button. AboutPicture loads the splash file, whitens a border and the panels behind the
 * name, then paints the name and a grey bottom line onto it. The constructor shows that picture
 * only when it loaded.
 */
#include "editor/uQEAbout.h"

#include "platform/html/PictureFile.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace {

const char *const PublisherAddress = "https://www.vorlen.example";
// Matches the dialog's fixed width; a height of 332 leaves 79 pixels for the two rows below.
constexpr QSize PictureArea(499, 332);

// White panels behind the program's name; right and bottom edges exclusive.
const QRect NamePanels[] = {QRect(QPoint(17, 267), QPoint(144, 321)), QRect(QPoint(129, 280), QPoint(197, 312)),
                            QRect(QPoint(198, 270), QPoint(334, 314))};

}  // namespace

TAboutFrm::TAboutFrm(const TCommandRunner &Commands, QWidget *parent)
    : QDialog(parent), Pic(new QLabel(this)), VersionLabel(new QLabel(this)), Label1(new QLabel(this)),
      ContactLabel(new QLabel(this))
{
  setWindowTitle("About");
  setFont(QFont("Arial", font().pointSize()));
  setFixedSize(499, 411);
  Pic->setFixedSize(PictureArea);
  Pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // On a missing or unreadable file the label stays empty but keeps its fixed size, so the layout
  // does not shift.
  const QImage picture = AboutPicture(ResolveDataPath(ProgramDir(), "HTML/images/Splash.png"));
  if (!picture.isNull())
    Pic->setPixmap(QPixmap::fromImage(picture));
  VersionLabel->setText("Version " + QCoreApplication::applicationVersion());
  Label1->setText(QString("<a href=\"%1\">%1</a>").arg(PublisherAddress));
  Label1->setCursor(Qt::PointingHandCursor);
  connect(Label1, &QLabel::linkActivated, this,
          Commands.Call([] { QDesktopServices::openUrl(QUrl(PublisherAddress)); }));
  ContactLabel->setText("Telephone 01632 960000   Fax 01632 960001");
  auto *ok = new QPushButton("OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto *layout = new QGridLayout(this);
  // No left or top margin, so the picture sits in the dialog's top-left corner.
  layout->setContentsMargins(0, 0, 8, 8);
  layout->addWidget(Pic, 0, 0, 1, 2);
  layout->addWidget(Label1, 1, 0);
  layout->addWidget(VersionLabel, 1, 1, Qt::AlignRight);
  layout->addWidget(ContactLabel, 2, 0);
  layout->addWidget(ok, 2, 1, Qt::AlignRight);
  // Column 0 takes the spare width, which pushes the version and OK to the right edge.
  layout->setColumnStretch(0, 1);
  for (QLabel *label : {Label1, ContactLabel})
    label->setContentsMargins(10, 0, 0, 0);
}

QImage TAboutFrm::AboutPicture(const QString &splashFile)
{
  QImage picture = ReadPictureFile(splashFile);
  if (picture.isNull())
    return {};
  // Converted to an opaque 32-bit format so QPainter can draw on it, whatever format the file had.
  picture = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  const QRect all = picture.rect();
  // Four 10-pixel bands along the top, bottom, left and right edges.
  for (const QRect &band : {QRect(0, 0, all.width(), 10), QRect(0, all.height() - 10, all.width(), 10),
                            QRect(0, 0, 10, all.height()), QRect(all.width() - 10, 0, 10, all.height())})
    painter.fillRect(band, Qt::white);
  for (const QRect &panel : NamePanels)
    painter.fillRect(panel, Qt::white);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font("Arial");
  font.setPointSize(26);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The text box starts at (17, 280), inside the first white panel.
  painter.drawText(QRect(17, 280, all.width() - 17, all.height() - 280), Qt::AlignLeft | Qt::AlignTop,
                   "Question Editor");
  painter.setPen(QColor(0x7f, 0x7f, 0x7f));
  // Covers the last pixel row, drawn after the bands that whitened it.
  painter.drawLine(0, all.height() - 1, all.width() - 1, all.height() - 1);
  return picture;
}
