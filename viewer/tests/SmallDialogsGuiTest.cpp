/*
 * Checks three small windows of the viewer: the About picture built from a splash image, how the
 * OpenGL information window names drivers, and the splash shown and freed. Each test makes its
 * inputs in a temporary folder or as literals.
 */
#include "viewer/About.h"
#include "viewer/Splash.h"
#include "viewer/uGLInfo.h"

#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A flat blue picture makes each probed pixel show its layer: points near the four edges are the
// white frame, the last row (y 329) is the grey line, and the centre is the picture. A missing
// file gives a null image.
TEST(SmallDialogsGuiTest, AboutPictureIsFramedWhiteWithAGreyBottomLine)
{
  QTemporaryDir folder;
  QImage splash(500, 330, QImage::Format_RGB32);
  splash.fill(QColor(0, 0, 200));
  ASSERT_TRUE(splash.save(folder.filePath("Splash.png")));
  const QImage picture = TAboutFrm::AboutPicture(folder.filePath("Splash.png"), QSize(500, 330));
  ASSERT_EQ(picture.size(), QSize(500, 330));
  EXPECT_EQ(picture.pixel(5, 100), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(494, 100), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(250, 5), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(250, 325), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(250, 329), qRgb(127, 127, 127));
  EXPECT_EQ(picture.pixel(250, 165), qRgb(0, 0, 200));
  EXPECT_TRUE(TAboutFrm::AboutPicture(folder.filePath("none.png"), QSize(500, 330)).isNull());
}

TEST(SmallDialogsGuiTest, GLInformationNamesSoftwareRasterisersAsTheGenericDriver)
{
  EXPECT_EQ(AccelerationText("llvmpipe (LLVM 15.0.6, 256 bits)"), "Generic Software Driver");
  EXPECT_EQ(AccelerationText("Mesa X11 softpipe"), "Generic Software Driver");
  EXPECT_EQ(AccelerationText("AMD Radeon RX 6600 (radeonsi, navi23)"), "Installable Client Driver");
  // The runner's callback fails the test, so building the window must report nothing.
  TGLInfoFrm info(TCommandRunner([](const QString &Message) { ADD_FAILURE() << Message.toStdString(); }));
  EXPECT_EQ(info.windowTitle(), "OpenGL information");
  EXPECT_EQ(info.VendorLabel->text(), "???");
}

TEST(SmallDialogsGuiTest, SplashShowsItsPictureAndMayBeFreedTwice)
{
  QTemporaryDir folder;
  QDir().mkpath(folder.filePath("HTML/Images"));
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder.filePath("HTML/Images/Splash.png")));
  SetProgramDir(folder.path());
  TSplashFrm *splash = ShowSplash();
  EXPECT_EQ(splash->size(), QSize(120, 80));
  // The second call, with no splash left, must pass and leave SplashFrm null.
  FreeSplash();
  FreeSplash();
  EXPECT_EQ(SplashFrm(), nullptr);
  SetProgramDir(QString());
}

}  // namespace
