#include "viewer/MechPrint.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/BitmapPrint.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QWidget>

namespace {

const char *const NoPrinter = "Unable to find an installed printer";

}  // namespace

void PrintMechanismPicture(QWidget *Form, TPrompts &Prompts, TPrintUser &User, const std::function<QImage()> &Snapshot)
{
  if (User.Name.isEmpty())
    User.Name = AskUserName(Prompts, Form);
  if (User.Name.isEmpty())
    return;
  const QImage bitmap = Snapshot().convertToFormat(QImage::Format_RGB32);
  if (PreviewPicture(Prompts, Form, bitmap))
    PrintBitmapFitted(Prompts, Form, bitmap, User.Name);
}

void PreviewInfoText(QWidget *Form, TPrompts &Prompts, THtmlPane *Pane)
{
  if (!PrinterInstalled()) {
    Prompts.Information(NoPrinter);
    return;
  }
  THtmlPrintOptions options;
  options.Title = Pane->documentTitle().trimmed().isEmpty() ? Form->windowTitle() : Pane->documentTitle().trimmed();
  TPrntPrevFrm preview(Form, Pane, Prompts, options);
  preview.setGeometry(QRect(Form->mapToGlobal(QPoint(0, 0)), Form->size()).adjusted(50, 50, -50, -50));
  Prompts.ShowModal(preview);
}

void MechFile1Click(TPrompts &Prompts, QAction *PrintInfoText, QAction *PrintMechanism)
{
  const bool installed = PrinterInstalled();
  if (!installed)
    Prompts.Information(NoPrinter);
  PrintInfoText->setEnabled(installed);
  PrintMechanism->setEnabled(installed);
}

void PrintSetup1Click(QWidget *Form, TPrompts &Prompts)
{
  PrinterSetup(Prompts, Form);
}
