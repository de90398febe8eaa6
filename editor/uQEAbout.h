#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class TCommandRunner;

// The question editor's About box: the splash picture with the program's name over it, the
// version, and how to reach the publisher.
class TAboutFrm : public QDialog {
  Q_OBJECT

public:
  // The link's handler runs through Commands.
  explicit TAboutFrm(const TCommandRunner &Commands, QWidget *parent = nullptr);

  // The splash picture as the box draws it; a null image when there is no picture file.
  static QImage AboutPicture(const QString &splashFile);

  QLabel *Pic;
  QLabel *VersionLabel;
  QLabel *Label1;
  QLabel *ContactLabel;
};
