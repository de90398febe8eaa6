/*
 * Builds every data path from the executable's folder, or from a test override held in a static.
 * Each path ends in a slash.
 */
#include "platform/system/ProgramFolder.h"

#include <QCoreApplication>

#include <array>

namespace {

QString &OverriddenDir()
{
  static QString dir;
  return dir;
}

QString WithSlash(QString dir)
{
  if (!dir.endsWith('/'))
    dir += '/';
  return dir;
}

}  // namespace

QString ProgramDir()
{
  if (!OverriddenDir().isEmpty())
    return OverriddenDir();
  return WithSlash(QCoreApplication::applicationDirPath());
}

void SetProgramDir(const QString &dir)
{
  // The slash is added once here, so ProgramDir can return the override as it is.
  OverriddenDir() = dir.isEmpty() ? QString() : WithSlash(dir);
}

QString DataFolderName(TDataFolder folder)
{
  // Indexed in the order of TDataFolder and must match it one to one: Models, the second, gives
  // "3DS".
  static const std::array<const char *, 7> names = {"HTML", "3DS", "Textures", "flv", "questions", "library", "Help"};
  return QString::fromLatin1(names[static_cast<size_t>(folder)]);
}

QString DataDir(TDataFolder folder)
{
  return ProgramDir() + DataFolderName(folder) + '/';
}
