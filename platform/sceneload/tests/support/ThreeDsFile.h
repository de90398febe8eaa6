#pragma once

#include "platform/scene/VectorGeometry.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

// A .3ds file holding one object: its points, triangles (all in smoothing group 1), texture
// coordinates when given, and an object matrix that moves it by matrixShiftX, which a reader
// must not apply to the points.
QByteArray ThreeDsMesh(const std::vector<TAffineVector> &points, const std::vector<std::array<uint16_t, 3>> &faces,
                       const std::vector<std::array<float, 2>> &texCoords, float matrixShiftX = 0);
