#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

// The big picture of a "$" link, in a window exactly the picture's size. A click closes it;
// the right-click menu copies the picture.
class TBigPicFrm : public QDialog {
  Q_OBJECT

public:
  explicit TBigPicFrm(QWidget *parent = nullptr);

  // Shows Picture and sizes the window's client area to it.
  void SetPicture(const QImage &Picture);

  QLabel *MagPic = nullptr;

  void MagPicClick();
  void Copypicture1Click();

protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  QImage FPicture;
};
