#pragma once

#include "platform/scene/VectorGeometry.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One object of a .3ds file: points as they are to be drawn (no object matrix applies), one
// texture coordinate a point (v upwards), triangles counter-clockwise seen from the front and
// one smoothing-group bit set a triangle.
struct TThreeDsObject {
  QString Name;
  std::vector<TAffineVector> Points;
  std::vector<std::array<float, 2>> TexCoords;
  std::vector<std::array<uint16_t, 3>> Faces;
  std::vector<uint32_t> SmoothingGroups;
};

// A .3ds file of the objects, every face in one material that names the texture, with an
// identity object matrix and no keyframer section, so that every reader takes the points as
// they stand. Raises std::length_error for an object of more than 65,535 points or faces.
QByteArray ThreeDsFileBytes(const std::vector<TThreeDsObject> &objects, const QString &textureName);
