/*
 * Reads the file through ReadOptionalFile capped at MaxPictureBytes and decodes the bytes into a
 * QImage.
 */
#include "platform/html/PictureFile.h"

#include "platform/system/ReadFile.h"

QImage ReadPictureFile(const QString &path)
{
  const std::optional<QByteArray> bytes = ReadOptionalFile(path, MaxPictureBytes);
  return bytes ? QImage::fromData(*bytes) : QImage();
}
