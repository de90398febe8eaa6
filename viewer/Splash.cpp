#include "viewer/Splash.h"

#include "platform/html/PictureFile.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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
  const QImage picture = ReadPictureFile(ResolveDataPath(ProgramDir(), "HTML/images/splash.png"));
  if (!picture.isNull())
    Pic->setPixmap(QPixmap::fromImage(picture));
  qApp->installEventFilter(this);
}

void TSplashFrm::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (!Pic->pixmap().isNull())
    setFixedSize(Pic->pixmap().size());
  if (const QScreen *where = screen())
    move(where->geometry().center() - rect().center());
}

void TSplashFrm::paintEvent(QPaintEvent *event)
{
  QWidget::paintEvent(event);
  FPainted = FPainted || (windowHandle() && windowHandle()->isExposed());
}

// A window is sent its show event before it is mapped, so the splash is off the screen first.
bool TSplashFrm::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
    const auto *window = static_cast<QWidget *>(watched);
    const Qt::WindowType type = window->windowType();
    if (window->isWindow() && type != Qt::Popup && type != Qt::ToolTip) {
      qApp->removeEventFilter(this);
      hide();
      deleteLater();
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A window manager maps the window in its own time, and the program is busy building its main
// window afterwards: until the window is exposed, nothing painted shows, so the events are
// handled until the first paint of the exposed window.
TSplashFrm *ShowSplash(std::chrono::milliseconds Wait)
{
  FreeSplash();
  TheSplash() = new TSplashFrm;
  const QPointer<TSplashFrm> &splash = TheSplash();
  splash->show();
  const QDeadlineTimer deadline(Wait);
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(Wait);
  while (splash && !splash->Painted() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QGuiApplication::sync();
  return splash;
}

void FreeSplash()
{
  delete TheSplash().data();
}

TSplashFrm *SplashFrm()
{
  return TheSplash();
}
