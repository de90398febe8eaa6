#include "drawing/Polygons.h"

#include "drawing/tests/support/ShapeFixtures.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace {

// One cell of 50 x 40 mm for each kind, drawn at 4 px/mm; with WHRLN_PICTURE_DIR set the
// picture is saved there to be looked at.
TEST(ShapeGallery, EveryKindLeavesInkInItsCell)
{
  const int32_t kinds[] = {skPolygon, skRectangle, skEllipse, skPolyline, skLine, skCurve, skText,
                           skGroup, skTubeBend, skOpenChain, skClosedChain, skGraphPaper, skTubeH, skTubeV,
                           skClosedChainConverted, skFilledOpenChain, skOpenPolygon};
  constexpr double kScale = 4;
  constexpr int kColumns = 6;
  std::vector<std::unique_ptr<TPolygon>> shapes;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const float x = 5 + 50 * float(i % kColumns), y = 5 + 40 * float(i / kColumns);
    const TMMRect cell{x, y, x + 40, y + 30};
    const int32_t kind = kinds[i];
    auto shape = kind == skGroup ? std::make_unique<TPolygon>() : MakeShape(kind, cell);
    if (kind == skGroup) {
      shape->Kind = skGroup;
      shape->Children.push_back(MakeShape(skEllipse, {x, y, x + 20, y + 15}));
      shape->Children.push_back(MakeShape(skRectangle, {x + 20, y + 15, x + 40, y + 30}));
    }
    if (kind == skText) {
      shape->Text = "Text\r\nshape";
      shape->Font.SetSize(16);
      shape->Font.SetColor(clBlack);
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
  const QImage image = Paint(kColumns * 200 + 20, 3 * 160 + 20, [&](TCanvas &canvas) {
    for (const auto &shape : shapes)
      shape->Draw(canvas, kScale, 0, 0);
  });
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const QRect cell(20 + 200 * int(i % kColumns), 20 + 160 * int(i / kColumns), 160, 120);
    bool ink = false;
    for (int y = cell.top(); y <= cell.bottom() && !ink; ++y)
      for (int x = cell.left(); x <= cell.right() && !ink; ++x)
        ink = image.pixel(x, y) != kWhite;
    EXPECT_TRUE(ink) << "kind " << kinds[i];
  }
  if (const QByteArray dir = qgetenv("WHRLN_PICTURE_DIR"); !dir.isEmpty())
    image.save(QString::fromLocal8Bit(dir) + "/shape-kinds.png");
}

} // namespace
