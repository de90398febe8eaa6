#include "viewer/uGLMain.h"

#include "platform/scene/GLFormat.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
  // Display lists and immediate mode need a compatibility-profile context, the default before
  // the application object exists.
  UseCompatibilityGLFormat();
  QApplication app(argc, argv);
  app.setApplicationName("Whrln");
  TMechFrm viewer;
  viewer.setWindowTitle("Whirlane Rides");
  viewer.setGeometry(app.primaryScreen()->availableGeometry());
  viewer.showMaximized();
  return app.exec();
}
