/*
 * Draws one shape of each of the 17 kinds in a grid of cells, twice. The first pass is screen
 * drawing; the second records the paper pass and plays it back at screen size. Each picture must
 * show some non-white pixel in every cell, so a kind that draws nothing fails, although exact
 * placement is not checked.
 */
#include "drawing/Polygons.h"

#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/gdi/RecordingCanvas.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kColumns = 6;
constexpr int kCount = 17;

// Cell i sits in column i % 6 and row i / 6, spaced 200 x 160 px after a 20 px margin, so cell 7
// starts at (220, 180). The 160 x 120 px area checked is the 40 x 30 mm shape box at 4 px/mm. The
// scan stops at the first non-white pixel.
void ExpectInkInEveryCell(const QImage &image, const char *where)
{
  for (int i = 0; i < kCount; ++i) {
    const QRect cell(20 + 200 * (i % kColumns), 20 + 160 * (i / kColumns), 160, 120);
    bool ink = false;
    for (int y = cell.top(); y <= cell.bottom() && !ink; ++y)
      for (int x = cell.left(); x <= cell.right() && !ink; ++x)
        ink = image.pixel(x, y) != kWhite;
    EXPECT_TRUE(ink) << where << " cell " << i;
  }
}

void SaveForLooking(const QImage &image, const QString &name)
{
  // Saves only when the variable is set and not empty.
  if (const QByteArray dir = qgetenv("WHRLN_PICTURE_DIR"); !dir.isEmpty())
    image.save(QString::fromLocal8Bit(dir) + "/" + name);
}

// One cell of 50 x 40 mm for each kind, drawn at 4 px/mm on the screen, and on paper at 600 ppi
// through a recording played back at screen size. With WHRLN_PICTURE_DIR set the pictures are
// saved there to be looked at.
TEST(ShapeGallery, EveryKindLeavesInkInItsCell)
{
  const int32_t kinds[] = {skPolygon,         skRectangle,  skEllipse, skPolyline, skLine,
                           skCurve,           skText,       skGroup,   skTubeBend, skOpenChain,
                           skClosedChain,     skGraphPaper, skTubeH,   skTubeV,    skClosedChainConverted,
                           skFilledOpenChain, skOpenPolygon};
  static_assert(std::size(kinds) == kCount);
  constexpr double kScale = 4;
  std::vector<std::unique_ptr<TPolygon>> shapes;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    // Slot i starts at (5 + 50 * column, 5 + 40 * row) mm, and the 40 x 30 mm box leaves a 10 mm
    // gap to the next slot.
    const float x = 5 + 50 * float(i % kColumns), y = 5 + 40 * float(i / kColumns);
    const TMMRect cell{x, y, x + 40, y + 30};
    const int32_t kind = kinds[i];
    // The group is built by hand from an ellipse and a rectangle filling the two halves of the
    // slot.
    auto shape = kind == skGroup ? std::make_unique<TPolygon>() : MakeShape(kind, cell);
    if (kind == skGroup) {
      shape->Kind = skGroup;
      shape->Children.push_back(MakeShape(skEllipse, {x, y, x + 20, y + 15}));
      shape->Children.push_back(MakeShape(skRectangle, {x + 20, y + 15, x + 40, y + 30}));
    }
    if (kind == skText) {
      // Turned 20 degrees anticlockwise, its box turned with it.
      const double angle = 20 * M_PI / 180;
      shape->Text = "Text\r\nshape";
      shape->Font.SetSize(16);
      shape->Font.SetColor(clBlack);
      shape->Font.SetAngle(200);
      shape->Points[0] = {x + 5, y + 15};
      // The second point lies 10 mm from the anchor along the turned box direction, 20 degrees off
      // straight down. Escapement 200 is those 20 degrees in tenths.
      shape->Points[1] = {float(x + 5 + 10 * std::sin(angle)), float(y + 15 + 10 * std::cos(angle))};
    }
    if (kind == skGraphPaper) {
      shape->Font.SetColor(clRed);
      shape->Font.SetSize(2);
      shape->Pen.Color = clGray;
    }
    if (kind == skPolyline || kind == skLine || kind == skOpenChain || kind == skCurve || kind == skOpenPolygon)
      shape->LineEnd = i % 2 ? leArrow : leDot;
    shapes.push_back(std::move(shape));
  }
  const int width = kColumns * 200 + 20, height = 3 * 160 + 20;
  const QImage screen = Paint(width, height, [&](TCanvas &canvas) {
    for (const auto &shape : shapes)
      shape->Draw(canvas, kScale, 0, 0);
  });
  ExpectInkInEveryCell(screen, "screen");
  SaveForLooking(screen, "shape-kinds.png");

  const double paperScale = 600 / 25.4;
  // The recording is the image's size in millimetres times the paper scale, about 23.6 px/mm, so
  // the paper pass is drawn at full resolution.
  TRecordingCanvas recording(Round(width / kScale * paperScale), Round(height / kScale * paperScale), 600, 600);
  for (const auto &shape : shapes)
    DrawShapeScaled(*shape, recording, paperScale, 0, 0);
  const QImage paper = Paint(width, height, [&](TCanvas &canvas) {
    // Playback into the whole image scales the recording down to the screen layout that the cell
    // checks expect.
    recording.PlayInto(canvas, {0, 0, width, height});
  });
  ExpectInkInEveryCell(paper, "paper");
  SaveForLooking(paper, "shape-kinds-paper.png");
}

}  // namespace
