#include "viewer/FrameMain.h"

#include <QApplication>
#include <QSurfaceFormat>

namespace {

// The 3D view draws with OpenGL 1.x immediate mode and display lists, which need a
// compatibility-profile context; it must be the default before the application object exists.
void SetCompatibilityProfile()
{
  QSurfaceFormat format;
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace

int main(int argc, char **argv)
{
  SetCompatibilityProfile();
  QApplication app(argc, argv);
  app.setApplicationName("Whrln");
  TFrameFrm frame;
  frame.show();
  return app.exec();
}
