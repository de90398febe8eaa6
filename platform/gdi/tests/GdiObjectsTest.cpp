/*
 * Checks the GDI-style objects: colour values and the Qt colours they stand for, the brush's style
 * rule, how a font's point size and pixel height convert at 96 pixels per inch, the fixed 60-byte
 * logical-font record, and the QFont made from a TFont.
 */
#include "platform/gdi/GdiObjects.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(GdiObjects, ColoursAreRawPlatformValues)
{
  EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
  EXPECT_EQ(ColorToQColor(0x00336699), QColor(0x99, 0x66, 0x33)) << "0x00BBGGRR";
  EXPECT_EQ(QColorToColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
  EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
  // System colours are not fixed values; they follow the active group of the application palette.
  EXPECT_EQ(ColorToQColor(clBtnFace), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
  EXPECT_EQ(ColorToQColor(clWindowText), QGuiApplication::palette().color(QPalette::Active, QPalette::Text));
}

TEST(GdiObjects, ColourOnClearBrushMakesItSolid)
{
  TBrush brush;
  brush.SetStyle(TBrushStyle::bsClear);
  brush.SetColor(clBlue);
  EXPECT_EQ(brush.Style(), TBrushStyle::bsSolid);
  brush.SetStyle(TBrushStyle::bsCross);
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Style(), TBrushStyle::bsCross) << "a hatch keeps its style";
}

TEST(GdiObjects, FontSizeAndHeightAt96PixelsPerInch)
{
  const struct {
    int32_t Size, Height;
  } rows[] = {{8, -11}, {10, -13}, {12, -16}, {14, -19}, {72, -96}};
  // The rows follow Height = -round(Size * 96 / 72): 10 gives 13.33 and so -13, 14 gives 18.67 and
  // so -19. Reading the size back from -13 gives 13 * 72 / 96 = 9.75, which rounds to 10.
  for (const auto &row : rows) {
    TFont font;
    font.SetSize(row.Size);
    EXPECT_EQ(font.Height(), row.Height) << row.Size;
    EXPECT_EQ(font.Size(), row.Size) << row.Height;
  }
  TFont cell;
  // 15 * 72 / 96 = 11.25, which rounds to the 11 in the expected size.
  cell.SetHeight(15);
  EXPECT_EQ(cell.Size(), -11) << "a positive (cell) height gives a negative size";
}

TEST(GdiObjects, FontRecordBytes)
{
  TFont font;
  font.SetName("arial");
  font.SetSize(10);
  font.SetAngle(-450);
  font.SetStyle(TFontStyle::fsBold, true);
  font.SetStyle(TFontStyle::fsItalic, true);
  const QByteArray bytes = font.LogFont().ToBytes();
  ASSERT_EQ(bytes.size(), 60);
  // The expected head is compared as hex so that a mismatch prints readably; every byte after the
  // name must be zero.
  const QByteArray head = QByteArray::fromHex("f3ffffff"
                                              "00000000"
                                              "3efeffff"
                                              "3efeffff"
                                              "bc020000"
                                              "0100000100000000"
                                              "617269616c00");
  EXPECT_EQ(bytes.left(head.size()).toHex(), head.toHex());
  EXPECT_EQ(bytes.mid(head.size()), QByteArray(60 - head.size(), '\0'));
  EXPECT_EQ(TLogFont::FromBytes(bytes), font.LogFont());
}

TEST(GdiObjects, FaceNameIsBoundedAt32Bytes)
{
  QByteArray bytes(60, '\0');
  // The face-name field takes the last 32 bytes of the record, from offset 28 to its end.
  bytes.replace(28, 32, QByteArray(32, 'x'));
  EXPECT_EQ(TLogFont::FromBytes(bytes).FaceName, QString(32, 'x'))
      << "no terminator: the name stops at the record's end";

  TLogFont longName;
  longName.FaceName = QString(40, 'y');
  EXPECT_EQ(longName.ToBytes().size(), 60);
  // A 40-character name is cut to 31 so that the 32-byte field keeps room for its terminator.
  EXPECT_EQ(TLogFont::FromBytes(longName.ToBytes()).FaceName, QString(31, 'y')) << "written with its terminator";
  EXPECT_EQ(TLogFont::FromBytes(QByteArray(10, '\1')), TLogFont()) << "a short record reads as the default";
}

TEST(GdiObjects, FontToQtFont)
{
  TFont font;
  font.SetName("Arial");
  font.SetHeight(-20);
  font.SetStyle(TFontStyle::fsBold, true);
  const QFont q = font.ToQFont();
  // A negative height is the character height, so -20 becomes a pixel size of exactly 20.
  EXPECT_EQ(q.pixelSize(), 20);
  EXPECT_EQ(q.weight(), QFont::Bold);
  EXPECT_FALSE(q.italic());
  EXPECT_EQ(QFontInfo(q).family(), "Liberation Sans") << "fontconfig maps Arial to its metric twin";

  font.SetHeight(20);
  EXPECT_LT(font.ToQFont().pixelSize(), 20) << "a cell height holds more than the characters";
  font.SetHeight(0);
  EXPECT_EQ(font.ToQFont().pixelSize(), 13) << "height 0 is the default size";
  // A file's height beyond any page is clamped to a size that still measures right, and the
  // character size of a huge cell is worked out without overflow.
  for (const int32_t height : {20000, 100000, INT32_MAX, -INT32_MAX}) {
    // INT32_MIN is not among the values; -INT32_MAX is the most negative height whose magnitude
    // still fits in int32.
    font.SetHeight(height);
    const int pixels = font.ToQFont().pixelSize();
    EXPECT_TRUE(pixels > 10000 && pixels <= 16384) << height << " gives " << pixels;
    EXPECT_GT(FontMetrics(font).Ascent, 10000) << height;
  }
}

}  // namespace
