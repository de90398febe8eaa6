#include "platform/glformat/GLFormat.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(WHRLN_TEST_LABEL_GL)
// Mesa and the X libraries keep allocations to the end of the process; they are not ours.
extern "C" const char *__asan_default_options()
{
  return "detect_leaks=0";
}
#endif

// Every test program gets a home and configuration folder of its own, so that no test reads or
// writes the user's settings, and the compatibility-profile GL format the programs use.
int main(int argc, char **argv)
{
  QTemporaryDir home;
  setenv("HOME", qPrintable(home.path()), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(home.path() + "/.config"), 1);
  setenv("XDG_RUNTIME_DIR", qPrintable(home.path()), 1);
  QStandardPaths::setTestModeEnabled(true);
#if defined(WHRLN_TEST_LABEL_GL)
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
#else
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif

  UseCompatibilityGLFormat();

  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
