#include "viewer/FrameMain.h"

#include "platform/scene/GLFormat.h"

#include <QApplication>

int main(int argc, char **argv)
{
  // Display lists and immediate mode need a compatibility-profile context, the default before
  // the application object exists.
  UseCompatibilityGLFormat();
  QApplication app(argc, argv);
  app.setApplicationName("Whrln");
  TFrameFrm frame;
  frame.show();
  return app.exec();
}
