#pragma once

#include "platform/scene/VectorGeometry.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

// The object matrix of a .3ds object: the frame its points were placed from, a scale along the
// axes and then a shift. The mesh chunk holds the points already placed, so a reader must not
// apply it to them.
struct TObjectMatrix {
  TAffineVector Scale{1, 1, 1};
  TAffineVector Shift;
};

// A .3ds file holding one object: its points, triangles (all in smoothing group 1), texture
// coordinates when given, its object matrix and, as most files from modelling programs have, a
// keyframer section whose node places the object by the same scale and shift.
QByteArray ThreeDsMesh(const std::vector<TAffineVector> &points, const std::vector<std::array<uint16_t, 3>> &faces,
                       const std::vector<std::array<float, 2>> &texCoords, const TObjectMatrix &matrix = {},
                       bool keyframer = true);

// A chunk: its id, its length including the six-byte header, then the body.
QByteArray ThreeDsChunk(uint16_t id, const QByteArray &body);
