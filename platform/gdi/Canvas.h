#pragma once

#include "platform/gdi/GdiGeometry.h"
#include "platform/gdi/GdiObjects.h"

#include <QImage>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

// How polygons and paths are filled where their outline crosses itself.
enum class TFillMode : uint8_t { fmAlternate, fmWinding };

// The state that drawing calls use; Save and Restore keep a stack of it.
struct TCanvasState {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TFillMode FillMode = TFillMode::fmAlternate;
  QTransform Transform;
};

// A 2D drawing surface with the platform's semantics. Coordinates are logical units, mapped to the
// device by Transform (the identity unless a mapping is set). The current pen, brush, font and
// fill mode apply to the calls that follow, as on the platform: a fill uses the brush (none when
// clear), an outline the pen (none when clear), text the font's colour, with its background filled
// by the brush unless the brush is clear.
//
// Between BeginPath and EndPath the figure calls (MoveTo, LineTo, Polyline, PolyBezier, Polygon)
// add to the path instead of drawing; FillPath, StrokePath and StrokeAndFillPath draw it and
// discard it. A fill closes open figures.
class TCanvas {
public:
  virtual ~TCanvas() = default;

  TPen &Pen() { return FState.Pen; }
  TBrush &Brush() { return FState.Brush; }
  TFont &Font() { return FState.Font; }
  const TCanvasState &State() const { return FState; }
  void SetPen(const TPen &pen) { FState.Pen = pen; }
  void SetBrush(const TBrush &brush) { FState.Brush = brush; }
  void SetFont(const TFont &font) { FState.Font = font; }
  TFillMode FillMode() const { return FState.FillMode; }
  void SetFillMode(TFillMode mode) { FState.FillMode = mode; }

  const QTransform &Transform() const { return FState.Transform; }
  virtual void SetTransform(const QTransform &transform) { FState.Transform = transform; }
  // The anisotropic mapping: the window rectangle (logical) maps onto the viewport (device).
  void SetWindowViewport(const TRect &window, const TRect &viewport);

  // Pushes the state; Restore pops it (nothing happens when the stack is empty).
  virtual void Save();
  virtual void Restore();

  TPoint PenPos() const { return FPenPos; }
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line from the pen position, which then moves to (x, y); the end pixel is not drawn.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  virtual void Polyline(const TPointArray &points) = 0;
  // Filled and outlined, closed implicitly.
  virtual void Polygon(const TPointArray &points) = 0;
  // Cubic segments sharing their end points: 3n + 1 points. Any other count draws nothing and
  // answers false.
  virtual bool PolyBezier(const TPointArray &points) = 0;
  // Filled and outlined, inside (left, top, right, bottom).
  virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // The brush alone, no outline.
  virtual void FillRect(const TRect &rect) = 0;
  // One line of text whose top-left corner is at (x, y), turned by the font's escapement.
  virtual void TextOut(int32_t x, int32_t y, const QString &text) = 0;
  // A picture scaled into rect.
  virtual void StretchDraw(const TRect &rect, const QImage &image) = 0;

  virtual void BeginPath() = 0;
  virtual void EndPath() = 0;
  virtual void CloseFigure() = 0;
  virtual void FillPath() = 0;
  virtual void StrokePath() = 0;
  virtual void StrokeAndFillPath() = 0;

  // Width of a line and the height of the character cell, in logical units.
  TSize TextExtent(const QString &text) const;
  // The box of a multi-line text (lines end at CR LF, LF or CR) placed at (0, 0).
  TRect CalcTextRect(const QString &text) const;

  // The part of the surface that drawing reaches, in logical units, as the platform's clip box;
  // none when every coordinate can be seen (a recording may be played at any place and size).
  virtual std::optional<TRect> ClipBox() const { return std::nullopt; }

  // The device resolution the drawing is made for, in pixels per inch.
  virtual int LogPixelsX() const = 0;
  virtual int LogPixelsY() const = 0;

  static bool IsBezierCount(size_t count) { return count >= 4 && (count - 1) % 3 == 0; }

protected:
  TPoint FPenPos;

private:
  TCanvasState FState;
  std::vector<TCanvasState> FSaved;
};
