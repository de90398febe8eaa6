/*
 * Tests the painter canvas by drawing into small white images and reading pixels back, and tests
 * the recording canvas by replaying onto such images. Draw sets up the image, a painter and a 96
 * pixels-per-inch canvas for each case. Ink reduces a result to the box of its non-white pixels,
 * so most checks are either one pixel's colour or an ink box whose right and bottom are exclusive.
 * The region cases compare PtInPolygonRegion with what the painter fills.
 */
#include "platform/gdi/PainterCanvas.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/gdi/Region.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

QImage Draw(const std::function<void(TCanvas &)> &paint, int size = 100, QRgb background = kWhite)
{
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  TPainterCanvas canvas(painter, 96, 96);
  paint(canvas);
  return image;
}

// The smallest rectangle holding every pixel that differs from white, or an empty one.
QRect Ink(const QImage &image)
{
  // A default QRect is null, and uniting a null rectangle with another yields the other, so the
  // first differing pixel starts the box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kWhite)
        box |= QRect(x, y, 1, 1);
  return box;
}

void RedPenBlueBrush(TCanvas &canvas)
{
  canvas.Pen().Color = clRed;
  canvas.Brush().SetColor(clBlue);
}

// A closed blob of two cubic segments around (50, 50).
const TPointArray kBlob = {{10, 50}, {10, 0}, {90, 0}, {90, 50}, {90, 100}, {10, 100}, {10, 50}};

TEST(PainterCanvas, BezierPathFilledStrokedOrBoth)
{
  const QImage filled = Draw([](TCanvas &c) {
    RedPenBlueBrush(c);
    c.BeginPath();
    c.PolyBezier(kBlob);
    c.CloseFigure();
    c.EndPath();
    c.FillPath();
  });
  EXPECT_EQ(filled.pixel(50, 50), kBlue);
  // (10, 50) lies on the curve itself, so a fill with no stroke still covers it in the brush
  // colour.
  EXPECT_EQ(filled.pixel(10, 50), kBlue) << "no outline";

  const QImage stroked = Draw([](TCanvas &c) {
    RedPenBlueBrush(c);
    c.BeginPath();
    // There is no CloseFigure here, but the blob's last point equals its first, so the stroked
    // outline meets itself anyway.
    c.PolyBezier(kBlob);
    c.EndPath();
    c.StrokePath();
  });
  EXPECT_EQ(stroked.pixel(50, 50), kWhite);
  EXPECT_EQ(stroked.pixel(10, 50), kRed);

  const QImage both = Draw([](TCanvas &c) {
    RedPenBlueBrush(c);
    c.BeginPath();
    c.PolyBezier(kBlob);
    c.EndPath();
    c.StrokeAndFillPath();
  });
  EXPECT_EQ(both.pixel(50, 50), kBlue);
  EXPECT_EQ(both.pixel(10, 50), kRed);
}

// What a picture, a clip or a mapping lets the drawing reach, in logical units; a recording, which
// may be played anywhere, reaches everywhere.
TEST(PainterCanvas, ClipBoxIsWhatTheDeviceShows)
{
  QImage image(200, 100, QImage::Format_RGB32);
  QPainter painter(&image);
  TPainterCanvas canvas(painter, 96, 96);
  EXPECT_EQ(canvas.ClipBox(), TRect({0, 0, 200, 100}));
  canvas.SetTransform(QTransform::fromScale(2, 4));
  // Scaling by 2 and 4 means the 200 x 100 device covers 100 x 25 logical units.
  EXPECT_EQ(canvas.ClipBox(), TRect({0, 0, 100, 25}));
  canvas.SetTransform(QTransform());
  painter.setClipRect(QRect(10, 20, 30, 40));
  // QRect(10, 20, 30, 40) gives a width and height, while TRect holds right and bottom, so 10 + 30
  // = 40 and 20 + 40 = 60.
  EXPECT_EQ(canvas.ClipBox(), TRect({10, 20, 40, 60}));
  painter.end();

  QPicture picture;
  QPainter recorder(&picture);
  EXPECT_EQ(TPainterCanvas(recorder, 96, 96).ClipBox(), std::nullopt);
  EXPECT_EQ(TRecordingCanvas(200, 100, 96, 96).ClipBox(), std::nullopt);
}

TEST(PainterCanvas, OpenFigureIsClosedByTheFill)
{
  const QImage image = Draw([](TCanvas &c) {
    RedPenBlueBrush(c);
    c.BeginPath();
    c.Polyline({{10, 10}, {90, 10}, {90, 90}});
    c.EndPath();
    c.FillPath();
  });
  // The fill joins (90, 90) back to (10, 10). The point (80, 30) has y < x and so lies inside that
  // triangle; (20, 80) does not.
  EXPECT_EQ(image.pixel(80, 30), kBlue) << "inside the triangle the fill closes";
  EXPECT_EQ(image.pixel(20, 80), kWhite);
}

TEST(PainterCanvas, PolyBezierRefusesIncompleteCounts)
{
  const QImage image = Draw([](TCanvas &c) {
    EXPECT_FALSE(c.PolyBezier({{0, 0}, {10, 10}, {20, 20}}));
    EXPECT_FALSE(c.PolyBezier({{0, 0}, {10, 10}, {20, 20}, {30, 30}, {40, 40}}));
  });
  EXPECT_TRUE(Ink(image).isEmpty());
}

// A five-pointed star drawn in one stroke overlaps itself around the centre.
const TPointArray kStar = {{50, 5}, {76, 90}, {8, 36}, {92, 36}, {24, 90}};

TEST(PainterCanvas, WindingAndAlternateFill)
{
  for (const TFillMode mode : {TFillMode::fmAlternate, TFillMode::fmWinding}) {
    const bool winding = mode == TFillMode::fmWinding;
    const QImage polygon = Draw([mode](TCanvas &c) {
      c.Pen().Style = TPenStyle::psClear;
      c.Brush().SetColor(clBlue);
      c.SetFillMode(mode);
      c.Polygon(kStar);
    });
    EXPECT_EQ(polygon.pixel(50, 50) == kBlue, winding) << "centre, winding " << winding;
    EXPECT_EQ(polygon.pixel(50, 20), kBlue) << "a point of the star";

    const QImage path = Draw([mode](TCanvas &c) {
      c.Brush().SetColor(clBlue);
      c.SetFillMode(mode);
      c.BeginPath();
      c.Polygon(kStar);
      c.EndPath();
      c.FillPath();
    });
    EXPECT_EQ(path.pixel(50, 50) == kBlue, winding) << "path centre, winding " << winding;

    EXPECT_EQ(PtInPolygonRegion(kStar, {50, 50}, mode), winding);
    EXPECT_TRUE(PtInPolygonRegion(kStar, {50, 20}, mode));
    EXPECT_FALSE(PtInPolygonRegion(kStar, {5, 80}, mode));
  }
}

TEST(PainterCanvas, RegionHoldsLeftAndTopEdgesOnly)
{
  const TPointArray square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  // Pixels are tested by their centres: (19, 19) has centre 19.5, inside the square, while (20,
  // 15) has 20.5 across, outside.
  EXPECT_TRUE(PtInPolygonRegion(square, {10, 10}, TFillMode::fmWinding));
  EXPECT_TRUE(PtInPolygonRegion(square, {19, 19}, TFillMode::fmWinding));
  EXPECT_FALSE(PtInPolygonRegion(square, {20, 15}, TFillMode::fmWinding));
  EXPECT_FALSE(PtInPolygonRegion(square, {15, 20}, TFillMode::fmWinding));
  EXPECT_FALSE(PtInPolygonRegion({{0, 0}, {50, 50}}, {25, 25}, TFillMode::fmWinding));
}

TEST(PainterCanvas, XorAndNotXorDrawnTwiceRestoreThePixels)
{
  QImage background(100, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      background.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
  for (const TPenMode mode : {TPenMode::pmXor, TPenMode::pmNotXor}) {
    QImage image = background;
    QImage once;
    {
      QPainter painter(&image);
      TPainterCanvas canvas(painter, 96, 96);
      canvas.Pen().Color = clOlive;
      canvas.Pen().Mode = mode;
      canvas.Brush().SetStyle(TBrushStyle::bsClear);
      for (int pass = 0; pass < 2; ++pass) {
        canvas.Rectangle(10, 10, 60, 40);
        canvas.Polyline({{5, 90}, {50, 50}, {95, 90}});
        canvas.MoveTo(0, 0);
        canvas.LineTo(99, 70);
        // The brush is made solid only for FillRect and then cleared again. This way the next pass
        // starts in the same state, and Rectangle stays an outline.
        canvas.Brush().SetColor(clOlive);
        canvas.FillRect({70, 5, 90, 25});
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        if (pass == 0) {
          // The painter is ended so that the snapshot holds the first pass, then restarted on the
          // same image so that the second pass draws through the same canvas.
          painter.end();
          once = image;
          painter.begin(&image);
        }
      }
    }
    EXPECT_NE(once, background) << "the first drawing shows";
    EXPECT_EQ(image, background) << "mode " << int(mode);
  }
}

TEST(PainterCanvas, LineEndPixelIsNotDrawn)
{
  const QImage image = Draw([](TCanvas &c) {
    c.MoveTo(10, 10);
    c.LineTo(20, 10);
  });
  // The end point is left out: a line from x = 10 to 20 inks columns 10 through 19.
  EXPECT_EQ(Ink(image), QRect(10, 10, 10, 1));
}

TEST(PainterCanvas, RectanglesKeepInsideTheirRightAndBottom)
{
  const QImage image = Draw([](TCanvas &c) {
    RedPenBlueBrush(c);
    c.Rectangle(10, 10, 30, 20);
    c.FillRect({40, 40, 50, 45});
  });
  EXPECT_EQ(image.pixel(10, 10), kRed);
  EXPECT_EQ(image.pixel(29, 19), kRed);
  EXPECT_EQ(image.pixel(20, 15), kBlue);
  // The outline's pixels stop at (29, 19) and the fill's at (49, 44), so the united ink runs from
  // (10, 10) through (49, 44): 40 wide and 35 high.
  EXPECT_EQ(Ink(image), QRect(10, 10, 40, 35));
  EXPECT_EQ(image.pixel(49, 44), kBlue);
  EXPECT_EQ(image.pixel(50, 44), kWhite);
}

TEST(PainterCanvas, RotatedTextHangsFromItsReferencePoint)
{
  const struct {
    int32_t Escapement;
    QRect Allowed;  // where the ink of "Wide text" may fall, drawn at (100, 100)
  } rows[] = {
      {0, QRect(100, 100, 100, 30)},
      {900, QRect(100, 0, 30, 100)},    // runs upwards, the glyphs' tops facing left
      {-900, QRect(70, 100, 30, 100)},  // runs downwards
      {1800, QRect(0, 70, 100, 30)},
  };
  // The text hangs from its reference point at its top-left, so at angle 0 all ink falls right of
  // and below (100, 100); at 900, a quarter turn, it runs upward from there.
  for (const auto &row : rows) {
    const QImage image = Draw(
        [&](TCanvas &c) {
          c.Font().SetName("Arial");
          c.Font().SetHeight(-20);
          c.Font().SetColor(clBlack);
          c.Font().SetAngle(row.Escapement);
          c.Brush().SetStyle(TBrushStyle::bsClear);
          c.TextOut(100, 100, "Wide text");
        },
        200);
    const QRect ink = Ink(image);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(row.Allowed.contains(ink))
        << row.Escapement << ": ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GT(std::max(ink.width(), ink.height()), 60) << row.Escapement;
  }
}

// A drawing file may hold any int32 as the angle; whole turns make no difference, out to both
// ends of the range.
TEST(PainterCanvas, TextAnglesWholeTurnsApartDrawAlike)
{
  const auto text = [](int32_t escapement) {
    return Draw(
        [&](TCanvas &c) {
          c.Font().SetName("Arial");
          c.Font().SetHeight(-20);
          c.Font().SetAngle(escapement);
          c.Brush().SetStyle(TBrushStyle::bsClear);
          c.TextOut(100, 100, "Turned");
        },
        200);
  };
  const struct {
    int32_t Escapement, SameAs;
  } rows[] = {
      {std::numeric_limits<int32_t>::min(), -848},
      {std::numeric_limits<int32_t>::max(), 847},
      {3600 + 900, 900},
      {-3600 * 3 - 450, -450},
  };
  // A whole turn is 3600. INT32_MAX leaves 847 after 596523 turns, INT32_MIN leaves -848 with its
  // sign kept, and 4500 and -11250 leave 900 and -450.
  for (const auto &row : rows) {
    const QImage turned = text(row.Escapement);
    EXPECT_FALSE(Ink(turned).isEmpty()) << row.Escapement;
    EXPECT_EQ(turned, text(row.SameAs)) << row.Escapement;
  }
}

TEST(PainterCanvas, OpaqueTextFillsItsCell)
{
  const QImage image = Draw([](TCanvas &c) {
    c.Font().SetHeight(-20);
    c.Brush().SetColor(clBlue);
    c.TextOut(10, 10, "ab");
  });
  // The brush is left opaque, so the text cell behind the glyphs, starting at the reference point,
  // is filled blue even where no glyph is drawn.
  EXPECT_EQ(image.pixel(11, 11), kBlue);
}

TEST(PainterCanvas, WindowViewportMapping)
{
  const QImage image = Draw([](TCanvas &c) {
    c.Brush().SetColor(clBlue);
    // The 1000 x 1000 window maps onto 100 x 50 pixels, a scale of 0.1 across and 0.05 down.
    c.SetWindowViewport({0, 0, 1000, 1000}, {0, 0, 100, 50});
    c.FillRect({100, 200, 500, 600});
    c.Save();
    c.SetTransform(QTransform());
    // Restore must bring back the window mapping that SetTransform replaced; without it, the
    // second fill would land at (900, 900), off the image.
    c.Restore();
    c.FillRect({900, 900, 1000, 1000});
  });
  // The two fills map to (10, 10)-(50, 30) and (90, 45)-(100, 50), so their union covers x 10 to
  // 99 and y 10 to 49.
  EXPECT_EQ(Ink(image), QRect(10, 10, 90, 40));
}

TEST(RecordingCanvas, ReplayMatchesDirectDrawing)
{
  const auto scene = [](TCanvas &c, int dx, int dy) {
    RedPenBlueBrush(c);
    c.Pen().Width = 3;
    c.Polygon({{dx + 5, dy + 5}, {dx + 40, dy + 10}, {dx + 20, dy + 40}});
    c.Pen().Width = 1;
    c.BeginPath();
    c.PolyBezier({{dx + 0, dy + 30}, {dx + 0, dy + 0}, {dx + 40, dy + 0}, {dx + 40, dy + 30}});
    c.CloseFigure();
    c.EndPath();
    c.StrokeAndFillPath();
    c.MoveTo(dx, dy);
    c.LineTo(dx + 30, dy + 45);
    c.Brush().SetStyle(TBrushStyle::bsClear);
    c.Ellipse(dx + 10, dy + 10, dx + 30, dy + 25);
  };
  const QImage direct = Draw([&](TCanvas &c) { scene(c, 30, 20); });
  // Recorded at 600 pixels per inch but replayed onto a 96 pixels-per-inch canvas. Only a
  // translation is added, so the replay must match the direct drawing pixel for pixel.
  TRecordingCanvas recording(50, 50, 600, 600);
  scene(recording, 0, 0);
  EXPECT_EQ(recording.LogPixelsY(), 600);
  const QImage replayed = Draw([&](TCanvas &c) {
    c.Pen().Color = clLime;
    // The recording drew at (0, 0); DrawAt shifts it by the same (30, 20) offset that the direct
    // scene used.
    recording.DrawAt(c, 30, 20);
    EXPECT_EQ(c.Pen().Color, clLime) << "the target's state is kept";
  });
  EXPECT_EQ(replayed, direct);
}

TEST(RecordingCanvas, PlayIntoStretchesTheFrame)
{
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(kRed);
  TRecordingCanvas recording(10, 10, 96, 96);
  recording.Brush().SetColor(clBlue);
  recording.FillRect({0, 0, 10, 5});
  recording.StretchDraw({0, 5, 5, 10}, picture);
  // The 10 x 10 frame is scaled by 6 across and 4 down onto {20, 20, 80, 60}: the fill covers y 20
  // to 40, and the picture covers x 20 to 50 and y 40 to 60.
  const QImage image = Draw([&](TCanvas &c) { recording.PlayInto(c, {20, 20, 80, 60}); });
  EXPECT_EQ(Ink(image), QRect(20, 20, 60, 40));
  EXPECT_EQ(image.pixel(79, 39), kBlue);
  EXPECT_EQ(image.pixel(20, 40), kRed);
  EXPECT_EQ(image.pixel(49, 59), kRed);
  EXPECT_EQ(image.pixel(50, 59), kWhite);
}

}  // namespace
