#pragma once

#include "platform/gdi/Canvas.h"
#include "platform/gdi/GdiGeometry.h"

// Whether the pixel (x, y) belongs to the polygon region of the given vertices, as the filled
// polygon would cover it: a pixel is inside when its centre is, so the right and bottom edges of
// an axis-aligned polygon lie outside. Fewer than three vertices make an empty region.
bool PtInPolygonRegion(const TPointArray &polygon, TPoint pixel, TFillMode mode);
