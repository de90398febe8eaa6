#pragma once

#include <QImage>
#include <QString>

// The picture in the file at path, or a null image when there is none there: the file is missing,
// is not a regular file (a pipe or a device counts as no file), is larger than a picture of ours
// can be, or holds no picture.
QImage ReadPictureFile(const QString &path);
