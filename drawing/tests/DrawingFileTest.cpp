/*
 * Tests the drawing file format. Shapes of every kind survive saving and loading byte for byte,
 * and an empty drawing is a zero count. Records written field by field through TRecordFields and
 * WriteRecord load with the values set there. Damaged files raise EReadError with a message naming
 * the fault and leave an open drawing as it was. Loaded shapes get pixel boxes at kScale.
 */
#include "drawing/DrawingFile.h"
#include "drawing/ShapeRecord.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/tests/support/DrawingFixtures.h"
#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Pixels per millimetre at load: a point at 10 mm lands at 40 pixels.
constexpr double kScale = 4;

// One shape of every kind the editor makes, plus an unknown kind, with pens, brushes, line ends,
// a rotated bold text and a group of two.
TShapeList EveryKind()
{
  // The positions matter below: 3 is the polyline, 4 the line, 5 the curve, 7 the open chain and 9
  // the graph paper; 99 is no known kind.
  const int32_t kinds[] = {skPolygon,
                           skRectangle,
                           skEllipse,
                           skPolyline,
                           skLine,
                           skCurve,
                           skTubeBend,
                           skOpenChain,
                           skClosedChain,
                           skGraphPaper,
                           skTubeH,
                           skTubeV,
                           skClosedChainConverted,
                           skFilledOpenChain,
                           skOpenPolygon,
                           99};
  TShapeList shapes;
  float x = 0;
  // Each shape is 30 mm wide and starts 35 mm after the one before, so shape 1 spans 35 to 65 mm.
  for (const int32_t kind : kinds) {
    shapes.push_back(MakeShape(kind, {x, 10, x + 30, 30}, kScale));
    x += 35;
  }
  shapes[3]->LineEnd = leArrow;
  shapes[4]->LineEnd = leDot;
  shapes[4]->Pen = {clNavy, TPenStyle::psDash, 3, TPenMode::pmCopy};
  shapes[5]->Brush.SetStyle(TBrushStyle::bsDiagCross);
  shapes[9]->Font.SetSize(5);
  shapes[9]->Font.SetColor(clRed);

  auto text = MakeShape(skText, {10, 40, 60, 50}, kScale);
  text->Text = "Top\r\nLe caf\u00e9";
  text->Font.SetName("Times New Roman");
  text->Font.SetStyle(TFontStyle::fsBold, true);
  text->Font.SetAngle(-450);
  text->Font.SetColor(clGreen);
  shapes.push_back(std::move(text));

  auto group = std::make_unique<TPolygon>();
  group->Kind = skGroup;
  group->Children.push_back(MakeShape(skEllipse, {0, 60, 20, 80}, kScale));
  group->Children.push_back(MakeShape(skRectangle, {20, 60, 40, 80}, kScale));
  // The group's box is set by hand to span both children.
  group->MMBounds = {0, 60, 40, 80};
  shapes.push_back(std::move(group));
  return shapes;
}

TEST(DrawingFile, EveryKindRoundTripsByteForByte)
{
  const TShapeList shapes = EveryKind();
  const QByteArray first = DrawingFileBytes(shapes);
  // An open curve chain is read back as a filled one; everything else as it was written.
  TShapeList expected = EveryKind();
  // Index 7 is skOpenChain.
  expected[7]->Kind = skFilledOpenChain;
  const QByteArray want = DrawingFileBytes(expected);

  QTemporaryDir dir;
  const QString path = dir.filePath("every.sd");
  SaveDrawingFile(path, shapes);
  // The saved file holds exactly what DrawingFileBytes gives.
  EXPECT_EQ(ReadWholeFile(path, std::numeric_limits<qint64>::max()), first);
  const TShapeList loaded = LoadDrawingFile(path, kScale);
  ASSERT_EQ(loaded.size(), shapes.size());
  EXPECT_EQ(DrawingFileBytes(loaded), want);
  EXPECT_EQ(DrawingFileBytes(ShapesFromDrawingBytes(want, kScale)), want);

  // The derived boxes come from the points at the loading scale.
  EXPECT_EQ(loaded[1]->Bounds, (TRect{140, 40, 260, 120}));
  // Shape 1, the rectangle at 35..65 by 10..30 mm, becomes 140..260 by 40..120 pixels at scale 4,
  // and its bottom-right handle is the 8-pixel square starting at that corner.
  EXPECT_EQ(loaded[1]->Handles[hBottomRight], (TRect{260, 120, 268, 128}));
  // The ellipse's 0..20 by 60..80 mm becomes 0..80 by 240..320.
  EXPECT_EQ(loaded.back()->Children[0]->Bounds, (TRect{0, 240, 80, 320})) << "a group's ellipse gets its box";
  EXPECT_EQ(loaded.back()->Children[1]->Bounds, TRect{}) << "its other children wait for a rescale";
}

TEST(DrawingFile, EmptyDrawingIsFourZeroBytes)
{
  // The int32 shape count alone, zero.
  const QByteArray empty(4, '\0');
  EXPECT_EQ(DrawingFileBytes({}), empty);
  EXPECT_TRUE(ShapesFromDrawingBytes(empty, kScale).empty());
}

// The record of the file table, field by field.
struct TRecordFields {
  int32_t PenColour = clBlack;
  uint8_t PenStyle = 0;
  int32_t PenWidth = 1;
  int32_t BrushColour = clWhite;
  uint8_t BrushStyle = 1;
  int32_t FontColour = clBlack;
  int32_t Height = -13;
  int32_t Escapement = 0;
  int32_t Weight = 400;
  QByteArray Face = "arial";
  QByteArray Text;
  int32_t Kind = 1;
  std::vector<TMMPoint> Points;
  TMMRect Box;
  uint8_t LineEnd = 0;
  std::vector<TRecordFields> Children;
};

// Writes one record in file order. With two points and no text or children it takes 127 bytes,
// laid out at the offsets the damage test lists; with no points it takes 111, kMinShapeRecordSize.
void WriteRecord(TBinaryWriter &w, const TRecordFields &r)
{
  w.WriteInt32(r.PenColour);
  w.WriteByte(r.PenStyle);
  w.WriteInt32(r.PenWidth);
  w.WriteInt32(r.BrushColour);
  w.WriteByte(r.BrushStyle);
  w.WriteInt32(r.FontColour);
  // Five int32s: the height, a zero, the escapement twice and the weight.
  for (const int32_t v : {r.Height, 0, r.Escapement, r.Escapement, r.Weight})
    w.WriteInt32(v);
  // Eight fixed bytes between the weight and the face name.
  for (const uint8_t b : {0, 0, 0, 1, 0, 0, 0, 0})
    w.WriteByte(b);
  QByteArray face = r.Face;
  // The face takes exactly 32 bytes, padded with zeros; a name of 32 bytes or more would be cut
  // and have no terminator.
  face.resize(32, '\0');
  w.WriteBytes(face);
  // The text is written as its length and its raw bytes, with no terminator.
  w.WriteInt32(int32_t(r.Text.size()));
  w.WriteBytes(r.Text);
  w.WriteInt32(r.Kind);
  // The points are float pairs. The box follows as four floats, then the line-end byte, the child
  // count and each child as a full record.
  w.WriteInt32(int32_t(r.Points.size()));
  for (const TMMPoint &p : r.Points) {
    w.WriteSingle(p.X);
    w.WriteSingle(p.Y);
  }
  for (const float v : {r.Box.Left, r.Box.Top, r.Box.Right, r.Box.Bottom})
    w.WriteSingle(v);
  w.WriteByte(r.LineEnd);
  w.WriteInt32(int32_t(r.Children.size()));
  for (const TRecordFields &child : r.Children)
    WriteRecord(w, child);
}

// The int32 record count, then each record; one line makes 4 + 127 = 131 bytes.
QByteArray FileOf(const std::vector<TRecordFields> &records)
{
  TBinaryWriter w;
  w.WriteInt32(int32_t(records.size()));
  for (const TRecordFields &r : records)
    WriteRecord(w, r);
  return w.Data();
}

// A horizontal line from (10, 20) to (30, 20) mm, with a box of no height.
TRecordFields Line()
{
  TRecordFields line;
  line.Kind = skLine;
  line.Points = {{10, 20}, {30, 20}};
  line.Box = {10, 20, 30, 20};
  return line;
}

TEST(DrawingFile, HandWrittenFileLoadsAsTabled)
{
  const QByteArray oneLine = FileOf({Line()});
  ASSERT_EQ(oneLine.size(), 131);
  const TShapeList lines = ShapesFromDrawingBytes(oneLine, kScale);
  ASSERT_EQ(lines.size(), 1u);
  const TPolygon &line = *lines[0];
  EXPECT_EQ(line.Kind, skLine);
  EXPECT_EQ(line.Points, (TMMArray{{10, 20}, {30, 20}}));
  EXPECT_EQ(line.Pen, (TPen{clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}));
  EXPECT_EQ(line.Brush.Style(), TBrushStyle::bsClear) << "a clear brush stays clear whatever its colour";
  EXPECT_EQ(line.Font.Name(), "arial");
  EXPECT_EQ(line.Font.Size(), 10);
  EXPECT_TRUE(line.Text.isEmpty());
  // At scale 4 the line's 10..30 by 20 mm becomes 40..120 by 80 pixels.
  EXPECT_EQ(line.Bounds, (TRect{40, 80, 120, 80}));
  EXPECT_EQ(DrawingFileBytes(lines), oneLine);

  TRecordFields sine;
  sine.Kind = skOpenChain;
  sine.BrushStyle = 0;
  sine.BrushColour = clYellow;
  sine.Points = {{0, 5}, {1, 0}, {2, 0}, {3, 5}};
  sine.Box = {0, 0, 3, 5};
  TRecordFields text;
  text.Kind = skText;
  // The byte 0xE9 in the record loads as é, as checked below.
  text.Text = "Caf\xe9\r\nTwo";
  text.Height = -21;
  text.Escapement = 900;
  text.Weight = 700;
  text.Face = "Courier New";
  text.FontColour = clBlue;
  text.Points = {{0, 10}, {0, 20}, {15, 20}, {15, 10}};
  text.Box = {0, 10, 15, 20};
  TRecordFields group;
  group.Kind = skGroup;
  group.Box = {0, 0, 15, 20};
  group.Children = {sine, text};
  // The group is written first and the line second, and the shapes load in that order.
  const TShapeList shapes = ShapesFromDrawingBytes(FileOf({group, Line()}), kScale);
  ASSERT_EQ(shapes.size(), 2u);
  const TPolygon &loadedGroup = *shapes[0];
  EXPECT_EQ(loadedGroup.Kind, skGroup);
  EXPECT_TRUE(loadedGroup.Points.empty());
  EXPECT_EQ(loadedGroup.Bounds, (TRect{0, 0, 60, 80})) << "a group's box from its stored millimetres";
  ASSERT_EQ(loadedGroup.ChildCount(), 2);
  const TPolygon &loadedSine = *loadedGroup.Children[0];
  EXPECT_EQ(loadedSine.Kind, skFilledOpenChain);
  EXPECT_EQ(loadedSine.Brush.Style(), TBrushStyle::bsSolid);
  EXPECT_EQ(loadedSine.Brush.Color(), clYellow);
  const TPolygon &loadedText = *loadedGroup.Children[1];
  EXPECT_EQ(loadedText.Text, "Caf\u00e9\r\nTwo");
  EXPECT_EQ(loadedText.Font.Name(), "Courier New");
  EXPECT_EQ(loadedText.Font.Escapement(), 900) << "a rotated text keeps its angle";
  // A height of -21 loads as 16 points, and a weight of 700 as bold.
  EXPECT_EQ(loadedText.Font.Size(), 16);
  EXPECT_TRUE(loadedText.Font.HasStyle(TFontStyle::fsBold));
  EXPECT_EQ(loadedText.Font.Color(), clBlue);
  EXPECT_EQ(shapes[1]->Kind, skLine);
}

// Overwrites the four bytes at offset with value, low byte first.
QByteArray Patched(QByteArray bytes, qsizetype offset, int32_t value)
{
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = char(uint32_t(value) >> (8 * i));
  return bytes;
}

// Depth 1 is the line alone, and each further level wraps the record in a group, so Nested(9) is
// eight groups around a line.
QByteArray Nested(int depth)
{
  TRecordFields record = Line();
  for (int level = 1; level < depth; ++level) {
    TRecordFields group;
    group.Kind = skGroup;
    group.Children = {record};
    record = group;
  }
  return FileOf({record});
}

TEST(DrawingFile, DamagedFilesRaiseTheReadErrorAndLeaveTheDrawing)
{
  // Offsets in a file of two lines: N at 0, each record 127 bytes from 4 and 131; within a
  // record the face name at 46, the text length at 78, the kind at 82, the point count at 86,
  // the points at 90, the box at 106 and the child count at 123.
  const QByteArray good = FileOf({Line(), Line()});
  ASSERT_EQ(good.size(), 258);
  QByteArray faceWithoutEnd = good;
  faceWithoutEnd.replace(4 + 46, 32, QByteArray(32, 'A'));
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  int32_t nanBits, infBits;
  std::memcpy(&nanBits, &nan, 4);
  std::memcpy(&infBits, &inf, 4);
  const char *const end = "unexpected end of data", *const range = "count out of range";
  // Most truncated files fail on the count. Records take at least 111 bytes, so two records need
  // 222 after N, and a file cut to 34 bytes leaves 30. Cut to 257 bytes, the 253 left pass that
  // check, and shape 2 ends early. An N of 3 needs 333 bytes where 254 remain.
  const struct {
    const char *Name;
    QByteArray Data;
    std::string Fault;  // what follows the stream's read error
  } cases[] = {
      {"no bytes", {}, std::string(end) + " in the number of shapes"},
      {"inside N", good.left(3), std::string(end) + " in the number of shapes"},
      {"inside the font record", good.left(4 + 30), std::string(range) + " in the number of shapes"},
      {"inside the points", good.left(4 + 95), std::string(range) + " in the number of shapes"},
      {"inside the child count", good.left(4 + 125), std::string(range) + " in the number of shapes"},
      {"inside the second record", good.left(258 - 1), std::string(end) + " in shape 2 of 2"},
      {"negative N", Patched(good, 0, -1), std::string(range) + " in the number of shapes"},
      {"huge N", Patched(good, 0, 0x7FFFFFFF), std::string(range) + " in the number of shapes"},
      {"N one too many", Patched(good, 0, 3), std::string(range) + " in the number of shapes"},
      {"negative text length", Patched(good, 4 + 78, -5), std::string(range) + " in shape 1 of 2"},
      {"huge text length", Patched(good, 4 + 78, 0x40000000), std::string(range) + " in shape 1 of 2"},
      {"negative point count", Patched(good, 4 + 86, -2), std::string(range) + " in shape 1 of 2"},
      {"huge point count", Patched(good, 4 + 86, 0x10000000), std::string(range) + " in shape 1 of 2"},
      {"huge child count", Patched(good, 4 + 123, 1000), std::string(range) + " in shape 1 of 2"},
      {"NaN point", Patched(good, 4 + 90, nanBits), "coordinate not finite in shape 1 of 2"},
      {"infinite box", Patched(good, 131 + 106, infBits), "coordinate not finite in shape 2 of 2"},
      {"face name without terminator", faceWithoutEnd, "face name without terminator in shape 1 of 2"},
      {"nested 9 deep", Nested(kMaxShapeNesting + 1), "shapes nested too deep in shape 1 of 1"},
  };

  // Opened over a changed drawing with a selection and a snapshot, each leaves all of it as it was.
  QTemporaryDir dir;
  const QString path = dir.filePath("damaged.sd");
  // Each case loads over a fixture drawing with one ellipse selected, an undo snapshot and unsaved
  // changes.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFileAtomically(path, c.Data);
    TFixtureDrawing f;
    f.Select({fxEllipse});
    f.Drawing.PushUndo(uaFillColour);
    PutInState(f.Drawing, dsSavedChanged);
    const TShapeList before = CopyShapes(f.Drawing.Shapes);
    try {
      f.Drawing.LoadFromFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const EReadError &error) {
      // The message is the file name, a CR LF, kStreamReadError, a colon and the fault.
      EXPECT_EQ(error.what(), "damaged.sd\r\n" + std::string(kStreamReadError) + ": " + c.Fault);
    }
    EXPECT_TRUE(SameShapes(f.Drawing.Shapes, before));
    ASSERT_EQ(f.Drawing.SelectedCount(), 1);
    EXPECT_EQ(f.Drawing.Selection[0], &f.Shape(fxEllipse));
    EXPECT_EQ(f.Drawing.UndoCaption(), "Undo fill colour");
    EXPECT_EQ(f.Drawing.DrawingState(), dsSavedChanged);
  }
  // Nested(8), eight levels, is the deepest nesting a file may hold.
  EXPECT_EQ(ShapesFromDrawingBytes(Nested(kMaxShapeNesting), kScale).size(), 1u) << "8 levels are allowed";
}

// A missing file raises the read error, and a missing folder raises the write error.
TEST(DrawingFile, UnreadableAndUnwritableFilesRaise)
{
  QTemporaryDir dir;
  EXPECT_THROW(LoadDrawingFile(dir.filePath("missing.sd"), kScale), EReadError);
  EXPECT_THROW(SaveDrawingFile(dir.filePath("no/such/folder.sd"), EveryKind()), EWriteError);
}

}  // namespace
