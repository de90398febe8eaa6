#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

class EWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Writes data to a temporary file beside path and renames it over path, so that a failed save
// leaves the old file whole. Every write and the sync to disk are checked before the rename.
// Raises EWriteError with the system's reason on failure. The temporary file is named
// SaveTempName(name) + six random characters and is locked while the save runs; one that a killed
// save left behind is removed by the next save into its folder, never one of a save still running.
void WriteFileAtomically(const QString &path, const QByteArray &data);

// The beginning of the name of a save's temporary file for a file called name.
QString SaveTempName(const QString &name);

// Called with the descriptor of each save's temporary file as soon as it is open, before anything
// is written to it, so that tests can put a device under it that fails as a full disk does.
// An empty function (the default) does nothing.
void SetSaveFileHook(std::function<void(int descriptor)> hook);

// The call through which a save writes its bytes, as ::write: the count written, or -1 with errno
// set. Tests put one in that stops part way, as a disk that fills up does. An empty function (the
// default) is ::write.
using TSaveWriter = std::function<long(int descriptor, const char *data, size_t size)>;
void SetSaveWriter(TSaveWriter writer);

// Makes folder and the folders above it that are missing; raises EWriteError naming the first
// that could not be made and the system's reason, as `Cannot create folder "name". Read-only file
// system`.
void MakeFolders(const QString &folder);
