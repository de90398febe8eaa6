/*
 * Drives the whole printing path against the shared printer: choices made in the set-up dialog,
 * then the preview's Print button, with Qt's print dialog answered by scripted callbacks. Jobs
 * sent to the classroom CUPS queue are read back from its spool, and PDF output from the PDF file.
 * In both cases pdfinfo gives the page sizes that are compared with the paper chosen. The queue is
 * started once for the suite, and each test first asserts that it is running.
 */
#include "platform/print/Printers.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/print/tests/support/ClassroomQueue.h"
#include "platform/print/tests/support/PdfInfo.h"
#include "platform/print/tests/support/PrintDialogAnswers.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Allows for rounding between expected sizes given to a tenth of a point and the sizes pdfinfo
// reports.
constexpr double PointTolerance = 1;

// The teacher's path: the printer set-up, the preview, Print and the print dialog as it opens,
// with the jobs given to a queue of the test's own or written to the PDF file.
class PrintersTest : public ::testing::Test {
protected:
  // One scheduler serves the whole suite. Its constructor records a failure instead of throwing,
  // and SetUp checks for it.
  static void SetUpTestSuite() { Queue = std::make_unique<TClassroomQueue>(); }
  static void TearDownTestSuite() { Queue.reset(); }

  void SetUp() override
  {
    // Stops each test when the scheduler could not start; the assertion prints the queue's reason.
    ASSERT_EQ(Queue->Failure(), QString());
    QString html;
    // Every test prints the same 120-line document, so the page count depends only on the paper
    // chosen.
    for (int i = 1; i <= 120; ++i)
      html += QString("<p>Line %1</p>").arg(i);
    Pane.LoadFromString(html);
    // Jobs sent to the queue must carry this title as their job name; the first test checks it.
    Options.Title = "Fairground";
  }

  // Picks a printer, paper and orientation on the shared printer and confirms with OK, as a user
  // would. The choice stays on the printer for the next Print. findText gives -1 for a missing
  // entry, which leaves the box with no selection.
  static void ChooseInSetup(const QString &printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
  {
    TPrinterSetupFrm setup(Printer(), nullptr, WarnOfError);
    setup.PrinterBox->setCurrentIndex(setup.PrinterBox->findText(printer));
    setup.PaperBox->setCurrentIndex(setup.PaperBox->findText(QPageSize::name(paper)));
    (orientation == QPageLayout::Landscape ? setup.LandscapeBtn : setup.PortraitBtn)->click();
    setup.Buttons->button(QDialogButtonBox::Ok)->click();
  }

  // Prints the preview's pages through the print dialog that Answer gives; the sizes of the pages
  // that came out, in points.
  std::vector<QSizeF> Print(const std::function<int(QDialog &)> &answer, int &pageCount)
  {
    // Removing the old PDF means a print that writes no file reads as no pages, not as the
    // previous run's pages.
    QFile::remove(PdfOutputFile());
    // The job count taken beforehand tells where this print went: a new job means the queue, and
    // no new job means the PDF file.
    const size_t jobsBefore = Queue->Jobs().size();
    Prompts.Modal = answer;
    TPrntPrevFrm preview(nullptr, &Pane, Prompts, Options);
    // Taken before printing, so callers can compare it with the pages that come out.
    pageCount = preview.Pages().PageCount();
    preview.PrintBtn->trigger();
    const auto jobs = Queue->Jobs();
    if (jobs.size() > jobsBefore) {
      // The queue's job list is sorted by spool name, so the newest job is last.
      LastJob = jobs.back();
      return PdfInfo(LastJob.Document).Pages;
    }
    // Cleared so that a PDF print leaves no stale queue media or title for the caller to check.
    LastJob = {};
    return PdfInfo(PdfOutputFile()).Pages;
  }

  static std::unique_ptr<TClassroomQueue> Queue;
  TScriptedPrompts Prompts;
  THtmlPane Pane{nullptr, WarnOfError};
  THtmlPrintOptions Options;
  TQueuedJob LastJob;
};

std::unique_ptr<TClassroomQueue> PrintersTest::Queue;

void ExpectPages(const std::vector<QSizeF> &pages, int count, QSizeF size, const QString &where)
{
  ASSERT_EQ(int(pages.size()), count) << where.toStdString();
  for (const QSizeF &page : pages) {
    EXPECT_NEAR(page.width(), size.width(), PointTolerance) << where.toStdString();
    EXPECT_NEAR(page.height(), size.height(), PointTolerance) << where.toStdString();
  }
}

TEST_F(PrintersTest, TheSetupsChoiceIsWhatThePrintDialogOpensOnAndWhatComesOut)
{
  // Paper sizes in points, portrait; the landscape rows expect them transposed.
  const QSizeF a5(419.5, 595.3), a4(595.3, 841.9);
  struct TRow {
    bool ToQueue;
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
    QSizeF Page;
    // The media the queue job names. It is null for the PDF rows, where LastJob is cleared and its
    // media is empty.
    const char *Media;
  } rows[] = {
      {true, QPageSize::A5, QPageLayout::Landscape, a5.transposed(), "A5"},
      {false, QPageSize::A5, QPageLayout::Portrait, a5, nullptr},
      {true, QPageSize::A4, QPageLayout::Portrait, a4, "A4"},
      {false, QPageSize::A4, QPageLayout::Landscape, a4.transposed(), nullptr},
  };
  for (const TRow &row : rows) {
    const QString printer = row.ToQueue ? TClassroomQueue::Name() : TPrinterSetupFrm::PdfPrinterText();
    const QString where =
        printer + " " + QPageSize::name(row.Paper) + (row.Orientation == QPageLayout::Landscape ? " landscape" : "");
    ChooseInSetup(printer, row.Paper, row.Orientation);
    int pageCount = 0;
    QString shown;
    // The first print only reads the paper that the dialog's properties open on, then cancels; the
    // second print accepts and prints.
    Print([&shown](QDialog &dialog) { return (shown = PaperShownInProperties(dialog), int(QDialog::Rejected)); },
          pageCount);
    EXPECT_EQ(shown, QPageSize::name(row.Paper)) << where.toStdString();
    const auto pages = Print(AcceptAsItOpens, pageCount);
    ExpectPages(pages, pageCount, row.Page, where);
    EXPECT_EQ(LastJob.Media, row.Media ? row.Media : "") << where.toStdString();
    if (row.ToQueue) {
      EXPECT_EQ(LastJob.Title, "Fairground");
    }

    // Reopening the set-up after both prints shows that the printer's choice survived them.
    TPrinterSetupFrm setup(Printer(), nullptr, WarnOfError);
    EXPECT_EQ(setup.PrinterBox->currentText(), printer);
    EXPECT_EQ(setup.PaperBox->currentText(), QPageSize::name(row.Paper)) << where.toStdString();
    EXPECT_EQ(setup.LandscapeBtn->isChecked(), row.Orientation == QPageLayout::Landscape) << where.toStdString();
  }
}

TEST_F(PrintersTest, APaperChosenInThePrintDialogIsKeptForTheNextPrintAndShownByTheSetup)
{
  const QSizeF a3(841.9, 1190.6);
  for (const QString &printer : {TClassroomQueue::Name(), TPrinterSetupFrm::PdfPrinterText()}) {
    ChooseInSetup(printer, QPageSize::A5, QPageLayout::Portrait);
    int previewPages = 0;
    // The job is laid out anew on the paper chosen, so it has fewer pages than the A5 preview.
    const auto chosen = Print([](QDialog &dialog) { return AcceptWithPaper(dialog, QPageSize::A3); }, previewPages);
    ASSERT_FALSE(chosen.empty()) << printer.toStdString();
    // The count is taken from the output itself, so only the A3 size is checked here.
    ExpectPages(chosen, int(chosen.size()), a3, printer);
    // A plain accept now opens on A3. The preview built for this print is laid out on A3 as well,
    // so its page count is the one expected.
    const auto again = Print(AcceptAsItOpens, previewPages);
    ExpectPages(again, previewPages, a3, printer + " again");
    TPrinterSetupFrm setup(Printer(), nullptr, WarnOfError);
    EXPECT_EQ(setup.PrinterBox->currentText(), printer);
    EXPECT_EQ(setup.PaperBox->currentText(), QPageSize::name(QPageSize::A3));
  }
}

}  // namespace
