#pragma once

#include "platform/gdi/Canvas.h"
#include "platform/gdi/GdiGeometry.h"

#include <QString>

#include <functional>

class QPrinter;
class TDrawing;
struct TPageMetrics;

// A page for printing a drawing, in printer pixels from the paper's top-left corner.
struct TPageRects {
  TRect PageRect;   // the paper
  TRect PrintRect;  // where a drawing is placed: the printable area less 5 mm on every side
  int32_t DpiX = 0;
  int32_t DpiY = 0;
  int32_t OffsetX = 0;  // the unprintable left and top edges, where the printer's canvas starts
  int32_t OffsetY = 0;
};

// The sheet the preview shows for an A3 drawing when the printer has no A3 paper, in millimetres.
constexpr int32_t kFixedA3SheetWidth = 297;
constexpr int32_t kFixedA3SheetHeight = 420;

// Layouts of a printed drawing.
enum : int { plAsPlaced = 0, plCentred = 1, plFitted = 2 };

// The page of a printer with the metrics M whose paper is in landscape when PrinterLandscape; a
// page asked for in the other orientation is the same paper turned. With FixedA3 the page is the
// fixed A3 sheet, its margins the printer's offsets.
TPageRects PageRectsFromMetrics(const TPageMetrics &M, bool PrinterLandscape, bool Landscape, bool FixedA3);
// The page of Printer; false, with R untouched, when the printer has no valid page.
bool GetPageRects(const QPrinter &Printer, TPageRects &R, bool Landscape, bool FixedA3);
// Whether the program's printer takes A3 paper; a PDF file takes any.
bool ProgramPrinterHasA3();
// What the print preview asks; tests stand a printer without A3 paper in here.
inline std::function<bool()> PrinterHasA3 = ProgramPrinterHasA3;

// The largest box of Content's proportions centred in Page; a Content without width or height
// gives an empty box at Page's centre.
void FitRect(const TRect &Content, const TRect &Page, TRect &R);

// All shapes in drawing order, at true scale, onto a canvas in printer pixels from the paper's
// corner (R's coordinates), in one of the layouts, with the user's name at the bottom left of
// R.PrintRect. Layout plAsPlaced puts each shape at its page position measured from the printable
// area's corner, where the printer's canvas starts; a box without width or height is centred
// rather than fitted.
void PrintDrawing(const TDrawing &Drawing, TCanvas &Canvas, const TPageRects &R, const QString &UserName, int Layout);
