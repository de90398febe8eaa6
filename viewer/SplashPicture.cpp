/*
 * Scales a picture with a separable Lanczos filter and places it centred in its parent panel.
 * LanczosScaled unpacks the premultiplied pixels into doubles. Resample then runs once along rows
 * to the target width and once along columns to the target height, each pass using the normalised
 * weights from Taps. TSplashPicture keeps the original and a cached scaled copy: LayOut recomputes
 * SplashRect from the parent's size and rescales only when that size changes, and paintEvent draws
 * the cached copy.
 */
#include "viewer/SplashPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The kernel reaches three (stretched) source pixels on each side of a target's centre.
constexpr double Lobes = 3;

double Lanczos(double x)
{
  // sin(px)·sin(px/3)/px² is 0/0 at zero, so the limit 1 is returned directly.
  if (x == 0)
    return 1;
  if (std::abs(x) >= Lobes)
    return 0;
  const double px = std::numbers::pi * x;
  return Lobes * std::sin(px) * std::sin(px / Lobes) / (px * px);
}

// Weights[k] belongs to source position First + k.
struct TTap {
  int First;
  std::vector<double> Weights;
};

// For each target position, the source positions it draws on and their normalised weights;
// shrinking widens the kernel so that every source pixel counts.
std::vector<TTap> Taps(int From, int To)
{
  // Example: shrinking 600 to 300 gives scale 2, so support and stretch are 6 and 2. Target 0 has
  // centre 0.5 and draws on sources 0..7: floor(-5.5) is clamped to 0, and ceil(6.5) is 7. When
  // enlarging, stretch stays 1.
  const double scale = double(From) / To;
  const double support = Lobes * std::max(scale, 1.0);
  const double stretch = std::max(scale, 1.0);
  std::vector<TTap> taps(To);
  for (int i = 0; i < To; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int first = std::max(0, int(std::floor(centre - support)));
    const int last = std::min(From - 1, int(std::ceil(centre + support)));
    TTap &tap = taps[i];
    tap.First = first;
    double sum = 0;
    for (int s = first; s <= last; ++s) {
      tap.Weights.push_back(Lanczos((s - centre) / stretch));
      sum += tap.Weights.back();
    }
    // Normalising makes the weights sum to 1, so a flat colour stays flat, also at the clamped
    // edges.
    for (double &w : tap.Weights)
      w /= sum;
  }
  return taps;
}

// One pass along rows (Horizontal) or columns, with four channels per pixel.
std::vector<double> Resample(const std::vector<double> &Pixels, QSize From, QSize To, bool Horizontal)
{
  // The other axis keeps its size, so only one tap table is needed per pass.
  const std::vector<TTap> taps = Taps(Horizontal ? From.width() : From.height(), Horizontal ? To.width() : To.height());
  // Zero-filled, because the taps are added into it.
  std::vector<double> out(size_t(To.width()) * To.height() * 4);
  for (int y = 0; y < To.height(); ++y)
    for (int x = 0; x < To.width(); ++x) {
      const TTap &tap = taps[Horizontal ? x : y];
      double *target = &out[(size_t(y) * To.width() + x) * 4];
      for (size_t k = 0; k < tap.Weights.size(); ++k) {
        const int sx = Horizontal ? tap.First + int(k) : x, sy = Horizontal ? y : tap.First + int(k);
        const double *source = &Pixels[(size_t(sy) * From.width() + sx) * 4];
        for (int c = 0; c < 4; ++c)
          target[c] += source[c] * tap.Weights[k];
      }
    }
  return out;
}

// The negative lobes can overshoot 0..255, hence the rounding and clamping.
int Channel(double value)
{
  return std::clamp(int(std::lround(value)), 0, 255);
}

}  // namespace

QImage LanczosScaled(const QImage &Source, const QSize &Size)
{
  if (Source.isNull() || Size.isEmpty())
    return {};
  // Filtering premultiplied values weights each colour by its alpha, so transparent pixels add no
  // colour.
  const QImage source = Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<double> pixels;
  pixels.reserve(size_t(source.width()) * source.height() * 4);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb rgb = source.pixel(x, y);
      pixels.insert(pixels.end(), {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb)), double(qAlpha(rgb))});
    }
  // The horizontal pass goes to the target width at the source height; the vertical pass then
  // reaches Size.
  const QSize middle(Size.width(), source.height());
  pixels = Resample(Resample(pixels, source.size(), middle, true), middle, Size, false);
  QImage result(Size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < Size.height(); ++y)
    for (int x = 0; x < Size.width(); ++x) {
      const double *p = &pixels[(size_t(y) * Size.width() + x) * 4];
      const int alpha = Channel(p[3]);
      // Colours are capped at alpha so that an overshoot still gives a valid premultiplied pixel.
      result.setPixel(
          x, y,
          qRgba(std::min(Channel(p[0]), alpha), std::min(Channel(p[1]), alpha), std::min(Channel(p[2]), alpha), alpha));
    }
  return result;
}

QRect SplashRect(const QSize &Panel, const QSize &Picture)
{
  QSize size = Picture;
  // The width check guards the division. Example: panel 400×300 and picture 600×300 give 390×195
  // at (5, 52).
  if (Panel.width() < Picture.width() && Picture.width() > 0) {
    // At least 1 pixel wide, even in a panel narrower than 11.
    const int width = std::max(Panel.width() - 10, 1);
    size = QSize(width, int(std::lround(double(Picture.height()) * width / Picture.width())));
  }
  return QRect(QPoint((Panel.width() - size.width()) / 2, (Panel.height() - size.height()) / 2), size);
}

TSplashPicture::TSplashPicture(const QImage &Picture, QWidget *parent) : QWidget(parent), FPicture(Picture)
{
  // Mouse events pass through to the widgets beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TSplashPicture::LayOut()
{
  if (Empty() || !parentWidget())
    return;
  const QRect rect = SplashRect(parentWidget()->size(), FPicture.size());
  // A size equal to the original's uses the original unfiltered.
  if (FScaled.size() != rect.size())
    FScaled = rect.size() == FPicture.size() ? FPicture : LanczosScaled(FPicture, rect.size());
  setGeometry(rect);
  update();
}

void TSplashPicture::paintEvent(QPaintEvent *)
{
  QPainter painter(this);
  painter.drawImage(0, 0, FScaled);
}
