#pragma once

#include <QDialog>
#include <QImage>

class QPushButton;
class TPrompts;

// "Print preview" of a picture about to be printed: a small white page with the picture across
// it, centred from top to bottom; "Print" asks for the printer and confirms.
class TMechPPFrm : public QDialog {
  Q_OBJECT

public:
  static constexpr int PictureWidth = 226;

  // Prompts shows the print dialog.
  TMechPPFrm(QWidget *Owner, const QImage &Bitmap, TPrompts &Prompts);

  // The picture's place on the page panel.
  QRect PictureRect() const;
  const QImage &Bitmap() const { return FBitmap; }

  QWidget *PagePanel = nullptr;
  QPushButton *PrintBtn = nullptr;
  QPushButton *CancelBtn = nullptr;

  void PrintBtnClick();

private:
  void PaintPage();

  QImage FBitmap;
  TPrompts &FPrompts;
};
