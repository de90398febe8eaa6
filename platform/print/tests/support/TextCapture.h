#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class QPicture;

struct TCapturedText {
  QString Text;
  QPointF Position;  // where the painter placed it, in the picture's coordinates
  QColor Color;
};

// The text a picture draws, item by item, in the order it draws it.
std::vector<TCapturedText> CaptureText(const QPicture &picture);
