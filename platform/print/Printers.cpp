#include "platform/print/Printers.h"

#include "platform/print/MechPPFrm.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/UserFrm.h"
#include "platform/system/ProgramCaption.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

QString PrintUserName;

namespace {

void ShowMessage(QWidget *parent, const QString &text)
{
  QMessageBox::information(parent, ProgramCaption(), text);
}

bool ShowPrintDialog(QPrinter &printer, QWidget *parent, int pageCount)
{
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
  if (pageCount > 0) {
    dialog.setMinMax(1, pageCount);
    printer.setFromTo(1, pageCount);
  }
  return dialog.exec() == QDialog::Accepted;
}

QString AskUserName(QWidget *parent)
{
  TUserFrm dialog(parent);
  return dialog.exec() == QDialog::Accepted ? dialog.NameEdit->text() : QString();
}

bool PreviewPicture(QWidget *parent, const QImage &picture)
{
  TMechPPFrm preview(parent, picture);
  return preview.exec() == QDialog::Accepted;
}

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

void PrinterSetup(QWidget *Parent)
{
  TPrinterSetupFrm dialog(Printer(), Parent);
  PrintPrompts().ShowModal(dialog);
}

TPrintPrompts &PrintPrompts()
{
  static TPrintPrompts prompts{ShowMessage, ShowPrintDialog, AskUserName, PreviewPicture,
                               [](QDialog &preview) { preview.exec(); }};
  return prompts;
}
