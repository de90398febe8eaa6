#pragma once

#include <QDialog>
#include <QMediaPlayer>
#include <QString>

class QVideoWidget;
class TCommandRunner;
class TPrompts;

// Plays one topic video in a window of the size the page's link asks for. FullScreen "1" lets a
// double click toggle the window between maximised and normal; Loop "1" plays the video over and
// over. A video that cannot be read or played closes the window; ErrorText() then says why.
class TFlashVideoFrm : public QDialog {
  Q_OBJECT

public:
  // An error in the window's and the player's handlers shows in Prompts' error box.
  TFlashVideoFrm(TPrompts &Prompts, QWidget *Owner, int Width, int Height, const QString &VideoFile,
                 const QString &FullScreen, const QString &Loop);

  QString ErrorText() const { return FErrorText; }
  QString VideoFile() const { return FVideoFile; }
  bool FullScreenAllowed() const { return FFullScreen == "1"; }

  // What the player says when the video fails: the window closes with the reason kept.
  void PlayerError(QMediaPlayer::Error Error, const QString &Text);
  // "fullscreen" maximises the window; any other command brings it back to normal size.
  void FPControlFSCommand(const QString &Command, const QString &Args);

  QMediaPlayer *Player;
  QVideoWidget *FPControl;

protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void FormShow();
  TCommandRunner Commands();

  TPrompts &FPrompts;
  QString FVideoFile;
  QString FFullScreen;
  QString FErrorText;
};

// Shows the video window modally through Prompts and frees it; the error text when the video
// could not be played, empty otherwise.
QString PlayVideo(TPrompts &Prompts, QWidget *Owner, int Width, int Height, const QString &VideoFile,
                  const QString &FullScreen, const QString &Loop);
