// shapelibrary SOURCE OUTPUT: writes the shape library file OUTPUT from the text source SOURCE
// (UTF-8, format in ShapeLibrarySource.h).

#include "tools/shapelibrary/ShapeLibrarySource.h"

#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

// Far beyond any source text of ours.
constexpr qint64 MaxSourceBytes = 16 * 1024 * 1024;

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: shapelibrary SOURCE OUTPUT\n");
    return 2;
  }
  // Text boxes are measured with font metrics, which need an application but no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  try {
    const TLibrarySource library =
        ParseLibrarySource(QString::fromUtf8(ReadWholeFile(QString::fromLocal8Bit(argv[1]), MaxSourceBytes)));
    WriteFileAtomically(QString::fromLocal8Bit(argv[2]), ShapeLibraryBytes(library));
  } catch (const std::exception &error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
