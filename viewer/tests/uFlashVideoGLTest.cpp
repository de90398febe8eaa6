/*
 * Checks that the video dialog takes its size, loop count, full-screen flag and file from its
 * arguments, and that a video which cannot play reports why. PlayVideo returns the reason for a
 * missing file, and a player error hides a dialog that is showing, rejects it and records the
 * text.
 */
#include "viewer/uFlashVideo.h"

#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

// The video widget draws through the GPU, and the media back end keeps allocations of its own,
// so these run with the GL tests.
namespace {

TEST(FlashVideoGLTest, VideoWindowTakesTheLinksSizeLoopAndFullScreenValues)
{
  const struct {
    int Width, Height;
    const char *FullScreen, *Loop;
    int Loops;
  } rows[] = {{400, 300, "1", "0", QMediaPlayer::Once}, {640, 520, "0", "1", QMediaPlayer::Infinite}};
  for (const auto &row : rows) {
    TScriptedPrompts prompts;
    TFlashVideoFrm video(prompts, nullptr, row.Width, row.Height, "/videos/BigWheel.flv", row.FullScreen, row.Loop);
    EXPECT_EQ(video.size(), QSize(row.Width, row.Height));
    EXPECT_EQ(video.Player->loops(), row.Loops);
    EXPECT_EQ(video.FullScreenAllowed(), QString(row.FullScreen) == "1");
    EXPECT_EQ(video.VideoFile(), "/videos/BigWheel.flv");
  }
}

TEST(FlashVideoGLTest, AVideoThatCannotBePlayedClosesItsWindowWithTheReason)
{
  TScriptedPrompts prompts;
  EXPECT_EQ(PlayVideo(prompts, nullptr, 400, 300, "/nowhere/none.flv", "0", "0"),
            "Unable to play the video /nowhere/none.flv");

  TFlashVideoFrm video(prompts, nullptr, 400, 300, "/videos/bad.flv", "0", "0");
  video.show();
  // Emitting errorOccurred directly drives the error path without decoding a real file.
  Q_EMIT video.Player->errorOccurred(QMediaPlayer::FormatError, "Could not determine type of stream.");
  EXPECT_FALSE(video.isVisible());
  EXPECT_EQ(video.result(), QDialog::Rejected);
  EXPECT_EQ(video.ErrorText(), "Unable to play the video /videos/bad.flv\r\nCould not determine type of stream.");
}

}  // namespace
