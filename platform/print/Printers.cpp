#include "platform/print/Printers.h"

#include "platform/print/MechPPFrm.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/UserFrm.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

// With no system printer, or a system printer that cannot be used, the printer writes PDF.
void ChoosePrinter(QPrinter &printer)
{
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (!system.isNull()) {
    printer.setPrinterName(system.printerName());
    if (printer.isValid())
      return;
  }
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(PdfOutputFile());
}

}  // namespace

QPrinter &Printer()
{
  static QPrinter *printer = [] {
    auto *made = new QPrinter(QPrinter::HighResolution);
    made->setFullPage(false);
    ChoosePrinter(*made);
    return made;
  }();
  return *printer;
}

bool PrinterInstalled()
{
  return Printer().isValid() && !Printer().pageLayout().paintRectPixels(Printer().resolution()).isEmpty();
}

QString PdfOutputFile()
{
  // A new account may have no documents folder yet; the print dialog would call it unwritable.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QDir::homePath();
  return QDir(folder).filePath(QCoreApplication::applicationName() + " printout.pdf");
}

void PrinterSetup(TPrompts &Prompts, QWidget *Parent)
{
  TPrinterSetupFrm dialog(Printer(), Parent);
  Prompts.ShowModal(dialog);
}

bool PrintDialog(TPrompts &Prompts, QPrinter &Printer, QWidget *Parent, int PageCount)
{
  QPrintDialog dialog(&Printer, Parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, PageCount > 0);
  if (PageCount > 0) {
    dialog.setMinMax(1, PageCount);
    Printer.setFromTo(1, PageCount);
  }
  return Prompts.ShowModal(dialog) == QDialog::Accepted;
}

QString AskUserName(TPrompts &Prompts, QWidget *Parent)
{
  TUserFrm dialog(Parent);
  return Prompts.ShowModal(dialog) == QDialog::Accepted ? dialog.NameEdit->text() : QString();
}

bool PreviewPicture(TPrompts &Prompts, QWidget *Parent, const QImage &Picture)
{
  TMechPPFrm preview(Parent, Picture, Prompts);
  return Prompts.ShowModal(preview) == QDialog::Accepted;
}
