// videos FOLDER: encodes the topic videos into FOLDER (data/flv) from the rides' drawings, with
// ffmpeg (Debian package ffmpeg) as the encoder.

#include "tools/pictures/ContentPictures.h"
#include "tools/pictures/Diagram.h"
#include "tools/pictures/RideDiagrams.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

namespace {

constexpr int FramesPerSecond = 25;
constexpr QSize FrameSize{480, 360};  // the size the pages' video links ask for
// The caption strip at the foot of each frame; the drawing gets the 480 by 330 pixels above it.
constexpr int CaptionHeight = 30;

// Seconds times FramesPerSecond, truncated, is the frame count: 6 seconds give 150 frames.
struct TVideo {
  const char *File;
  const char *Drawing;  // a drawing of RideDiagrams.cpp, run through one cycle
  double Seconds;
  const char *Caption;
};

const TVideo Videos[] = {
    {"BigWheel.flv", "BigWheel", 6, "The belt turns the wheel; the gondolas stay level."},
    {"Pirate.flv", "Pirate", 4, "The ship swings to and fro like a pendulum."},
    {"ChairPlanes.flv", "ChairPlanes", 6, "As the top speeds up, the chairs swing outwards."},
};

// Draws the ride at cycle fraction t above the strip. The scale then makes x count in diagram
// units across the whole width while y stays in pixels, so the caption is centred across and sits
// 345 pixels down, in the strip's middle.
QImage Frame(const TRideDiagram &ride, double t, const QString &caption)
{
  QImage frame(FrameSize, QImage::Format_RGB32);
  frame.fill(Qt::white);
  QPainter painter(&frame);
  painter.drawImage(0, 0, PaintDiagram(QSize(FrameSize.width(), FrameSize.height() - CaptionHeight), [&](TDiagram &d) {
                      ride.Draw(d, t);
                    }));
  painter.scale(FrameSize.width() / DiagramWidth, 1);
  TDiagram strip(painter);
  strip.Caption(caption, QPointF(DiagramWidth / 2, FrameSize.height() - CaptionHeight / 2.0), 15, true);
  return frame;
}

bool Encode(const TVideo &video, const QString &folder)
{
  const TRideDiagram *ride = FindRideDiagram(video.Drawing);
  if (!ride)
    return false;
  QProcess ffmpeg;
  // Raw frames go in through standard input: Format_RGB32 holds each pixel as the bytes B, G, R,
  // 0xFF on little-endian machines, which is what bgra reads, so each 480 by 360 frame is 691200
  // bytes. The -g 75 asks for a key frame at least every 75 frames, which is 3 seconds at 25 a
  // second.
  ffmpeg.start("ffmpeg", {"-y",
                          "-loglevel",
                          "error",
                          "-f",
                          "rawvideo",
                          "-pix_fmt",
                          "bgra",
                          "-s",
                          QString("%1x%2").arg(FrameSize.width()).arg(FrameSize.height()),
                          "-r",
                          QString::number(FramesPerSecond),
                          "-i",
                          "-",
                          "-an",
                          "-c:v",
                          "flv",
                          "-b:v",
                          "200k",
                          "-g",
                          "75",
                          QDir(folder).filePath(video.File)});
  // Fails when ffmpeg cannot be started, for example when it is not installed.
  if (!ffmpeg.waitForStarted())
    return false;
  const int frames = int(video.Seconds * FramesPerSecond);
  for (int i = 0; i < frames; ++i) {
    // t runs from 0 up to but short of 1, so the last frame is one step before the first frame's
    // pose.
    const QImage frame = Frame(*ride, double(i) / frames, video.Caption);
    ffmpeg.write(reinterpret_cast<const char *>(frame.constBits()), frame.sizeInBytes());
    ffmpeg.waitForBytesWritten(-1);
  }
  // Ends ffmpeg's input so that it can finish the file; without this, the unbounded wait below
  // would not return.
  ffmpeg.closeWriteChannel();
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace

int main(int argc, char **argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: videos FOLDER\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  // Stops at the first failure with exit code 1; files already written stay in place.
  for (const TVideo &video : Videos)
    if (!Encode(video, folder)) {
      std::fprintf(stderr, "videos: cannot encode %s (is ffmpeg installed?)\n", video.File);
      return 1;
    }
  return 0;
}
