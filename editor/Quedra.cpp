#include "editor/QEditMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  app.setApplicationName("Quedra");
  app.setApplicationDisplayName("Question Editor");
  app.setApplicationVersion(QUEDRA_VERSION);
  TEditFrm form(nullptr, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  form.show();
  return app.exec();
}
