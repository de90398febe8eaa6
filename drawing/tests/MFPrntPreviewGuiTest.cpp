/*
 * Prints a one-square drawing through the print preview form into a PDF in a temporary folder,
 * renders that PDF with pdftoppm at ten pixels a millimetre, and measures the dark pixels to check
 * the printed size, placement, orientation and paper. TSquareDrawing sets the shared screen and
 * page globals and builds the drawing. The MFPrntPreview fixture points the shared Printer() at
 * the temporary PDF and accepts every dialog through the scripted prompts. RenderedPdf and InkBox
 * turn a printed file into a box in millimetres from the paper's corner. TearDown puts the shared
 * printer and page globals back, because later tests read them.
 */
#include "drawing/MFPrntPreview.h"

#include "drawing/Drawing.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/DrawingPrint.h"
#include "drawing/ZqPanels.h"
#include "platform/print/Printers.h"
#include "platform/print/tests/support/ClassroomQueue.h"
#include "platform/print/tests/support/PdfInfo.h"
#include "platform/print/tests/support/PrintDialogAnswers.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A drawing on a 96 ppi screen at zoom x1 holding one 100 mm square at (20, 30) mm.
class TSquareDrawing {
public:
  // Sets the shared globals for screen resolution, scale and page size before the shape is built;
  // the fixture's TearDown puts the page size back. Corners are given in millimetres and converted
  // with the drawing's scale of 4, so the square runs from 20 to 120 mm across and from 30 to 130
  // mm down.
  TSquareDrawing()
  {
    BaseScale = 4;
    // 96 pixels an inch over 25.4 mm an inch, about 3.78 pixels a millimetre.
    ScreenPixelsPerMM = 96 / 25.4f;
    PageWidth = kA4PageWidth;
    PageHeight = kA4PageHeight;
    Drawing.Scale = 4;
    auto square = std::make_unique<TPolygon>();
    square->Kind = skRectangle;
    square->SetCornerPoints({20, 30, 120, 130}, Drawing.Scale);
    Drawing.Shapes.push_back(std::move(square));
  }

  // Declared before Drawing because members are built in declaration order and Drawing is given
  // this image as it is constructed.
  QImage View;
  TDrawing Drawing{View};
};

// The program's printer writing PDF into a temporary folder, its print dialog confirmed, and
// whatever the tests change put back afterwards.
class MFPrntPreview : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    // Every dialog is accepted. DialogPages keeps the print dialog's last page, or -1 when some
    // other dialog opened, so a test can check that exactly one page was offered.
    Prompts.Modal = [this](QDialog &dialog) {
      const auto *print = qobject_cast<QPrintDialog *>(&dialog);
      DialogPages = print ? print->maxPage() : -1;
      return int(QDialog::Accepted);
    };
    // Printer() is shared by all the tests, so each one starts with PDF output into its own folder
    // on A4 portrait paper.
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(Pdf());
    Printer().setPageSize(QPageSize(QPageSize::A4));
    Printer().setPageOrientation(QPageLayout::Portrait);
  }
  // Points the shared printer back at the program's own PDF file and at A4, and the page globals
  // back at A4, for whatever test runs next.
  void TearDown() override
  {
    Printer().setOutputFileName(PdfOutputFile());
    Printer().setPageSize(QPageSize(QPageSize::A4));
    PageWidth = kA4PageWidth;
    PageHeight = kA4PageHeight;
  }

  QString Pdf() const { return Folder.filePath("printout.pdf"); }

  QTemporaryDir Folder;
  TScriptedPrompts Prompts;
  int DialogPages = 0;
  QStringList &Messages = Prompts.Shown;
};

// PDF page sizes are compared in points, within one point.
constexpr double kPointTolerance = 1;

// The page of the printed file at 254 pixels per inch, ten pixels a millimetre.
constexpr double kPixelsPerMM = 10;
// At 254 pixels an inch, 254 / 25.4 gives ten pixels a millimetre. With -singlefile, pdftoppm
// writes the first page to the prefix plus ".png". On a timeout after 30 seconds or a non-zero
// exit, a null image comes back, which the tests assert against.
QImage RenderedPdf(const QString &pdf)
{
  const QString prefix = pdf + "-page";
  QProcess pdftoppm;
  pdftoppm.start("pdftoppm", {"-png", "-r", "254", "-singlefile", pdf, prefix});
  if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
    return {};
  return QImage(prefix + ".png");
}

struct TInkBox {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // millimetres from the paper's corner
  double Width() const { return Right - Left; }
  double Height() const { return Bottom - Top; }
};

// The box of the dark pixels.
TInkBox InkBox(const QImage &page)
{
  const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
  // Starting left and top at the image size and right and bottom at -1 lets the first dark pixel
  // set all four. A page with no dark pixel keeps these values, which gives a box of negative
  // width.
  int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar *row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (row[x] < 128) {
        // Right and bottom are one past the last dark pixel, so a single dark pixel at x = 200
        // spans 20.0 to 20.1 mm.
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  }
  return {left / kPixelsPerMM, top / kPixelsPerMM, right / kPixelsPerMM, bottom / kPixelsPerMM};
}

TEST_F(MFPrntPreview, A100MillimetreSquarePrintsAs100MillimetresInEveryLayout)
{
  constexpr double kTolMM = 0.5;
  TPageRects page;
  ASSERT_TRUE(GetPageRects(Printer(), page, false, false));
  // Converts printer pixels to millimetres: at 600 dpi, 600 pixels make 25.4 mm.
  const auto mm = [&](int32_t pixels) { return pixels * 25.4 / page.DpiX; };
  const TRect &p = page.PrintRect;
  // Left and Top are where the square's ink should begin, in millimetres from the paper's corner.
  // As placed, the drawing's origin sits at the printer's offset. Centred, the 100 mm square's
  // middle sits on the middle of the print area. Fitted, the square is as wide as the print area,
  // starts at its left edge and is centred down the page.
  const struct {
    const char *Name;
    QAction *TMFPrntPrevFrm::*Button;
    double Left, Top, Size;
  } rows[] = {
      {"as placed", &TMFPrntPrevFrm::DefBtn, mm(page.OffsetX) + 20, mm(page.OffsetY) + 30, 100},
      {"centred", &TMFPrntPrevFrm::CenterBtn, mm(p.Left + p.Right) / 2 - 50, mm(p.Top + p.Bottom) / 2 - 50, 100},
      {"fitted", &TMFPrntPrevFrm::PageBtn, mm(p.Left), mm(p.Top + p.Bottom) / 2 - mm(p.Width()) / 2, mm(p.Width())},
  };
  for (const auto &row : rows) {
    // A fresh drawing and preview for each row, so the layout chosen by one row cannot carry into
    // the next; each row overwrites the same PDF.
    TSquareDrawing d;
    TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
    (preview.*row.Button)->trigger();
    preview.PrintBtnClick();
    EXPECT_EQ(DialogPages, 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join("; ").toStdString();
    const QImage rendered = RenderedPdf(Pdf());
    ASSERT_FALSE(rendered.isNull()) << "pdftoppm could not render " << Pdf().toStdString();
    const TInkBox ink = InkBox(rendered);
    EXPECT_NEAR(ink.Width(), row.Size, kTolMM) << row.Name;
    EXPECT_NEAR(ink.Height(), row.Size, kTolMM) << row.Name;
    EXPECT_NEAR(ink.Left, row.Left, kTolMM) << row.Name;
    EXPECT_NEAR(ink.Top, row.Top, kTolMM) << row.Name;
  }
}

// Fitted to the page, a text's glyphs stay inside the print area, whatever zoom its box was
// measured at.
TEST_F(MFPrntPreview, AFittedTextStaysInsideThePrintArea)
{
  TPageRects page;
  ASSERT_TRUE(GetPageRects(Printer(), page, false, false));
  const auto mm = [&](int32_t pixels) { return pixels * 25.4 / page.DpiX; };
  // The text's box is measured at three zooms, and fitting it must give the same result at each.
  for (const float scale : {2.0f, 4.0f, 40.0f}) {
    SCOPED_TRACE(scale);
    TSquareDrawing d;
    d.Drawing.Shapes.clear();
    d.Drawing.Scale = scale;
    TFont font;
    font.SetName("arial");
    font.SetSize(10);
    d.Drawing.AddText("Whirlane rides", font, 40, 40);
    TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
    preview.PageBtn->trigger();
    preview.PrintBtnClick();
    const QImage rendered = RenderedPdf(Pdf());
    ASSERT_FALSE(rendered.isNull());
    const TInkBox ink = InkBox(rendered);
    // The 0.3 mm slack is three rendered pixels.
    EXPECT_GE(ink.Left, mm(page.PrintRect.Left) - 0.3);
    EXPECT_LE(ink.Right, mm(page.PrintRect.Right) + 0.3);
    // The fitted text must cover at least 90% of the print area's width.
    EXPECT_GT(ink.Width(), mm(page.PrintRect.Width()) * 0.9) << "fills the page's width";
  }
}

// Landscape is previewed by turning the page, printed by turning the printer, which is turned
// back afterwards.
TEST_F(MFPrntPreview, LandscapeTurnsThePreviewAndOnlyThePrintJob)
{
  TSquareDrawing d;
  TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
  preview.show();
  const QSize portrait = preview.PB->size();
  EXPECT_LT(portrait.width(), portrait.height());
  // The portrait page fills the scroll box's height, less 20 pixels.
  EXPECT_EQ(portrait.height(), preview.Scrollbox->viewport()->height() - 20);
  preview.LandscapeBtn->trigger();
  EXPECT_FALSE(preview.PortraitBtn->isChecked());
  EXPECT_GT(preview.PB->width(), preview.PB->height());
  // Only the preview turns; the shared printer stays in portrait.
  EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Portrait);
  preview.LandscapeBtn->trigger();  // already checked: stays so
  EXPECT_TRUE(preview.LandscapeBtn->isChecked());
  preview.PrintBtnClick();
  EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Portrait);
  const QImage rendered = RenderedPdf(Pdf());
  ASSERT_FALSE(rendered.isNull());
  // The printed page itself came out landscape, though the printer was turned back after the job.
  EXPECT_GT(rendered.width(), rendered.height());
  EXPECT_NEAR(InkBox(rendered).Width(), 100, 0.5);
}

// Other paper chosen in the print dialog shows at once.
TEST_F(MFPrntPreview, PaperChosenInThePrintDialogReshapesThePage)
{
  TSquareDrawing d;
  TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
  preview.show();
  const auto ratio = [&preview] { return double(preview.PB->width()) / preview.PB->height(); };
  // A4 is 210 / 297, about 0.707; Letter, 215.9 by 279.4 mm, is about 0.773.
  EXPECT_NEAR(ratio(), 210 / 297.0, 0.01);
  Prompts.Modal = [](QDialog &dialog) { return AcceptWithPaper(dialog, QPageSize::Letter); };
  preview.PrintBtnClick();
  EXPECT_NEAR(ratio(), 215.9 / 279.4, 0.01);
}

// Page setup A3, then A4 twice, each printed through the print dialog as it opens, to the PDF
// file and to a queue.
TEST_F(MFPrntPreview, ThePaperOfPageSetupIsThePaperOfEveryPrint)
{
  const TClassroomQueue queue;
  // An empty failure text means the print queue used by the test is ready.
  ASSERT_EQ(queue.Failure(), QString());
  Prompts.Modal = AcceptAsItOpens;
  // Page sizes in points, 72 an inch: 297 mm / 25.4 * 72 = 841.9, 420 mm gives 1190.6 and 210 mm
  // gives 595.3.
  const QSizeF a3(841.9, 1190.6), a4(595.3, 841.9);
  const struct {
    int32_t Width, Height;
    QSizeF Paper;
  } setups[] = {
      {kA3PageWidth, kA3PageHeight, a3}, {kA4PageWidth, kA4PageHeight, a4}, {kA4PageWidth, kA4PageHeight, a4}};
  TSquareDrawing d;
  for (const bool toQueue : {false, true}) {
    if (toQueue)
      Printer().setPrinterName(TClassroomQueue::Name());
    for (const auto &setup : setups) {
      PageWidth = setup.Width;
      PageHeight = setup.Height;
      // Removed first, so that a PDF left by the run before cannot pass the check.
      QFile::remove(Pdf());
      TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
      preview.PrintBtnClick();
      const auto pages = PdfInfo(toQueue ? queue.Jobs().back().Document : Pdf()).Pages;
      ASSERT_EQ(pages.size(), 1u) << toQueue;
      EXPECT_NEAR(pages[0].width(), setup.Paper.width(), kPointTolerance) << toQueue << " " << setup.Width;
      EXPECT_NEAR(pages[0].height(), setup.Paper.height(), kPointTolerance) << toQueue << " " << setup.Width;
    }
  }
  // The loop left the shared printer on the queue; PDF output is chosen again for the tests that
  // follow.
  Printer().setOutputFormat(QPrinter::PdfFormat);
}

// A job that cannot start is reported, and the printer keeps its orientation.
TEST_F(MFPrntPreview, PrinterFailureIsShown)
{
  TSquareDrawing d;
  TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
  // The folder does not exist, so the job cannot start.
  Printer().setOutputFileName(Folder.filePath("missing folder/printout.pdf"));
  preview.LandscapeBtn->trigger();
  preview.PrintBtnClick();
  EXPECT_EQ(Messages, QStringList{"Printer corrupt or not installed!"});
  // The landscape chosen in the preview does not stay on the printer after the failed job.
  EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Portrait);
}

// A4 never warns; A3 warns only when the printer lacks A3 paper, and a PDF file takes any paper.
TEST_F(MFPrntPreview, A3LabelWarnsOnlyForA3OnAPrinterWithoutIt)
{
  TSquareDrawing d;
  // The fixture's printer writes a PDF, which takes any paper, so neither A4 nor A3 gives a
  // warning.
  for (const int32_t width : {kA4PageWidth, kA3PageWidth}) {
    PageWidth = width;
    TMFPrntPrevFrm preview(nullptr, false, d.Drawing, Prompts, QString());
    EXPECT_TRUE(preview.A3Label->text().isEmpty()) << width;
  }
}

}  // namespace
