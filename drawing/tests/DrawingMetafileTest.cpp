/*
 * Tests metafile output by cutting the enhanced-metafile bytes into records and checking them. The
 * header's frame gives the picture's size in millimetres. The mapping records give millimetres per
 * logical unit. The order of figure, path and text records shows how each shape kind is drawn.
 * Further tests cover unknown pen and brush styles, the export's margin, a selection's stacking
 * order and the three clipboard formats.
 */
#include "drawing/DrawingMetafile.h"

#include "drawing/tests/support/DrawingFixtures.h"
#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/gdi/EnhMetafile.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

// Pixels per millimetre of the view the shapes are built at.
constexpr double kViewScale = 4;
constexpr double kMMTolerance = 0.05;
// Recordings here come out at 600 pixels per inch and the clipboard picture at 96, as the size
// checks below show.
const TMetafileDevice kDevice{600, 600, 96};

// Record types of the enhanced-metafile format that the tests look for.
enum : uint32_t {
  // The format's own record type numbers.
  emrHeader = 1,
  emrPolyBezier = 2,
  emrPolygon = 3,
  emrPolyline = 4,
  emrEof = 14,
  emrSetWindowExtEx = 9,
  emrSetViewportExtEx = 11,
  emrSetMapMode = 17,
  emrMoveToEx = 27,
  emrEllipse = 42,
  emrLineTo = 54,
  emrBeginPath = 59,
  emrEndPath = 60,
  emrCloseFigure = 61,
  emrFillPath = 62,
  emrStrokeAndFillPath = 63,
  emrCreatePen = 38,
  emrCreateBrushIndirect = 39,
  emrExtCreateFontIndirectW = 82,
  emrExtTextOutW = 84,
  emrPolyBezier16 = 85,
  emrPolygon16 = 86,
  emrPolyline16 = 87,
};

// A little-endian field; bytes beyond the end read as zero and fail the test.
uint32_t Field(const QByteArray &bytes, qsizetype offset, int size)
{
  uint32_t value = 0;
  for (int i = 0; i < size; ++i)
    value |= uint32_t(uint8_t(offset + i < bytes.size() ? bytes[offset + i] : 0)) << (8 * i);
  // Checked after reading, so a short record fails the test once and still yields a value.
  EXPECT_LE(offset + size, bytes.size()) << "field beyond the end";
  return value;
}

struct TEmfRecord {
  uint32_t Type;
  QByteArray Data;  // the whole record
  // Offsets count from the record's start, with its type and size included, so the first field
  // after them is at 8.
  int32_t Int(int offset) const { return int32_t(Field(Data, offset, 4)); }
  int16_t Short(int offset) const { return int16_t(Field(Data, offset, 2)); }
};

// The records of a metafile, checked for sizes that fit.
std::vector<TEmfRecord> ReadEmf(const QByteArray &bytes)
{
  std::vector<TEmfRecord> records;
  // Stops when fewer than 8 bytes remain. A size below 8 or past the end breaks the loop, because
  // a size of 0 would never move it on.
  for (qsizetype at = 0; at + 8 <= bytes.size();) {
    const uint32_t type = Field(bytes, at, 4), size = Field(bytes, at + 4, 4);
    EXPECT_TRUE(size >= 8 && size % 4 == 0 && at + size <= bytes.size()) << "record at " << at;
    if (size < 8 || at + size > bytes.size())
      break;
    records.push_back({type, bytes.mid(at, size)});
    at += size;
  }
  return records;
}

// The figure, path and text records in order, their 16-bit forms named as the 32-bit ones.
std::vector<uint32_t> Drawing(const std::vector<TEmfRecord> &records)
{
  // Object, selection and mapping records are left out, so only what draws is compared.
  static const std::set<uint32_t> drawing = {emrPolyBezier,  emrPolygon,  emrPolyline,          emrMoveToEx,
                                             emrEllipse,     emrLineTo,   emrBeginPath,         emrEndPath,
                                             emrCloseFigure, emrFillPath, emrStrokeAndFillPath, emrExtTextOutW};
  std::vector<uint32_t> types;
  for (const TEmfRecord &r : records) {
    const uint32_t type = r.Type == emrPolyBezier16 ? emrPolyBezier
                          : r.Type == emrPolygon16  ? emrPolygon
                          : r.Type == emrPolyline16 ? emrPolyline
                                                    : r.Type;
    if (drawing.count(type))
      types.push_back(type);
  }
  return types;
}

const TEmfRecord &Find(const std::vector<TEmfRecord> &records, uint32_t type)
{
  for (const TEmfRecord &r : records)
    if (r.Type == type)
      return r;
  // When the type is missing the test fails and 64 zero bytes are returned, so reads at the usual
  // offsets stay inside the record.
  static const TEmfRecord none{0, QByteArray(64, '\0')};
  ADD_FAILURE() << "no record of type " << type;
  return none;
}

// Millimetres per logical unit, from the mapping and the reference device the header names.
double MMPerUnit(const std::vector<TEmfRecord> &records)
{
  const TEmfRecord &header = records.front();
  const TEmfRecord &window = Find(records, emrSetWindowExtEx), &viewport = Find(records, emrSetViewportExtEx);
  EXPECT_EQ(Find(records, emrSetMapMode).Int(8), 8) << "anisotropic mapping";
  // Header offset 72 is the reference device's width in pixels and offset 80 the same width in
  // millimetres. Map mode 8 is anisotropic, so one logical unit is viewport extent over window
  // extent in device pixels, times millimetres per pixel.
  return double(viewport.Int(8)) / window.Int(8) * header.Int(80) / header.Int(72);
}

std::unique_ptr<TPolygon> Rectangle50By30()
{
  // Blue, so the clipboard picture's centre can be checked for fill.
  auto shape = MakeShape(skRectangle, {10, 10, 60, 40}, kViewScale);
  shape->Brush.SetColor(clBlue);
  return shape;
}

// The frame's width and height in millimetres; the bounds, in reference-device pixels, agree
// with it to the pixel.
std::pair<double, double> FrameMM(const std::vector<TEmfRecord> &records)
{
  const TEmfRecord &header = records.front();
  EXPECT_EQ(header.Type, emrHeader);
  EXPECT_EQ(uint32_t(header.Int(40)), 0x464D4520u) << "signature";
  // Offset 52 counts the records, and the last record must be the end record.
  EXPECT_EQ(header.Int(52), int32_t(records.size())) << "record count";
  EXPECT_EQ(records.back().Type, emrEof);
  // The frame, at offsets 24 to 36, is in hundredths of a millimetre; the bounds, at 8 to 20, are
  // in device pixels and may differ by one pixel.
  const double width = (header.Int(32) - header.Int(24)) / 100.0, height = (header.Int(36) - header.Int(28)) / 100.0;
  const double pixelMM = double(header.Int(80)) / header.Int(72);
  EXPECT_NEAR((header.Int(16) - header.Int(8)) * pixelMM, width, pixelMM);
  EXPECT_NEAR((header.Int(20) - header.Int(12)) * pixelMM, height, pixelMM);
  return {width, height};
}

// The horizontal extent of the first polygon, in millimetres.
double PolygonWidthMM(const std::vector<TEmfRecord> &records)
{
  const TEmfRecord &polygon = Find(records, emrPolygon16);
  // Offset 24 of a 16-bit polygon holds the point count and offset 28 the first point. Each point
  // is two shorts, x first, so every fourth byte from 28 starts an x.
  const int count = polygon.Int(24);
  int16_t left = polygon.Short(28), right = left;
  for (int i = 0; i < count; ++i) {
    left = std::min(left, polygon.Short(28 + 4 * i));
    right = std::max(right, polygon.Short(28 + 4 * i));
  }
  // The spread in logical units, times millimetres per unit.
  return (right - left) * MMPerUnit(records);
}

TEST(DrawingMetafile, CopyIsFramedInTrueMillimetres)
{
  const auto shape = Rectangle50By30();
  TPolygon *shapes[] = {shape.get()};
  const TRecordingCanvas recording = RecordShapesForMetafile(shapes, shape->Bounds, kViewScale, kDevice, 0);
  // 50 mm is 50 / 25.4 × 600 = 1181.1 pixels, and 30 mm is 708.7, rounded to 709.
  EXPECT_EQ(recording.Width(), 1181) << "50 mm at 600 pixels per inch";
  EXPECT_EQ(recording.Height(), 709);
  const std::vector<TEmfRecord> records = ReadEmf(EnhMetafileBytes(recording));
  const auto [width, height] = FrameMM(records);
  EXPECT_NEAR(width, 50, kMMTolerance);
  EXPECT_NEAR(height, 30, kMMTolerance);
  EXPECT_NEAR(PolygonWidthMM(records), 50, kMMTolerance);
}

using TShapes = std::vector<std::unique_ptr<TPolygon>>;

// With WHRLN_PICTURE_DIR set, the shapes laid out in rows of six are exported there, to be looked
// at in a program that reads metafiles.
void SaveGalleryForLooking(const TShapes &shapes)
{
  const QByteArray dir = qgetenv("WHRLN_PICTURE_DIR");
  // Without the variable nothing is written.
  if (dir.isEmpty())
    return;
  std::vector<TPolygon *> pointers;
  TRect box;
  for (size_t i = 0; i < shapes.size(); ++i) {
    TPolygon &shape = *shapes[i];
    // Shape i goes to column i % 6 at 40 mm steps and row i / 6 at 30 mm steps, so shape 7 moves
    // by 40 and 30 mm. Points, children's points and the box move in place, which changes the
    // caller's shapes.
    const float dx = 40 * float(i % 6), dy = 30 * float(i / 6);
    for (TMMPoint &p : shape.Points)
      p = {p.X + dx, p.Y + dy};
    for (const auto &child : shape.Children)
      for (TMMPoint &p : child->Points)
        p = {p.X + dx, p.Y + dy};
    shape.MMBounds = {shape.MMBounds.Left + dx, shape.MMBounds.Top + dy, shape.MMBounds.Right + dx,
                      shape.MMBounds.Bottom + dy};
    shape.UpdateBounds(kViewScale);
    // The union of the pixel boxes is the area exported.
    UnionRect(box, box, shape.Bounds);
    pointers.push_back(&shape);
  }
  ExportShapesMetafile(QString::fromLocal8Bit(dir) + "/kinds.emf", pointers, box, kViewScale, kDevice);
}

TEST(DrawingMetafile, EachKindWritesItsRecords)
{
  using V = std::vector<uint32_t>;
  // A closed curve is filled as a path and then outlined by a second Bézier; an open filled curve
  // has no closing figure.
  const V closedCurve = {emrBeginPath, emrPolyBezier, emrCloseFigure, emrEndPath, emrFillPath, emrPolyBezier};
  const V filledOpenCurve = {emrBeginPath, emrPolyBezier, emrEndPath, emrFillPath, emrPolyBezier};
  const V tube = {emrPolygon, emrMoveToEx, emrLineTo, emrMoveToEx, emrLineTo};
  V grid;
  for (int line = 0; line < 4 + 3; ++line)  // 30 mm by 20 mm at a spacing of 10 mm
    grid.insert(grid.end(), {emrMoveToEx, emrLineTo});
  const struct {
    int32_t Kind;
    uint8_t LineEnd;
    V Records;
  } rows[] = {
      {skPolygon, leNone, {emrPolygon}},
      {skRectangle, leNone, {emrPolygon}},
      {skEllipse, leNone, {emrBeginPath, emrPolyBezier, emrCloseFigure, emrEndPath, emrStrokeAndFillPath}},
      {skPolyline, leNone, {emrPolygon, emrPolyline}},
      {skLine, leArrow, {emrPolyline, emrPolygon}},
      {skLine, leDot, {emrPolyline, emrEllipse}},
      {skCurve, leNone, closedCurve},
      {skText, leNone, {emrExtTextOutW, emrExtTextOutW}},
      {skGroup, leNone, {emrBeginPath, emrPolyBezier, emrCloseFigure, emrEndPath, emrStrokeAndFillPath, emrPolygon}},
      {skTubeBend,
       leNone,
       {emrBeginPath, emrPolyBezier, emrCloseFigure, emrEndPath, emrFillPath, emrPolyBezier, emrPolyBezier}},
      {skOpenChain, leNone, filledOpenCurve},
      {skClosedChain, leNone, closedCurve},
      {skGraphPaper, leNone, grid},
      {skTubeH, leNone, tube},
      {skTubeV, leNone, tube},
      {skClosedChainConverted, leNone, closedCurve},
      {skFilledOpenChain, leNone, filledOpenCurve},
      {skOpenPolygon, leNone, {emrPolygon, emrPolyline}},
  };
  const TMMRect box{10, 10, 40, 30};
  TShapes all;
  for (const auto &row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " line end " << int(row.LineEnd));
    auto shape = MakeShape(row.Kind, box, kViewScale);
    shape->LineEnd = row.LineEnd;
    // Two lines of text give two text records.
    if (row.Kind == skText)
      shape->Text = "Two\r\nlines";
    // A group gets two children side by side and has its box set before UpdateBounds, since it has
    // no points of its own.
    if (row.Kind == skGroup) {
      shape->Children.push_back(MakeShape(skEllipse, {10, 10, 25, 30}, kViewScale));
      shape->Children.push_back(MakeShape(skRectangle, {25, 10, 40, 30}, kViewScale));
      shape->MMBounds = box;
      shape->UpdateBounds(kViewScale);
    }
    TPolygon *shapes[] = {shape.get()};
    const std::vector<TEmfRecord> records =
        ReadEmf(EnhMetafileBytes(RecordShapesForMetafile(shapes, shape->Bounds, kViewScale, kDevice, 0)));
    EXPECT_EQ(Drawing(records), row.Records);
    if (row.Kind == skText) {
      // Offset 12 is the font height: 10 points at 600 pixels per inch is 10 / 72 × 600 = 83.3,
      // negative for a character height.
      EXPECT_EQ(Find(records, emrExtCreateFontIndirectW).Int(12), -83) << "10 points at 600 pixels per inch";
    }
    all.push_back(std::move(shape));
  }
  SaveGalleryForLooking(all);
}

TEST(DrawingMetafile, StylesBeyondTheKnownOnesDrawSolid)
{
  const auto shape = Rectangle50By30();
  // Pen style 9 and brush style 12 lie beyond the known styles.
  shape->Pen.Style = TPenStyle(9);
  shape->Brush.SetStyle(TBrushStyle(12));
  TPolygon *shapes[] = {shape.get()};
  const std::vector<TEmfRecord> records =
      ReadEmf(EnhMetafileBytes(RecordShapesForMetafile(shapes, shape->Bounds, kViewScale, kDevice, 0)));
  // In both records offset 12 is the style, and 0 is solid.
  EXPECT_EQ(Find(records, emrCreatePen).Int(12), 0) << "solid pen";
  EXPECT_EQ(Find(records, emrCreateBrushIndirect).Int(12), 0) << "solid brush";
}

TEST(DrawingMetafile, ExportAddsTenPointsOfMarginAtTheCopysScale)
{
  const auto shape = Rectangle50By30();
  TPolygon *shapes[] = {shape.get()};
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.emf");
  ExportShapesMetafile(path, shapes, shape->Bounds, kViewScale, kDevice);
  const std::vector<TEmfRecord> records = ReadEmf(ReadWholeFile(path, std::numeric_limits<qint64>::max()));
  const auto [width, height] = FrameMM(records);
  // Ten points is 10 × 25.4 / 72 = 3.53 mm, added to each dimension.
  const double margin = 10 * 25.4 / 72;
  EXPECT_NEAR(width, 50 + margin, kMMTolerance);
  EXPECT_NEAR(height, 30 + margin, kMMTolerance);
  EXPECT_NEAR(PolygonWidthMM(records), 50, kMMTolerance) << "the shapes at true scale";
  // Exporting into a missing folder raises the write error.
  EXPECT_THROW(ExportShapesMetafile(dir.filePath("no/folder.emf"), shapes, shape->Bounds, kViewScale, kDevice),
               EWriteError);
}

// Picked top first, the rectangle and the ellipse still go onto the clipboard and into the file
// as the drawing stacks them: the rectangle underneath.
TEST(DrawingMetafile, TheSelectionGoesInAsStacked)
{
  TFixtureDrawing f;
  f.Select({fxEllipse, fxRectangle});
  QTemporaryDir dir;
  f.Drawing.ExportMetafile(dir.filePath("two.emf"));
  f.Drawing.CopyAsMetafile();
  // The rectangle's polygon comes first and the ellipse's path second, whatever order the
  // selection was made in.
  const std::vector<uint32_t> stacked = {emrPolygon,     emrBeginPath, emrPolyBezier,
                                         emrCloseFigure, emrEndPath,   emrStrokeAndFillPath};
  EXPECT_EQ(Drawing(ReadEmf(ReadWholeFile(dir.filePath("two.emf"), std::numeric_limits<qint64>::max()))), stacked);
  EXPECT_EQ(Drawing(ReadEmf(QGuiApplication::clipboard()->mimeData()->data("image/x-emf"))), stacked);
}

TEST(DrawingMetafile, CopyPutsMetafileSvgAndPictureOnTheClipboard)
{
  const auto shape = Rectangle50By30();
  TPolygon *shapes[] = {shape.get()};
  CopyShapesAsMetafile(shapes, shape->Bounds, kViewScale, kDevice);
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);

  const auto [width, height] = FrameMM(ReadEmf(data->data("image/x-emf")));
  EXPECT_NEAR(width, 50, kMMTolerance);

  const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
  // The SVG states its size in millimetres, checked to within 0.1 mm.
  const QRegularExpressionMatch size = QRegularExpression("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"").match(svg);
  ASSERT_TRUE(size.hasMatch()) << svg.left(400).toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), 50, 0.1);
  EXPECT_NEAR(size.captured(2).toDouble(), 30, 0.1);

  ASSERT_TRUE(data->hasImage());
  const QImage picture = qvariant_cast<QImage>(data->imageData());
  // 50 mm at 96 pixels per inch is 189 pixels, and 30 mm is 113.
  EXPECT_EQ(picture.size(), QSize(189, 113)) << "96 pixels per inch";
  // The centre pixel is opaque blue, the rectangle's brush colour.
  EXPECT_EQ(picture.pixel(95, 56), qRgb(0, 0, 255)) << "filled inside";
  EXPECT_EQ(qAlpha(picture.pixel(95, 56)), 255);
}

}  // namespace
