#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

class EWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Writes data to a temporary file beside path and renames it over path, so that a failed save
// leaves the old file whole. Raises EWriteError with the system's reason on failure.
void WriteFileAtomically(const QString &path, const QByteArray &data);

// The whole of a file of at most maxBytes; raises EReadError (BinaryReader.h) when it cannot be
// opened or read, or is larger, before reading any of it.
QByteArray ReadWholeFile(const QString &path, qint64 maxBytes);
