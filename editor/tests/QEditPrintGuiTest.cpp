/*
 * Prints all questions through Print Setup and the preview, sending the job to either a print
 * queue the suite sets up or the PDF file. It then checks the output's page count, page size and
 * title against the preview and the chosen setup. EditorPrint keeps one queue for the whole suite.
 * ChooseInSetup fills in and accepts the setup dialog. PrintAll answers each modal dialog in turn:
 * it captures the preview's page text, triggers the preview's Print, and accepts the print dialog
 * as it opens.
 */
#include "editor/QEditMain.h"

#include "editor/QPrintPreview.h"
#include "editor/tests/support/EditorFixture.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/Printers.h"
#include "platform/print/tests/support/ClassroomQueue.h"
#include "platform/print/tests/support/PdfInfo.h"
#include "platform/print/tests/support/PrintDialogAnswers.h"
#include "platform/print/tests/support/TextCapture.h"
#include "questions/MechQuestions.h"
#include "questions/tests/support/QuestionFixtures.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Page sizes in the output are compared in points, within one point.
constexpr double PointTolerance = 1;

// The teacher's path in the editor: Print Setup, the preview of all questions, its Print and the
// print dialog as it opens, with the job given to a queue of the test's own or to the PDF file.
class EditorPrint : public EditorTest {
protected:
  // One queue serves every test of the suite; it is made before the first test and released after
  // the last.
  static void SetUpTestSuite() { Queue = std::make_unique<TClassroomQueue>(); }
  static void TearDownTestSuite() { Queue.reset(); }

  void SetUp() override
  {
    EditorTest::SetUp();
    // A queue that failed to come up stops the test before any printing is tried.
    ASSERT_EQ(Queue->Failure(), QString());
  }

  void ChooseInSetup(const QString &printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
  {
    // The lambda captures the arguments by reference; this holds because the dialog runs within
    // the trigger call below.
    Prompts.Modal = [&](QDialog &dialog) {
      auto &setup = dynamic_cast<TPrinterSetupFrm &>(dialog);
      setup.PrinterBox->setCurrentIndex(setup.PrinterBox->findText(printer));
      setup.PaperBox->setCurrentIndex(setup.PaperBox->findText(QPageSize::name(paper)));
      (orientation == QPageLayout::Landscape ? setup.LandscapeBtn : setup.PortraitBtn)->click();
      setup.Buttons->button(QDialogButtonBox::Ok)->click();
      // Returns the dialog's own result after OK, so the form sees an accepted setup.
      return setup.result();
    };
    Form->PrintSetup1->trigger();
  }

  // All questions through the preview's Print; the preview's pages are kept.
  void PrintAll()
  {
    // Removing the old PDF first keeps a file left from an earlier job from passing the checks.
    QFile::remove(PdfOutputFile());
    Prompts.Modal = [this](QDialog &dialog) {
      // Only the preview is handled here; any other modal dialog, such as the print dialog, is
      // accepted unchanged.
      if (auto *preview = dynamic_cast<TQPrntPrevFrm *>(&dialog)) {
        PreviewPages.clear();
        for (int i = 0; i < preview->Pages().PageCount(); ++i)
          PreviewPages.push_back(CaptureText(preview->Pages().Page(i)));
        preview->PrintBtn->trigger();
        return int(QDialog::Accepted);
      }
      return AcceptAsItOpens(dialog);
    };
    Form->AllQuestions1->trigger();
  }

  static std::unique_ptr<TClassroomQueue> Queue;
  std::vector<std::vector<TCapturedText>> PreviewPages;
};

std::unique_ptr<TClassroomQueue> EditorPrint::Queue;

TEST_F(EditorPrint, TheSetupsChoiceReachesThePaperAndTheJobIsNamedAfterTheFile)
{
  // A5 in points; the landscape row swaps width and height.
  const QSizeF a5(419.5, 595.3);
  struct TRow {
    bool ToQueue;
    QPageLayout::Orientation Orientation;
    QSizeF Page;
  } rows[] = {{true, QPageLayout::Landscape, a5.transposed()}, {false, QPageLayout::Portrait, a5}};
  Restart(WriteQuestions("lesson.qz", 30));
  for (const TRow &row : rows) {
    const QString printer = row.ToQueue ? TClassroomQueue::Name() : TPrinterSetupFrm::PdfPrinterText();
    SCOPED_TRACE(printer.toStdString());
    ChooseInSetup(printer, QPageSize::A5, row.Orientation);
    const size_t jobsBefore = Queue->Jobs().size();
    PrintAll();
    const auto jobs = Queue->Jobs();
    // Only a job sent to the queue adds an entry; the PDF row leaves the count as it was.
    ASSERT_EQ(jobs.size(), jobsBefore + (row.ToQueue ? 1 : 0));
    const TPdfInfo out = PdfInfo(row.ToQueue ? jobs.back().Document : PdfOutputFile());
    // Thirty questions must fill more than one page, so that the page count comparison means
    // something.
    ASSERT_GT(PreviewPages.size(), 1u);
    ASSERT_EQ(out.Pages.size(), PreviewPages.size()) << "what is printed is what the preview shows";
    for (const QSizeF &page : out.Pages) {
      EXPECT_NEAR(page.width(), row.Page.width(), PointTolerance);
      EXPECT_NEAR(page.height(), row.Page.height(), PointTolerance);
    }
    EXPECT_EQ(out.Title, "lesson.qz");
    if (row.ToQueue) {
      EXPECT_EQ(jobs.back().Title, "lesson.qz");
      EXPECT_EQ(jobs.back().Media, "A5");
    }
  }

  // With no file loaded, the document title is "Untitled".
  Restart();
  AddQuestion("Which wheel turns?", 1);
  PrintAll();
  EXPECT_EQ(PdfInfo(PdfOutputFile()).Title, "Untitled");
}

// Questions of many lengths on A5, so that headings come at every height of the page; a question
// with a picture starts with it, and a picture is never split across pages.
TEST_F(EditorPrint, EachHeadingIsOnThePageWhereItsQuestionStarts)
{
  QDir(Dir.path()).mkpath("HTML/Images");
  QImage picture(100, 150, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(ProgramPath("HTML/Images/gears.png")));
  std::vector<TMechQuestion> questions(40);
  std::vector<const TMechQuestion *> pointers;
  for (int i = 0; i < int(questions.size()); ++i) {
    // The word count varies by question: i = 1 gives 5 + 37 = 42 words, and i = 3 gives 5 + 111 %
    // 90 = 26.
    questions[i].Text = QString("Start %1 ").arg(i + 1) + QString("word ").repeated(5 + i * 37 % 90);
    questions[i].Picture = i % 2 ? "gears.png" : "";
    questions[i].Answers = QStringList({"a", "b", "c"});
    questions[i].CorrectAnswer = 0;
    pointers.push_back(&questions[i]);
  }
  WriteQuestionFile(ProgramPath("Questions/long.qz"), pointers);
  Restart(ProgramPath("Questions/long.qz"));
  ChooseInSetup(TPrinterSetupFrm::PdfPrinterText(), QPageSize::A5, QPageLayout::Portrait);
  PrintAll();
  // Returns the first preview page whose captured text satisfies the test, or -1 if none does.
  const auto pageOf = [this](const std::function<bool(const QString &)> &wanted) {
    for (size_t page = 0; page < PreviewPages.size(); ++page)
      for (const TCapturedText &text : PreviewPages[page])
        if (wanted(text.Text))
          return int(page);
    return -1;
  };
  for (int n = 1; n <= int(questions.size()); ++n) {
    const int heading = pageOf([n](const QString &text) { return text == QString("Question %1").arg(n); });
    EXPECT_NE(heading, -1) << n;
    // The trailing space in "Start %1 " keeps question 1 from matching the text of question 10.
    EXPECT_EQ(heading, pageOf([n](const QString &text) { return text.startsWith(QString("Start %1 ").arg(n)); }))
        << "question " << n;
  }
  EXPECT_EQ(PdfInfo(PdfOutputFile()).Pages.size(), PreviewPages.size());
}

}  // namespace
