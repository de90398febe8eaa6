#include "viewer/Splash.h"

#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPointer<TSplashFrm> &TheSplash()
{
  static QPointer<TSplashFrm> splash;
  return splash;
}

}  // namespace

TSplashFrm::TSplashFrm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Pic(new QLabel(this))
{
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Pic);
  const QPixmap picture(ResolveDataPath(ProgramDir(), "HTML/images/splash.png"));
  if (!picture.isNull())
    Pic->setPixmap(picture);
}

void TSplashFrm::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (!Pic->pixmap().isNull())
    setFixedSize(Pic->pixmap().size());
  if (const QScreen *where = screen())
    move(where->geometry().center() - rect().center());
}

TSplashFrm *ShowSplash()
{
  FreeSplash();
  TheSplash() = new TSplashFrm;
  TheSplash()->show();
  TheSplash()->repaint();
  QApplication::processEvents();
  return TheSplash();
}

void FreeSplash()
{
  delete TheSplash().data();
}

TSplashFrm *SplashFrm()
{
  return TheSplash();
}
