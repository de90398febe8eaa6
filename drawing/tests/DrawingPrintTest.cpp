#include "drawing/DrawingPrint.h"

#include "drawing/Drawing.h"
#include "drawing/DrawingGlobals.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/print/PrnUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// A 600 ppi laser printer's A4 paper in portrait: unprintable edges 100 left and 50 top, 100 right
// and 100 bottom.
const TPageMetrics kLaser = PageMetricsFromDevice(100, 50, 4960, 7016, 4760, 6866, 600, 600);
// The same paper with the printer turned to landscape.
const TPageMetrics kLaserLandscape = PageMetricsFromDevice(50, 100, 7016, 4960, 6866, 4760, 600, 600);
// A 300 ppi inkjet's A3 paper with a wide bottom edge.
const TPageMetrics kInkjetA3 = PageMetricsFromDevice(40, 36, 3508, 4961, 3428, 4825, 300, 300);
// A device of 200 x 100 ppi that prints to its edges and reports no physical size.
const TPageMetrics kCoarse = PageMetricsFromDevice(0, 0, 0, 0, 1654, 1169, 200, 100);

// Printable areas are inset by Trunc(dpi x 5 / 25.4): 118 at 600, 59 at 300, 39 at 200, 19 at 100.
TEST(DrawingPrint, PageRects)
{
  const struct {
    const char *Name;
    TPageMetrics Metrics;
    bool PrinterLandscape;
    bool Landscape;
    bool FixedA3;
    TPageRects Want;
  } rows[] = {
      {"A4 portrait", kLaser, false, false, false, {{0, 0, 4960, 7016}, {218, 168, 4742, 6798}, 600, 600, 100, 50}},
      {"A4 turned to landscape",
       kLaser,
       false,
       true,
       false,
       {{0, 0, 7016, 4960}, {168, 218, 6798, 4742}, 600, 600, 50, 100}},
      {"A4 landscape printer",
       kLaserLandscape,
       true,
       true,
       false,
       {{0, 0, 7016, 4960}, {168, 218, 6798, 4742}, 600, 600, 50, 100}},
      {"A4 landscape printer turned back",
       kLaserLandscape,
       true,
       false,
       false,
       {{0, 0, 4960, 7016}, {218, 168, 4742, 6798}, 600, 600, 100, 50}},
      {"A3 portrait", kInkjetA3, false, false, false, {{0, 0, 3508, 4961}, {99, 95, 3409, 4802}, 300, 300, 40, 36}},
      {"A3 turned to landscape",
       kInkjetA3,
       false,
       true,
       false,
       {{0, 0, 4961, 3508}, {95, 99, 4802, 3409}, 300, 300, 36, 40}},
      {"coarse portrait", kCoarse, false, false, false, {{0, 0, 1654, 1169}, {39, 19, 1615, 1150}, 200, 100, 0, 0}},
      {"coarse turned to landscape",
       kCoarse,
       false,
       true,
       false,
       {{0, 0, 1169, 1654}, {19, 39, 1150, 1615}, 100, 200, 0, 0}},
      // The fixed sheet is 297 x 420 mm with the printer's offsets as even margins.
      {"fixed A3 portrait", kLaser, false, false, true, {{0, 0, 7016, 9921}, {100, 50, 6916, 9871}, 600, 600, 100, 50}},
      {"fixed A3 landscape", kLaser, false, true, true, {{0, 0, 9921, 7016}, {100, 50, 9821, 6966}, 600, 600, 100, 50}},
      {"fixed A3 at 200 x 100 ppi, landscape",
       kCoarse,
       false,
       true,
       true,
       {{0, 0, 3307, 1169}, {0, 0, 3307, 1169}, 200, 100, 0, 0}},
  };
  for (const auto &row : rows) {
    const TPageRects got = PageRectsFromMetrics(row.Metrics, row.PrinterLandscape, row.Landscape, row.FixedA3);
    EXPECT_EQ(got.PageRect, row.Want.PageRect) << row.Name;
    EXPECT_EQ(got.PrintRect, row.Want.PrintRect) << row.Name;
    EXPECT_EQ((std::array{got.DpiX, got.DpiY, got.OffsetX, got.OffsetY}),
              (std::array{row.Want.DpiX, row.Want.DpiY, row.Want.OffsetX, row.Want.OffsetY}))
        << row.Name;
  }
}

TEST(DrawingPrint, FitRect)
{
  const TRect page{100, 200, 500, 1000};  // 400 x 800
  const struct {
    const char *Name;
    TRect Content;
    TRect Want;
  } rows[] = {
      {"wide touches the sides", {0, 0, 200, 100}, {100, 500, 500, 700}},
      {"tall touches top and bottom", {0, 0, 100, 400}, {200, 200, 400, 1000}},
      {"same shape fills the page", {10, 10, 60, 110}, {100, 200, 500, 1000}},
      {"no height stays a point at the centre", {0, 0, 100, 0}, {300, 600, 300, 600}},
  };
  for (const auto &row : rows) {
    TRect got;
    FitRect(row.Content, page, got);
    EXPECT_EQ(got, row.Want) << row.Name;
  }
}

// A drawing on a 96 ppi screen at zoom x1 holding a 100 x 50 mm rectangle at (20, 30) mm and a
// 10 mm square at (150, 200) mm.
class TPrintFixture {
public:
  TPrintFixture()
  {
    BaseScale = 4;
    ScreenPixelsPerMM = 96 / 25.4f;
    Drawing.Scale = 4;
    Add({20, 30, 120, 80});
    Add({150, 200, 160, 210});
  }

  QImage View;
  TDrawing Drawing{View};
  const TPageRects Page = PageRectsFromMetrics(kLaser, false, false, false);

private:
  void Add(const TMMRect &r)
  {
    auto shape = std::make_unique<TPolygon>();
    shape->Kind = skRectangle;
    shape->SetCornerPoints(r, Drawing.Scale);
    Drawing.Shapes.push_back(std::move(shape));
  }
};

// Where the figures of a recorded page land on the paper, in printer pixels.
struct TPrinted {
  std::vector<TRect> Figures;
  std::vector<const TCanvasRecord *> Texts;
};

TPrinted Printed(const TRecordingCanvas &page)
{
  TPrinted printed;
  for (const TCanvasRecord &r : page.Records()) {
    if (r.Op == TCanvasOp::TextOut)
      printed.Texts.push_back(&r);
    if (r.Op != TCanvasOp::Polygon)
      continue;
    double l = std::numeric_limits<double>::max(), t = l, rt = -l, b = -l;
    for (const TPoint &p : r.Points) {
      const QPointF q = r.State.Transform.map(QPointF(p.X, p.Y));
      l = std::min(l, q.x()), t = std::min(t, q.y()), rt = std::max(rt, q.x()), b = std::max(b, q.y());
    }
    printed.Figures.push_back({Round(l), Round(t), Round(rt), Round(b)});
  }
  return printed;
}

void ExpectBox(const TRect &got, const TRect &want, const char *name)
{
  // Boxes are placed in whole view pixels and printer pixels, and a fit enlarges that rounding.
  constexpr int kPixelTol = 2;
  EXPECT_NEAR(got.Left, want.Left, kPixelTol) << name;
  EXPECT_NEAR(got.Top, want.Top, kPixelTol) << name;
  EXPECT_NEAR(got.Right, want.Right, kPixelTol) << name;
  EXPECT_NEAR(got.Bottom, want.Bottom, kPixelTol) << name;
}

// 600 ppi is 23.622 pixels a millimetre: the rectangle is 2362 x 1181 pixels at any page place
// but the fitted one. The selection holds only the rectangle, so its box alone is placed.
TEST(DrawingPrint, LayoutsPlaceTheBoxAtTrueScale)
{
  constexpr double s = 600 / 25.4;
  const struct {
    const char *Name;
    int Layout;
    TRect Want;
  } rows[] = {
      // From the printable corner (100, 50) of the paper.
      {"as placed", plAsPlaced, {100 + Round(20 * s), 50 + Round(30 * s), 100 + Round(120 * s), 50 + Round(80 * s)}},
      // In the middle of the print area (218, 168)-(4742, 6798).
      {"centred", plCentred, {1299, 2892, 1299 + 2362, 2892 + 1181}},
      // Stretched to the print area's width, 4524 pixels, at half that height.
      {"fitted", plFitted, {218, 2352, 4742, 2352 + 2262}},
      {"other layouts as placed",
       7,
       {100 + Round(20 * s), 50 + Round(30 * s), 100 + Round(120 * s), 50 + Round(80 * s)}},
  };
  for (const auto &row : rows) {
    TPrintFixture f;
    f.Drawing.ToggleSelected(0);
    TRecordingCanvas page(f.Page.PageRect.Width(), f.Page.PageRect.Height(), 600, 600);
    f.Drawing.PrintSelection(page, f.Page, "", row.Layout);
    const TPrinted printed = Printed(page);
    ASSERT_EQ(printed.Figures.size(), 1u) << row.Name;
    ExpectBox(printed.Figures[0], row.Want, row.Name);
  }
}

TEST(DrawingPrint, WholeDrawingKeepsItsShapesApart)
{
  constexpr double s = 600 / 25.4;
  TPrintFixture f;
  f.Drawing.ToggleSelected(0);  // the selection plays no part
  TRecordingCanvas page(f.Page.PageRect.Width(), f.Page.PageRect.Height(), 600, 600);
  PrintDrawing(f.Drawing, page, f.Page, "", plAsPlaced);
  const TPrinted printed = Printed(page);
  ASSERT_EQ(printed.Figures.size(), 2u);
  ExpectBox(printed.Figures[1], {100 + Round(150 * s), 50 + Round(200 * s), 100 + Round(160 * s), 50 + Round(210 * s)},
            "square");
}

// Selected last, the rectangle still prints under the square, as the screen stacks them.
TEST(DrawingPrint, SelectionPrintsAsStacked)
{
  TPrintFixture f;
  f.Drawing.ToggleSelected(1);
  f.Drawing.ToggleSelected(0);
  TRecordingCanvas page(f.Page.PageRect.Width(), f.Page.PageRect.Height(), 600, 600);
  f.Drawing.PrintSelection(page, f.Page, "", plAsPlaced);
  const TPrinted printed = Printed(page);
  ASSERT_EQ(printed.Figures.size(), 2u);
  EXPECT_LT(printed.Figures[0].Left, printed.Figures[1].Left);
}

// 8 points at 600 ppi are 67 pixels; the name's cell stands on the print area's bottom edge.
TEST(DrawingPrint, UserNameAtTheBottomLeftOfThePrintArea)
{
  for (const QString &name : {QString("Ann Pupil"), QString()}) {
    TPrintFixture f;
    TRecordingCanvas page(f.Page.PageRect.Width(), f.Page.PageRect.Height(), 600, 600);
    PrintDrawing(f.Drawing, page, f.Page, name, plCentred);
    const TPrinted printed = Printed(page);
    if (name.isEmpty()) {
      EXPECT_TRUE(printed.Texts.empty());
      continue;
    }
    ASSERT_EQ(printed.Texts.size(), 1u);
    const TCanvasRecord &text = *printed.Texts[0];
    EXPECT_EQ(text.Text, name);
    EXPECT_EQ(text.State.Font.Height(), -67);
    EXPECT_EQ(text.State.Font.Name().toLower(), "arial");
    EXPECT_EQ(text.State.Brush.Style(), TBrushStyle::bsClear);
    EXPECT_EQ(text.Points[0].X, f.Page.PrintRect.Left);
    page.SetFont(text.State.Font);
    EXPECT_EQ(text.Points[0].Y + page.TextExtent("m").cy, f.Page.PrintRect.Bottom);
  }
}

}  // namespace
