/*
 * Tests the shape library source parser three ways. A sample source covers every element kind and
 * most attributes. A table of mistakes checks the exact message and line each one gives. A written
 * library is loaded back through TPolyLib, and each parsed and loaded shape is serialised with
 * SaveShapeToStream and must give identical bytes.
 */
#include "tools/shapelibrary/ShapeLibrarySource.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/ShapeRecord.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/SafeSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tolerance for float coordinates computed with sine and cosine.
constexpr float kTol = 1e-4f;

TEST(ShapeLibrarySource, ParsesCategoriesShapesAndAttributes)
{
  const TLibrarySource library = ParseLibrarySource(R"(# a comment
category: Tabs
shape: Tab
polygon 10,10 30,10 26,16 14,16 fill=white
line 10,10 30,10 style=dash

category: Arrows
shape: Arrow
line 5,5 45,5 end=arrow width=2 pen=#102030
shape: Sign
rect 0,0 20,10 fill=red hatch=cross
text 2,2 "TWO\nLINES" size=12 bold pen=yellow
shape: Hexagon
regular 20,20 10 6
shape: Wave
curve 0,0 1,1 2,1 3,0
)");
  EXPECT_EQ(library.Categories, QStringList({"Tabs", "Arrows"}));
  ASSERT_EQ(library.Shapes.size(), 5u);

  const TLibShape &tab = *library.Shapes[0];
  EXPECT_EQ(tab.Category, 0);
  EXPECT_EQ(tab.Name, "Tab");
  ASSERT_EQ(tab.Shape->Kind, skGroup);
  ASSERT_EQ(tab.Shape->ChildCount(), 2);
  // The elements span 10,10 to 30,16, so after the shift to the top-left corner the group's bounds
  // are 20 by 6.
  EXPECT_EQ(tab.Shape->MMBounds, (TMMRect{0, 0, 20, 6})) << "moved to the top-left corner";
  EXPECT_EQ(tab.Shape->Children[0]->Points.front(), (TMMPoint{0, 0}));
  EXPECT_EQ(tab.Shape->Children[0]->Brush.Style(), TBrushStyle::bsSolid);
  EXPECT_EQ(tab.Shape->Children[1]->Pen.Style, TPenStyle::psDash);

  const TPolygon &arrow = *library.Shapes[1]->Shape;
  EXPECT_EQ(library.Shapes[1]->Category, 1);
  EXPECT_EQ(arrow.Kind, skLine);
  EXPECT_EQ(arrow.LineEnd, leArrow);
  EXPECT_EQ(arrow.Pen, (TPen{RGB(0x10, 0x20, 0x30), TPenStyle::psSolid, 2, TPenMode::pmCopy}));
  // The source line runs from 5,5 to 45,5; shifting it by -5,-5 gives 0,0 and 40,0.
  EXPECT_EQ(arrow.Points, (TMMArray{{0, 0}, {40, 0}}));

  const TPolygon &sign = *library.Shapes[2]->Shape;
  EXPECT_EQ(sign.Children[0]->Kind, skRectangle);
  EXPECT_EQ(sign.Children[0]->Brush.Style(), TBrushStyle::bsCross);
  const TPolygon &text = *sign.Children[1];
  EXPECT_EQ(text.Kind, skText);
  EXPECT_EQ(text.Text, "TWO\r\nLINES");
  EXPECT_EQ(text.Font.Size(), 12);
  EXPECT_TRUE(text.Font.HasStyle(TFontStyle::fsBold));
  EXPECT_EQ(text.Font.Color(), clYellow);
  ASSERT_EQ(text.PointCount(), 4);
  // Two lines of 16-pixel text at 4 pixels per millimetre are about 9 mm high.
  EXPECT_NEAR(text.Points[1].Y - text.Points[0].Y, 9, 1.5);
  EXPECT_GT(text.Points[3].X, text.Points[0].X);

  const TPolygon &hexagon = *library.Shapes[3]->Shape;
  ASSERT_EQ(hexagon.PointCount(), 6);
  // "regular 20,20 10 6" spans x from about 11.34 to 28.66 and y from 10 to 30. After the shift,
  // corner 0 at (20, 10) lands at (8.66, 0) and corner 3 at (20, 30) lands at y 20.
  EXPECT_NEAR(hexagon.Points[0].X, 8.660254f, kTol) << "a corner straight up, in the middle";
  EXPECT_NEAR(hexagon.Points[0].Y, 0, kTol);
  EXPECT_NEAR(hexagon.Points[3].Y, 20, kTol);
  EXPECT_EQ(library.Shapes[4]->Shape->Kind, skOpenChain);
}

TEST(ShapeLibrarySource, MistakesNameTheirLine)
{
  const struct {
    const char *Source;
    const char *Error;
  } rows[] = {
      {"shape: A\npolygon 0,0 1,0 1,1", "line 1: a shape before the first category"},
      {"category: C\npolygon 0,0 1,0 1,1", "line 2: an element before the first shape"},
      {"category: C\nshape: A\nstar 0,0", "line 3: unknown element \"star\""},
      {"category: C\nshape: A\npolygon 0,0 1,0", "line 3: polygon needs more points"},
      {"category: C\nshape: A\nline 0,0 1,0 fill=mauve", "line 3: unknown colour \"mauve\""},
      {"category: C\nshape: A\nline 0,0 1,0 glow=2", "line 3: unknown attribute \"glow\""},
      {"category: C\nshape: A\nline 0,0 1,0 style=wavy", "line 3: bad value \"wavy\" for style"},
      {"category: C\nshape: A\ncurve 0,0 1,0 2,0", "line 3: curve takes 3n + 1 points"},
      {"category: C\nshape: A\nclosedcurve 0,0 1,0 2,0 3,0", "line 3: a closed curve ends where it begins"},
      {"category: C\nshape: A\nregular 0,0 5 2", "line 3: a regular polygon has 3 or more sides and a radius"},
      {"category: C\nshape: A\ntext 0,0", "line 3: text takes one point and a quoted text"},
      {"category: C\nshape: A\nshape: B\nline 0,0 1,1", "line 2: the shape \"A\" has no elements"},
      {"category: C\nshape: \u4e00\nline 0,0 1,1", "line 2: the line holds a character that Windows-1252 cannot hold"},
  };
  for (const auto &row : rows) {
    try {
      ParseLibrarySource(QString::fromUtf8(row.Source));
      ADD_FAILURE() << row.Source << " parsed";
    } catch (const ELibrarySourceError &error) {
      EXPECT_STREQ(error.what(), row.Error) << row.Source;
    }
  }
}

TEST(ShapeLibrarySource, WrittenLibraryReadsBack)
{
  const TLibrarySource source = ParseLibrarySource("category: Panels\nshape: Panel\nrect 0,0 60,40 fill=yellow\n"
                                                   "category: Tabs\nshape: Tab\npolygon 0,0 20,0 16,6 4,6\n"
                                                   "line 0,0 20,0\n");
  const QByteArray bytes = ShapeLibraryBytes(source);
  // The first four bytes are the magic. Bytes 4 to 7 hold the category block's length, so the
  // names start at offset 8.
  EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x0c\xc5\x0c\x00", 4));
  EXPECT_EQ(bytes.mid(8, 13), QByteArray("Panels\r\nTabs\r"));

  QTemporaryDir dir;
  WriteFileAtomically(dir.filePath("lib.sdl"), bytes);
  // Any message reported while loading fails the test.
  TPolyLib library([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
  library.LoadFromFile(dir.filePath("lib.sdl"));
  EXPECT_EQ(library.Categories, QStringList({"Panels", "Tabs"}));
  ASSERT_EQ(library.Shapes.size(), 2u);
  // There are just two entries. Each must read back with the same record bytes and with category
  // index 0 or 1 in order.
  for (size_t i = 0; i < 2; ++i) {
    TBinaryWriter written, read;
    SaveShapeToStream(*source.Shapes[i]->Shape, written);
    SaveShapeToStream(*library.Shapes[i]->Shape, read);
    EXPECT_EQ(read.Data(), written.Data()) << "entry " << i;
    EXPECT_EQ(library.Shapes[i]->Category, int32_t(i));
  }
}

}  // namespace
