/*
 * Checks the shape library the build produced. It must load without messages and hold the five
 * listed categories with at least three shapes each. Every shape must start near (0, 0) and leave
 * ink when drawn. Shapes are drawn one per 400-pixel cell, six to a row, on a white sheet, and the
 * non-white pixels inside each cell's inner area must number more than 100. Each name is written
 * under its cell, and the sheet is saved when WHRLN_PICTURE_DIR is set.
 */
#include "drawing/DrawingGlobals.h"
#include "drawing/PolyLib.h"

#include "platform/gdi/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The shipped library as the build wrote it. With WHRLN_PICTURE_DIR set, a sheet of all its
// shapes is saved there to be looked at.
TEST(WhlLib, LoadsWithItsCategoriesAndEveryShapeDraws)
{
  TPolyLib library([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
  library.LoadFromFile(WHRLN_BIN_DIR "/library/WhlLib.sdl");
  EXPECT_EQ(library.Categories, QStringList({"Tabs", "Panels", "Arrows", "Figures", "Roundabout pieces"}));
  std::vector<int> perCategory(size_t(library.Categories.size()));
  for (const auto &entry : library.Shapes) {
    ASSERT_GE(entry->Category, 0);
    ASSERT_LT(entry->Category, library.Categories.size());
    ++perCategory[size_t(entry->Category)];
  }
  for (size_t i = 0; i < perCategory.size(); ++i)
    EXPECT_GE(perCategory[i], 3) << library.Categories[int(i)].toStdString();

  constexpr int kCell = 400, kColumns = 6, kMargin = 20;
  // Rounds up: 13 shapes need 3 rows.
  const int rows = int(library.Shapes.size() + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCell, rows * kCell, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  TPainterCanvas canvas(painter, 96, 96);
  for (size_t i = 0; i < library.Shapes.size(); ++i) {
    TPolygon &shape = *library.Shapes[i]->Shape;
    const TMMRect box = shape.MMBounds;
    SCOPED_TRACE(library.Shapes[i]->Name.toStdString());
    EXPECT_NEAR(box.Left, 0, 0.5) << "measured from the drop point";
    EXPECT_NEAR(box.Top, 0, 0.5);
    // Fits the larger of width and height into the cell less three margins, capped at three times
    // BaseScale. A shape 34 mm wide gets 340 / 34 = 10 pixels per millimetre unless the cap is
    // lower.
    const double scale = std::min(3 * BaseScale, (kCell - 3 * kMargin) / std::max(box.Right, box.Bottom));
    const int x = int(i % kColumns) * kCell + kMargin, y = int(i / kColumns) * kCell + kMargin;
    shape.Draw(canvas, scale, -x, -y);
    int ink = 0;
    // Pixels are counted before this shape's name is drawn.
    for (int py = y; py < y + kCell - 2 * kMargin; ++py)
      for (int px = x; px < x + kCell - 2 * kMargin; ++px)
        ink += sheet.pixel(px, py) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 100);
    painter.setPen(Qt::black);
    painter.drawText(x, y + kCell - 2 * kMargin + 10, library.Shapes[i]->Name);
  }
  painter.end();
  if (const QByteArray dir = qgetenv("WHRLN_PICTURE_DIR"); !dir.isEmpty())
    sheet.save(QString::fromLocal8Bit(dir) + "/WhlLib.png");
}

}  // namespace
