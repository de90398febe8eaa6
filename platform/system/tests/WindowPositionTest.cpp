/*
 * Tests PositionBounds and PositionBytes. PositionBounds takes exactly 16 bytes of left, top,
 * right and bottom as little-endian 32-bit integers. It gives a rectangle only when the size is
 * positive, the width is below 1 << 24 and enough of it lies on a work area. PositionBytes writes
 * that same form.
 */
#include "platform/system/WindowPosition.h"

#include <QRect>
#include <QtEndian>

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(WindowPositionTest, StoredPositionIsUsedOnlyWhenItIsAWholeSaneRectangleOnAWorkArea)
{
  constexpr qint32 Min = std::numeric_limits<qint32>::min(), Max = std::numeric_limits<qint32>::max();
  const QList<QRect> areas = {QRect(0, 0, 1600, 1170), QRect(1600, 0, 1280, 1024)};
  // raw writes each edge as four little-endian bytes in the order left, top, right, bottom, 16
  // bytes in all.
  auto raw = [](qint32 l, qint32 t, qint32 r, qint32 b) {
    QByteArray bytes(16, '\0');
    for (int i = 0; const qint32 value : {l, t, r, b})
      qToLittleEndian(value, bytes.data() + 4 * i++);
    return bytes;
  };
  // Right and bottom are exclusive: raw(100, 50, 900, 650) gives width 900 - 100 = 800 and height
  // 650 - 50 = 600. The rows at the ends of the 32-bit range must be refused rather than wrap into
  // a small size. Touching a work area is not enough: -795..5 overlaps the first screen yet is
  // refused. A width of 1 << 24 is refused even on the screen.
  const struct {
    const char *Case;
    QByteArray Position;
    std::optional<QRect> Want;
  } rows[] = {
      {"on the first screen", raw(100, 50, 900, 650), QRect(100, 50, 800, 600)},
      {"on the second screen", raw(1700, 100, 2400, 700), QRect(1700, 100, 700, 600)},
      {"partly off the screen", raw(-300, -10, 500, 600), QRect(-300, -10, 800, 610)},
      {"a frame a little beyond the screen", raw(-4, -4, 1604, 1174), QRect(-4, -4, 1608, 1178)},
      {"15 bytes", raw(100, 50, 900, 650).left(15), std::nullopt},
      {"17 bytes", raw(100, 50, 900, 650) + '\0', std::nullopt},
      {"right left of left", raw(900, 50, 100, 650), std::nullopt},
      {"bottom above top", raw(100, 650, 900, 50), std::nullopt},
      {"no width", raw(100, 50, 100, 650), std::nullopt},
      {"below every screen", raw(100, 2000, 900, 2600), std::nullopt},
      {"only its last pixels on a screen", raw(-795, -595, 5, 5), std::nullopt},
      {"wider than any window", raw(-2147483647, 0, 2147483647, 600), std::nullopt},
      {"wider than any window, on the screen", raw(0, 0, 1 << 24, 600), std::nullopt},
      {"every edge the least value", raw(Min, Min, Min, Min), std::nullopt},
      {"left the least value, right on the screen", raw(Min, 50, 900, 650), std::nullopt},
      {"bottom the least value", raw(100, 50, 900, Min), std::nullopt},
      {"every edge the greatest value", raw(Max, Max, Max, Max), std::nullopt},
      {"right the greatest value", raw(Max - 800, 50, Max, 650), std::nullopt},
      {"left the greatest value", raw(Max, 50, 900, 650), std::nullopt},
  };
  for (const auto &row : rows)
    EXPECT_EQ(PositionBounds(row.Position, areas), row.Want) << row.Case;
}

TEST(WindowPositionTest, PositionIsLeftTopRightBottomLittleEndian)
{
  // The hex pins the byte layout that PositionBounds reads back.
  EXPECT_EQ(PositionBytes(QRect(1, 2, 300, 400)).toHex(), "01000000020000002d01000092010000");
}

}  // namespace
