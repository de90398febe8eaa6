#include "viewer/About.h"
#include "viewer/Splash.h"
#include "viewer/uFlashVideo.h"
#include "viewer/uGLInfo.h"

#include "platform/system/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SmallDialogsGuiTest, VideoWindowTakesTheLinksSizeLoopAndFullScreenValues)
{
  const struct {
    int Width, Height;
    const char *FullScreen, *Loop;
    int Loops;
  } rows[] = {{400, 300, "1", "0", QMediaPlayer::Once}, {640, 520, "0", "1", QMediaPlayer::Infinite}};
  for (const auto &row : rows) {
    TFlashVideoFrm video(nullptr, row.Width, row.Height, "/videos/BigWheel.flv", row.FullScreen, row.Loop);
    EXPECT_EQ(video.size(), QSize(row.Width, row.Height));
    EXPECT_EQ(video.Player->loops(), row.Loops);
    EXPECT_EQ(video.FullScreenAllowed(), QString(row.FullScreen) == "1");
    EXPECT_EQ(video.VideoFile(), "/videos/BigWheel.flv");
  }
}

TEST(SmallDialogsGuiTest, AVideoThatCannotBePlayedClosesItsWindowWithTheReason)
{
  EXPECT_EQ(PlayVideo(nullptr, 400, 300, "/nowhere/none.flv", "0", "0"), "Unable to play the video /nowhere/none.flv");

  TFlashVideoFrm video(nullptr, 400, 300, "/videos/bad.flv", "0", "0");
  video.show();
  Q_EMIT video.Player->errorOccurred(QMediaPlayer::FormatError, "Could not determine type of stream.");
  EXPECT_FALSE(video.isVisible());
  EXPECT_EQ(video.result(), QDialog::Rejected);
  EXPECT_EQ(video.ErrorText(), "Unable to play the video /videos/bad.flv\r\nCould not determine type of stream.");
}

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
  TGLInfoFrm info;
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
  FreeSplash();
  FreeSplash();
  EXPECT_EQ(SplashFrm(), nullptr);
  SetProgramDir(QString());
}

}  // namespace
