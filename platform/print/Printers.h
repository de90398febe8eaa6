#pragma once

#include <QImage>
#include <QString>

class QDialog;
class QPrinter;
class QWidget;
class TPrompts;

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
void PrinterSetup(TPrompts &Prompts, QWidget *Parent);

// The name printed on every printout, of the 3D view and of drawings alike: the log-on name,
// or the name asked for at the first print when the log-on name gives none. The main window
// owns it and gives it to the screens that print.
struct TPrintUser {
  QString Name;
};

// The dialogs of the print commands, shown through Prompts so that tests answer them.
// The print dialog on Printer, opening on the printer, paper and orientation it has; what the user
// changes there stays with Printer. With PageCount > 0 the user may choose a range of pages 1 to
// PageCount, which the dialog leaves in the printer's page ranges. True when confirmed.
bool PrintDialog(TPrompts &Prompts, QPrinter &Printer, QWidget *Parent, int PageCount);
// The user-name dialog (TUserFrm): the name entered, or an empty string when cancelled.
QString AskUserName(TPrompts &Prompts, QWidget *Parent);
// The picture preview (TMechPPFrm): true when the user confirmed printing there.
bool PreviewPicture(TPrompts &Prompts, QWidget *Parent, const QImage &Picture);
