/*
 * Plays one local video file in a modal dialog that a video widget fills. PlayVideo first checks
 * that the file can be read, then builds the dialog, shows it modally and returns whatever error
 * text the dialog collected. The constructor connects the player's error and invalid-media signals
 * to PlayerError, which keeps the first error, stops the player and rejects the dialog. showEvent
 * centres the window and calls FormShow, which queues the start of playback. When full screen is
 * allowed, a double click on the video switches the window between maximised and normal through
 * FPControlFSCommand.
 */
#include "viewer/uFlashVideo.h"

#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

TFlashVideoFrm::TFlashVideoFrm(TPrompts &Prompts, QWidget *Owner, int Width, int Height, const QString &VideoFile,
                               const QString &FullScreen, const QString &Loop)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      Player(new QMediaPlayer(this)), FPControl(new QVideoWidget(this)), FPrompts(Prompts), FVideoFile(VideoFile),
      FFullScreen(FullScreen)
{
  // No caption: an empty title would show the program's name.
  setWindowTitle(" ");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FPControl);
  resize(Width, Height);
  FPControl->setAspectRatioMode(Qt::KeepAspectRatio);
  // The dialog filters the video widget's events so that eventFilter can catch double clicks on
  // the picture.
  FPControl->installEventFilter(this);
  Player->setVideoOutput(FPControl);
  // Only the exact string "1" loops forever; any other value, including an empty one, plays the
  // video once.
  Player->setLoops(Loop == "1" ? QMediaPlayer::Infinite : QMediaPlayer::Once);
  // Routing the slot through Commands() means an exception thrown inside PlayerError is reported
  // through FPrompts.
  connect(Player, &QMediaPlayer::errorOccurred, this, Commands().Slot(this, &TFlashVideoFrm::PlayerError));
  connect(Player, &QMediaPlayer::mediaStatusChanged, this,
          Commands().Call<QMediaPlayer::MediaStatus>([this](QMediaPlayer::MediaStatus status) {
            // This status is passed on as FormatError because PlayerError ignores NoError, and the
            // player's own error code may not have been set yet when the status arrives.
            if (status == QMediaPlayer::InvalidMedia)
              PlayerError(QMediaPlayer::FormatError, Player->errorString());
          }));
}

TCommandRunner TFlashVideoFrm::Commands()
{
  // Each call builds a new runner over the same FPrompts, so handlers never share a runner's
  // state.
  return {FPrompts, UnexpectedErrorText};
}

void TFlashVideoFrm::showEvent(QShowEvent *event)
{
  QDialog::showEvent(event);
  Commands().Run([this] {
    // screen() can be null before the window is placed; in that case the window stays where Qt put
    // it.
    if (const QScreen *where = screen())
      move(where->availableGeometry().center() - rect().center());
    FormShow();
  });
}

void TFlashVideoFrm::FormShow()
{
  // Once the dialog's own loop runs, so that an error at once can still close it.
  QMetaObject::invokeMethod(this, Commands().Call([this] {
    Player->setSource(QUrl::fromLocalFile(FVideoFile));
    Player->play();
  }),
                            Qt::QueuedConnection);
}

void TFlashVideoFrm::PlayerError(QMediaPlayer::Error Error, const QString &Text)
{
  // Only the first error is kept. If errorOccurred and InvalidMedia both fire for one bad file,
  // the second call sees FErrorText already set and returns at once.
  if (Error == QMediaPlayer::NoError || !FErrorText.isEmpty())
    return;
  // The player's own text is added on a new line only when it has one, so the message always
  // begins with the file name.
  FErrorText = "Unable to play the video " + FVideoFile;
  if (!Text.isEmpty())
    FErrorText += "\r\n" + Text;
  Player->stop();
  // Rejecting the dialog ends the modal loop in PlayVideo, which then returns FErrorText.
  reject();
}

void TFlashVideoFrm::FPControlFSCommand(const QString &Command, const QString &)
{
  if (Command == "fullscreen")
    showMaximized();
  else
    showNormal();
}

bool TFlashVideoFrm::eventFilter(QObject *watched, QEvent *event)
{
  // Double clicks are ignored unless FullScreen was "1". Otherwise the event is consumed, so the
  // video widget never sees it.
  if (watched == FPControl && event->type() == QEvent::MouseButtonDblClick && FullScreenAllowed()) {
    Commands().Run([this] { FPControlFSCommand(isMaximized() ? "normal" : "fullscreen", QString()); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QString PlayVideo(TPrompts &Prompts, QWidget *Owner, int Width, int Height, const QString &VideoFile,
                  const QString &FullScreen, const QString &Loop)
{
  // An unreadable file gets the same message PlayerError would begin with, and no dialog is built
  // or shown.
  if (!QFileInfo(VideoFile).isReadable())
    return "Unable to play the video " + VideoFile;
  TFlashVideoFrm video(Prompts, Owner, Width, Height, VideoFile, FullScreen, Loop);
  Prompts.ShowModal(video);
  // The text is empty when the video played without an error.
  return video.ErrorText();
}
