#pragma once

#include <QImage>

// The pixels of a rendered view that show something: brighter than the black background.
int LitPixels(const QImage &Image);
// The share of the border pixels that show something: 0 when the model stands clear of the
// edges.
float BorderShare(const QImage &Image);
