#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>

#include <optional>

// A window's bounds as the programs store them: left, top, right and bottom as 32-bit
// little-endian integers, right and bottom exclusive.
QByteArray PositionBytes(const QRect &Bounds);

// The bounds Position holds when it is 16 bytes, a rectangle of positive size no larger than a
// window can be, that shows at least a corner of itself on one of WorkAreas; nothing otherwise.
// Any 16 bytes are safe: the edges are worked on in 64 bits before a rectangle is made.
std::optional<QRect> PositionBounds(const QByteArray &Position, const QList<QRect> &WorkAreas);
