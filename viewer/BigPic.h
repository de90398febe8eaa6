#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class TCommandRunner;
class TPrompts;

// The big picture of a "$" link, in a window exactly the picture's size. A click closes it;
// the right-click menu copies the picture. An error in its handlers shows in Prompts' error box.
class TBigPicFrm : public QDialog {
  Q_OBJECT

public:
  explicit TBigPicFrm(TPrompts &Prompts, QWidget *parent = nullptr);

  // Shows Picture and sizes the window's client area to it.
  void SetPicture(const QImage &Picture);
  const QImage &Picture() const { return FPicture; }

  QLabel *MagPic = nullptr;

  void MagPicClick();
  void Copypicture1Click();

protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  TCommandRunner Commands();

  TPrompts &FPrompts;
  QImage FPicture;
};

// Shows Picture in its window modally over parent, through Prompts.
void ShowBigPicture(TPrompts &Prompts, QWidget *parent, const QImage &Picture);
