/*
 * Carries out the viewer's print commands. A picture print uses PrintUserName, which is asked for
 * once and then kept; the picture is previewed and then printed fitted to the page. The info text
 * is previewed in a preview window, and the print menu items are enabled according to whether a
 * printer is installed.
 */
#include "viewer/MechPrint.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/BitmapPrint.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"

#include <QAction>
#include <QWidget>

namespace {

const char *const NoPrinter = "Unable to find an installed printer";

}  // namespace

void PrintMechanismPicture(QWidget *Form, const std::function<QImage()> &Snapshot)
{
  // The name is asked for only while it is empty; a cancelled answer leaves it empty and ends the
  // print.
  if (PrintUserName.isEmpty())
    PrintUserName = PrintPrompts().AskUserName(Form);
  if (PrintUserName.isEmpty())
    return;
  // The snapshot is taken only once a name is known.
  const QImage bitmap = Snapshot().convertToFormat(QImage::Format_RGB32);
  if (PrintPrompts().PreviewPicture(Form, bitmap))
    PrintBitmapFitted(Form, bitmap, PrintUserName);
}

void PreviewInfoText(QWidget *Form, THtmlPane *Pane)
{
  if (!PrinterInstalled()) {
    PrintPrompts().Message(Form, NoPrinter);
    return;
  }
  THtmlPrintOptions options;
  options.Title = Pane->documentTitle().trimmed().isEmpty() ? Form->windowTitle() : Pane->documentTitle().trimmed();
  TPrntPrevFrm preview(Form, Pane, options);
  // Places the preview 50 pixels inside the form on every side.
  preview.setGeometry(QRect(Form->mapToGlobal(QPoint(0, 0)), Form->size()).adjusted(50, 50, -50, -50));
  PrintPrompts().ShowModal(preview);
}

void MechFile1Click(QWidget *Form, QAction *PrintInfoText, QAction *PrintMechanism)
{
  // This is checked each time the menu opens, so the items follow printers being added or removed.
  const bool installed = PrinterInstalled();
  if (!installed)
    PrintPrompts().Message(Form, NoPrinter);
  PrintInfoText->setEnabled(installed);
  PrintMechanism->setEnabled(installed);
}

void PrintSetup1Click(QWidget *Form)
{
  PrinterSetup(Form);
}
