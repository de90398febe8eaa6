/*
 * Checks the printer set-up dialog against printers built by each test. The dialog must list the
 * system's printers with the PDF file last, open on the printer's current paper and orientation,
 * and write a new choice back to the printer only when OK closes it. Each test points its own
 * QPrinter at the PDF output file before building the dialog, because the dialog takes its
 * starting state from that printer.
 */
#include "platform/print/PrinterSetupFrm.h"

#include "platform/print/Printers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The tests set up printers of their own, so that the program's shared one is left alone.
void SetUpPdf(QPrinter &printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(PdfOutputFile());
  printer.setPageSize(QPageSize(paper));
  printer.setPageOrientation(orientation);
}

TEST(PrinterSetupFrm, ListsTheSystemsPrintersAndThePdfFileAndShowsThePrintersChoice)
{
  QPrinter printer;
  SetUpPdf(printer, QPageSize::A5, QPageLayout::Landscape);
  TPrinterSetupFrm dialog(printer, nullptr, WarnOfError);
  QStringList listed;
  for (int i = 0; i < dialog.PrinterBox->count(); ++i)
    listed << dialog.PrinterBox->itemText(i);
  // The system's printer names depend on the machine, so the expected list is built from the same
  // query, with the PDF entry added last.
  EXPECT_EQ(listed, QPrinterInfo::availablePrinterNames() << TPrinterSetupFrm::PdfPrinterText())
      << "the PDF file is there even when the system has no printer";
  EXPECT_EQ(dialog.PrinterBox->currentText(), TPrinterSetupFrm::PdfPrinterText());
  EXPECT_EQ(dialog.WhereLabel->text(), PdfOutputFile());
  EXPECT_EQ(dialog.PaperBox->currentText(), QPageSize::name(QPageSize::A5));
  EXPECT_TRUE(dialog.LandscapeBtn->isChecked());
  EXPECT_FALSE(dialog.PortraitBtn->isChecked());
}

TEST(PrinterSetupFrm, OkAppliesTheChoiceAndCancelLeavesThePrinterAsItWas)
{
  // One pass clicks OK and the other Cancel, each with a fresh A4 portrait printer. Both first
  // change the paper to Letter and the orientation to landscape, so only the button decides what
  // the printer ends up with.
  for (const bool ok : {true, false}) {
    QPrinter printer;
    SetUpPdf(printer, QPageSize::A4, QPageLayout::Portrait);
    TPrinterSetupFrm dialog(printer, nullptr, WarnOfError);
    dialog.PaperBox->setCurrentIndex(dialog.PaperBox->findText(QPageSize::name(QPageSize::Letter)));
    QTest::mouseClick(dialog.LandscapeBtn, Qt::LeftButton);
    const auto button = ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
    QTest::mouseClick(dialog.Buttons->button(button), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), ok ? QPageSize::Letter : QPageSize::A4) << ok;
    EXPECT_EQ(printer.pageLayout().orientation(), ok ? QPageLayout::Landscape : QPageLayout::Portrait) << ok;
    // The printer box is left on the PDF entry, so even OK keeps the PDF output format.
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  }
}

}  // namespace
