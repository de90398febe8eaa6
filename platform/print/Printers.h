#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

// The program's one printer, shared by every print command so that the choices of "Print
// setup.." hold for all of them. It is the system's default printer when the system has one,
// otherwise a PDF file in the user's documents folder, so there is always a printer.
QPrinter &Printer();
// Whether printing can start; a PDF file always can, so this is false only when the printer has
// no usable paper.
bool PrinterInstalled();
// The file the printer writes while it prints to PDF.
QString PdfOutputFile();
// The printer set-up dialog (TPrinterSetupFrm) on Printer: the printer, its paper and orientation.
void PrinterSetup(QWidget *Parent);

// The name printed on every printout, of the 3D view and of drawings alike; asked for at the
// first print when the log-on name gives none.
extern QString PrintUserName;

// The prompts of the print commands. Tests replace them to answer and to record what was said.
struct TPrintPrompts {
  // A plain message box with OK.
  std::function<void(QWidget *Parent, const QString &Text)> Message;
  // The print dialog on Printer; with PageCount > 0 the user may choose a range of pages 1 to
  // PageCount, which the dialog leaves in the printer's page ranges. True when confirmed.
  std::function<bool(QPrinter &Printer, QWidget *Parent, int PageCount)> PrintDialog;
  // The user-name dialog (TUserFrm): the name entered, or an empty string when cancelled.
  std::function<QString(QWidget *Parent)> AskUserName;
  // The picture preview (TMechPPFrm): true when the user confirmed printing there.
  std::function<bool(QWidget *Parent, const QImage &Picture)> PreviewPicture;
  // Shows a print preview or the printer set-up dialog modally and returns when it is closed.
  std::function<void(QDialog &Preview)> ShowModal;
};
TPrintPrompts &PrintPrompts();
