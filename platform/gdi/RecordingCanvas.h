#pragma once

#include "platform/gdi/Canvas.h"

#include <vector>

enum class TCanvasOp : uint8_t {
  MoveTo,
  LineTo,
  Polyline,
  Polygon,
  PolyBezier,
  Ellipse,
  Rectangle,
  FillRect,
  TextOut,
  StretchDraw,
  BeginPath,
  EndPath,
  CloseFigure,
  FillPath,
  StrokePath,
  StrokeAndFillPath,
};

// One drawing call with the state it was made in. Points hold the coordinates of MoveTo and
// LineTo (one point) and of the figure calls; Rect those of Ellipse, Rectangle, FillRect and
// StretchDraw.
struct TCanvasRecord {
  TCanvasOp Op = TCanvasOp::MoveTo;
  TCanvasState State;
  TPointArray Points;
  TRect Rect;
  QString Text;
  QImage Image;
};

// A picture recorded as a list of drawing calls, in place of an enhanced metafile: it is made for
// a reference device (whose resolution it reports) and a frame of Width x Height of its units,
// and can be played onto any other canvas.
class TRecordingCanvas : public TCanvas {
public:
  TRecordingCanvas(int32_t width, int32_t height, int pixelsPerInchX, int pixelsPerInchY);

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  const std::vector<TCanvasRecord> &Records() const { return FRecords; }

  // Draws the recording onto target, its coordinates mapped by transform before the target's own
  // mapping. The target's state is the same afterwards.
  void Replay(TCanvas &target, const QTransform &transform) const;
  // At its own size with its origin at (x, y).
  void DrawAt(TCanvas &target, int32_t x, int32_t y) const;
  // Its frame stretched onto dest.
  void PlayInto(TCanvas &target, const TRect &dest) const;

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

  void BeginPath() override { Add(TCanvasOp::BeginPath); }
  void EndPath() override { Add(TCanvasOp::EndPath); }
  void CloseFigure() override { Add(TCanvasOp::CloseFigure); }
  void FillPath() override { Add(TCanvasOp::FillPath); }
  void StrokePath() override { Add(TCanvasOp::StrokePath); }
  void StrokeAndFillPath() override { Add(TCanvasOp::StrokeAndFillPath); }

  int LogPixelsX() const override { return FPixelsPerInchX; }
  int LogPixelsY() const override { return FPixelsPerInchY; }

private:
  TCanvasRecord &Add(TCanvasOp op);

  int32_t FWidth;
  int32_t FHeight;
  int FPixelsPerInchX;
  int FPixelsPerInchY;
  std::vector<TCanvasRecord> FRecords;
};
