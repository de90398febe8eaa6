/*
 * Lays a drawing, or its selection, out on a printer page. Page rectangles come from the printer's
 * metrics in one of two ways: the printer's own paper, turned to the asked orientation and inset 5
 * mm, or a fixed A3 sheet inset by the printer's offsets. PrintShapes records the shapes with
 * RecordShapesForMetafile and plays the recording onto the printer canvas, fitted, centred or at
 * its drawn place, then writes the user's name at the bottom left.
 */
#include "drawing/DrawingPrint.h"

#include "drawing/Drawing.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/DrawingMetafile.h"
#include "drawing/ShapeGeometry.h"
#include "platform/print/Printers.h"
#include "platform/print/PrnUtils.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace {

constexpr double kInsetMM = 5;
constexpr int kUserNamePoints = 8;

int32_t MMToPixels(double mm, int32_t dpi)
{
  return Round(mm * dpi / 25.4);
}

TPageRects FixedA3Page(const TPageMetrics &m, bool landscape)
{
  TPageRects r{{}, {}, m.DpiX, m.DpiY, m.PhysOffsetX, m.PhysOffsetY};
  // Widths at the horizontal resolution, heights at the vertical one, in either orientation.
  const int32_t w = MMToPixels(landscape ? kFixedA3SheetHeight : kFixedA3SheetWidth, m.DpiX);
  const int32_t h = MMToPixels(landscape ? kFixedA3SheetWidth : kFixedA3SheetHeight, m.DpiY);
  r.PageRect = {0, 0, w, h};
  // The same margin on all four sides.
  r.PrintRect = {r.OffsetX, r.OffsetY, w - r.OffsetX, h - r.OffsetY};
  return r;
}

// The printer's own paper, turned when Swap.
TPageRects PrinterPage(const TPageMetrics &m, bool swap)
{
  // When the asked orientation differs from the printer's, every x and y pair is swapped, so the
  // paper and its resolutions turn together.
  const auto pick = [swap](int32_t x, int32_t y) { return swap ? std::pair{y, x} : std::pair{x, y}; };
  const auto [dpiX, dpiY] = pick(m.DpiX, m.DpiY);
  const auto [offsetX, offsetY] = pick(m.PhysOffsetX, m.PhysOffsetY);
  const auto [physWidth, physHeight] = pick(m.PhysWidth, m.PhysHeight);
  const auto [printWidth, printHeight] = pick(m.PrintWidth, m.PrintHeight);
  TPageRects r{{0, 0, physWidth, physHeight},
               {offsetX, offsetY, offsetX + printWidth, offsetY + printHeight},
               dpiX,
               dpiY,
               offsetX,
               offsetY};
  // At 600 pixels per inch the 5 mm inset is Trunc(118.1) = 118 pixels on each side.
  InflateRect(r.PrintRect, -Trunc(dpiX * kInsetMM / 25.4), -Trunc(dpiY * kInsetMM / 25.4));
  return r;
}

void DrawUserName(TCanvas &canvas, const TRect &printRect, const QString &userName, int32_t dpiY)
{
  if (userName.isEmpty())
    return;
  TFont font;
  font.SetName("arial");
  // An 8-point font at the vertical resolution is 67 pixels at 600 pixels per inch. The name sits
  // on the bottom edge, raised by the height of an "m".
  font.SetHeight(-MulDiv(kUserNamePoints, dpiY, 72));
  font.SetColor(clBlack);
  canvas.SetFont(font);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.TextOut(printRect.Left, printRect.Bottom - canvas.TextExtent("m").cy, userName);
}

// Where a text's glyphs fall on paper, in view pixels at ViewScale: the printer draws it at its
// nominal size, with metrics that need not match the screen's its box was measured with.
TRect TextOnPaper(const TPolygon &text, double viewScale, const TMetafileDevice &device)
{
  TRecordingCanvas measure(1, 1, device.PrinterPixelsPerInchX, device.PrinterPixelsPerInchY);
  TFont font = text.Font;
  font.SetHeight(ScreenFontHeight(text.Font.Size(), BaseScale, device.PrinterPixelsPerInchY));
  measure.SetFont(font);
  const TRect glyphs = measure.CalcTextRect(text.Text);
  const double mmX = 25.4 / device.PrinterPixelsPerInchX, mmY = 25.4 / device.PrinterPixelsPerInchY;
  const double w = glyphs.Width() * mmX, h = glyphs.Height() * mmY;
  // Escapement is in tenths of a degree, since 1800 maps to pi, so 900 is a quarter turn.
  const double angle = text.Font.Escapement() * M_PI / 1800;
  const double c = std::cos(angle), s = std::sin(angle);
  const TMMPoint a = text.Points[0];
  double left = a.X, top = a.Y, right = a.X, bottom = a.Y;
  // These are the other three corners of the glyph box, turned about the anchor. At 0 degrees the
  // box spans a.X to a.X + w and a.Y to a.Y + h. At 90 degrees it rises from the anchor, from a.Y
  // - w to a.Y.
  for (const auto &[dx, dy] : {std::pair{0.0, h}, std::pair{w, h}, std::pair{w, 0.0}}) {
    const double x = a.X + dx * c + dy * s, y = a.Y - dx * s + dy * c;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // Floor and ceiling round outward, so the pixel box covers every glyph.
  return {int32_t(std::floor(left * viewScale)), int32_t(std::floor(top * viewScale)),
          int32_t(std::ceil(right * viewScale)), int32_t(std::ceil(bottom * viewScale))};
}

// Box grown to take in every text, a group's included, as the printer draws it.
TRect DrawnBox(std::span<TPolygon *const> shapes, const TRect &box, double viewScale, const TMetafileDevice &device)
{
  TRect drawn = box;
  const auto add = [&](const TPolygon &shape) {
    if (shape.Kind == skText && shape.PointCount() > 0)
      UnionBounds(drawn, drawn, TextOnPaper(shape, viewScale, device));
  };
  // Only top-level shapes and their direct children are checked. A text without points has no
  // anchor, so it is skipped.
  for (const TPolygon *shape : shapes) {
    add(*shape);
    for (const auto &child : shape->Children)
      add(*child);
  }
  return drawn;
}

// Box is the shapes' box in view pixels at ViewScale, not scrolled.
void PrintShapes(std::span<TPolygon *const> shapes, const TRect &shownBox, double viewScale, TCanvas &canvas,
                 const TPageRects &r, const QString &userName, int layout)
{
  // The view resolution is the screen's, about 96 for the default ScreenPixelsPerMM. This keeps
  // the recording at the screen's own scale.
  const TMetafileDevice device{r.DpiX, r.DpiY, Round(ScreenPixelsPerMM * 25.4)};
  // Fitting to the page fits what is drawn, a text's glyphs and not only its box.
  const TRect box = layout == plFitted ? DrawnBox(shapes, shownBox, viewScale, device) : shownBox;
  const TRecordingCanvas picture = RecordShapesForMetafile(shapes, box, viewScale, device, 0);
  // This is the same factor RecordShapesForMetafile uses. It puts the box's corner where the
  // shapes stand on the page.
  const double toPrinter =
      double(device.PrinterPixelsPerInchX) / device.ViewPixelsPerInchX * ScreenPixelsPerMM / viewScale;
  const TRect &page = r.PrintRect;
  const bool fits = box.Width() > 0 && box.Height() > 0;
  // An empty box cannot be fitted, so it falls through to the centred branch. The as-placed branch
  // adds the offsets because R is measured from the paper's corner.
  if (layout == plFitted && fits) {
    TRect fitted;
    FitRect({0, 0, box.Width(), box.Height()}, page, fitted);
    picture.PlayInto(canvas, fitted);
  } else if (layout == plCentred || layout == plFitted) {
    picture.DrawAt(canvas, (page.Left + page.Right - picture.Width()) / 2,
                   (page.Top + page.Bottom - picture.Height()) / 2);
  } else {
    picture.DrawAt(canvas, r.OffsetX + Round(box.Left * toPrinter), r.OffsetY + Round(box.Top * toPrinter));
  }
  DrawUserName(canvas, page, userName, r.DpiY);
}

}  // namespace

TPageRects PageRectsFromMetrics(const TPageMetrics &M, bool PrinterLandscape, bool Landscape, bool FixedA3)
{
  return FixedA3 ? FixedA3Page(M, Landscape) : PrinterPage(M, PrinterLandscape != Landscape);
}

bool GetPageRects(const QPrinter &Printer, TPageRects &R, bool Landscape, bool FixedA3)
{
  TPageMetrics m;
  if (!GetPageMetrics(Printer, m))
    return false;
  // The printer's current orientation tells PageRectsFromMetrics whether the asked page must be
  // turned.
  R = PageRectsFromMetrics(m, Printer.pageLayout().orientation() == QPageLayout::Landscape, Landscape, FixedA3);
  return true;
}

bool ProgramPrinterHasA3()
{
  const QPrinter &printer = Printer();
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return true;
  const QList<QPageSize> sizes = QPrinterInfo(printer).supportedPageSizes();
  return std::any_of(sizes.begin(), sizes.end(), [](const QPageSize &size) { return size.id() == QPageSize::A3; });
}

void FitRect(const TRect &Content, const TRect &Page, TRect &R)
{
  int32_t a = 0, b = 0;
  if (Content.Width() > 0 && Content.Height() > 0) {
    a = Page.Width();
    // The width is fitted first, then the height if the result is too tall. Content 200 by 100 in
    // a 1000 by 1000 page gives 1000 by 500 at top 250. Content 100 by 300 gives 333 by 1000 at
    // left 333.
    b = Trunc(double(a) * Content.Height() / Content.Width());
    if (Page.Height() < b) {
      a = Trunc(double(Page.Height()) * Content.Width() / Content.Height());
      b = Page.Height();
    }
  }
  R = {0, 0, a, b};
  OffsetRect(R, (Page.Left + Page.Right - a) / 2, (Page.Top + Page.Bottom - b) / 2);
}

void PrintDrawing(const TDrawing &Drawing, TCanvas &Canvas, const TPageRects &R, const QString &UserName, int Layout)
{
  std::vector<TPolygon *> shapes;
  // The pointers are borrowed from the drawing, which keeps ownership, and they keep its
  // back-to-front order.
  for (const auto &shape : Drawing.Shapes)
    shapes.push_back(shape.get());
  PrintShapes(shapes, Drawing.DrawingRect(), Drawing.Scale, Canvas, R, UserName, Layout);
}

void TDrawing::PrintSelection(TCanvas &ACanvas, const TPageRects &R, const QString &UserName, int Layout) const
{
  PrintShapes(SelectionInDrawingOrder(), SelectionRect(), Scale, ACanvas, R, UserName, Layout);
}
