#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class TCommandRunner;
class TPrompts;

// Whrln's About box: the splash picture framed in white, the version, and how to reach the
// publisher.
class TAboutFrm : public QDialog {
  Q_OBJECT

public:
  // The link's and the button's handlers run through Commands.
  explicit TAboutFrm(const TCommandRunner &Commands, QWidget *parent = nullptr);

  // The picture as the box shows it in an area of size: the splash picture centred, a white band
  // along each edge and a grey line along the bottom row; a null image without the picture file.
  static QImage AboutPicture(const QString &splashFile, const QSize &size);

  QLabel *Pic;
  QLabel *VersionLabel;
  QLabel *Label1;  // the publisher's web address
  QLabel *ContactLabel;

  void Label1Click();
  void SpeedButton1Click();
};

// Shows the About box modally over parent, through Prompts.
void ShowAbout(TPrompts &Prompts, QWidget *parent);
