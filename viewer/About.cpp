/*
 * Builds the About dialog at a fixed size with absolutely placed widgets: the picture from
 * AboutPicture on top, then the web link, the contact line, the version and a Close button.
 * Clicking the link opens the address through QDesktopServices, and Close accepts the dialog; both
 * handlers run through the given command runner. ShowAbout makes one on the stack and shows it
 * modally through the prompts.
 */
#include "viewer/About.h"

#include "platform/html/PictureFile.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace {

const char *const PublisherAddress = "https://www.vorlen.example";
constexpr QSize PictureArea(500, 330);
constexpr int BandWidth = 10;

}  // namespace

TAboutFrm::TAboutFrm(const TCommandRunner &Commands, QWidget *parent)
    : QDialog(parent), Pic(new QLabel(this)), VersionLabel(new QLabel(this)), Label1(new QLabel(this)),
      ContactLabel(new QLabel(this))
{
  setWindowTitle("About");
  setFixedSize(499, 399);
  Pic->setFixedSize(PictureArea);
  Pic->setAlignment(Qt::AlignCenter);
  // A missing picture file leaves the label empty rather than failing.
  const QImage picture = AboutPicture(ResolveDataPath(ProgramDir(), "HTML/images/Splash.png"), PictureArea);
  if (!picture.isNull())
    Pic->setPixmap(QPixmap::fromImage(picture));
  VersionLabel->setText("Version " + QCoreApplication::applicationVersion());
  Label1->setText(QString("<a href=\"%1\">%1</a>").arg(PublisherAddress));
  Label1->setCursor(Qt::PointingHandCursor);
  connect(Label1, &QLabel::linkActivated, this, Commands.Call([this] { Label1Click(); }));
  ContactLabel->setText("Telephone 01632 960000   Fax 01632 960001");
  auto *close = new QPushButton("Close", this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, Commands.Slot(this, &TAboutFrm::SpeedButton1Click));

  // Placed as on the form: the picture takes the whole width, the text lines sit below it.
  Pic->move(0, 0);
  // The text starts 8 pixels below the 330-pixel picture, indented by BandWidth so it lines up
  // with the picture's white frame.
  Label1->setGeometry(BandWidth, 338, 300, 20);
  ContactLabel->setGeometry(BandWidth, 362, 330, 20);
  VersionLabel->setGeometry(330, 338, 159, 20);
  VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  close->setGeometry(399, 360, 90, 28);
}

QImage TAboutFrm::AboutPicture(const QString &splashFile, const QSize &size)
{
  const QImage splash = ReadPictureFile(splashFile);
  if (splash.isNull())
    return {};
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // Centres the splash: a 400 by 300 splash in a 500 by 330 area lands at (50, 15); a larger
  // splash gets negative offsets and is cropped evenly.
  painter.drawImage(QPoint((size.width() - splash.width()) / 2, (size.height() - splash.height()) / 2), splash);
  const int w = size.width(), h = size.height();
  // The bands paint over the splash's edges, so even a splash that fills the area shows a 10-pixel
  // white frame.
  for (const QRect &band : {QRect(0, 0, w, BandWidth), QRect(0, h - BandWidth, w, BandWidth), QRect(0, 0, BandWidth, h),
                            QRect(w - BandWidth, 0, BandWidth, h)})
    painter.fillRect(band, Qt::white);
  painter.setPen(QColor(127, 127, 127));
  painter.drawLine(0, h - 1, w - 1, h - 1);
  return picture;
}

void TAboutFrm::Label1Click()
{
  QDesktopServices::openUrl(QUrl(PublisherAddress));
}

void TAboutFrm::SpeedButton1Click()
{
  accept();
}

void ShowAbout(TPrompts &Prompts, QWidget *parent)
{
  TAboutFrm about({Prompts, UnexpectedErrorText}, parent);
  Prompts.ShowModal(about);
}
