#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <cstdint>

// A colour as the platform's raw value: 0x00BBGGRR, or a system colour (top bit set, the low
// byte its index), or clNone.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor SystemColor(int index)
{
  return TColor(0x80000000u | unsigned(index));
}
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);

constexpr TColor RGB(int r, int g, int b)
{
  return TColor(unsigned(r & 255) | unsigned(g & 255) << 8 | unsigned(b & 255) << 16);
}

// The colour to paint with: system colours from the application's palette, clNone transparent.
QColor ColorToQColor(TColor color);
// The raw value of an opaque colour.
TColor QColorToColor(const QColor &color);

// Numbers as the drawing files store them.
enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Raster operation of pens and brushes: plain painting, and the two modes whose second drawing
// of the same figure restores the pixels.
enum class TPenMode : uint8_t { pmCopy, pmXor, pmNotXor };
enum class TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  int32_t Width = 1;
  TPenMode Mode = TPenMode::pmCopy;
  friend bool operator==(const TPen &, const TPen &) = default;
};

class TBrush {
public:
  TColor Color() const { return FColor; }
  // As on the platform, a colour given to a clear brush makes it solid.
  void SetColor(TColor color);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle style) { FStyle = style; }
  friend bool operator==(const TBrush &, const TBrush &) = default;

private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = TBrushStyle::bsSolid;
};

// The platform's 60-byte logical-font record, field by field in file order.
struct TLogFont {
  int32_t Height = 0;  // negative: character height in pixels; positive: cell height
  int32_t Width = 0;
  int32_t Escapement = 0;  // tenths of a degree, anticlockwise
  int32_t Orientation = 0;
  int32_t Weight = 0;  // 100..900, 0 the default
  uint8_t Italic = 0;
  uint8_t Underline = 0;
  uint8_t StrikeOut = 0;
  uint8_t CharSet = 0;
  uint8_t OutPrecision = 0;
  uint8_t ClipPrecision = 0;
  uint8_t Quality = 0;
  uint8_t PitchAndFamily = 0;
  QString FaceName;  // at most 31 characters, Windows-1252

  static constexpr int kSize = 60;
  static constexpr int kFaceSize = 32;
  QByteArray ToBytes() const;
  // Reads exactly kSize bytes; the face name ends at its first zero or at its 32nd byte.
  static TLogFont FromBytes(const QByteArray &bytes);
  friend bool operator==(const TLogFont &, const TLogFont &) = default;
};

enum class TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font is its logical-font record plus a colour. Sizes in points convert to the record's height
// at a fixed 96 pixels per inch, so that heights stored in files do not depend on the screen.
class TFont {
public:
  static constexpr int kPixelsPerInch = 96;

  TFont();

  QString Name() const { return FLogFont.FaceName; }
  void SetName(const QString &name);
  int32_t Height() const { return FLogFont.Height; }
  void SetHeight(int32_t height) { FLogFont.Height = height; }
  int32_t Size() const;
  void SetSize(int32_t points);
  bool HasStyle(TFontStyle style) const;
  void SetStyle(TFontStyle style, bool on);
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  int32_t Escapement() const { return FLogFont.Escapement; }
  // Sets escapement and orientation together, as a rotated text needs both.
  void SetAngle(int32_t tenthsOfDegree);

  const TLogFont &LogFont() const { return FLogFont; }
  void SetLogFont(const TLogFont &logFont) { FLogFont = logFont; }

  // The Qt font for a device on which one logical unit is one pixel: a negative height is the
  // pixel size, a positive one the height of the character cell.
  QFont ToQFont() const;
  friend bool operator==(const TFont &, const TFont &) = default;

private:
  TLogFont FLogFont;
  TColor FColor = clWindowText;
};

// Ascent and character-cell height of a font, in its logical units.
struct TTextMetrics {
  double Ascent = 0;
  double Height = 0;
};
TTextMetrics FontMetrics(const TFont &font);
// Advance width of one line of text.
double TextWidth(const TFont &font, const QString &line);
