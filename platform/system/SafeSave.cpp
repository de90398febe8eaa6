#include "platform/system/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kTempMark = ".whrln-save-";

std::function<void(int)> &SaveFileHook()
{
  static std::function<void(int)> hook;
  return hook;
}

TSaveWriter &SaveWriter()
{
  static TSaveWriter writer;
  return writer;
}

std::string SystemReason(int error)
{
  return std::strerror(error);
}

// The file a save replaces: the target of a symbolic link, so that the link stays a link.
QString SaveTarget(const QString &path)
{
  const QFileInfo info(path);
  return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

// Removes the temporary files of saves into folder that no running save holds: a save keeps its
// own locked until it is renamed or removed, so a lock that can be taken belongs to a dead save.
void RemoveStaleTempFiles(const QDir &folder)
{
  const QStringList stale =
      folder.entryList({QString(".*") + kTempMark + "??????"}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &name : stale) {
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
      continue;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.constData());
    ::close(descriptor);
  }
}

// The mode a new file gets: the old file's, or what the umask leaves of read and write for all.
mode_t NewFileMode(const QByteArray &target)
{
  struct stat status {};
  if (::stat(target.constData(), &status) == 0)
    return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A save's temporary file, removed unless Keep() was called.
class TTempFile {
public:
  TTempFile(const QString &folder, const QString &name)
      : FPath(QFile::encodeName(QDir(folder).filePath(SaveTempName(name) + "XXXXXX")))
  {
    FDescriptor = ::mkostemp(FPath.data(), O_CLOEXEC);
    if (FDescriptor < 0)
      throw EWriteError(SystemReason(errno));
    ::flock(FDescriptor, LOCK_EX);
  }
  ~TTempFile()
  {
    if (FDescriptor >= 0)
      ::close(FDescriptor);
    if (!FKept)
      ::unlink(FPath.constData());
  }
  TTempFile(const TTempFile &) = delete;
  TTempFile &operator=(const TTempFile &) = delete;

  int Descriptor() const { return FDescriptor; }
  const char *Path() const { return FPath.constData(); }
  // Closes the file, checking the close, which may report a failed write of its own.
  void Close()
  {
    const int descriptor = FDescriptor;
    FDescriptor = -1;
    if (::close(descriptor) != 0)
      throw EWriteError(SystemReason(errno));
  }
  void Keep() { FKept = true; }

private:
  QByteArray FPath;
  int FDescriptor = -1;
  bool FKept = false;
};

long WriteSome(int descriptor, const char *data, size_t size)
{
  return SaveWriter() ? SaveWriter()(descriptor, data, size) : long(::write(descriptor, data, size));
}

// Writes all of data, or raises EWriteError with the reason of the write that stopped short.
void WriteAll(int descriptor, const QByteArray &data)
{
  qsizetype done = 0;
  while (done < data.size()) {
    const long written = WriteSome(descriptor, data.constData() + done, size_t(data.size() - done));
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0)
      throw EWriteError(SystemReason(errno));
    // A regular file takes no bytes only when the disk has no room.
    if (written == 0)
      throw EWriteError(SystemReason(ENOSPC));
    done += written;
  }
}

void SyncFolder(const QByteArray &folder)
{
  const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::string FileReadReason(const char *action, const QString &path, const std::string &reason)
{
  return std::string(action) + " file \"" + path.toStdString() + "\". " + reason;
}

[[noreturn]] void RefuseRead(const char *action, const QString &path, const std::string &reason)
{
  throw EFileReadError(FileReadReason(action, path, reason));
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
    RefuseRead("Cannot open", path, SystemReason(errno));
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    RefuseRead("Cannot open", path, "It is not a regular file.");
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

}  // namespace

QString SaveTempName(const QString &name)
{
  return "." + name + kTempMark;
}

void WriteFileAtomically(const QString &path, const QByteArray &data)
{
  const QFileInfo target(SaveTarget(path));
  const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
  RemoveStaleTempFiles(target.absoluteDir());
  TTempFile temp(target.absolutePath(), target.fileName());
  if (::fchmod(temp.Descriptor(), NewFileMode(targetName)) != 0)
    throw EWriteError(SystemReason(errno));
  if (SaveFileHook())
    SaveFileHook()(temp.Descriptor());
  WriteAll(temp.Descriptor(), data);
  if (::fsync(temp.Descriptor()) != 0)
    throw EWriteError(SystemReason(errno));
  temp.Close();
  if (::rename(temp.Path(), targetName.constData()) != 0)
    throw EWriteError(SystemReason(errno));
  temp.Keep();
  SyncFolder(QFile::encodeName(target.absolutePath()));
}

void SetSaveFileHook(std::function<void(int descriptor)> hook)
{
  SaveFileHook() = std::move(hook);
}

void SetSaveWriter(TSaveWriter writer)
{
  SaveWriter() = std::move(writer);
}

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes)
{
  QFile file;
  if (!file.open(OpenRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    RefuseRead("Cannot open", path, file.errorString().toStdString());
  if (file.size() > maxBytes)
    RefuseRead("Cannot read", path, "The file is larger than " + std::to_string(maxBytes) + " bytes.");
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    RefuseRead("Cannot read", path, file.errorString().toStdString());
  return data;
}
