#include "tools/pictures/GifWriter.h"

#include <QHash>
#include <QList>

namespace {

// With a minimum code size of 7 every code is 8 bits wide as long as the decoder's table never
// grows past 256 entries, so the pixels can be written one code each, with a clear code often
// enough: no compression, but no bit packing either.
constexpr int MinCodeSize = 7;
constexpr int ClearCode = 1 << MinCodeSize;
constexpr int EndCode = ClearCode + 1;
constexpr int CodesPerClear = 100;

void AppendWord(QByteArray &out, int value)
{
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}

// The codes in sub-blocks of at most 255 bytes, ended by an empty block.
void AppendSubBlocks(QByteArray &out, const QByteArray &codes)
{
  for (qsizetype at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    out.append(char(block.size()));
    out.append(block);
  }
  out.append('\0');
}

}  // namespace

QByteArray GifBytes(const QImage &image)
{
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QList<QRgb> palette;
  QHash<QRgb, int> indexOf;
  QByteArray codes;
  int sinceClear = CodesPerClear;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb colour = rgb.pixel(x, y) | 0xFF000000;
      if (!indexOf.contains(colour)) {
        if (palette.size() == ClearCode)
          return {};
        indexOf.insert(colour, int(palette.size()));
        palette.append(colour);
      }
      if (sinceClear == CodesPerClear) {
        codes.append(char(ClearCode));
        sinceClear = 0;
      }
      codes.append(char(indexOf.value(colour)));
      ++sinceClear;
    }
  codes.append(char(EndCode));

  QByteArray out("GIF89a");
  AppendWord(out, rgb.width());
  AppendWord(out, rgb.height());
  out.append(char(0xF0 | (MinCodeSize - 1)));  // global table of 2^MinCodeSize colours
  out.append('\0');
  out.append('\0');
  for (int i = 0; i < ClearCode; ++i) {
    const QRgb colour = i < palette.size() ? palette[i] : 0;
    out.append(char(qRed(colour)));
    out.append(char(qGreen(colour)));
    out.append(char(qBlue(colour)));
  }
  out.append(',');
  AppendWord(out, 0);
  AppendWord(out, 0);
  AppendWord(out, rgb.width());
  AppendWord(out, rgb.height());
  out.append('\0');
  out.append(char(MinCodeSize));
  AppendSubBlocks(out, codes);
  out.append(';');
  return out;
}
