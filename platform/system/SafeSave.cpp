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
// own locked until it is renamed or removed, so a lock that can be taken belongs to a dead save,
// or to one that has only just made its file and makes another when it finds this one gone.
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

// Whether descriptor's file still has the name path: another save's sweep may have removed it.
bool StillNamed(int descriptor, const char *path)
{
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && opened.st_nlink > 0 && ::stat(path, &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A save's temporary file, removed unless Keep() was called. It is locked from the moment it is
// known to be ours until it is renamed or removed, so that no other save takes it for a stale one.
class TTempFile {
public:
  TTempFile(const QString &folder, const QString &name)
  {
    const QByteArray pattern = QFile::encodeName(QDir(folder).filePath(SaveTempName(name) + "XXXXXX"));
    for (int attempt = 0; FDescriptor < 0; ++attempt) {
      FPath = pattern;
      const int descriptor = ::mkostemp(FPath.data(), O_CLOEXEC);
      if (descriptor < 0)
        throw EWriteError(SystemReason(errno));
      // A sweep that took the file before this lock holds its own until it has removed the file;
      // where the system has no locks, no sweep takes a file either.
      ::flock(descriptor, LOCK_EX);
      if (StillNamed(descriptor, FPath.constData()))
        FDescriptor = descriptor;
      else
        ::close(descriptor);
      if (FDescriptor < 0 && attempt == kAttempts)
        throw EWriteError(SystemReason(ENOENT));
    }
  }
  ~TTempFile()
  {
    if (!FKept)
      ::unlink(FPath.constData());
    ::close(FDescriptor);
  }
  TTempFile(const TTempFile &) = delete;
  TTempFile &operator=(const TTempFile &) = delete;

  int Descriptor() const { return FDescriptor; }
  const char *Path() const { return FPath.constData(); }
  // What closing the file reports, as a write the system held back that fails only then; asked of
  // a second descriptor, so that the file stays locked until its rename.
  void CheckClose() const
  {
    const int probe = ::fcntl(FDescriptor, F_DUPFD_CLOEXEC, 0);
    if (probe < 0 || ::close(probe) != 0)
      throw EWriteError(SystemReason(errno));
  }
  void Keep() { FKept = true; }

private:
  // Each attempt makes a new name; losing so many in a row to other saves' sweeps does not happen.
  static constexpr int kAttempts = 100;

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
  temp.CheckClose();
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

void MakeFolders(const QString &folder)
{
  const QFileInfo info(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
  if (info.isDir())
    return;
  if (info.path() != info.filePath())
    MakeFolders(info.path());
  const QByteArray name = QFile::encodeName(info.filePath());
  if (::mkdir(name.constData(), 0777) == 0)
    return;
  const int error = errno;
  if (!QFileInfo(info.filePath()).isDir())
    throw EWriteError("Cannot create folder \"" + info.filePath().toStdString() + "\". " + SystemReason(error));
}
