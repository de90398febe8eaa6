#include "platform/system/WindowPosition.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

// A stored window position as either program reads it from the settings: its first byte is the
// length of the stored value, which follows; the rest are work areas of 8 bytes each (left and
// top as signed, width and height as unsigned 16-bit values). Bounds that come back are the
// stored value itself, a window's possible size, and show on a work area.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size == 0)
    return 0;
  const size_t length = std::min<size_t>(data[0] % 32, size - 1);
  const QByteArray position(reinterpret_cast<const char *>(data + 1), qsizetype(length));
  QList<QRect> areas;
  for (size_t at = 1 + length; at + 8 <= size && areas.size() < 4; at += 8)
    areas << QRect(qFromLittleEndian<qint16>(data + at), qFromLittleEndian<qint16>(data + at + 2),
                   qFromLittleEndian<quint16>(data + at + 4), qFromLittleEndian<quint16>(data + at + 6));
  const std::optional<QRect> bounds = PositionBounds(position, areas);
  if (!bounds)
    return 0;
  if (bounds->width() <= 0 || bounds->height() <= 0 || bounds->width() >= (1 << 24) || bounds->height() >= (1 << 24) ||
      PositionBytes(*bounds) != position)
    std::abort();
  if (std::none_of(areas.begin(), areas.end(), [&](const QRect &area) { return area.intersects(*bounds); }))
    std::abort();
  return 0;
}
