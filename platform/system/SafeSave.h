#pragma once

#include "platform/system/BinaryReader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

class EWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A file that could not be opened or read as a whole; the message names the file and the
// system's reason, as `Cannot open file "name". Permission denied`.
class EFileReadError : public EReadError {
public:
  using EReadError::EReadError;
};

// Writes data to a temporary file beside path and renames it over path, so that a failed save
// leaves the old file whole. Every write and the sync to disk are checked before the rename.
// Raises EWriteError with the system's reason on failure.
void WriteFileAtomically(const QString &path, const QByteArray &data);

// Called with the descriptor of each save's temporary file as soon as it is open, before anything
// is written to it, so that tests can put a device under it that fails as a full disk does.
// An empty function (the default) does nothing.
void SetSaveFileHook(std::function<void(int descriptor)> hook);

// The whole of a file of at most maxBytes; raises EFileReadError when it cannot be opened or
// read, or is larger, before reading any of it.
QByteArray ReadWholeFile(const QString &path, qint64 maxBytes);
