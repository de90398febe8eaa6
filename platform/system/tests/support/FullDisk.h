#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

// A folder whose file system is full, for the saves of a test. Tmpfs: a small tmpfs mounted on
// the folder (only where the test may mount, as root outside a restricted container), filled up
// by Fill() so that no block is left. DeviceFull: an ordinary folder, and from Fill() on every
// save writes its temporary file into /dev/full, which refuses each write as a full disk does.
// PartWay: an ordinary folder where from Fill() on each save finds room for its first
// kPartWayRoom bytes only: the write that reaches past them is cut short, and the next one fails
// with ENOSPC, as on a disk that fills up during the save. Either way the files written before
// Fill() stay readable.
class TFullDisk {
public:
  enum TKind { Tmpfs, DeviceFull, PartWay };
  static constexpr long kPartWayRoom = 16;

  explicit TFullDisk(TKind kind);
  ~TFullDisk();
  TFullDisk(const TFullDisk &) = delete;
  TFullDisk &operator=(const TFullDisk &) = delete;

  // False when the folder could not be set up (no mount allowed); Why() says what failed.
  bool Ready() const { return FReady; }
  std::string Why() const { return FWhy; }
  QString Path(const QString &name) const;
  void Fill();

  static const char *Name(TKind kind);

private:
  TKind FKind;
  QTemporaryDir FDir;
  bool FMounted = false;
  bool FReady = false;
  std::string FWhy;
};

// The bytes of a file, or an empty array when it cannot be read.
QByteArray FileBytes(const QString &path);
