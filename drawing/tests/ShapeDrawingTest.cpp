/*
 * Checks how shapes come out when drawn. Each kind is painted into an image through Paint or into
 * a TRecordingCanvas. The test then reads pixels at millimetre probes, or the recorded canvas
 * operations with their pen, brush and font state. Screen drawing goes through TPolygon::Draw and
 * paper drawing through DrawShapeScaled, and several tests run both paths on the same shape. Other
 * cases cover arrow heads, dot ends, text line steps and font heights, graph-paper line widths,
 * errors gathered by TDrawErrorCollector, shapes with too few points, and the node and handle
 * marks from DrawNodes and DrawHandles.
 */
#include "drawing/DrawErrors.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/Polygons.h"

#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/gdi/RecordingCanvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// What a probe wants at its point: pen ink near it, the exact fill colour, or untouched white.
enum class TExpect { Pen, Fill, Blank };

// One pixel to check, given in page millimetres and turned into pixels by the scale in
// CheckProbes.
struct TProbe {
  float X, Y;  // millimetres
  TExpect Expect;
};

// Box handed to MakeShape, in millimetres. As the probes show, it is left 10, top 10, right 40,
// bottom 30, so its middle is (25, 20).
const TMMRect kBox{10, 10, 40, 30};

// Each probe becomes a pixel by truncating millimetres times scale, so 17.5 mm at scale 2 is pixel
// 35. Pen probes go through InkNear rather than an exact match. Fill and blank probes must equal
// kBlue or kWhite exactly.
void CheckProbes(const QImage &image, double scale, int32_t kind, std::initializer_list<TProbe> probes,
                 const char *where)
{
  for (const TProbe &probe : probes) {
    const int x = int(probe.X * scale), y = int(probe.Y * scale);
    const QRgb pixel = image.pixel(x, y);
    const char *want = probe.Expect == TExpect::Pen ? "pen" : probe.Expect == TExpect::Fill ? "fill" : "blank";
    // The trace names the drawing path, kind, scale and probe, so a failure inside the loop shows
    // which row and point broke.
    SCOPED_TRACE(testing::Message() << where << " kind " << kind << " scale " << scale << " at (" << probe.X << ", "
                                    << probe.Y << ") mm wants " << want);
    switch (probe.Expect) {
    case TExpect::Pen:
      EXPECT_TRUE(InkNear(image, x, y, kRed));
      break;
    case TExpect::Fill:
      EXPECT_EQ(pixel, kBlue);
      break;
    case TExpect::Blank:
      EXPECT_EQ(pixel, kWhite);
      break;
    }
  }
}

// Draws into a 260 x 200 image with no offset. paper picks DrawShapeScaled instead of the shape's
// own Draw. At scale 5 the box's far corner, 40 x 30 mm, lands at 200 x 150 px, still inside the
// image.
QImage DrawAt(TPolygon &shape, double scale, bool paper = false)
{
  return Paint(260, 200, [&](TCanvas &canvas) {
    if (paper)
      DrawShapeScaled(shape, canvas, scale, 0, 0);
    else
      shape.Draw(canvas, scale, 0, 0);
  });
}

// One row of probes per kind, all drawn in kBox. Kind 99 has no named constant, yet it is expected
// to show pen at the left edge and fill in the middle, like a filled outline.
TEST(ShapeDrawing, EachKindAtTwoScales)
{
  using enum TExpect;
  const struct {
    int32_t Kind;
    std::initializer_list<TProbe> Probes;
  } rows[] = {
      {skPolygon, {{10, 30, Pen}, {25, 10, Pen}, {25, 25, Fill}, {12, 12, Blank}}},
      {skRectangle, {{10, 20, Pen}, {25, 10, Pen}, {25, 20, Fill}, {9, 20, Blank}}},
      {skEllipse, {{10, 20, Pen}, {25, 10, Pen}, {25, 20, Fill}, {11, 11, Blank}}},
      {skPolyline, {{25, 10, Pen}, {10, 30, Pen}, {25, 25, Blank}}},
      {skLine, {{25, 20, Pen}, {25, 12, Blank}}},
      {skCurve, {{10, 29, Pen}, {25, 22, Fill}}},
      {skTubeBend, {{10, 28, Pen}, {13.75f, 29, Fill}, {39.9f, 13.75f, Fill}, {12, 12, Blank}}},
      {skOpenChain, {{10, 20, Pen}, {17.5f, 10, Pen}, {17.5f, 16, Blank}}},
      {skClosedChain, {{10, 29, Pen}, {25, 20, Fill}}},
      {skGraphPaper, {{20, 15, Pen}, {15, 20, Pen}, {15, 15, Blank}}},
      {skTubeH, {{25, 10, Pen}, {25, 30, Pen}, {10, 20, Fill}, {25, 20, Fill}}},
      {skTubeV, {{10, 20, Pen}, {40, 20, Pen}, {25, 10, Fill}, {25, 20, Fill}}},
      {skClosedChainConverted, {{10, 29, Pen}, {25, 20, Fill}}},
      {skFilledOpenChain, {{10, 20, Pen}, {17.5f, 16, Fill}}},
      {skOpenPolygon, {{25, 10, Pen}, {25, 25, Fill}, {25, 30, Blank}}},
      {99, {{10, 20, Pen}, {25, 20, Fill}}},
  };
  // Running at two scales checks that positions follow the scale rather than a fixed pixel size.
  for (const double scale : {2.0, 5.0}) {
    for (const auto &row : rows) {
      auto shape = MakeShape(row.Kind, kBox, scale);
      // A new shape is made for each scale, since MakeShape is given the scale as well.
      CheckProbes(DrawAt(*shape, scale), scale, row.Kind, row.Probes, "screen");
    }
  }
}

// Open kinds leave their inside blank on the screen. Through DrawShapeScaled, the same inside
// point shows the fill colour.
TEST(ShapeDrawing, PaperFillsWhatTheScreenLeavesOpen)
{
  using enum TExpect;
  for (const int32_t kind : {skPolyline, skOpenChain}) {
    auto shape = MakeShape(kind, kBox, 3);
    // A point inside each outline, the same points the screen table expects to be blank.
    const TMMPoint inside = kind == skPolyline ? TMMPoint{25, 25} : TMMPoint{17.5f, 16};
    CheckProbes(DrawAt(*shape, 3), 3, kind, {{inside.X, inside.Y, Blank}}, "screen");
    CheckProbes(DrawAt(*shape, 3, true), 3, kind, {{inside.X, inside.Y, Fill}}, "paper");
  }
}

// With psClear the last recorded operation is a plain FillPath. With psSolid it is
// StrokeAndFillPath, so a cleared pen drops the outline operation.
TEST(ShapeDrawing, EllipseWithoutPenIsOnlyFilled)
{
  for (const TPenStyle style : {TPenStyle::psSolid, TPenStyle::psClear}) {
    auto shape = MakeShape(skEllipse, kBox);
    shape->Pen.Style = style;
    TRecordingCanvas canvas(200, 200, 96, 96);
    shape->Draw(canvas, 4, 0, 0);
    // Asserted first, because back() on an empty record list would be undefined.
    ASSERT_FALSE(canvas.Records().empty());
    EXPECT_EQ(canvas.Records().back().Op,
              style == TPenStyle::psClear ? TCanvasOp::FillPath : TCanvasOp::StrokeAndFillPath);
  }
}

// An empty group records nothing. With two children, both paths record exactly one operation per
// child, in insertion order.
TEST(ShapeDrawing, GroupDrawsItsChildrenInOrder)
{
  TPolygon group;
  group.Kind = skGroup;
  TRecordingCanvas empty(10, 10, 96, 96);
  group.Draw(empty, 4, 0, 0);
  EXPECT_TRUE(empty.Records().empty());

  // The rectangle records as Polygon and the line as Polyline. The line's lime pen shows up in its
  // own record, so each child draws with its own state.
  group.Children.push_back(MakeShape(skRectangle, kBox));
  group.Children.push_back(MakeShape(skLine, kBox));
  group.Children[1]->Pen.Color = clLime;
  for (const bool paper : {false, true}) {
    TRecordingCanvas canvas(200, 200, 96, 96);
    if (paper)
      DrawShapeScaled(group, canvas, 4, 0, 0);
    else
      group.Draw(canvas, 4, 0, 0);
    ASSERT_EQ(canvas.Records().size(), 2u);
    EXPECT_EQ(canvas.Records()[0].Op, TCanvasOp::Polygon);
    EXPECT_EQ(canvas.Records()[1].Op, TCanvasOp::Polyline);
    EXPECT_EQ(canvas.Records()[1].State.Pen.Color, clLime);
  }
}

// Each row gives the start of a segment that ends at t = (50, 50), and the expected head: the tip
// at t, then two base corners. For the upward segment from (50, 80), size 4 puts the corners 12 px
// back and 4 px to each side: (54, 62) and (46, 62). The other rows are this head turned to the
// segment's direction.
TEST(ShapeDrawing, ArrowHeadFollowsTheLastSegment)
{
  const TPoint t{50, 50};
  const struct {
    TPoint P;
    std::array<TPoint, 3> Head;
  } rows[] = {
      {{50, 80}, {{t, {54, 62}, {46, 62}}}},  // drawn upwards: unrotated
      {{50, 20}, {{t, {46, 38}, {54, 38}}}},  // downwards: 180 degrees
      {{20, 50}, {{t, {38, 54}, {38, 46}}}},  // to the right: +90
      {{80, 50}, {{t, {62, 46}, {62, 54}}}},  // to the left: -90
      {{20, 80}, {{t, {44, 61}, {39, 56}}}},  // up and to the right
      {{80, 20}, {{t, {56, 39}, {61, 44}}}},  // down and to the left
  };
  for (const auto &row : rows) {
    const std::array<TPoint, 3> head = MakeArrowHead({row.P, t}, leArrow, 4);
    EXPECT_EQ(head, row.Head) << "from " << row.P.X << "," << row.P.Y;
  }
  // Shorter heads from the same segment: three-quarter puts the corner 9 px back and 3 px aside,
  // half puts it 6 back and 2 aside, against 12 and 4 for the full arrow.
  EXPECT_EQ(MakeArrowHead({{50, 80}, t}, leArrowThreeQuarter, 4)[1], (TPoint{53, 59}));
  EXPECT_EQ(MakeArrowHead({{50, 80}, t}, leArrowHalf, 4)[1], (TPoint{52, 56}));
  // With both points equal, the head takes the downward form, the same corner as the 180-degree
  // row.
  EXPECT_EQ(MakeArrowHead({t, t}, leArrow, 4)[1], (TPoint{46, 38})) << "coincident points turn it over";
}

// The line from (2, 5) to (12, 5) mm at 10 px/mm ends at pixel (120, 50). The dot must reach 8 px
// from the end along both axes but not 12 px, which fits a 10 px radius, one millimetre.
TEST(ShapeDrawing, DotLineEndHasARadiusOfOneMillimetre)
{
  auto line = MakeShape(skLine, {2, 5, 12, 5}, 10);
  line->LineEnd = leDot;
  line->Pen.Color = clGreen;
  const QImage image = DrawAt(*line, 10);
  EXPECT_EQ(image.pixel(120 + 8, 50), qRgb(0, 128, 0));
  EXPECT_EQ(image.pixel(120, 50 - 8), qRgb(0, 128, 0));
  EXPECT_EQ(image.pixel(120 + 12, 50), kWhite);
  EXPECT_EQ(image.pixel(120, 50 + 12), kWhite);
}

// The vertical line from (10, 30) up to (10, 10) mm at scale 4 ends at pixel (40, 40). (40, 45) is
// 5 px back inside the head and (40, 35) is past the tip. The brush is cleared, so the red inside
// the head comes from the pen colour.
TEST(ShapeDrawing, ArrowLineEndIsAFilledTriangleInThePenColour)
{
  auto line = MakeShape(skLine, {10, 30, 10, 10}, 4);
  line->LineEnd = leArrow;
  line->Brush.SetStyle(TBrushStyle::bsClear);
  const QImage image = DrawAt(*line, 4);
  EXPECT_EQ(image.pixel(40, 45), kRed) << "inside the head";
  EXPECT_EQ(image.pixel(40, 35), kWhite) << "beyond the tip";
}

// Gathers the TextOut records in drawing order, as pointers into the canvas's own record list.
std::vector<const TCanvasRecord *> TextRecords(const TRecordingCanvas &canvas)
{
  std::vector<const TCanvasRecord *> result;
  for (const TCanvasRecord &record : canvas.Records())
    if (record.Op == TCanvasOp::TextOut)
      result.push_back(&record);
  return result;
}

TEST(ShapeDrawing, TextLinesStepAlongTheBoxDirection)
{
  auto text = MakeShape(skText, {10, 10, 40, 20});
  text->Text = "A\r\nB";
  text->Font.SetAngle(-900);
  text->Font.SetColor(clMaroon);
  // Turned a quarter clockwise: the lines run from the top-left corner towards the right.
  text->Points[1] = {20, 10};
  TRecordingCanvas canvas(200, 200, 96, 96);
  // The offsets are subtracted: anchor (10, 10) mm at scale 4 is (40, 40), and minus (3, 5) the
  // first line lands at (37, 35).
  text->Draw(canvas, 4, 3, 5);
  const auto lines = TextRecords(canvas);
  ASSERT_EQ(lines.size(), 2u);
  // Height -Trunc(10 pt * 4 * 96 / (72 * 4)) = -13, so the step is 13 px along +X.
  EXPECT_EQ(lines[0]->Points[0], (TPoint{37, 35}));
  EXPECT_EQ(lines[0]->Text, "A");
  EXPECT_EQ(lines[1]->Points[0], (TPoint{50, 35}));
  EXPECT_EQ(lines[1]->Text, "B");
  EXPECT_EQ(lines[0]->State.Font.Height(), -13);
  EXPECT_EQ(lines[0]->State.Font.Escapement(), -900);
  EXPECT_EQ(lines[0]->State.Font.Color(), clMaroon);
  EXPECT_EQ(lines[0]->State.Brush.Style(), TBrushStyle::bsClear);
  EXPECT_EQ(text->Font.Height(), -13) << "the shape's own font is left alone";

  // At scale 8 the height doubles: 10 * 8 * 96 / 288 is 26.67, truncated to 26, so -26.
  text->Text = "one line";
  TRecordingCanvas single(200, 200, 96, 96);
  text->Draw(single, 8, 0, 0);
  ASSERT_EQ(TextRecords(single).size(), 1u);
  EXPECT_EQ(TextRecords(single)[0]->State.Font.Height(), -26);
}

// On paper at 600 ppi the font keeps its point size: 10 * 600 / 72 is 83.3, truncated to 83. The
// next line sits 83 px lower, and a lone \r also splits the lines.
TEST(ShapeDrawing, TextOnPaperHasItsNominalSize)
{
  auto text = MakeShape(skText, {10, 10, 40, 20});
  text->Text = "x\ry";
  // The canvas's 600 ppi is what makes the height nominal, since the scale here equals 600 px per
  // inch.
  TRecordingCanvas canvas(2000, 2000, 600, 600);
  const double scale = 600 / 25.4;
  DrawShapeScaled(*text, canvas, scale, 0, 0);
  const auto lines = TextRecords(canvas);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->State.Font.Height(), -83) << "10 pt at 600 ppi";
  EXPECT_EQ(lines[0]->Points[0], (TPoint{Round(10 * scale), Round(10 * scale)})) << "placed at the given scale";
  EXPECT_EQ(lines[1]->Points[0].Y - lines[0]->Points[0].Y, 83);
}

// With both box points equal there is no direction, so lines step straight down: anchor (40, 40)
// plus the 13 px step gives (40, 53).
TEST(ShapeDrawing, TextWithCoincidentPointsRunsDown)
{
  auto text = MakeShape(skText, {10, 10, 40, 20});
  text->Text = "a\rb";
  text->Points[1] = text->Points[0];
  TRecordingCanvas canvas(200, 200, 96, 96);
  text->Draw(canvas, 4, 0, 0);
  const auto lines = TextRecords(canvas);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->Points[0], (TPoint{40, 53}));
}

// Pen widths of the grid's lines, sorted by direction.
struct TGridLines {
  std::vector<int32_t> Widths1;  // family 1, in drawing order
  // family 2: lines whose start and end x differ, in drawing order
  std::vector<int32_t> Widths2;
};

// Draws the grid at scale 2 into a 1000 x 1000 recording at the given ppi. Each LineTo is sorted
// by the MoveTo before it: the same x means a vertical line, which goes to family 1, and anything
// else goes to family 2.
TGridLines GridLines(TPolygon &grid, bool paper, int ppi)
{
  TRecordingCanvas canvas(1000, 1000, ppi, ppi);
  if (paper)
    DrawShapeScaled(grid, canvas, 2, 0, 0);
  else
    grid.Draw(canvas, 2, 0, 0);
  TGridLines lines;
  TPoint from;
  // from carries the last MoveTo's point, because a LineTo record holds only its end.
  for (const TCanvasRecord &r : canvas.Records()) {
    if (r.Op == TCanvasOp::MoveTo)
      from = r.Points[0];
    else if (r.Op == TCanvasOp::LineTo)
      (from.X == r.Points[0].X ? lines.Widths1 : lines.Widths2).push_back(r.State.Pen.Width);
  }
  return lines;
}

TEST(ShapeDrawing, GraphPaperLinesAndMajorLines)
{
  auto grid = MakeShape(skGraphPaper, {0, 0, 100, 50});
  grid->Font.SetSize(10);
  grid->Font.SetColor(clRed);
  const TGridLines screen = GridLines(*grid, false, 96);
  EXPECT_EQ(screen.Widths1, (std::vector<int32_t>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(screen.Widths2, (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));

  grid->Font.SetColor(clBlue);
  EXPECT_EQ(GridLines(*grid, false, 96).Widths1, (std::vector<int32_t>{2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2}));
  grid->Font.SetColor(clBlack);
  EXPECT_EQ(GridLines(*grid, false, 96).Widths1, std::vector<int32_t>(11, 1));

  // Pen 10/144 inch at 1440 ppi is 100 px; the grid's base width is then MulDiv(100, 1440, 1440).
  grid->Font.SetColor(clRed);
  grid->Pen.Width = 10;
  const TGridLines paper = GridLines(*grid, true, 1440);
  ASSERT_EQ(paper.Widths1.size(), 11u);
  // On paper the first vertical line is 300 and the first horizontal 200, against 100 for an
  // ordinary line.
  EXPECT_EQ(paper.Widths1.front(), 300);
  EXPECT_EQ(paper.Widths1[1], 100);
  EXPECT_EQ(paper.Widths2.front(), 200);

  // A file's pen width beyond any page: the major lines' width saturates instead of overflowing.
  grid->Pen.Width = INT32_MAX;
  EXPECT_EQ(GridLines(*grid, false, 96).Widths1.front(), INT32_MAX);
  EXPECT_EQ(GridLines(*grid, true, 1440).Widths1.front(), INT32_MAX);
}

// These heights leave no spacing, so neither direction records a line. A very large size still
// draws the line at the sheet's start.
TEST(ShapeDrawing, GraphPaperWithoutSpacingDrawsNoLines)
{
  auto grid = MakeShape(skGraphPaper, {0, 0, 100, 50});
  for (const int32_t height : {0, 1, 13}) {
    grid->Font.SetHeight(height);  // sizes 0 and below
    const TGridLines lines = GridLines(*grid, false, 96);
    EXPECT_TRUE(lines.Widths1.empty() && lines.Widths2.empty()) << height;
  }
  grid->Font.SetSize(1000);
  EXPECT_EQ(GridLines(*grid, false, 96).Widths1.size(), 1u) << "spacing wider than the paper: the first line";
}

// Fails on the first polygon or fill it is asked for.
class TFailingCanvas : public TRecordingCanvas {
public:
  TFailingCanvas() : TRecordingCanvas(100, 100, 96, 96) {}
  // Every call to Polygon or FillRect throws. Other operations are recorded as usual.
  void Polygon(const TPointArray &) override { throw std::runtime_error("out of ink"); }
  void FillRect(const TRect &) override { throw std::runtime_error("no brush"); }
};

// Two paints, each drawing the polygon on screen and on paper, a line, and the polygon's nodes.
// The many throwing calls leave just two messages, one per source, and the line still reaches the
// canvas as the last Polyline.
TEST(ShapeDrawing, ErrorsAreCollectedOnceAndTheNextShapeDraws)
{
  auto polygon = MakeShape(skPolygon, kBox);
  auto line = MakeShape(skLine, kBox);
  TFailingCanvas canvas;
  TDrawErrorCollector errors;
  // The second pass shows that repeated failures from the same source add no new message.
  for (int paint = 0; paint < 2; ++paint) {
    polygon->Draw(canvas, 4, 0, 0);
    DrawShapeScaled(*polygon, canvas, 4, 0, 0);
    line->Draw(canvas, 4, 0, 0);
    polygon->DrawNodes(canvas, 4, 0, 0);
  }
  EXPECT_EQ(errors.Messages(), (QStringList{"Draw 1\rout of ink", "Node selection 1\rno brush"}));
  ASSERT_FALSE(canvas.Records().empty());
  EXPECT_EQ(canvas.Records().back().Op, TCanvasOp::Polyline);

  // A collector made later receives the next message, and the first stays at two.
  TDrawErrorCollector inner;
  polygon->Draw(canvas, 4, 0, 0);
  EXPECT_EQ(inner.Messages().size(), 1u);
  EXPECT_EQ(errors.Messages().size(), 2u) << "the innermost collector takes the message";
}

// Every kind, including 0, 99 and -5, gets from 0 to 14 points, an arrow end, text, and its last
// node selected. All three drawing calls must leave the collector empty.
TEST(ShapeDrawing, ShapesWithTooFewPointsDrawWithoutCrashing)
{
  const int32_t kinds[] = {0,
                           skPolygon,
                           skRectangle,
                           skEllipse,
                           skPolyline,
                           skLine,
                           skCurve,
                           skText,
                           skGroup,
                           skTubeBend,
                           skOpenChain,
                           skClosedChain,
                           skGraphPaper,
                           skTubeH,
                           skTubeV,
                           skClosedChainConverted,
                           skFilledOpenChain,
                           skOpenPolygon,
                           99,
                           -5};
  for (const int32_t kind : kinds) {
    for (int count = 0; count <= 14; ++count) {
      TPolygon shape;
      shape.Kind = kind;
      shape.Text = "t";
      shape.LineEnd = leArrow;
      shape.Brush.SetColor(clBlue);
      for (int i = 0; i < count; ++i)
        shape.Points.push_back({float(10 + 3 * i), float(10 + (i % 3) * 4)});
      // With no points this is -1.
      shape.SelectedNode = count - 1;
      TDrawErrorCollector errors;
      Paint(120, 120, [&](TCanvas &canvas) {
        shape.Draw(canvas, 2, 0, 0);
        DrawShapeScaled(shape, canvas, 2, 0, 0);
        shape.DrawNodes(canvas, 2, 0, 0);
      });
      EXPECT_TRUE(errors.Messages().isEmpty()) << kind << "/" << count;
    }
  }
  // A tube bend one point short is skipped whole, not drawn from what is there.
  auto bend = MakeShape(skTubeBend, kBox);
  bend->Points.pop_back();
  const QImage image = DrawAt(*bend, 4);
  // Matching an empty painting means the bend put nothing on the image.
  EXPECT_EQ(image, Paint(260, 200, [](TCanvas &) {}));
}

TEST(ShapeDrawing, NodeMarksAndControlLines)
{
  const QRgb grey = qRgb(128, 128, 128);
  const QRgb xorOlive = qRgb(255 ^ 128, 255 ^ 128, 255);
  auto curve = MakeShape(skCurve, {10, 10, 40, 30});
  curve->SelectedNode = 3;
  const QImage image = Paint(200, 150, [&](TCanvas &canvas) {
    curve->DrawNodes(canvas, 4, 0, 0);
    EXPECT_EQ(canvas.Pen().Mode, TPenMode::pmCopy) << "xor ends with the marks";
  });
  EXPECT_EQ(image.pixel(160, 120), kRed) << "selected end node";
  EXPECT_EQ(image.pixel(40, 120), grey);
  EXPECT_EQ(image.pixel(160, 40), grey) << "control point";
  EXPECT_EQ(image.pixel(40, 80), xorOlive) << "control line 0-1";
  EXPECT_EQ(image.pixel(160, 80), xorOlive) << "control line 3-2";
  EXPECT_EQ(image.pixel(100, 120), kWhite);

  // Which marks turn red: in a closed chain, selecting 0 or 6 reddens both, while 3 reddens only
  // itself. A control point of an open chain or curve reddens nothing, and neither does an
  // ellipse.
  const struct {
    int32_t Kind;
    int Selected;
    std::vector<int> Red;
  } rows[] = {
      {skClosedChain, 0, {0, 6}}, {skClosedChain, 6, {0, 6}}, {skClosedChain, 3, {3}}, {skOpenChain, 0, {0}},
      {skOpenChain, 1, {}},       {skCurve, 1, {}},           {skPolygon, 1, {1}},     {skEllipse, 3, {}},
  };
  for (const auto &row : rows) {
    auto shape = MakeShape(row.Kind, {10, 10, 40, 30});
    // Seven points give the open chain ends at 0 and 6 and a middle anchor at 3.
    if (row.Kind == skOpenChain)
      shape->Points.resize(7);
    shape->SelectedNode = row.Selected;
    TRecordingCanvas canvas(200, 200, 96, 96);
    shape->DrawNodes(canvas, 4, 0, 0);
    std::vector<int> red;
    int mark = 0;
    for (const TCanvasRecord &r : canvas.Records())
      if (r.Op == TCanvasOp::FillRect) {
        if (r.State.Brush.Color() == clRed)
          red.push_back(mark);
        ++mark;
      }
    EXPECT_EQ(red, row.Red) << "kind " << row.Kind << " selected " << row.Selected;
    // Each point gets exactly one FillRect mark, red or not.
    EXPECT_EQ(mark, shape->PointCount());
  }
}

// The bend's duplicated points get no marks of their own, leaving 8 marks and 4 control lines.
TEST(ShapeDrawing, TubeBendMarksLeaveOutTheDuplicates)
{
  auto bend = MakeShape(skTubeBend, kBox);
  TRecordingCanvas canvas(200, 200, 96, 96);
  bend->DrawNodes(canvas, 4, 0, 0);
  int marks = 0, lines = 0;
  for (const TCanvasRecord &r : canvas.Records()) {
    marks += r.Op == TCanvasOp::FillRect;
    lines += r.Op == TCanvasOp::LineTo;
  }
  EXPECT_EQ(marks, 8);
  EXPECT_EQ(lines, 4);
}

// A rectangle's top-left handle covers its corner pixel, while a text's smaller handle leaves that
// pixel white. Both are grey 3 px in.
TEST(ShapeDrawing, HandlesOfTextsAreDrawnSmaller)
{
  for (const int32_t kind : {skRectangle, skText}) {
    auto shape = MakeShape(kind, kBox);
    // The handles come from the shape's Handles rects, in pixels, with no scale passed.
    const QImage image = Paint(200, 150, [&](TCanvas &canvas) { shape->DrawHandles(canvas, 0, 0); });
    const TRect h = shape->Handles[hTopLeft];
    EXPECT_EQ(image.pixel(h.Left, h.Top) == kWhite, kind == skText) << kind;
    EXPECT_EQ(image.pixel(h.Left + 3, h.Top + 3), qRgb(128, 128, 128)) << kind;
  }
}

}  // namespace
