#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class TDiagram;

// Sizes of a topic page's picture and of the big picture its "$" link opens.
inline constexpr QSize PagePictureSize{480, 330};
inline constexpr QSize BigPictureSize{960, 660};

// A drawing on the diagram canvas, painted to fill an image of the given size.
QImage PaintDiagram(QSize size, const std::function<void(TDiagram &)> &draw);

// Writes every picture made without a GL context into folder (HTML/images): the drawn topic
// pictures, the index pictures, the test's result pictures and the splash picture. Throws
// std::runtime_error naming the file that cannot be written.
void WriteDrawnPictures(const QString &folder);
