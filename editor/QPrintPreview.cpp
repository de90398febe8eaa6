/*
 * Builds the editor's print preview on the shared preview form. The form closes once the pages
 * have been printed, and the toolbar is reordered to Close, Previous, Next, Zoom and Print,
 * followed by the separator and the page label. Each button is given a picture from the data
 * module.
 */
#include "editor/QPrintPreview.h"

#include "editor/uQEDataMod.h"

#include <QAction>
#include <QToolBar>

TQPrntPrevFrm::TQPrntPrevFrm(THtmlPane *Pane, TPrompts &Prompts, const THtmlPrintOptions &Options,
                             const TQEDataMod &DataMod)
    : TPrntPrevFrm(nullptr, Pane, Prompts, Options)
{
  CloseAfterPrint = true;
  // Close, Previous page, Next page, Zoom, Print, then the page label.
  QAction *separator = Toolbar->actions().at(Toolbar->actions().indexOf(CloseBtn) + 1);
  // Inserting an action the toolbar already holds moves it. Close goes in front of Print, and then
  // Print goes in front of the separator, which puts Print last among the buttons.
  Toolbar->insertAction(PrintBtn, CloseBtn);
  Toolbar->insertAction(separator, PrintBtn);
  Toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Each pair links a toolbar action to the picture that TQEDataMod::Button returns for it.
  const std::pair<QAction *, TQEDataMod::TButton> pictures[] = {{CloseBtn, TQEDataMod::CloseImage},
                                                                {PrevPageBtn, TQEDataMod::PreviousImage},
                                                                {NextPageBtn, TQEDataMod::NextImage},
                                                                {ZoomBtn, TQEDataMod::ZoomImage},
                                                                {PrintBtn, TQEDataMod::PrintImage}};
  for (const auto &[action, picture] : pictures)
    action->setIcon(DataMod.Button(picture));
}
