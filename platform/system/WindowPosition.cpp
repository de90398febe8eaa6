#include "platform/system/WindowPosition.h"

#include <QtEndian>

#include <algorithm>

namespace {

// Qt's limit of a window's width and height.
constexpr qint64 MaxWindowSide = (1 << 24) - 1;
// How much of a stored window must lie on a work area for it to be used.
constexpr int MinVisible = 40;

bool ShowsOn(const QRect &Area, const QRect &Bounds)
{
  const QRect shown = Area.intersected(Bounds);
  return shown.width() >= std::min(MinVisible, Bounds.width()) &&
         shown.height() >= std::min(MinVisible, Bounds.height());
}

}  // namespace

QByteArray PositionBytes(const QRect &Bounds)
{
  QByteArray bytes(16, '\0');
  const qint64 values[] = {Bounds.left(), Bounds.top(), qint64(Bounds.left()) + Bounds.width(),
                           qint64(Bounds.top()) + Bounds.height()};
  for (int i = 0; i < 4; ++i)
    qToLittleEndian(static_cast<qint32>(values[i]), bytes.data() + 4 * i);
  return bytes;
}

std::optional<QRect> PositionBounds(const QByteArray &Position, const QList<QRect> &WorkAreas)
{
  if (Position.size() != 16)
    return std::nullopt;
  qint64 values[4];
  for (int i = 0; i < 4; ++i)
    values[i] = qFromLittleEndian<qint32>(Position.constData() + 4 * i);
  const qint64 width = values[2] - values[0], height = values[3] - values[1];
  if (width <= 0 || height <= 0 || width > MaxWindowSide || height > MaxWindowSide)
    return std::nullopt;
  // Right and bottom are 32-bit values above left and top, so the rectangle's last pixel fits.
  const QRect bounds(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(width),
                     static_cast<int>(height));
  if (std::any_of(WorkAreas.begin(), WorkAreas.end(), [&](const QRect &area) { return ShowsOn(area, bounds); }))
    return bounds;
  return std::nullopt;
}
