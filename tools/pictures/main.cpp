// pictures FOLDER: writes the pictures that are drawn (no display needed) into FOLDER.
// pictures --renders FOLDER: writes the pictures rendered from the models' scenes (needs a
// display, for example under xvfb-run) into FOLDER.

#include "tools/pictures/ContentPictures.h"
#include "tools/pictures/SceneRenders.h"

#include "platform/glformat/GLFormat.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
  const bool renders = argc == 3 && QByteArray(argv[1]) == "--renders";
  if (argc != 2 && !renders) {
    std::fprintf(stderr, "usage: pictures [--renders] FOLDER\n");
    return 2;
  }
  if (renders)
    UseCompatibilityGLFormat();
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[argc - 1]);
  try {
    if (renders)
      WriteSceneRenders(folder);
    else
      WriteDrawnPictures(folder);
  } catch (const std::exception &error) {
    std::fprintf(stderr, "pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
