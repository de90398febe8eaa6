#pragma once

#include <QImage>
#include <QWidget>

// The question's picture at its own size, or, without one, an empty 240 x 180 box with a
// rectangle along its border and both diagonals.
class TPictureBox : public QWidget {
  Q_OBJECT

public:
  static constexpr QSize EmptySize{240, 180};

  explicit TPictureBox(QWidget *parent = nullptr);

  const QImage &Picture() const { return FPicture; }
  // A null image empties the box.
  void SetPicture(const QImage &picture);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage FPicture;
};
