#pragma once

#include <QImage>
#include <QWidget>

// Picture scaled to Size with a Lanczos (windowed-sinc, three lobes) kernel, as 32-bit ARGB.
QImage LanczosScaled(const QImage &Source, const QSize &Size);

// Where the splash picture stands in a panel: its own size when the panel is at least as wide,
// else the panel's width less 10 with the height in proportion (rounded); centred both ways.
QRect SplashRect(const QSize &Panel, const QSize &Picture);

// The picture shown in the left panel until the first scene is built.
class TSplashPicture : public QWidget {
  Q_OBJECT

public:
  TSplashPicture(const QImage &Picture, QWidget *parent);

  bool Empty() const { return FPicture.isNull(); }
  // Places the picture in its parent panel, scaled down to fit its width.
  void LayOut();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage FPicture;
  QImage FScaled;
};
