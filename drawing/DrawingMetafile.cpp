/*
 * Renders shapes for paper into a recording canvas and hands the recording to the clipboard or to
 * an enhanced-metafile file. MetafileDevice picks the resolutions. RecordShapesForMetafile
 * converts view pixels to printer pixels, sizes the canvas to the selection plus the margin, and
 * draws each shape shifted so the selection's corner sits half a margin in.
 */
#include "drawing/DrawingMetafile.h"

#include "drawing/DrawingFile.h"
#include "drawing/DrawingGlobals.h"
#include "platform/gdi/EnhMetafile.h"
#include "platform/gdi/MetafileClipboard.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The resolution of a PDF file, which stands in for a printer on a machine without one.
constexpr int kNoPrinterPixelsPerInch = 600;

}  // namespace

TMetafileDevice MetafileDevice(int ViewPixelsPerInchX)
{
  int printer = kNoPrinterPixelsPerInch;
  if (const QPrinterInfo info = QPrinterInfo::defaultPrinter(); !info.isNull())
    printer = QPrinter(info, QPrinter::HighResolution).resolution();
  return {printer, printer, ViewPixelsPerInchX};
}

TRecordingCanvas RecordShapesForMetafile(std::span<TPolygon *const> Shapes, const TRect &SelectionRect,
                                         double ViewScale, const TMetafileDevice &Device, int32_t Margin)
{
  // Printer pixels per millimetre: the view's pixels per millimetre in the printer's pixels.
  const double q = double(Device.PrinterPixelsPerInchX) / Device.ViewPixelsPerInchX;
  // s is printer pixels per millimetre. A 600 pixel-per-inch printer and a 96 pixel-per-inch view
  // give q = 6.25 and s of about 23.6. At ViewScale 4, a selection 400 pixels wide becomes about
  // 2362 printer pixels, which is 100 mm.
  const double s = q * ScreenPixelsPerMM;
  const double toPrinter = s / ViewScale;
  const TPoint origin = {Round(SelectionRect.Left * toPrinter), Round(SelectionRect.Top * toPrinter)};
  TRecordingCanvas canvas(Round(SelectionRect.Width() * toPrinter) + Margin,
                          Round(SelectionRect.Height() * toPrinter) + Margin, Device.PrinterPixelsPerInchX,
                          Device.PrinterPixelsPerInchY);
  for (TPolygon *shape : Shapes)
    DrawShapeScaled(*shape, canvas, s, origin.X - Margin / 2, origin.Y - Margin / 2);
  return canvas;
}

void CopyShapesAsMetafile(std::span<TPolygon *const> Shapes, const TRect &SelectionRect, double ViewScale,
                          const TMetafileDevice &Device)
{
  CopyMetafileToClipboard(RecordShapesForMetafile(Shapes, SelectionRect, ViewScale, Device, 0));
}

void ExportShapesMetafile(const QString &FileName, std::span<TPolygon *const> Shapes, const TRect &SelectionRect,
                          double ViewScale, const TMetafileDevice &Device)
{
  // Ten points at 600 pixels per inch is 83 pixels, and integer halving puts 41 of them on the
  // left and top.
  const int32_t margin = MulDiv(10, Device.PrinterPixelsPerInchX, 72);
  WriteEditorFile(FileName,
                  EnhMetafileBytes(RecordShapesForMetafile(Shapes, SelectionRect, ViewScale, Device, margin)));
}
