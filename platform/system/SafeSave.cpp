#include "platform/system/SafeSave.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

std::function<void(int)> &SaveFileHook()
{
  static std::function<void(int)> hook;
  return hook;
}

[[noreturn]] void RefuseSave(QSaveFile &file, const std::string &reason)
{
  file.cancelWriting();
  throw EWriteError(reason);
}

std::string FileReadReason(const char *action, const QString &path, const std::string &reason)
{
  return std::string(action) + " file \"" + path.toStdString() + "\". " + reason;
}

}  // namespace

void WriteFileAtomically(const QString &path, const QByteArray &data)
{
  QSaveFile file(path);
  // Unbuffered, so that a full disk shows in the write itself: Qt 6.4's commit() reports success
  // when the flush of its buffer fails, which would rename an empty file over the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EWriteError(file.errorString().toStdString());
  if (SaveFileHook())
    SaveFileHook()(int(file.handle()));
  if (file.write(data) != data.size() || !file.flush())
    RefuseSave(file, file.errorString().toStdString());
  if (::fsync(int(file.handle())) != 0)
    RefuseSave(file, std::strerror(errno));
  if (!file.commit())
    throw EWriteError(file.errorString().toStdString());
}

void SetSaveFileHook(std::function<void(int descriptor)> hook)
{
  SaveFileHook() = std::move(hook);
}

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EFileReadError(FileReadReason("Cannot open", path, file.errorString().toStdString()));
  if (file.size() > maxBytes)
    throw EFileReadError(
        FileReadReason("Cannot read", path, "The file is larger than " + std::to_string(maxBytes) + " bytes."));
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EFileReadError(FileReadReason("Cannot read", path, file.errorString().toStdString()));
  return data;
}
