#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

// libEMF's GDI calls behind a face of our own, so that its Windows headers (with their min and
// max macros and a MulDiv of their own) stay inside one source file. Coordinates are logical units
// of 1/UnitsPerInch inch, mapped onto libEMF's reference device; colours are 0x00BBGGRR values;
// points are (X, Y) pairs of int32.
class TEmfDevice {
public:
  // A metafile framed at FrameWidth x FrameHeight hundredths of a millimetre.
  TEmfDevice(int32_t FrameWidth, int32_t FrameHeight, int UnitsPerInchX, int UnitsPerInchY);
  ~TEmfDevice();
  TEmfDevice(const TEmfDevice &) = delete;
  TEmfDevice &operator=(const TEmfDevice &) = delete;

  // Styles by the drawing files' numbers: pens 0-4 lines, 5 none, 6 inside frame; brushes 0 solid,
  // 1 none, 2-7 the hatches.
  void SelectPen(int Style, int32_t Width, uint32_t Colour);
  void SelectBrush(int Style, uint32_t Colour);
  // The 60-byte logical-font record.
  void SelectFont(const QByteArray &LogFont, uint32_t Colour);
  void SetWindingFill(bool Winding);

  void MoveTo(int32_t X, int32_t Y);
  void LineTo(int32_t X, int32_t Y);
  void Polyline(const int32_t *Points, int Count);
  void Polygon(const int32_t *Points, int Count);
  void PolyBezier(const int32_t *Points, int Count);
  void Ellipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
  void Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
  // With a background of BackColour behind the characters when Opaque.
  void TextOut(int32_t X, int32_t Y, const QString &Text, bool Opaque, uint32_t BackColour);
  void StretchDraw(int32_t Left, int32_t Top, int32_t Width, int32_t Height, const QImage &Image);

  void BeginPath();
  void EndPath();
  void CloseFigure();
  void FillPath();
  void StrokePath();
  void StrokeAndFillPath();

  // Closes the metafile and answers its bytes; the device takes no more calls.
  QByteArray Finish();

private:
  // libEMF's handles are plain numbers; 0 is none.
  using THandle = unsigned;
  void Replace(THandle &current, THandle created);

  char *FBuffer = nullptr;
  size_t FSize = 0;
  void *FFile = nullptr;
  THandle FDC = 0;
  THandle FPen = 0;
  THandle FBrush = 0;
  THandle FFont = 0;
};
