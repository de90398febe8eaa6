/*
 * Converts the platform's colour values and logical-font records to and from Qt. System colours
 * are looked up in the application palette. TLogFont packs to and unpacks from its fixed 60-byte
 * little-endian record, with the face name as 8-bit text. TFont keeps its size in that record's
 * height at 96 pixels per inch and builds the QFont that the metric helpers at the end measure
 * with.
 */
#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/GdiGeometry.h"
#include "platform/system/CodePage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

#include <cstring>

namespace {

struct TSystemColor {
  int Index;
  QPalette::ColorRole Role;
};

// System colour indices and the palette roles that stand for them.
constexpr TSystemColor kSystemColors[] = {
    {0, QPalette::Button},     {1, QPalette::Window},           {5, QPalette::Base},
    {6, QPalette::WindowText}, {7, QPalette::WindowText},       {8, QPalette::Text},
    {13, QPalette::Highlight}, {14, QPalette::HighlightedText}, {15, QPalette::Button},
    {16, QPalette::Dark},      {17, QPalette::PlaceholderText}, {18, QPalette::ButtonText},
    {20, QPalette::Light},
};

// An index with no entry falls back to the Button role; the Active colour group is always used.
QColor SystemQColor(int index)
{
  const QPalette palette = QGuiApplication::palette();
  for (const TSystemColor &entry : kSystemColors)
    if (entry.Index == index)
      return palette.color(QPalette::Active, entry.Role);
  return palette.color(QPalette::Active, QPalette::Button);
}

// The value is written lowest byte first whatever the host's byte order, and GetInt32 reads it
// back the same way: 0x01020304 is stored as 04 03 02 01.
void PutInt32(QByteArray &bytes, int offset, int32_t value)
{
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
}

int32_t GetInt32(const QByteArray &bytes, int offset)
{
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
  return int32_t(value);
}

// The face name follows five int32 fields (20 bytes) and eight flag bytes; with kFaceSize 32, the
// record ends at 60.
constexpr int kFaceOffset = 28;
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kBoldWeight = 700;
constexpr uint8_t kDefaultCharSet = 1;
// Beyond any page at any printer's resolution, and the largest size whose metrics Qt's font
// engine gets right (larger ones come back negative).
constexpr int kMaxPixelSize = 16384;

}  // namespace

QColor ColorToQColor(TColor color)
{
  if (color == clNone)
    return QColor(Qt::transparent);
  // A negative value has the top bit set and is a system colour; only its low byte picks the
  // palette entry.
  if (color < 0)
    return SystemQColor(color & 0xFF);
  // Positive values keep only their three low bytes, so clDefault (0x20000000) paints as black.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToColor(const QColor &color)
{
  // Alpha is dropped, so a transparent QColor comes back as its bare RGB value.
  return RGB(color.red(), color.green(), color.blue());
}

void TBrush::SetColor(TColor color)
{
  FColor = color;
  if (FStyle == TBrushStyle::bsClear)
    FStyle = TBrushStyle::bsSolid;
}

QByteArray TLogFont::ToBytes() const
{
  // The array starts all zero, so the unused tail of the face field is zero-padded.
  QByteArray bytes(kSize, '\0');
  PutInt32(bytes, 0, Height);
  PutInt32(bytes, 4, Width);
  PutInt32(bytes, 8, Escapement);
  PutInt32(bytes, 12, Orientation);
  PutInt32(bytes, 16, Weight);
  const uint8_t flags[] = {Italic, Underline, StrikeOut, CharSet, OutPrecision, ClipPrecision, Quality, PitchAndFamily};
  for (int i = 0; i < 8; ++i)
    bytes[20 + i] = char(flags[i]);
  // At most 31 bytes are copied, which keeps at least one zero byte at the end of the 32-byte
  // field.
  const QByteArray face = UnicodeToAnsi(FaceName).left(kFaceSize - 1);
  std::memcpy(bytes.data() + kFaceOffset, face.constData(), size_t(face.size()));
  return bytes;
}

TLogFont TLogFont::FromBytes(const QByteArray &bytes)
{
  TLogFont f;
  // Shorter input yields the default record: every number zero and an empty face.
  if (bytes.size() < kSize)
    return f;
  f.Height = GetInt32(bytes, 0);
  f.Width = GetInt32(bytes, 4);
  f.Escapement = GetInt32(bytes, 8);
  f.Orientation = GetInt32(bytes, 12);
  f.Weight = GetInt32(bytes, 16);
  uint8_t *flags[] = {&f.Italic,       &f.Underline,     &f.StrikeOut, &f.CharSet,
                      &f.OutPrecision, &f.ClipPrecision, &f.Quality,   &f.PitchAndFamily};
  for (int i = 0; i < 8; ++i)
    *flags[i] = uint8_t(bytes[20 + i]);
  // A name that fills all 32 bytes has no zero and is kept whole.
  QByteArray face = bytes.mid(kFaceOffset, kFaceSize);
  const qsizetype end = face.indexOf('\0');
  if (end >= 0)
    face.truncate(end);
  f.FaceName = AnsiToUnicode(face);
  return f;
}

TFont::TFont()
{
  FLogFont.FaceName = "Arial";
  FLogFont.Weight = kNormalWeight;
  FLogFont.CharSet = kDefaultCharSet;
  // The default height is -MulDiv(8, 96, 72): 768 / 72 = 10.67, rounded to 11, stored as -11.
  SetSize(8);
}

void TFont::SetName(const QString &name)
{
  FLogFont.FaceName = name.left(TLogFont::kFaceSize - 1);
}

int32_t TFont::Size() const
{
  // Size converts a negative height back to points: -11 gives -MulDiv(-11, 72, 96) = -(-8.25
  // rounded to -8) = 8. A positive cell height yields a negative size.
  return -MulDiv(FLogFont.Height, 72, kPixelsPerInch);
}

void TFont::SetSize(int32_t points)
{
  FLogFont.Height = -MulDiv(points, kPixelsPerInch, 72);
}

bool TFont::HasStyle(TFontStyle style) const
{
  switch (style) {
  case TFontStyle::fsBold:
    // Any weight of 700 or more reads as bold, so 800 counts and 600 does not; clearing bold sets
    // 400.
    return FLogFont.Weight >= kBoldWeight;
  case TFontStyle::fsItalic:
    return FLogFont.Italic != 0;
  case TFontStyle::fsUnderline:
    return FLogFont.Underline != 0;
  case TFontStyle::fsStrikeOut:
    return FLogFont.StrikeOut != 0;
  }
  return false;
}

void TFont::SetStyle(TFontStyle style, bool on)
{
  switch (style) {
  case TFontStyle::fsBold:
    FLogFont.Weight = on ? kBoldWeight : kNormalWeight;
    break;
  case TFontStyle::fsItalic:
    FLogFont.Italic = on;
    break;
  case TFontStyle::fsUnderline:
    FLogFont.Underline = on;
    break;
  case TFontStyle::fsStrikeOut:
    FLogFont.StrikeOut = on;
    break;
  }
}

void TFont::SetAngle(int32_t tenthsOfDegree)
{
  FLogFont.Escapement = tenthsOfDegree;
  FLogFont.Orientation = tenthsOfDegree;
}

QFont TFont::ToQFont() const
{
  QFont font(FLogFont.FaceName.isEmpty() ? QStringLiteral("Arial") : FLogFont.FaceName);
  // A weight of 0 means the default and becomes 400; the value is clamped to 1..1000 before being
  // cast.
  font.setWeight(QFont::Weight(std::clamp(FLogFont.Weight == 0 ? kNormalWeight : FLogFont.Weight, 1, 1000)));
  font.setItalic(FLogFont.Italic != 0);
  font.setUnderline(FLogFont.Underline != 0);
  font.setStrikeOut(FLogFont.StrikeOut != 0);
  // A height of 0 asks for the default size; heights beyond any page are clamped.
  const int32_t height = FLogFont.Height == 0 ? -MulDiv(10, kPixelsPerInch, 72) : FLogFont.Height;
  // Both signs give a pixel size of their magnitude, clamped to 1..kMaxPixelSize; a height of 0
  // becomes -13 (10 points at 96 pixels per inch), so 13 pixels.
  const int pixels = std::clamp(height < 0 ? -int64_t(height) : int64_t(height), int64_t(1), int64_t(kMaxPixelSize));
  font.setPixelSize(pixels);
  // A positive height is the cell height, so the size is scaled by height over measured line
  // height: with height 20 and a line of 25, it becomes Round(20*20/25) = 16.
  if (height > 0) {
    const QFontMetricsF metrics(font);
    if (metrics.height() > 0)
      font.setPixelSize(std::clamp(Round(double(pixels) * pixels / metrics.height()), 1, kMaxPixelSize));
  }
  return font;
}

TTextMetrics FontMetrics(const TFont &font)
{
  const QFontMetricsF metrics(font.ToQFont());
  // Height is ascent plus descent, without leading.
  return {metrics.ascent(), metrics.ascent() + metrics.descent()};
}

double TextWidth(const TFont &font, const QString &line)
{
  return QFontMetricsF(font.ToQFont()).horizontalAdvance(line);
}
