#pragma once

#include "drawing/Polygons.h"

#include <QImage>

#include <functional>
#include <memory>

// A shape of the given kind laid out in R the way the editor's tools lay it out, with a red pen and
// a solid blue brush.
std::unique_ptr<TPolygon> MakeShape(int32_t kind, const TMMRect &r, double scale = 4);

// A white image painted through a canvas at 96 pixels per inch.
QImage Paint(int width, int height, const std::function<void(TCanvas &)> &paint);

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Whether a pixel of the colour lies within one pixel of (x, y).
bool InkNear(const QImage &image, int x, int y, QRgb colour);
