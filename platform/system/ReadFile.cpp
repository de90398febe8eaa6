#include "platform/system/ReadFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RefuseRead(const char *action, const QString &path, const std::string &reason)
{
  throw EFileReadError(std::string(action) + " file \"" + path.toStdString() + "\". " + reason);
}

// Opens path for reading when it is a regular file. Checked before the open, so that no device is
// opened, and again on the open file, in case the name changed in between; the open does not wait
// for a pipe's writer.
int OpenRegularFile(const QString &path)
{
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
    RefuseRead("Cannot open", path, "It is not a regular file.");
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0)
    RefuseRead("Cannot open", path, std::strerror(errno));
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    RefuseRead("Cannot open", path, "It is not a regular file.");
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

}  // namespace

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes)
{
  QFile file;
  if (!file.open(OpenRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    RefuseRead("Cannot open", path, file.errorString().toStdString());
  const std::string tooLarge = "The file is larger than " + std::to_string(maxBytes) + " bytes.";
  if (file.size() > maxBytes)
    RefuseRead("Cannot read", path, tooLarge);
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    RefuseRead("Cannot read", path, file.errorString().toStdString());
  // A file that grew while it was read.
  if (data.size() > maxBytes)
    RefuseRead("Cannot read", path, tooLarge);
  return data;
}

std::optional<QByteArray> ReadOptionalFile(const QString &path, qint64 maxBytes)
{
  try {
    return ReadWholeFile(path, maxBytes);
  } catch (const EFileReadError &) {
    return std::nullopt;
  }
}
