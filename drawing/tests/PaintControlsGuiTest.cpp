/*
 * Checks how the two paint controls treat their background and their OnPaint handler, by rendering
 * each onto a picture prefilled with kBefore. The panel leaves pixels it does not paint as they
 * were, the box paints over them, and each control calls its handler with itself as the sender.
 */
#include "drawing/KyPaintbox.h"
#include "drawing/ZqPanels.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBefore = 0xFFFF0000;

// What the control leaves on a picture that held kBefore.
template <class T> QImage Rendered(T &control)
{
  // The picture takes the control's own size, so pixel (50, 50) lies inside both the 100 by 100
  // panel and the 105 by 105 box.
  QImage image(control.size(), QImage::Format_RGB32);
  image.fill(kBefore);
  control.render(&image);
  return image;
}

TEST(PaintControls, WithoutHandlerThePanelLeavesItsBackgroundAndTheBoxErasesIt)
{
  TZqPaintPanel panel;
  EXPECT_EQ(panel.size(), QSize(100, 100));
  EXPECT_EQ(Rendered(panel).pixel(50, 50), kBefore);

  TKyPaintbox box;
  EXPECT_EQ(box.size(), QSize(105, 105));
  EXPECT_NE(Rendered(box).pixel(50, 50), kBefore);
}

TEST(PaintControls, OnPaintPaintsWithTheSender)
{
  TZqPaintPanel panel;
  TZqPaintPanel *painted = nullptr;
  panel.OnPaint = [&](TZqPaintPanel *Sender) {
    painted = Sender;
    QPainter(Sender).fillRect(0, 0, 10, 10, Qt::blue);
  };
  const QImage image = Rendered(panel);
  EXPECT_EQ(painted, &panel);
  EXPECT_EQ(image.pixel(5, 5), QColor(Qt::blue).rgb());
  EXPECT_EQ(image.pixel(50, 50), kBefore) << "the rest is the owner's";

  TKyPaintbox box;
  int calls = 0;
  // Only calls whose sender is this box raise the count, so a call with any other sender would
  // leave it at 0.
  box.OnPaint = [&](TKyPaintbox *Sender) { calls += Sender == &box; };
  Rendered(box);
  EXPECT_EQ(calls, 1);
}

}  // namespace
