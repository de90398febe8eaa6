#include "platform/print/Printers.h"

#include "platform/print/MechPPFrm.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/UserFrm.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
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

// What the printer set-up chose. Qt's print dialog gives the printer its own choices: the system's
// default printer in place of a PDF file as it is made, and the queue's default paper as its
// properties are made (when they are opened, or else when the dialog is accepted).
struct TPrinterChoice {
  explicit TPrinterChoice(const QPrinter &printer)
      : Format(printer.outputFormat()), Name(printer.printerName()), File(printer.outputFileName()),
        Layout(printer.pageLayout())
  {
  }

  void PutBack(QPrinter &printer) const
  {
    if (Format == QPrinter::PdfFormat) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(File);
    } else {
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPrinterName(Name);
    }
    printer.setPageLayout(Layout);
  }

  QPrinter::OutputFormat Format;
  QString Name;
  QString File;
  QPageLayout Layout;
};

// Opens the print dialog's properties on the chosen paper, and remembers the properties the user
// confirmed: the paper of any others is not the user's.
class TPropertiesWatch : public QObject {
public:
  TPropertiesWatch(QDialog &printDialog, const QPageSize &paper) : FPrintDialog(printDialog), FPaper(paper)
  {
    qApp->installEventFilter(this);
  }
  ~TPropertiesWatch() override { qApp->removeEventFilter(this); }

  bool UserConfirmedPaper() const { return !FConfirmed.isNull(); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    auto *properties = qobject_cast<QDialog *>(watched);
    if (event->type() == QEvent::Show && properties && properties->parent() == &FPrintDialog && properties != FOpened) {
      if (auto *sizes = properties->findChild<QComboBox *>("pageSizeCombo")) {
        FOpened = properties;
        ShowPaper(*sizes);
        connect(properties, &QDialog::accepted, this, [this, properties] { FConfirmed = properties; });
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  void ShowPaper(QComboBox &sizes) const
  {
    int index = sizes.findData(QVariant::fromValue(FPaper));
    if (index < 0)
      index = sizes.findText(FPaper.name());
    if (index >= 0)
      sizes.setCurrentIndex(index);
  }

  QDialog &FPrintDialog;
  QPageSize FPaper;
  QPointer<QDialog> FOpened;
  QPointer<QDialog> FConfirmed;
};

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
  TPrinterSetupFrm dialog(Printer(), Parent, TCommandRunner(Prompts, UnexpectedErrorText).Report());
  Prompts.ShowModal(dialog);
}

bool PrintDialog(TPrompts &Prompts, QPrinter &Printer, QWidget *Parent, int PageCount)
{
  const TPrinterChoice choice(Printer);
  QPrintDialog dialog(&Printer, Parent);
  choice.PutBack(Printer);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, PageCount > 0);
  if (PageCount > 0) {
    dialog.setMinMax(1, PageCount);
    Printer.setFromTo(1, PageCount);
  }
  const TPropertiesWatch properties(dialog, choice.Layout.pageSize());
  if (Prompts.ShowModal(dialog) != QDialog::Accepted)
    return false;
  if (!properties.UserConfirmedPaper())
    Printer.setPageLayout(choice.Layout);
  return true;
}

QString AskUserName(TPrompts &Prompts, QWidget *Parent)
{
  TUserFrm dialog(Parent, TCommandRunner(Prompts, UnexpectedErrorText).Report());
  return Prompts.ShowModal(dialog) == QDialog::Accepted ? dialog.NameEdit->text() : QString();
}

bool PreviewPicture(TPrompts &Prompts, QWidget *Parent, const QImage &Picture)
{
  TMechPPFrm preview(Parent, Picture, Prompts);
  return Prompts.ShowModal(preview) == QDialog::Accepted;
}
