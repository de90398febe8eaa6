/*
 * Tests the print utilities' pure computations: page metrics worked out from a Qt page layout or
 * from raw device values, loading device-independent bitmaps from a byte stream, and converting
 * between QImage and that bitmap form. Metrics are compared as a flat array of 18 ints made by
 * copying the struct's bytes. TBmp builds bitmap files byte by byte, so each header field can be
 * set to a valid or a damaged value.
 */
#include "platform/print/PrnUtils.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using TMetricValues = std::array<int32_t, 18>;

// Lets one EXPECT compare a whole metrics struct. The static_assert fails the build if the
// struct's size stops matching 18 int32 values, since the copy would then misread it.
TMetricValues Values(const TPageMetrics &m)
{
  static_assert(sizeof(TPageMetrics) == sizeof(TMetricValues));
  TMetricValues values;
  std::memcpy(values.data(), &m, sizeof m);
  return values;
}

// Fields in their order: offsets X, Y; unprintable right, bottom; physical width, height;
// printable width, height; four margins; usable width, height; origin X, Y; dpi X, Y.
TEST(PageMetrics, FromPageLayouts)
{
  // Qt's pixels: A4 (595 x 842 points) at 600 ppi is 4958 x 7017, 10 mm is 233 pixels and 5 mm 117.
  struct TRow {
    const char *Name;
    QPageLayout Layout;
    int Dpi;
    TMetricValues Want;
  } rows[] = {
      {"A4 portrait",
       QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 5, 10, 10), QPageLayout::Millimeter),
       600,
       {233, 117, 233, 233, 4958, 7017, 4492, 6667, 233, 233, 233, 233, 4492, 6551, 0, 116, 600, 600}},
      {"A4 landscape",
       QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 5, 10, 10), QPageLayout::Millimeter),
       600,
       {233, 117, 233, 233, 7017, 4958, 6551, 4608, 233, 233, 233, 233, 6551, 4492, 0, 116, 600, 600}},
      {"Letter, even margins",
       QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                   QPageLayout::Inch),
       300,
       {75, 75, 75, 75, 2550, 3300, 2400, 3150, 75, 75, 75, 75, 2400, 3150, 0, 0, 300, 300}},
  };
  // In the A4 portrait row the printable height is 7017 − 233 − 117 = 6667. Every margin is the
  // widest edge, 233, so the usable height is 7017 − 2 × 233 = 6551, and the origin sits 233 − 117
  // = 116 below the printable area's top.
  for (const TRow &row : rows)
    EXPECT_EQ(Values(PageMetricsFromLayout(row.Layout, row.Dpi)), row.Want) << row.Name;
}

TEST(PageMetrics, FromDeviceValues)
{
  // The widest unprintable edge is the one margin; a zero physical width is the printable one.
  EXPECT_EQ(Values(PageMetricsFromDevice(100, 50, 5000, 7000, 4800, 6880, 600, 600)),
            (TMetricValues{100, 50, 100, 70, 5000, 7000, 4800, 6880, 100, 100, 100, 100, 4800, 6800, 0, 50, 600, 600}));
  // A physical width of 0 makes the printable width 4800 the page width. The right edge is then
  // 4800 − 4800 − 100 = −100, and the usable width is 4800 − 2 × 100 = 4600; the two dpi values
  // stay as given.
  EXPECT_EQ(
      Values(PageMetricsFromDevice(100, 50, 0, 7000, 4800, 6880, 600, 300)),
      (TMetricValues{100, 50, -100, 70, 4800, 7000, 4800, 6880, 100, 100, 100, 100, 4600, 6800, 0, 50, 600, 300}));
}

// A bitmap file: the 14-byte file header, a header of headerSize bytes, then the pixel rows.
struct TBmp {
  // A size of 12 writes a core header with 16-bit fields, and 40 or more writes an info header.
  // Any other size leaves the header zero apart from the size itself.
  uint32_t HeaderSize = 40;
  int32_t Width = 4;
  int32_t Height = 4;
  uint16_t BitCount = 24;
  uint32_t Compression = 0;
  uint32_t StoredSize = 0;
  int64_t OffBitsChange = 0;  // added to the true offset of the rows
  int64_t PixelBytes = -1;    // the rows' size when negative

  // Rows are padded to four bytes. Four 24-bit pixels take 12 bytes, so four rows make 48, the
  // size the loader test expects; at 32 bits a row is 16 bytes and four rows are 64.
  int64_t Stride() const { return (int64_t(Width) * BitCount + 31) / 32 * 4; }

  QByteArray Bytes() const
  {
    QByteArray header(HeaderSize, '\0');
    const auto put = [&header](int at, uint32_t value, int size) {
      for (int i = 0; i < size; ++i)
        header[at + i] = char(value >> (8 * i));
    };
    put(0, HeaderSize, 4);
    if (HeaderSize == 12) {
      put(4, Width, 2);
      put(6, Height, 2);
      put(8, 1, 2);
      put(10, BitCount, 2);
    } else if (HeaderSize >= 40) {
      put(4, Width, 4);
      put(8, Height, 4);
      put(12, 1, 2);
      put(14, BitCount, 2);
      put(16, Compression, 4);
      put(20, StoredSize, 4);
    }
    // Each pixel byte holds its own index modulo 256, so a pixel read back shows which offset it
    // came from.
    QByteArray pixels(PixelBytes < 0 ? Stride() * std::abs(Height) : PixelBytes, '\0');
    for (qsizetype i = 0; i < pixels.size(); ++i)
      pixels[i] = char(i);
    QByteArray file("BM");
    // The file header is "BM", eight zero bytes for the size and reserved fields, then the rows'
    // offset in little-endian order. OffBitsChange moves that offset so the header block can be
    // made shorter than the header claims.
    const int64_t offBits = 14 + HeaderSize + OffBitsChange;
    file += QByteArray(8, '\0');
    for (int i = 0; i < 4; ++i)
      file += char(offBits >> (8 * i));
    return file + header + pixels;
  }
};

// Feeds the bytes to the loader through an in-memory device, as a file read would.
bool Load(const QByteArray &bytes, TDIB &dib)
{
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return LoadDIBFromStream(buffer, dib);
}

TEST(LoadDIBFromStream, ReadsCoreAndInfoHeadersOfBothRowOrders)
{
  struct TRow {
    const char *Name;
    TBmp Bmp;
    int64_t BitsSize;
  } rows[] = {
      {"info header, 24 bits", TBmp{}, 48},
      {"info header, top-down", TBmp{.Height = -4}, 48},
      {"core header, 32 bits", TBmp{.HeaderSize = 12, .BitCount = 32}, 64},
      {"stored size larger than the rows", TBmp{.StoredSize = 60, .PixelBytes = 60}, 60},
  };
  for (const TRow &row : rows) {
    TDIB dib;
    ASSERT_TRUE(Load(row.Bmp.Bytes(), dib)) << row.Name;
    EXPECT_EQ(dib.Width, 4) << row.Name;
    EXPECT_EQ(dib.Height, 4) << row.Name;
    EXPECT_EQ(int64_t(dib.Bits.size()), row.BitsSize) << row.Name;
    // The header block is kept as read, so its size is the header size, 12 or 40.
    EXPECT_EQ(dib.Info.size(), row.Bmp.HeaderSize) << row.Name;
  }
}

// Every damaged file is refused and leaves nothing held.
TEST(LoadDIBFromStream, RefusesDamagedFiles)
{
  QByteArray notBM = TBmp{}.Bytes();
  notBM[0] = 'X';
  struct TRow {
    const char *Name;
    QByteArray Bytes;
  } rows[] = {
      {"not BM", notBM},
      {"header size 64", TBmp{.HeaderSize = 64}.Bytes()},
      {"short header block", TBmp{.HeaderSize = 40, .OffBitsChange = -38}.Bytes()},
      {"block shorter than its header", TBmp{.HeaderSize = 40, .OffBitsChange = -28}.Bytes()},
      {"stored size too small for truncated rows", TBmp{.StoredSize = 32, .PixelBytes = 32}.Bytes()},
      {"huge width", TBmp{.Width = 0x7FFFFFFF, .BitCount = 32, .PixelBytes = 64}.Bytes()},
      {"rows of more bytes than 64 bits count",
       TBmp{.Width = 0x7FFFFFFF, .Height = INT32_MIN, .BitCount = 32, .PixelBytes = 64}.Bytes()},
      {"rows cut short", TBmp{.PixelBytes = 47}.Bytes()},
      {"zero width", TBmp{.Width = 0}.Bytes()},
      {"below 32 bytes", TBmp{.Width = 1, .Height = 2}.Bytes()},
      {"8 bits a pixel", TBmp{.BitCount = 8}.Bytes()},
      {"compressed", TBmp{.Compression = 1}.Bytes()},
      {"file header only", TBmp{}.Bytes().left(14)},
      {"empty", QByteArray()},
  };
  for (const TRow &row : rows) {
    TDIB dib;
    // Bits are filled beforehand so the check below shows that a refused load clears what the TDIB
    // already held.
    dib.Bits.assign(10, 1);
    EXPECT_FALSE(Load(row.Bytes, dib)) << row.Name;
    EXPECT_TRUE(dib.Info.empty() && dib.Bits.empty() && dib.Width == 0 && dib.Height == 0) << row.Name;
  }
}

TEST(BitmapToDIB, KeepsEveryPixelTopRowFirst)
{
  QImage picture(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      picture.setPixel(x, y, qRgb(40 * x, 80 * y, 7 + x + y));
  TDIB dib;
  ASSERT_TRUE(BitmapToDIB(picture, dib));
  EXPECT_EQ(dib.Width, 5);
  EXPECT_EQ(dib.Height, 3);
  // Round-tripping through the DIB must give back an equal image, so no pixel or row is lost or
  // reordered.
  EXPECT_EQ(DIBToImage(dib), picture);
  // A null image is refused.
  EXPECT_FALSE(BitmapToDIB(QImage(), dib));
}

TEST(DIBToImage, ReadsBottomUpAndTopDownRows)
{
  TDIB bottomUp, topDown;
  ASSERT_TRUE(Load(TBmp{}.Bytes(), bottomUp));
  ASSERT_TRUE(Load(TBmp{.Height = -4}.Bytes(), topDown));
  // Row r of the file starts with byte 12 r: blue 12 r, green 12 r + 1, red 12 r + 2.
  EXPECT_EQ(DIBToImage(bottomUp).pixel(0, 0), qRgb(38, 37, 36));
  // A bottom-up file stores the top row last, as row 3 at byte 36. A top-down file stores it
  // first, at byte 0, and its pixel (3, 3) is row 3's fourth pixel, starting at byte 36 + 9 = 45.
  EXPECT_EQ(DIBToImage(topDown).pixel(0, 0), qRgb(2, 1, 0));
  EXPECT_EQ(DIBToImage(topDown).pixel(3, 3), qRgb(47, 46, 45));
}

}  // namespace
