#pragma once

#include "platform/gdi/Canvas.h"

#include <QPainterPath>

class QPainter;

// The canvas drawn with a QPainter: on a QImage (screen back buffer, tests), a QPrinter or a
// widget. Rendering is aliased, as on the platform; the xor pen modes need a raster device (a
// QImage) and draw as copy elsewhere.
class TPainterCanvas : public TCanvas {
public:
  // The resolution is the device's logical resolution unless given.
  explicit TPainterCanvas(QPainter &painter);
  TPainterCanvas(QPainter &painter, int pixelsPerInchX, int pixelsPerInchY);

  void SetTransform(const QTransform &transform) override;

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polyline(const TPointArray &points) override;
  void Polygon(const TPointArray &points) override;
  bool PolyBezier(const TPointArray &points) override;
  void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void FillRect(const TRect &rect) override;
  void TextOut(int32_t x, int32_t y, const QString &text) override;
  void StretchDraw(const TRect &rect, const QImage &image) override;

  void BeginPath() override;
  void EndPath() override;
  void CloseFigure() override;
  void FillPath() override;
  void StrokePath() override;
  void StrokeAndFillPath() override;

  // The painter's clip, else the pixels of a picture or widget; a printer's page, a QPicture and
  // the like report none.
  std::optional<TRect> ClipBox() const override;

  int LogPixelsX() const override { return FPixelsPerInchX; }
  int LogPixelsY() const override { return FPixelsPerInchY; }

private:
  void UsePen();
  void UseBrush();
  void UseNoPen();
  void UseNoBrush();
  void UseMode();
  void DrawFigure(const QPainterPath &figure);

  QPainter &FPainter;
  QTransform FDeviceTransform;
  int FPixelsPerInchX;
  int FPixelsPerInchY;
  bool FInPath = false;
  QPainterPath FPath;
};
