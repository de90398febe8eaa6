/*
 * Divides the square atlas into an equal grid of cells and turns a cell number into its pixel
 * rectangle or its inset texture coordinates, so painters and meshes address the same cell.
 */
#include "tools/assets/Atlas.h"

#include <QPainter>

namespace {

constexpr int kCellPixels = kAtlasSize / kAtlasCells;
constexpr int kInset = 4;

}  // namespace

QRect AtlasCellPixels(int cell)
{
  return {(cell % kAtlasCells) * kCellPixels, (cell / kAtlasCells) * kCellPixels, kCellPixels, kCellPixels};
}

TUVRect AtlasCell(int cell)
{
  const QRect r = AtlasCellPixels(cell);
  const float size = float(kAtlasSize);
  // v runs up from the picture's bottom, so the cell's bottom row gives V0. For example, cell 5
  // covers pixels 128 to 255 both ways, which gives u from 132/512 to 252/512 and v from 1 -
  // 252/512 to 1 - 132/512.
  return {float(r.left() + kInset) / size, 1 - float(r.bottom() + 1 - kInset) / size,
          float(r.right() + 1 - kInset) / size, 1 - float(r.top() + kInset) / size};
}

QImage PlainAtlas(const std::vector<QColor> &colours)
{
  QImage atlas(kAtlasSize, kAtlasSize, QImage::Format_RGB32);
  atlas.fill(QColor(128, 128, 128));
  QPainter painter(&atlas);
  for (size_t i = 0; i < colours.size(); ++i)
    painter.fillRect(AtlasCellPixels(int(i)), colours[i]);
  return atlas;
}

void PaintCellStripes(QImage &atlas, int cell, const std::vector<QColor> &colours, int count, bool alongU)
{
  QPainter painter(&atlas);
  const QRect r = AtlasCellPixels(cell);
  for (int i = 0; i < count; ++i) {
    const QColor &colour = colours[size_t(i) % colours.size()];
    // Each band is one pixel wider than its share so that rounding leaves no gap, and colours
    // repeat when count exceeds them.
    if (alongU)
      painter.fillRect(QRect(r.left() + r.width() * i / count, r.top(), r.width() / count + 1, r.height()), colour);
    else
      painter.fillRect(QRect(r.left(), r.top() + r.height() * i / count, r.width(), r.height() / count + 1), colour);
  }
}
