/*
 * Checks the splash picture's layout and scaling. SplashRect centres the picture in the panel and
 * shrinks it to the panel width less ten when it does not fit. LanczosScaled must keep flat
 * colours and sharp edges.
 */
#include "viewer/SplashPicture.h"

#include <gtest/gtest.h>

namespace {

TEST(SplashPicture, NarrowPanelsShrinkThePictureToTheirWidthLessTen)
{
  struct Row {
    QSize Panel, Picture;
    QRect Want;
  };
  // Panel 300 wide: width 290, height 250*290/500 = 145, x (300-290)/2 = 5, y (400-145)/2 = 127.5,
  // shown as 127.
  const Row rows[] = {
      {{800, 600}, {500, 250}, {150, 175, 500, 250}},  // room enough: own size, centred
      {{300, 400}, {500, 250}, {5, 127, 290, 145}},
      {{301, 400}, {500, 333}, {5, 103, 291, 194}},  // 193.8 rounds up
  };
  for (const Row &row : rows)
    EXPECT_EQ(SplashRect(row.Panel, row.Picture), row.Want) << row.Panel.width();
}

// A flat colour stays flat, and a sharp edge keeps its sides while shrinking.
TEST(SplashPicture, LanczosKeepsColoursAndEdges)
{
  QImage flat(90, 60, QImage::Format_RGB32);
  flat.fill(QColor(40, 120, 200));
  const QImage small = LanczosScaled(flat, QSize(31, 17));
  ASSERT_EQ(small.size(), QSize(31, 17));
  for (QPoint p : {QPoint(0, 0), QPoint(15, 8), QPoint(30, 16)})
    EXPECT_EQ(small.pixelColor(p), QColor(40, 120, 200));

  QImage edge(100, 10, QImage::Format_RGB32);
  edge.fill(Qt::black);
  for (int y = 0; y < 10; ++y)
    for (int x = 50; x < 100; ++x)
      edge.setPixel(x, y, qRgb(255, 255, 255));
  const QImage half = LanczosScaled(edge, QSize(50, 5));
  EXPECT_EQ(qGray(half.pixel(5, 2)), 0);
  EXPECT_EQ(qGray(half.pixel(45, 2)), 255);
}

}  // namespace
