/*
 * Holds a lock file in the runtime folder, or the temporary folder when there is none. The
 * constructor tries the lock once, without waiting.
 */
#include "platform/system/NamedMutex.h"

#include "platform/system/DataPaths.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString LockFolder()
{
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QDir::tempPath();
  return folder;
}

}  // namespace

TNamedMutex::TNamedMutex(const QString &name)
{
  const QString fileName = SafeFileName(name);
  FLock =
      std::make_unique<QLockFile>(LockFolder() + '/' + (fileName.isEmpty() ? QString("mutex") : fileName) + ".lock");
  // With 0, age never makes a lock stale, so a lock is taken over only when its holder is gone.
  FLock->setStaleLockTime(0);
  FAcquired = FLock->tryLock(0);
}

TNamedMutex::~TNamedMutex() = default;
