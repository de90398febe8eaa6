/*
 * Shows an HTML document, paginated for the program's printer, one page at a time, and prints a
 * chosen range of its pages. The paginator is built once in the constructor and then supplies the
 * page count, paper size, printable offset and recorded pages. ShowPage updates the label and
 * buttons and asks the paint box to repaint, and PBPaint draws the current page scaled to the
 * panel. The panel is resized from the scroll area's viewport size, through an event filter, and
 * from the Zoom button. Every toolbar command runs through a command runner that reports escaped
 * exceptions.
 */
#include "platform/print/PrntPrevFrm.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/PaintBox.h"
#include "platform/print/Printers.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

// e is the screen scale along the fitting axis, and both sides are scaled by it, so the other axis
// keeps the paper's shape. Example: client height 980 with zoom off, paper 4800 x 6000 at 600 dpi
// and a 96 dpi screen give available 960, paper 10 inches high, e = 1, and a panel of 768 x 960.
QSize PreviewPanelSize(QSize Client, bool Zoom, QSize Paper, int PrinterDpiX, int PrinterDpiY, double ScreenDpi)
{
  const double available = (Zoom ? Client.width() : Client.height()) - 20;
  const double paperInches = Zoom ? double(Paper.width()) / PrinterDpiX : double(Paper.height()) / PrinterDpiY;
  const double e = available / ScreenDpi / paperInches;
  return QSize(static_cast<int>(std::lround(ScreenDpi * e * Paper.width() / PrinterDpiX)),
               static_cast<int>(std::lround(ScreenDpi * e * Paper.height() / PrinterDpiY)));
}

// FPages is built once, here, from the pane's document and the shared printer, so the page count
// is known before ShowPage(0) sets the label.
TPrntPrevFrm::TPrntPrevFrm(QWidget *Owner, THtmlPane *Pane, TPrompts &Prompts, THtmlPrintOptions Options)
    : QDialog(Owner), FPages(std::make_unique<THtmlPaginator>(*Pane->document(), Printer(), std::move(Options))),
      FPrompts(Prompts)
{
  setWindowTitle("Print preview");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateToolbar();
  layout->addWidget(Toolbar);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setBackgroundRole(QPalette::Dark);
  PagePanel = new QWidget;
  PagePanel->setAutoFillBackground(true);
  QPalette paper = PagePanel->palette();
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  PagePanel->setPalette(paper);
  PagePanel->setBackgroundRole(QPalette::Window);
  // The paint box's OnPaint calls back into PBPaint, which is where each page is drawn.
  auto *paintBox = new TPaintBox(PagePanel);
  paintBox->OnPaint = [this] { PBPaint(); };
  PB = paintBox;
  ScrollBox1->setWidget(PagePanel);
  // The viewport's resize events are filtered so that the page panel is sized again with it; see
  // eventFilter.
  ScrollBox1->viewport()->installEventFilter(this);
  layout->addWidget(ScrollBox1);
  resize(700, 800);
  ShowPage(0);
}

TPrntPrevFrm::~TPrntPrevFrm() = default;

TCommandRunner TPrntPrevFrm::Commands()
{
  return {FPrompts, UnexpectedErrorText};
}

void TPrntPrevFrm::CreateToolbar()
{
  Toolbar = new QToolBar(this);
  Toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto addButton = [this](const QString &caption, void (TPrntPrevFrm::*click)()) {
    QAction *button = Toolbar->addAction(caption);
    // Each action goes through the runner's Slot, so an exception in a click handler is reported
    // instead of escaping into Qt's event loop.
    connect(button, &QAction::triggered, this, Commands().Slot(this, click));
    return button;
  };
  PrintBtn = addButton("Print", &TPrntPrevFrm::PrintBtnClick);
  PrevPageBtn = addButton("Previous page", &TPrntPrevFrm::PrevPageBtnClick);
  NextPageBtn = addButton("Next page", &TPrntPrevFrm::NextPageBtnClick);
  ZoomBtn = addButton("Zoom", &TPrntPrevFrm::ZoomBtnClick);
  // Checkable, so its checked state is what ScrollBox1Resize reads as zoom on or off; the click
  // handler only resizes.
  ZoomBtn->setCheckable(true);
  CloseBtn = addButton("Close", &TPrntPrevFrm::CloseBtnClick);
  Toolbar->addSeparator();
  PageLabel = new QLabel(Toolbar);
  PageLabel->setContentsMargins(8, 0, 8, 0);
  Toolbar->addWidget(PageLabel);
}

// Index is not checked here; the Previous and Next handlers keep it within 0 to PageCount - 1.
void TPrntPrevFrm::ShowPage(int Index)
{
  FCurrentPage = Index;
  PageLabel->setText(QString::asprintf("Page %d of %d", FCurrentPage + 1, FPages->PageCount()));
  NextPageBtn->setEnabled(FCurrentPage + 1 < FPages->PageCount());
  PrevPageBtn->setEnabled(FCurrentPage > 0);
  PB->update();
}

void TPrntPrevFrm::PBPaint()
{
  QPainter painter(PB);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  const QPoint offset = FPages->PrintableOffset();
  // Window coordinates are paper pixels with the printable area's top-left at 0,0, as the pages
  // were recorded for the printer; the viewport stretches the whole paper over the paint box.
  painter.setWindow(QRect(-offset, FPages->PaperSize()));
  painter.setViewport(PB->rect());
  // The pages take the pen as the printer's painter starts: black.
  painter.setPen(Qt::black);
  // Guards a document with no pages, where index 0 has no page.
  if (FCurrentPage < FPages->PageCount())
    painter.drawPicture(0, 0, FPages->Page(FCurrentPage));
}

void TPrntPrevFrm::ScrollBox1Resize()
{
  // The screen's vertical logical DPI serves for both axes.
  const QSize size = PreviewPanelSize(ScrollBox1->viewport()->size(), ZoomBtn->isChecked(), FPages->PaperSize(),
                                      FPages->DpiX(), FPages->DpiY(), logicalDpiY());
  PagePanel->setGeometry(QRect(QPoint(0, 0), size));
  PB->setGeometry(PagePanel->rect());
}

void TPrntPrevFrm::PrevPageBtnClick()
{
  if (FCurrentPage > 0)
    ShowPage(FCurrentPage - 1);
}

void TPrntPrevFrm::NextPageBtnClick()
{
  if (FCurrentPage + 1 < FPages->PageCount())
    ShowPage(FCurrentPage + 1);
}

void TPrntPrevFrm::ZoomBtnClick()
{
  ScrollBox1Resize();
}

// An error aborts the job and is shown: the user must know that nothing was printed.
void TPrntPrevFrm::PrintBtnClick()
{
  QPrinter &printer = Printer();
  if (!PrintDialog(FPrompts, printer, this, FPages->PageCount()))
    return;
  // A From page of 0 means no range was chosen, so pages 1 to PageCount print; a range of 2 to 3
  // prints two pages.
  const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  try {
    FPages->Print(printer, range ? printer.fromPage() : 1, range ? printer.toPage() : FPages->PageCount());
  } catch (const EPrintError &error) {
    FPrompts.Information(QString::fromUtf8(error.what()));
    return;
  }
  if (CloseAfterPrint)
    close();
}

void TPrntPrevFrm::CloseBtnClick()
{
  close();
}

bool TPrntPrevFrm::eventFilter(QObject *Watched, QEvent *Event)
{
  // Resizing runs through the command runner too, and the event is always passed on so that the
  // scroll area still handles it.
  if (Watched == ScrollBox1->viewport() && Event->type() == QEvent::Resize)
    Commands().Run([this] { ScrollBox1Resize(); });
  return QDialog::eventFilter(Watched, Event);
}
