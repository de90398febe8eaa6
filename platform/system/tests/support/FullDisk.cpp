/*
 * Builds the three kinds of full folder declared by TFullDisk. The constructor checks that its
 * kind can be set up and records why not. Fill makes the disk full, either by filling a mounted
 * tmpfs or by installing save hooks that send the temporary file to /dev/full or ration its bytes
 * through the shared RoomLeft. The destructor removes the hooks and detaches any mount.
 */
#include "platform/system/tests/support/FullDisk.h"

#include "platform/system/SafeSave.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Enough for the old files of a test, small enough to fill at once.
constexpr const char *kTmpfsOptions = "size=256k,mode=0700";

void PointAtDeviceFull(int descriptor)
{
  // If /dev/full cannot be opened, the descriptor is left as it was, and the save writes to its
  // real temporary file.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0)
    return;
  ::dup2(full, descriptor);
  ::close(full);
}

long RoomLeft = 0;

void GiveRoom(int)
{
  // Resets the room for each save file the hook is called on, so every save gets the same first
  // kPartWayRoom bytes.
  RoomLeft = TFullDisk::kPartWayRoom;
}

long WriteIntoRoom(int descriptor, const char *data, size_t size)
{
  // Once the room is spent, the write fails with ENOSPC; before that, a longer write is cut to
  // what is left. Example: with 16 bytes of room, a 100-byte write returns 16 and the next one
  // returns -1.
  if (RoomLeft == 0) {
    errno = ENOSPC;
    return -1;
  }
  const long written = long(::write(descriptor, data, std::min(size, size_t(RoomLeft))));
  if (written > 0)
    RoomLeft -= written;
  return written;
}

}  // namespace

const char *TFullDisk::Name(TKind kind)
{
  switch (kind) {
  case Tmpfs:
    return "Tmpfs";
  case DeviceFull:
    return "DeviceFull";
  case PartWay:
    return "PartWay";
  }
  // Reached only for a value outside the enum.
  return "";
}

TFullDisk::TFullDisk(TKind kind) : FKind(kind)
{
  if (!FDir.isValid()) {
    FWhy = "no temporary folder";
    return;
  }
  // PartWay needs no setup, and DeviceFull needs only a writable /dev/full.
  if (kind == PartWay) {
    FReady = true;
    return;
  }
  if (kind == DeviceFull) {
    FReady = ::access("/dev/full", W_OK) == 0;
    if (!FReady)
      FWhy = "no /dev/full";
    return;
  }
  const QByteArray folder = QFile::encodeName(FDir.path());
  // MS_NOSUID and MS_NODEV keep the mounted folder from honouring set-user-id bits or device
  // files.
  FMounted = ::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, kTmpfsOptions) == 0;
  FReady = FMounted;
  if (!FReady)
    FWhy = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
}

TFullDisk::~TFullDisk()
{
  // Clearing both hooks lets saves in later tests write normally. MNT_DETACH unmounts even while a
  // file there is still open.
  SetSaveFileHook({});
  SetSaveWriter({});
  if (FMounted)
    ::umount2(QFile::encodeName(FDir.path()).constData(), MNT_DETACH);
}

QString TFullDisk::Path(const QString &name) const
{
  return FDir.filePath(name);
}

void TFullDisk::Fill()
{
  if (FKind == DeviceFull) {
    SetSaveFileHook(PointAtDeviceFull);
    return;
  }
  if (FKind == PartWay) {
    SetSaveFileHook(GiveRoom);
    SetSaveWriter(WriteIntoRoom);
    return;
  }
  QFile filler(Path("filler"));
  // Unbuffered, so each write reaches the file system at once and fails on the call that runs out
  // of room.
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return;
  const QByteArray block(4096, 'x');
  while (filler.write(block) == block.size()) {
  }
  // The last partial block too: a byte at a time until nothing fits.
  while (filler.write("x", 1) == 1) {
  }
}

QByteArray FileBytes(const QString &path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
