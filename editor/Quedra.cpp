/*
 * Starts the question editor: sets the application's name, version, caption and font substitutes,
 * then opens the main window with the first command-line argument, if any, as the file to open.
 */
#include "editor/QEditMain.h"

#include "platform/system/ProgramCaption.h"
#include "platform/ui/FontSubstitutes.h"

#include <QApplication>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  app.setApplicationName("Quedra");
  app.setApplicationVersion(QUEDRA_VERSION);
  SetProgramCaption("Question Editor");
  SubstituteFonts();
  TEditFrm form(nullptr, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  form.show();
  return app.exec();
}
