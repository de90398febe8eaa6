#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

// The question editor's About box: the splash picture with the program's name over it, the
// version, and how to reach the publisher.
class TAboutFrm : public QDialog {
  Q_OBJECT

public:
  explicit TAboutFrm(QWidget *parent = nullptr);

  // The splash picture as the box draws it; a null image when there is no picture file.
  static QImage AboutPicture(const QString &splashFile);

  QLabel *Pic;
  QLabel *VersionLabel;
  QLabel *Label1;
  QLabel *ContactLabel;
};
