#include "editor/QEditMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
  QApplication app(argc, argv);
  app.setApplicationName("Quedra");
  TEditFrm form;
  form.show();
  return app.exec();
}
