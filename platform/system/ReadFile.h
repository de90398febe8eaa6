#pragma once

#include "platform/system/BinaryReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A file that could not be opened or read as a whole; the message names the file and the
// system's reason, as `Cannot open file "name". Permission denied`.
class EFileReadError : public EReadError {
public:
  using EReadError::EReadError;
};

// Larger files are no pictures of ours.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

// The whole of a regular file of at most maxBytes; raises EFileReadError when it cannot be opened
// or read, is not a regular file (a folder, a pipe, a device), or is larger, before reading any of
// it. A pipe is refused without waiting for a writer.
QByteArray ReadWholeFile(const QString &path, qint64 maxBytes);

// The whole of a file that may be absent: nothing when ReadWholeFile would refuse it, so that a
// pipe or a device in its place counts as no file.
std::optional<QByteArray> ReadOptionalFile(const QString &path, qint64 maxBytes);
