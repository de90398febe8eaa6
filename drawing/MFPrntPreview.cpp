/*
 * Previews a drawing, or only its selected shapes, on a page scaled to the preview window's
 * height, and prints it. The toolbar's orientation and layout buttons act as two radio groups:
 * orientation changes the page's proportions, so it resizes the panel PB, while layout only
 * repaints it. PBPaint and PrintPage both go through Render. The preview gets its page rectangles
 * from PreviewPage; printing gets them from the printer itself. Printing changes the printer's
 * orientation for the job and then sets it back, so the preview's page rectangles still follow the
 * printer's own settings.
 */
#include "drawing/MFPrntPreview.h"

#include "drawing/DrawImages.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/DrawingPrint.h"
#include "drawing/ZqPanels.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/print/HtmlPrint.h"
#include "platform/print/Printers.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// The message of every EPrintError thrown in PrintPage, which PrintJob shows to the user.
const char *const kPrinterFailure = "Printer corrupt or not installed!";

// A click on a checkable button has already turned it; a checked button clicked again is checked
// anew and the click goes no further.
bool CheckRadioButton(QAction *sender, std::initializer_list<QAction *> group)
{
  // The button was checked and has just been unchecked by this click: check it again and report no
  // change.
  if (!sender->isChecked()) {
    sender->setChecked(true);
    return false;
  }
  // The sender is now checked, so the rest of its group is cleared.
  for (QAction *button : group)
    if (button != sender)
      button->setChecked(false);
  return true;
}

// Shows the wait cursor for as long as the object lives, and restores the cursor when a scope is
// left, including by an exception.
class TWaitCursor {
public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor &) = delete;
  TWaitCursor &operator=(const TWaitCursor &) = delete;
};

void Line(TCanvas &canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

// k is the viewport's inches, less 20 pixels, divided by the page's inches, so the page keeps its
// proportions. Example: ClientHeight 500, ScreenDpi 96, page 2000 by 3000 printer pixels at 300
// dpi: k = 480/96/10 = 0.5, which gives 320 by 480 pixels.
QSize PreviewPageSize(int ClientHeight, double ScreenDpi, const TPageRects &R)
{
  const double pw = R.PageRect.Width(), ph = R.PageRect.Height();
  // An empty page or a zero dpi gives an empty size, so there is never a division by zero.
  if (ph <= 0 || R.DpiX <= 0 || R.DpiY <= 0)
    return {0, 0};
  const double k = (ClientHeight - 20) / ScreenDpi / (ph / R.DpiY);
  // std::max stops a viewport shorter than 20 pixels from giving a negative size.
  return {std::max(0, Trunc(k * ScreenDpi * pw / R.DpiX)), std::max(0, Trunc(ph * ScreenDpi * k / R.DpiY))};
}

TMFPrntPrevFrm::TMFPrntPrevFrm(QWidget *Owner, bool ASelectedOnly, const TDrawing &ADrawing, TPrompts &Prompts,
                               const QString &UserName)
    : QDialog(Owner), Drawing(ADrawing), SelectedOnly(ASelectedOnly), FPrompts(Prompts), FUserName(UserName)
{
  setWindowTitle("Print preview");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateToolbar();
  layout->addWidget(Toolbar);
  Scrollbox = new QScrollArea(this);
  Scrollbox->setBackgroundRole(QPalette::Dark);
  PB = new TZqPaintPanel;
  PB->OnPaint = [this](TZqPaintPanel *) { PBPaint(); };
  Scrollbox->setWidget(PB);
  // The filter is on the viewport, not the dialog, because only the viewport's height sets the
  // page size.
  Scrollbox->viewport()->installEventFilter(this);
  layout->addWidget(Scrollbox);
  resize(685, 444);
  // Only an A3 drawing asks the printer about A3; A3Supported stays true for A4 drawings.
  if (PageWidth == kA3PageWidth) {
    A3Supported = PrinterHasA3();
    A3Label->setText(A3Supported ? QString() : "The current printer cannot print to A3 paper");
  }
  // The paper of Page setup is the paper shown and printed; a printer without A3 keeps its own.
  if (A3Supported)
    Printer().setPageSize(QPageSize(PageWidth == kA3PageWidth ? QPageSize::A3 : QPageSize::A4));
}

// A new runner is built on every call; it reports escaped exceptions through FPrompts.
TCommandRunner TMFPrntPrevFrm::Commands()
{
  return {FPrompts, UnexpectedErrorText};
}

void TMFPrntPrevFrm::CreateToolbar()
{
  Toolbar = new QToolBar(this);
  Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Toolbar->setIconSize(QSize(24, 24));
  CloseBtn = Toolbar->addAction(DrawImageIcon(TDrawImage::Close), "Close");
  connect(CloseBtn, &QAction::triggered, this, Commands().Slot(this, &TMFPrntPrevFrm::SpeedButton1Click));
  CloseBtn->setToolTip("Close the print preview");
  PrintBtn = Toolbar->addAction(DrawImageIcon(TDrawImage::Print), "Print");
  connect(PrintBtn, &QAction::triggered, this, Commands().Slot(this, &TMFPrntPrevFrm::PrintBtnClick));
  Toolbar->addSeparator();
  PortraitBtn = AddCheckButton(TDrawImage::Portrait, "Portrait", "Portrait", &TMFPrntPrevFrm::PortraitBtnClick);
  // Both orientation buttons share one handler, which takes the clicked button as Sender.
  LandscapeBtn = AddCheckButton(TDrawImage::Landscape, "Landscape", "Landscape", &TMFPrntPrevFrm::PortraitBtnClick);
  PortraitBtn->setChecked(true);
  Toolbar->addSeparator();
  DefBtn = AddCheckButton(TDrawImage::AsPlaced, "Default", "Default position", &TMFPrntPrevFrm::DefBtnClick);
  // The three layout buttons share DefBtnClick in the same way.
  CenterBtn = AddCheckButton(TDrawImage::Centre, "Centre", "Centre pict on page", &TMFPrntPrevFrm::DefBtnClick);
  PageBtn = AddCheckButton(TDrawImage::FitToPage, "Fit to page", "Fit picture to page", &TMFPrntPrevFrm::DefBtnClick);
  DefBtn->setChecked(true);
  Toolbar->addSeparator();
  A3Label = new QLabel(Toolbar);
  A3Label->setContentsMargins(8, 0, 8, 0);
  Toolbar->addWidget(A3Label);
}

QAction *TMFPrntPrevFrm::AddCheckButton(TDrawImage Image, const QString &Caption, const QString &Hint,
                                        void (TMFPrntPrevFrm::*Click)(QAction *))
{
  QAction *button = Toolbar->addAction(DrawImageIcon(Image), Caption);
  button->setToolTip(Hint);
  button->setCheckable(true);
  // The lambda hands the action itself to the handler, so a single member function can serve a
  // whole group.
  connect(button, &QAction::triggered, this, Commands().Call([this, button, Click] { (this->*Click)(button); }));
  return button;
}

int TMFPrntPrevFrm::GetLayout() const
{
  if (DefBtn->isChecked())
    return plAsPlaced;
  // Falls to plFitted when neither of the first two buttons is checked.
  return CenterBtn->isChecked() ? plCentred : plFitted;
}

bool TMFPrntPrevFrm::Landscape() const
{
  return !PortraitBtn->isChecked();
}

bool TMFPrntPrevFrm::PreviewPage(TPageRects &R) const
{
  // Passes !A3Supported so that, on a printer without A3, the preview uses the fixed A3 sheet
  // rather than the printer's paper.
  return GetPageRects(Printer(), R, Landscape(), !A3Supported);
}

void TMFPrntPrevFrm::FormShow()
{
  ScrollboxResize();
}

void TMFPrntPrevFrm::ScrollboxResize()
{
  TPageRects r;
  if (!PreviewPage(r))
    return;
  // PB's size is set directly, not through a layout; the scroll area shows scroll bars when the
  // page is wider than the viewport.
  PB->setGeometry(QRect(QPoint(0, 0), PreviewPageSize(Scrollbox->viewport()->height(), logicalDpiY(), r)));
  PB->update();
}

// The panel is drawn in printer pixels: the white page with a grey border, the print area's edges
// in blue dots across the whole page, and the drawing.
void TMFPrntPrevFrm::PBPaint()
{
  TPageRects r;
  if (!PreviewPage(r))
    return;
  // Nothing is drawn when the printer gives no page rectangles, so the panel stays blank.
  QPainter painter(PB);
  TPainterCanvas canvas(painter, r.DpiX, r.DpiY);
  // Maps the whole page in printer pixels onto the panel, so every coordinate below is in printer
  // pixels.
  canvas.SetWindowViewport(r.PageRect, {0, 0, PB->width(), PB->height()});
  canvas.SetBrush(TBrush());
  canvas.SetPen({clGray, TPenStyle::psSolid, 1});
  canvas.Rectangle(r.PageRect.Left, r.PageRect.Top, r.PageRect.Right, r.PageRect.Bottom);
  canvas.SetPen({clBlue, TPenStyle::psDot, 1});
  const TRect &p = r.PrintRect;
  // The dotted lines run from edge to edge of the page, beyond the print area, so that its corners
  // are easy to see.
  Line(canvas, p.Left, 0, p.Left, r.PageRect.Bottom);
  Line(canvas, p.Right, 0, p.Right, r.PageRect.Bottom);
  Line(canvas, 0, p.Top, r.PageRect.Right, p.Top);
  Line(canvas, 0, p.Bottom, r.PageRect.Right, p.Bottom);
  Render(canvas, r);
}

void TMFPrntPrevFrm::Render(TCanvas &Canvas, const TPageRects &R) const
{
  if (SelectedOnly)
    Drawing.PrintSelection(Canvas, R, FUserName, GetLayout());
  else
    PrintDrawing(Drawing, Canvas, R, FUserName, GetLayout());
}

void TMFPrntPrevFrm::SpeedButton1Click()
{
  done(QDialog::Accepted);
}

void TMFPrntPrevFrm::PrintBtnClick()
{
  QPrinter &printer = Printer();
  // Saved before the dialog, so a change the dialog makes can be detected afterwards.
  const QPageLayout shown = printer.pageLayout();
  if (PrintDialog(FPrompts, printer, this, 1))
    PrintJob(printer, shown.orientation());
  // The dialog may have given the printer other paper.
  if (!(printer.pageLayout() == shown))
    ScrollboxResize();
}

void TMFPrntPrevFrm::PrintJob(QPrinter &Printer, QPageLayout::Orientation Remembered)
{
  QString error;
  {
    // Scoped so that the cursor is restored before the error box appears.
    const TWaitCursor wait;
    Printer.setPageOrientation(Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    Printer.setDocName(FJobTitle);
    try {
      PrintPage(Printer);
    } catch (const std::exception &e) {
      error = QString::fromUtf8(e.what());
    }
    // Also reached after a std::exception, because that is caught above.
    Printer.setPageOrientation(Remembered);
  }
  if (!error.isEmpty())
    FPrompts.Information(error);
}

// On the printer's real page, never the fixed A3 sheet.
void TMFPrntPrevFrm::PrintPage(QPrinter &Printer) const
{
  TPageRects r;
  // Passes false: the printer's own page, even for an A3 drawing on a printer without A3.
  if (!GetPageRects(Printer, r, Landscape(), false))
    throw EPrintError(kPrinterFailure);
  QPainter painter;
  if (!painter.begin(&Printer))
    throw EPrintError(kPrinterFailure);
  TPainterCanvas canvas(painter, r.DpiX, r.DpiY);
  // The printer's canvas starts at the printable corner, the page's coordinates at the paper's.
  canvas.SetTransform(QTransform::fromTranslate(-r.OffsetX, -r.OffsetY));
  try {
    Render(canvas, r);
  } catch (...) {
    Printer.abort();
    throw;
  }
  if (!painter.end())
    throw EPrintError(kPrinterFailure);
}

void TMFPrntPrevFrm::PortraitBtnClick(QAction *Sender)
{
  // Orientation swaps the page's width and height, so the panel must be resized, not just
  // repainted.
  if (CheckRadioButton(Sender, {PortraitBtn, LandscapeBtn}))
    ScrollboxResize();
}

void TMFPrntPrevFrm::DefBtnClick(QAction *Sender)
{
  // Layout does not change the page's size, so a repaint is enough.
  if (CheckRadioButton(Sender, {DefBtn, CenterBtn, PageBtn}))
    PB->update();
}

void TMFPrntPrevFrm::showEvent(QShowEvent *Event)
{
  QDialog::showEvent(Event);
  // Called after the base class has shown the dialog, so the viewport already has its size for
  // ScrollboxResize.
  Commands().Run([this] { FormShow(); });
}

bool TMFPrntPrevFrm::eventFilter(QObject *Watched, QEvent *Event)
{
  if (Watched == Scrollbox->viewport() && Event->type() == QEvent::Resize)
    Commands().Run([this] { ScrollboxResize(); });
  // The event is passed on, so the viewport still handles its own resize.
  return QDialog::eventFilter(Watched, Event);
}
