/*
 * Turns Windows-style names from data files into paths under a given folder. Unixify normalises
 * each name first. Then either only its last component is kept, or the path is walked component by
 * component, with each component matched case-insensitively against what exists so far.
 */
#include "platform/system/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString Unixify(const QString &path)
{
  QString result = path.trimmed();
  result.replace('\\', '/');
  // "C:" at the start names a Windows drive: it has no meaning here.
  if (result.size() >= 2 && result[1] == ':' && result[0].isLetter())
    result.remove(0, 2);
  return result;
}

QString JoinFolder(const QString &folder, const QString &name)
{
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The entry of dir whose name equals name without regard to case; name itself when none does.
QString MatchEntry(const QString &dir, const QString &name)
{
  const QString exact = JoinFolder(dir, name);
  // An exact match is taken first, without listing the folder.
  if (QFileInfo::exists(exact))
    return name;
  // When dir does not exist the list is empty and name is kept, so everything below a missing
  // folder stays as written.
  const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString &entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      return entry;
  return name;
}

}  // namespace

QString SafeFileName(const QString &name)
{
  const QString path = Unixify(name);
  QString last = path.section('/', -1).trimmed();
  // These would name the folder itself or its parent.
  if (last == "." || last == "..")
    return {};
  return last;
}

QString ResolveDataPath(const QString &folder, const QString &relative)
{
  const QStringList parts = Unixify(relative).split('/', Qt::SkipEmptyParts);
  QString path = folder;
  bool any = false;
  for (const QString &raw : parts) {
    const QString part = raw.trimmed();
    if (part.isEmpty() || part == ".")
      continue;
    if (part == "..")
      return {};
    path = JoinFolder(path, MatchEntry(path, part));
    any = true;
  }
  // A relative path with no usable component would give the folder itself, so an empty string is
  // returned instead.
  return any ? path : QString();
}

QString ResolveDataFile(const QString &folder, const QString &name)
{
  const QString file = SafeFileName(name);
  return file.isEmpty() ? QString() : ResolveDataPath(folder, file);
}
