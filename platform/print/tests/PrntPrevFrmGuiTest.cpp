/*
 * Tests the print preview form and its helpers: the panel size the preview gives a page, page
 * stepping and its label, printing through a scripted print dialog, and where the PDF printout
 * goes by default. The fixture points the shared printer at a PDF file in a temporary folder. It
 * answers every modal dialog by accepting it and records the print dialog's last page, to check
 * that all pages are offered.
 */
#include "platform/print/PrntPrevFrm.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/Printers.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int Tolerance = 1;  // pixels of rounding

TEST(PreviewPanelSize, FitsThePaperToTheWidthWhenZoomedElseToTheHeight)
{
  // A4 at 600 ppi is 4961 x 7016 pixels: 8.27 x 11.69 inches.
  struct TRow {
    QSize Client;
    bool Zoom;
    QSize Want;
  } rows[] = {
      {{620, 900}, false, {622, 880}},
      {{620, 900}, true, {600, 849}},
      {{1000, 420}, false, {283, 400}},
  };
  for (const TRow &row : rows) {
    // In these rows the paper fills the client less 20 pixels. Unzoomed, the 620 × 900 client fits
    // by height, and 880 × 4961 / 7016 gives 622 wide. Zoomed, it fits the width, and 600 × 7016 /
    // 4961 gives 849 high.
    const QSize got = PreviewPanelSize(row.Client, row.Zoom, QSize(4961, 7016), 600, 600, 96);
    EXPECT_NEAR(got.width(), row.Want.width(), Tolerance) << row.Client.width() << " zoom " << row.Zoom;
    EXPECT_NEAR(got.height(), row.Want.height(), Tolerance) << row.Client.width() << " zoom " << row.Zoom;
  }
}

class PrntPrevFrmTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Prompts.Modal = [this](QDialog &dialog) {
      const auto *print = qobject_cast<QPrintDialog *>(&dialog);
      // −1 marks a modal dialog that was not the print dialog.
      DialogPageCount = print ? print->maxPage() : -1;
      return int(QDialog::Accepted);
    };
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(Dir.filePath("out.pdf"));
    QString html;
    for (int i = 1; i <= 150; ++i)
      html += QString("<p>Line %1</p>").arg(i);
    Pane.LoadFromString(html);
  }

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  int DialogPageCount = 0;
  THtmlPane Pane{nullptr, WarnOfError};
};

TEST_F(PrntPrevFrmTest, LabelAndButtonsFollowThePage)
{
  TPrntPrevFrm preview(nullptr, &Pane, Prompts);
  const int count = preview.Pages().PageCount();
  ASSERT_GT(count, 1);
  EXPECT_EQ(preview.PageLabel->text(), QString("Page 1 of %1").arg(count));
  EXPECT_FALSE(preview.PrevPageBtn->isEnabled());
  EXPECT_TRUE(preview.NextPageBtn->isEnabled());
  // Stepping two past the end shows that Next stops at the last page instead of running off it.
  for (int i = 1; i < count + 2; ++i)
    preview.NextPageBtn->trigger();
  EXPECT_EQ(preview.CurrentPage(), count - 1);
  EXPECT_EQ(preview.PageLabel->text(), QString("Page %1 of %1").arg(count));
  EXPECT_FALSE(preview.NextPageBtn->isEnabled());
  EXPECT_TRUE(preview.PrevPageBtn->isEnabled());
  preview.PrevPageBtn->trigger();
  EXPECT_EQ(preview.CurrentPage(), count - 2);
}

TEST_F(PrntPrevFrmTest, PrintOffersEveryPageAndShowsAFailure)
{
  TPrntPrevFrm preview(nullptr, &Pane, Prompts);
  preview.PrintBtn->trigger();
  EXPECT_EQ(DialogPageCount, preview.Pages().PageCount());
  EXPECT_TRUE(Prompts.Shown.isEmpty());
  EXPECT_TRUE(QFile::exists(Dir.filePath("out.pdf")));

  // A file in a folder that does not exist cannot be written, so the second print fails and the
  // form reports it through the prompts.
  Printer().setOutputFileName(Dir.filePath("missing folder/out.pdf"));
  preview.PrintBtn->trigger();
  EXPECT_EQ(Prompts.Shown, QStringList{"Printer corrupt or not installed!"});
}

TEST(PdfOutputFile, GoesToTheDocumentsFolderOrHomeWhenThereIsNone)
{
  // Both variables are process-wide, so they are saved here and restored at the end.
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir dir;
  qputenv("HOME", dir.path().toLocal8Bit());
  qunsetenv("XDG_CONFIG_HOME");
  const QString file = QCoreApplication::applicationName() + " printout.pdf";
  EXPECT_EQ(PdfOutputFile(), QDir(dir.path()).filePath(file));
  // Once HOME/Documents exists, it is chosen over HOME.
  QDir(dir.path()).mkdir("Documents");
  EXPECT_EQ(PdfOutputFile(), QDir(dir.path()).filePath("Documents/" + file));
  qputenv("HOME", home);
  // XDG_CONFIG_HOME is put back only when it had a value; an unset or empty one stays unset.
  if (!config.isEmpty())
    qputenv("XDG_CONFIG_HOME", config);
}

}  // namespace
