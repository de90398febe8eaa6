#include "viewer/Splash.h"

#include "platform/system/ProgramFolder.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The program is busy building its main window once the splash is shown, so the splash must be
// on the screen, picture and all, before ShowSplash returns.
TEST(SplashGL, ShowSplashReturnsWithThePictureOnTheScreen)
{
  QTemporaryDir folder;
  QDir().mkpath(folder.filePath("HTML/Images"));
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder.filePath("HTML/Images/Splash.png")));
  SetProgramDir(folder.path());
  TSplashFrm *splash = ShowSplash();
  ASSERT_NE(splash->windowHandle(), nullptr);
  EXPECT_TRUE(splash->windowHandle()->isExposed());
  EXPECT_TRUE(splash->Painted());
  const QImage shown = splash->screen()->grabWindow(0, splash->x(), splash->y(), 120, 80).toImage();
  ASSERT_EQ(shown.size(), QSize(120, 80));
  for (const QPoint &at : {QPoint(5, 5), QPoint(60, 40), QPoint(114, 74)})
    EXPECT_EQ(QColor(shown.pixel(at)), QColor(Qt::red)) << at.x() << "," << at.y();
  FreeSplash();
  SetProgramDir(QString());
}

}  // namespace
