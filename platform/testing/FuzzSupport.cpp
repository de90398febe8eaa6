#include "platform/testing/FuzzSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir &Home()
{
  static QTemporaryDir home;
  return home;
}

}  // namespace

// Fontconfig keeps its font set to the end of the process; it is not ours.
extern "C" const char *__lsan_default_suppressions()
{
  return "leak:libfontconfig.so\n";
}

// Every fuzz target gets a home and configuration folder of its own, as the test programs do, and
// the application object that fonts, text layout and widgets need, on the offscreen platform.
extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
  const QString home = Home().path();
  setenv("HOME", qPrintable(home), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(home + "/.config"), 1);
  setenv("XDG_RUNTIME_DIR", qPrintable(home), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QStandardPaths::setTestModeEnabled(true);
  static int argc = 1;
  static char *args[] = {(*argv)[0], nullptr};
  // Kept to the end of the process: destroyed among the other statics at exit, it would run Qt's
  // clean-up after parts of Qt are gone.
  new QApplication(argc, args);
  return 0;
}

QString WriteFuzzFile(const QString &name, const uint8_t *data, size_t size)
{
  static qint64 inputs = 0;
  const QString path = QDir(Home().path()).filePath(name);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size) || !file.flush())
    std::abort();
  file.setFileTime(QDateTime::fromSecsSinceEpoch(++inputs), QFileDevice::FileModificationTime);
  return path;
}
