#include "viewer/FrameMain.h"
#include "viewer/Splash.h"

#include "platform/glformat/GLFormat.h"
#include "platform/system/HeapReuse.h"
#include "platform/system/ProgramCaption.h"
#include "platform/ui/FontSubstitutes.h"

#include <QApplication>

int main(int argc, char **argv)
{
  KeepLargeBlocksInHeap();
  // Display lists and immediate mode need a compatibility-profile context, the default before
  // the application object exists.
  UseCompatibilityGLFormat();
  QApplication app(argc, argv);
  app.setApplicationName("Whrln");
  app.setApplicationVersion(WHRLN_VERSION);
  SubstituteFonts();
  ShowSplash();
  SetProgramCaption("Whirlane Rides");
  TFrameFrm frame;
  frame.show();
  return app.exec();
}
