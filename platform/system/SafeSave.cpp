#include "platform/system/SafeSave.h"

#include "platform/system/BinaryReader.h"

#include <QFile>
#include <QSaveFile>

#include <string>

void WriteFileAtomically(const QString &path, const QByteArray &data)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
    throw EWriteError(file.errorString().toStdString());
}

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(file.errorString().toStdString());
  if (file.size() > maxBytes)
    throw EReadError("file larger than " + std::to_string(maxBytes) + " bytes");
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EReadError(file.errorString().toStdString());
  return data;
}
