#pragma once

#include "tools/assets/MeshBuilder.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

// A model's texture: a square picture of 4 x 4 cells, one colour or pattern a cell, so that a
// surface maps into one cell whole. Cells are counted row by row from the picture's top left.
constexpr int kAtlasSize = 512;
constexpr int kAtlasCells = 4;

// The cell's texture coordinates, kept a few pixels inside it so that mipmaps do not mix cells.
TUVRect AtlasCell(int cell);
QRect AtlasCellPixels(int cell);

// A picture with every cell filled: colours[i] fills cell i (cells beyond are grey).
QImage PlainAtlas(const std::vector<QColor> &colours);
// Stripes across a cell, along u (vertical bands) or along v (horizontal bands).
void PaintCellStripes(QImage &atlas, int cell, const std::vector<QColor> &colours, int count, bool alongU);
