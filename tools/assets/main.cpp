// assets NAME OUTPUT: writes the model or picture NAME (a file name of AssetTable.h) to OUTPUT.

#include "tools/assets/AssetTable.h"

#include "platform/system/SafeSave.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: assets NAME OUTPUT\n");
    return 2;
  }
  // The pictures' captions need fonts, which need a GUI application; no display is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    WriteFileAtomically(QString::fromLocal8Bit(argv[2]), AssetFileBytes(QString::fromLocal8Bit(argv[1])));
  } catch (const std::exception &error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
