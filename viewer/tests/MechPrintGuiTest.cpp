/*
 * GUI tests for the print entry points. PrintMechanismPicture asks for a user name and shows the
 * snapshot in a preview before printing it. PreviewInfoText prints an HtmlPane's page through a
 * page preview. MechFile1Click enables the print actions, and PrintSetup1Click chooses the
 * printer, paper and orientation. Every modal dialog is answered by a scripted prompt object, and
 * the shared printer writes a PDF into a temporary folder so the output can be checked.
 */
#include "viewer/MechPrint.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/MechPPFrm.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/print/UserFrm.h"
#include "platform/print/tests/support/ClassroomQueue.h"
#include "platform/print/tests/support/PdfInfo.h"
#include "platform/print/tests/support/PrintDialogAnswers.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Page sizes read back from a PDF are fractional points, as with A4's 595.3 by 841.9, so they are
// compared within one point.
constexpr double kPointTolerance = 1;

class MechPrintTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Routes every modal dialog to Answer; the print-setup test replaces this with its own
    // answers.
    Prompts.Modal = [this](QDialog &dialog) { return Answer(dialog); };
    // Printer() is shared by every job, so pointing it at a PDF in the temporary folder lets
    // prints finish with no real printer.
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(Dir.filePath("picture.pdf"));
  }

  // The user-name dialog gets Name, the picture preview Confirm, the print dialog OK, and the
  // page preview its Print button.
  int Answer(QDialog &dialog)
  {
    // Each time the name is asked for, it is counted. An empty name rejects the dialog, and then
    // nothing more is shown.
    if (auto *user = qobject_cast<TUserFrm *>(&dialog)) {
      ++Asked;
      user->NameEdit->setText(Name);
      return Name.isEmpty() ? QDialog::Rejected : QDialog::Accepted;
    }
    // The preview's bitmap is kept so the test can check what the user would see; Confirm decides
    // whether printing goes on.
    if (const auto *preview = qobject_cast<TMechPPFrm *>(&dialog)) {
      Previewed = preview->Bitmap();
      return Confirm ? QDialog::Accepted : QDialog::Rejected;
    }
    // The page preview prints from its own button, which opens the print dialog inside this modal;
    // the preview itself then closes as rejected.
    if (auto *preview = qobject_cast<TPrntPrevFrm *>(&dialog))
      preview->PrintBtn->trigger();
    return qobject_cast<QPrintDialog *>(&dialog) ? QDialog::Accepted : QDialog::Rejected;
  }

  QImage Snapshot() const
  {
    // An ARGB32 snapshot is used because the test expects the preview to show it converted to
    // RGB32.
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    return picture;
  }

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  QStringList &Messages = Prompts.Shown;
  // Holds the name between calls, so a name given once is not asked for again.
  TPrintUser User;
  QString Name;
  bool Confirm = true;
  int Asked = 0;
  QImage Previewed;
  // Serves as the parent, and its window title names a page job whose page has no title.
  QWidget Form;
};

TEST_F(MechPrintTest, NoNameNoPrintAndTheNameIsAskedAgain)
{
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  // A rejected name is not kept, so the second call asks again; neither call reaches the preview
  // or reports anything.
  EXPECT_EQ(Asked, 2);
  EXPECT_TRUE(Previewed.isNull());
  EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(MechPrintTest, NameIsKeptAndTheConfirmedPicturePrints)
{
  Name = "Pat Pupil";
  // The first print is cancelled in the preview; the second runs with the name already kept, so
  // Asked stays at 1.
  Confirm = false;
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(User.Name, "Pat Pupil");
  EXPECT_EQ(Previewed.format(), QImage::Format_RGB32);
  EXPECT_EQ(Previewed.size(), QSize(64, 48));
  EXPECT_TRUE(Messages.isEmpty()) << "cancelled in the preview";

  Confirm = true;
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(Asked, 1);
  EXPECT_EQ(Messages, QStringList{"Printing Completed!"});
  EXPECT_GT(QFile(Dir.filePath("picture.pdf")).size(), 0);
}

// The printer is shared: the name a picture print gives its job must not stay on the page prints
// that follow; a page is named by its title, or by the window it comes from.
TEST_F(MechPrintTest, EveryJobHasItsOwnTitle)
{
  Name = "Pat Pupil";
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(Printer().docName(), "Pat Pupil");

  Form.setWindowTitle("Whirlane rides");
  THtmlPane pane{nullptr, WarnOfError};
  const struct {
    const char *Page;
    const char *Title;
  } rows[] = {{"<html><head><title> Bevel gears </title></head><body>Crown wheel</body></html>", "Bevel gears"},
              {"<html><body>Crown wheel</body></html>", "Whirlane rides"}};
  for (const auto &row : rows) {
    pane.LoadFromString(row.Page);
    // The picture's job name is put back before each page, to show that every page print replaces
    // it with the trimmed title or the window title.
    Printer().setDocName("Pat Pupil");
    PreviewInfoText(&Form, Prompts, &pane);
    EXPECT_EQ(Printer().docName(), row.Title);
  }
  // Only the picture print reports completion; the page prints add no message.
  EXPECT_EQ(Messages, QStringList{"Printing Completed!"});
}

TEST_F(MechPrintTest, FileMenuEnablesPrintingWithAPrinter)
{
  QAction info("Print information text");
  QAction mechanism("Print mechanism");
  info.setEnabled(false);
  mechanism.setEnabled(false);
  // The test expects both actions to be enabled with no message, since a printer is available.
  MechFile1Click(Prompts, &info, &mechanism);
  EXPECT_TRUE(info.isEnabled());
  EXPECT_TRUE(mechanism.isEnabled());
  EXPECT_TRUE(Messages.isEmpty());
}

// "Print setup.." chooses a queue or the PDF file, paper and orientation; the page and the picture
// then print through the print dialog as it opens, unchanged, and come out on that paper.
TEST_F(MechPrintTest, PageAndPictureComeOutOnThePrintSetupsChoice)
{
  // An empty Failure means the test queue is ready to take jobs.
  const TClassroomQueue queue;
  ASSERT_EQ(queue.Failure(), QString());
  Name = "Pat Pupil";
  THtmlPane pane{nullptr, WarnOfError};
  QString page;
  // 80 paragraphs make the page run past one sheet, so the page print has more pages than the
  // one-page picture.
  for (int i = 1; i <= 80; ++i)
    page += QString("<p>Crown wheel %1</p>").arg(i);
  pane.LoadFromString(page);
  const QSizeF a5(419.5, 595.3), a4(595.3, 841.9);
  const struct {
    bool ToQueue;
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
    QSizeF Page;
  } rows[] = {{true, QPageSize::A5, QPageLayout::Landscape, a5.transposed()},
              {false, QPageSize::A4, QPageLayout::Portrait, a4}};
  for (const auto &row : rows) {
    const QString printer = row.ToQueue ? TClassroomQueue::Name() : TPrinterSetupFrm::PdfPrinterText();
    SCOPED_TRACE(printer.toStdString());
    // The setup dialog is answered by choosing the row's printer, paper and orientation, then
    // pressing OK.
    Prompts.Modal = [&row, &printer](QDialog &dialog) {
      auto &setup = dynamic_cast<TPrinterSetupFrm &>(dialog);
      setup.PrinterBox->setCurrentIndex(setup.PrinterBox->findText(printer));
      setup.PaperBox->setCurrentIndex(setup.PaperBox->findText(QPageSize::name(row.Paper)));
      (row.Orientation == QPageLayout::Landscape ? setup.LandscapeBtn : setup.PortraitBtn)->click();
      setup.Buttons->button(QDialogButtonBox::Ok)->click();
      return setup.result();
    };
    PrintSetup1Click(&Form, Prompts);
    // After setup, the print dialog is accepted as it opens, so any paper on the output must come
    // from the setup.
    Prompts.Modal = [this](QDialog &dialog) {
      return qobject_cast<QPrintDialog *>(&dialog) ? AcceptAsItOpens(dialog) : Answer(dialog);
    };
    // Reads page sizes from the queue's newest job, or from the PDF output file.
    const auto printed = [&] { return PdfInfo(row.ToQueue ? queue.Jobs().back().Document : PdfOutputFile()).Pages; };
    for (const bool picture : {false, true}) {
      // The old PDF is removed so that the check cannot read an earlier job's file.
      QFile::remove(PdfOutputFile());
      if (picture)
        PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
      else
        PreviewInfoText(&Form, Prompts, &pane);
      const auto pages = printed();
      ASSERT_FALSE(pages.empty()) << picture;
      // The picture must fit on exactly one page, while the long text page must take more.
      EXPECT_EQ(pages.size() == 1, picture);
      for (const QSizeF &size : pages) {
        EXPECT_NEAR(size.width(), row.Page.width(), kPointTolerance) << picture;
        EXPECT_NEAR(size.height(), row.Page.height(), kPointTolerance) << picture;
      }
    }
  }
  // The setup rows change the shared printer's output, so PDF output is set again for any test
  // that follows.
  Printer().setOutputFormat(QPrinter::PdfFormat);
}

}  // namespace
