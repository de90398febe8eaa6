#pragma once

#include <QByteArray>
#include <QImage>

// The GIF file of an opaque picture of at most 128 colours, which Qt can read but not write.
// Returns an empty array when the picture has more colours.
QByteArray GifBytes(const QImage &image);
