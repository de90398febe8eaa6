/*
 * Counts the pixels brighter than near-black, either over a whole image or over only its outermost
 * rows and columns.
 */
#include "platform/testing/ImageChecks.h"

namespace {

bool IsLit(QRgb P)
{
  // Lit when red plus green plus blue exceeds 30: (10,10,10) sums to 30 and is dark, while
  // (11,10,10) is lit.
  return qRed(P) + qGreen(P) + qBlue(P) > 30;
}

}  // namespace

int LitPixels(const QImage &Image)
{
  int Count = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      Count += IsLit(Image.pixel(x, y));
  return Count;
}

float BorderShare(const QImage &Image)
{
  const int W = Image.width(), H = Image.height();
  int Count = 0;
  for (int x = 0; x < W; ++x)
    Count += IsLit(Image.pixel(x, 0)) + IsLit(Image.pixel(x, H - 1));
  for (int y = 0; y < H; ++y)
    Count += IsLit(Image.pixel(0, y)) + IsLit(Image.pixel(W - 1, y));
  // Corner pixels are counted twice, in the count and in the 2·(W+H) total alike, so a 256×256
  // image has 1024 border samples.
  return float(Count) / float(2 * (W + H));
}
