#include "tools/assets/ScenePictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor kRed(220, 35, 45), kYellow(250, 205, 40), kBlue(35, 95, 215), kGreen(40, 165, 75), kWhite(250, 250, 245),
    kPurple(150, 55, 190), kOrange(250, 130, 25), kPink(240, 110, 170), kNavy(25, 40, 110), kGold(235, 180, 40);

QImage Blank(int width, int height, const QColor &fill)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The rows of texture coordinates t0..t1 (t upwards from the picture's foot).
QRectF Band(const QImage &image, double t0, double t1)
{
  return QRectF(0, image.height() * (1 - t1), image.width(), image.height() * (t1 - t0));
}

void Stripes(QPainter &painter, const QRectF &area, const std::vector<QColor> &colours, int count, bool vertical)
{
  for (int i = 0; i < count; ++i) {
    const QColor &c = colours[size_t(i) % colours.size()];
    if (vertical)
      painter.fillRect(
          QRectF(area.left() + area.width() * i / count, area.top(), area.width() / count + 0.5, area.height()), c);
    else
      painter.fillRect(
          QRectF(area.left(), area.top() + area.height() * i / count, area.width(), area.height() / count + 0.5), c);
  }
}

// Bulbs in a row across the band, as on a ride's rim.
void Bulbs(QPainter &painter, const QRectF &band, int count, const QColor &colour)
{
  painter.save();
  painter.setPen(QPen(colour.darker(160), 1));
  painter.setBrush(colour);
  const double r = std::min(band.height() * 0.3, band.width() / count * 0.3);
  for (int i = 0; i < count; ++i)
    painter.drawEllipse(QPointF(band.left() + band.width() * (i + 0.5) / count, band.center().y()), r, r);
  painter.restore();
}

// Sectors of the disc inscribed in the square, alternating colours, with a hub and a rim.
QImage SectorDisc(int size, int sectors, const std::vector<QColor> &colours, const QColor &rim, const QColor &hub,
                  double startDegrees = 0)
{
  QImage image = Blank(size, size, rim);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(0, 0, size, size);
  painter.setPen(Qt::NoPen);
  painter.setBrush(rim);
  painter.drawEllipse(disc);
  const QRectF inner = disc.adjusted(size * 0.04, size * 0.04, -size * 0.04, -size * 0.04);
  for (int i = 0; i < sectors; ++i) {
    painter.setBrush(colours[size_t(i) % colours.size()]);
    painter.drawPie(inner, int((startDegrees + 360.0 * i / sectors) * 16), int(360.0 / sectors * 16) + 1);
  }
  painter.setBrush(hub);
  painter.drawEllipse(disc.center(), size * 0.12, size * 0.12);
  for (int i = 0; i < sectors * 2; ++i) {
    const double a = 2 * std::numbers::pi * (i + 0.5) / (sectors * 2);
    painter.setBrush(kYellow);
    painter.drawEllipse(QPointF(size / 2.0 + 0.47 * size * std::cos(a), size / 2.0 + 0.47 * size * std::sin(a)),
                        size * 0.012, size * 0.012);
  }
  return image;
}

// Scallops along the band's lower edge, as on a canopy's valance.
void Scallops(QPainter &painter, const QRectF &band, int count, const QColor &colour)
{
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const double w = band.width() / count;
  for (int i = 0; i < count; ++i)
    painter.drawPie(QRectF(band.left() + i * w, band.bottom() - w / 2, w, w), 0, 180 * 16);
  painter.restore();
}

void Caption(QPainter &painter, const QRectF &area, const QString &text, const QColor &colour, double pixels)
{
  QFont font("Liberation Sans");
  font.setPixelSize(int(pixels));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(area, Qt::AlignCenter, text);
}

QImage Speedway()
{
  // The base's disc (radius 12): the track ring round radius 9.75, picture up towards -z.
  constexpr int kSize = 512;
  QImage image = Blank(kSize, kSize, kBlue);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kSize / 2.0, kSize / 2.0);
  auto ring = [&](double fraction, const QColor &colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(c, kSize / 2.0 * fraction, kSize / 2.0 * fraction);
  };
  ring(1.0, kRed);
  for (int i = 0; i < 48; ++i) {
    painter.setBrush(i % 2 ? kWhite : kRed);
    painter.drawPie(QRectF(0, 0, kSize, kSize), i * 16 * 360 / 48, 16 * 360 / 48 + 1);
  }
  ring(0.94, QColor(70, 70, 75));
  painter.setPen(QPen(kWhite, 3, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(c, kSize / 2.0 * 0.81, kSize / 2.0 * 0.81);
  ring(0.7, kGreen);
  for (int i = 0; i < 12; ++i) {
    painter.setBrush(i % 2 ? kYellow : kWhite);
    painter.drawPie(QRectF(c.x() - kSize * 0.3, c.y() - kSize * 0.3, kSize * 0.6, kSize * 0.6), i * 16 * 30, 16 * 8);
  }
  return image;
}

// The shed's wall: u = (x + 2) / 5.6 and v = y / 5.6 over a wall 4 wide and 5.6 high.
QImage ShedWall(bool door)
{
  constexpr int kSize = 256;
  QImage image = Blank(kSize, kSize, QColor(200, 60, 50));
  QPainter painter(&image);
  const double wall = kSize * 4 / 5.6;
  for (int row = 0; row < 28; ++row)
    for (int col = 0; col < 10; ++col) {
      const double x = col * wall / 9 - (row % 2) * wall / 18, y = row * kSize / 28.0;
      painter.fillRect(QRectF(x + 1, y + 1, wall / 9 - 2, kSize / 28.0 - 2),
                       QColor(190 + (row * 7 + col * 13) % 30, 70, 55));
    }
  painter.fillRect(QRectF(0, 0, wall, kSize * 0.6 / 5.6), kYellow);
  Caption(painter, QRectF(0, 0, wall, kSize * 0.6 / 5.6), door ? "ENTRANCE" : "SPEEDWAY", kRed, kSize * 0.07);
  const double frame = kSize * 0.1 / 5.6;
  auto opening = [&](double x0, double x1, double y1) {
    painter.setPen(QPen(kWhite, frame * 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF((x0 + 2) / 5.6 * kSize, (5.6 - y1) / 5.6 * kSize, (x1 - x0) / 5.6 * kSize, kSize));
  };
  if (door)
    opening(-1, 1, 5);
  else
    for (double x0 : {-1.7, 0.3})
      opening(x0, x0 + 1.4, 5);
  return image;
}

QImage World()
{
  constexpr int kWidth = 512, kHeight = 256;
  QImage image = Blank(kWidth, kHeight, QColor(30, 90, 190));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Rough continents by longitude and latitude (degrees), east and north positive.
  const std::vector<std::vector<QPointF>> lands = {
      {{-165, 65},
       {-140, 70},
       {-90, 75},
       {-60, 60},
       {-80, 45},
       {-80, 25},
       {-100, 18},
       {-85, 10},
       {-105, 22},
       {-125, 40},
       {-165, 60}},
      {{-80, 10}, {-60, 8}, {-35, -7}, {-40, -22}, {-58, -38}, {-70, -55}, {-75, -40}, {-70, -15}, {-80, -2}},
      {{-15, 35}, {10, 37}, {32, 31}, {43, 12}, {51, 11}, {40, -15}, {20, -35}, {12, -18}, {8, 4}, {-17, 15}},
      {{-10, 36},
       {-5, 44},
       {-5, 58},
       {20, 70},
       {60, 70},
       {100, 77},
       {140, 72},
       {180, 68},
       {160, 60},
       {140, 45},
       {120, 25},
       {105, 10},
       {80, 8},
       {75, 20},
       {57, 25},
       {35, 36},
       {25, 40},
       {10, 44},
       {3, 43}},
      {{113, -22}, {130, -12}, {142, -11}, {153, -27}, {146, -39}, {131, -32}, {115, -34}},
      {{-180, -70}, {180, -70}, {180, -90}, {-180, -90}},
      {{-55, 60}, {-20, 70}, {-25, 82}, {-60, 82}, {-70, 76}},
  };
  const QColor greens[] = {QColor(60, 160, 70),  QColor(80, 170, 60),   QColor(190, 160, 80), QColor(90, 160, 60),
                           QColor(200, 150, 70), QColor(240, 245, 250), QColor(235, 240, 245)};
  for (size_t k = 0; k < lands.size(); ++k) {
    QPolygonF polygon;
    for (const QPointF &p : lands[k])
      polygon << QPointF((p.x() + 180) / 360 * kWidth, (90 - p.y()) / 180 * kHeight);
    painter.setBrush(greens[k]);
    painter.drawPolygon(polygon);
  }
  return image;
}

QImage FlyingBoatBase()
{
  // The drum's top is the inscribed disc; its wall shows the band t 0..0.1, four times round.
  QImage image = SectorDisc(256, 16, {kBlue, kWhite}, kRed, kYellow);
  QPainter painter(&image);
  const QRectF band = Band(image, 0, 0.1);
  Stripes(painter, band, {kRed, kYellow}, 8, true);
  Bulbs(painter, band, 8, kWhite);
  return image;
}

QImage GondolaRoofStripes()
{
  // Along the ridge the roof takes t 0..0.357, the gables t 6/7..1: bands across the ridge.
  QImage image = Blank(256, 256, kWhite);
  QPainter painter(&image);
  Stripes(painter, image.rect(), {kRed, kWhite}, 14, false);
  return image;
}

QImage SwingBoatRoofStripes()
{
  // Along the ridge the roof takes s 0..2.22, repeating: bands along the ridge's length.
  QImage image = Blank(256, 256, kWhite);
  QPainter painter(&image);
  Stripes(painter, image.rect(), {kBlue, kWhite, kYellow, kWhite}, 8, true);
  return image;
}

QImage OvalBase()
{
  // The top takes t 0..0.4, the sides the band from t 0.5 up.
  QImage image = Blank(256, 256, kGreen);
  QPainter painter(&image);
  Stripes(painter, Band(image, 0, 0.45), {QColor(190, 140, 90), QColor(170, 120, 75)}, 16, true);
  const QRectF side = Band(image, 0.5, 1);
  Stripes(painter, side, {kRed, kYellow}, 8, true);
  Bulbs(painter, Band(image, 0.65, 0.85), 8, kWhite);
  return image;
}

QImage SeaShell(const QColor &colour)
{
  // The skin takes the top quarter (s round the half circle), the front the lower half of the
  // centred disc of radius 0.417.
  QImage image = Blank(256, 256, colour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Stripes(painter, Band(image, 0.72, 1), {colour, colour.lighter(135)}, 12, true);
  const QPointF c(128, 128);
  const double r = 0.417 * 256;
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 12; ++i) {
    painter.setBrush(i % 2 ? colour.lighter(130) : colour.darker(115));
    painter.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180 * 16 + i * 16 * 15, 16 * 15 + 1);
  }
  painter.setBrush(kWhite);
  painter.drawEllipse(c, r * 0.15, r * 0.15);
  return image;
}

QImage RimPanel(const QColor &ground, const QColor &arch, double showsUpTo, int arches)
{
  // The panel shows only the band t 0..showsUpTo: arches with bulbs along it.
  QImage image = Blank(512, 512, ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF band = Band(image, 0, showsUpTo);
  painter.fillRect(band, ground);
  const double w = band.width() / arches;
  painter.setPen(QPen(kGold, 6));
  painter.setBrush(arch);
  for (int i = 0; i < arches; ++i)
    painter.drawChord(QRectF(band.left() + i * w + 6, band.top() + band.height() * 0.2, w - 12, band.height() * 1.4), 0,
                      180 * 16);
  Bulbs(painter, QRectF(band.left(), band.top(), band.width(), band.height() * 0.18), arches * 6, kYellow);
  painter.fillRect(QRectF(band.left(), band.bottom() - band.height() * 0.08, band.width(), band.height() * 0.08),
                   kGold);
  return image;
}

QImage BasePanel()
{
  QImage image = Blank(256, 256, kBlue);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGold, 10));
  painter.setBrush(kRed);
  painter.drawRect(QRectF(14, 14, 228, 228));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kYellow);
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double a = std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 ? 40 : 90;
    star << QPointF(128 + r * std::cos(a), 128 - r * std::sin(a));
  }
  painter.drawPolygon(star);
  return image;
}

QImage FrustumPanel()
{
  // A slanted face: the whole width at the foot, s 0.214..0.786 at the top.
  QImage image = Blank(256, 256, kPurple);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGold, 8));
  painter.setBrush(kPink);
  painter.drawPolygon(QPolygonF({QPointF(20, 240), QPointF(236, 240), QPointF(190, 16), QPointF(66, 16)}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kYellow);
  painter.drawEllipse(QPointF(128, 150), 40, 40);
  painter.setBrush(kOrange);
  painter.drawEllipse(QPointF(128, 150), 22, 22);
  return image;
}

QImage Vertical(const std::vector<QColor> &colours, int count)
{
  QImage image = Blank(256, 256, colours.front());
  QPainter painter(&image);
  Stripes(painter, image.rect(), colours, count, true);
  return image;
}

QImage Balloon()
{
  // Gores round the sphere (s round, t pole to pole), with a band round the middle.
  QImage image = Vertical({kRed, kYellow, kBlue, kYellow, kGreen, kYellow, kPurple, kYellow}, 16);
  QPainter painter(&image);
  Stripes(painter, Band(image, 0.44, 0.52), {kWhite, kRed}, 32, true);
  return image;
}

QImage QuantumPlatform()
{
  // s < 0.2415: the ends' half disc (t 0.2585..0.7415); s 0.2415..1 and t 0..0.885: the end wall
  // and the deck's underside; t 0.94..1: the deck's sides, twice along s.
  QImage image = Blank(512, 512, kNavy);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = image.width(), h = image.height();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOrange);
  painter.drawPie(QRectF(-0.2415 * w, 0.2585 * h, 0.483 * w, 0.483 * h), -90 * 16, 180 * 16);
  const QRectF wall(0.2415 * w, (1 - 0.885) * h, (1 - 0.2415) * w, 0.885 * h);
  Stripes(painter, wall, {kBlue, kNavy}, 12, true);
  painter.setBrush(kYellow);
  for (int i = 0; i < 6; ++i)
    painter.drawEllipse(QPointF(wall.left() + wall.width() * (i + 0.5) / 6, wall.center().y()), 18, 18);
  const QRectF sides = Band(image, 0.94, 1);
  Stripes(painter, sides, {kRed, kWhite}, 16, true);
  return image;
}

QImage QuantumCrest()
{
  // The crest: (x / 1.45 + 0.5, y / 1.45), its outline in the middle band s 0.293..0.707. The
  // emblem fills the plate's broad part (t 0.41..0.97); the stem below is hidden in its bracket.
  QImage image = Blank(256, 256, kGold);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kRed, 5));
  painter.setBrush(kBlue);
  painter.drawEllipse(QPointF(128, 80), 42, 60);
  Caption(painter, QRectF(78, 30, 100, 100), "Q", kYellow, 64);
  return image;
}

QImage QuantumSeat()
{
  // The seat's ends take the left 40 %, the back and the top of the backrest s 0.5..1.
  QImage image = Blank(256, 256, QColor(150, 95, 50));
  QPainter painter(&image);
  Stripes(painter, QRectF(0, 0, 0.4 * 256, 256), {QColor(150, 95, 50), QColor(125, 75, 40)}, 6, false);
  Stripes(painter, QRectF(128, 0, 128, 256), {kRed, QColor(190, 25, 35)}, 8, true);
  return image;
}

QImage ExtremeArm()
{
  // The arm's front: s covers only 0.4506..0.5494, t the whole height.
  QImage image = Blank(256, 512, kNavy);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF band(0.4506 * 256, 0, 0.0988 * 256, 512);
  painter.fillRect(band, kRed);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 16; ++i) {
    painter.setBrush(i % 2 ? kYellow : kWhite);
    painter.drawEllipse(QPointF(band.center().x(), 512.0 * (i + 0.5) / 16), 7, 7);
  }
  return image;
}

QImage CarouselFloorRing()
{
  // The floor ring: the annulus between radii 0.25 and 0.5 of the picture.
  QImage image = SectorDisc(512, 24, {QColor(200, 150, 90), QColor(175, 125, 70)}, kGold, kNavy);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kRed, 10));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(256, 256), 0.255 * 512, 0.255 * 512);
  return image;
}

QImage CarouselTopPanel()
{
  // The panel takes t 0.333..0.75: scallops and mirrors in that band.
  QImage image = Blank(256, 256, kGold);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF band = Band(image, 0.333, 0.75);
  painter.fillRect(band, kRed);
  painter.setPen(QPen(kGold, 5));
  painter.setBrush(QColor(150, 200, 240));
  painter.drawEllipse(band.center(), band.height() * 0.32, band.height() * 0.28);
  Scallops(painter, QRectF(band.left(), band.top(), band.width(), band.height() * 0.25), 6, kWhite);
  Bulbs(painter, QRectF(band.left(), band.bottom() - band.height() * 0.2, band.width(), band.height() * 0.2), 8,
        kYellow);
  return image;
}

QImage Dots(const QColor &ground, const QColor &dot, int bands)
{
  // Round the revolution (s) and along its profile (t): dots in rows that tile.
  QImage image = Blank(256, 256, ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(dot);
  for (int row = 0; row < bands; ++row)
    for (int col = 0; col < 8; ++col)
      painter.drawEllipse(QPointF(32.0 * col + 16 + (row % 2) * 16, 256.0 * (row + 0.5) / bands), 9, 9);
  return image;
}

QImage Battery()
{
  // The side takes t 0..0.89 round the battery, the top ring the last rows, the foot the first.
  QImage image = Blank(128, 128, QColor(30, 30, 30));
  QPainter painter(&image);
  painter.fillRect(Band(image, 0.6, 0.89), QColor(210, 130, 40));
  painter.fillRect(Band(image, 0.89, 1), QColor(200, 200, 205));
  painter.fillRect(Band(image, 0, 0.05), QColor(200, 200, 205));
  Caption(painter, Band(image, 0.1, 0.55), "1.5V", kWhite, 22);
  return image;
}

QImage Switch()
{
  // The front takes the lowest third, the back the middle one. Seen from the front the lever
  // leans left when on, so the two faces read in opposite orders.
  QImage image = Blank(256, 256, QColor(40, 40, 45));
  QPainter painter(&image);
  const struct {
    QRectF Band;
    const char *Left, *Right;
  } faces[] = {{Band(image, 0, 1.0 / 3), "ON", "OFF"}, {Band(image, 1.0 / 3, 2.0 / 3), "OFF", "ON"}};
  for (const auto &face : faces) {
    const QRectF &band = face.Band;
    painter.fillRect(band.adjusted(6, 6, -6, -6), QColor(200, 30, 30));
    Caption(painter, QRectF(band.left(), band.top(), band.width() / 2, band.height()), face.Left, kWhite, 34);
    Caption(painter, QRectF(band.center().x(), band.top(), band.width() / 2, band.height()), face.Right, kWhite, 34);
  }
  return image;
}

QImage SwingSide()
{
  // The front takes t 0..0.27, the back t 0.5..0.77.
  QImage image = Blank(256, 256, kBlue);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const QRectF &band : {Band(image, 0, 0.27), Band(image, 0.5, 0.77)}) {
    Stripes(painter, band, {kBlue, kWhite}, 8, false);
    painter.setPen(QPen(kGold, 5));
    painter.setBrush(kRed);
    painter.drawEllipse(band.center(), band.height() * 0.3, band.height() * 0.3);
  }
  return image;
}

}  // namespace

const std::vector<TScenePicture> &ScenePictures()
{
  static const std::vector<TScenePicture> pictures = {
      {"SpeedWay.png", Speedway},
      {"Shed.png", [] { return ShedWall(false); }},
      {"Door.png", [] { return ShedWall(true); }},
      {"world.png", World},
      {"FBoat2.png", FlyingBoatBase},
      {"stripes.png", GondolaRoofStripes},
      {"Stripes.png", SwingBoatRoofStripes},
      {"base.png", OvalBase},
      {"SSGreen.png", [] { return SeaShell(kGreen); }},
      {"SSMagenta.png", [] { return SeaShell(QColor(215, 40, 150)); }},
      {"SSYellow.png", [] { return SeaShell(kYellow); }},
      {"MWheel.png",
       [] {
         return SectorDisc(256, 10, {kRed, kYellow, kBlue, kYellow}, kWhite, kGold, -18);
       }},
      {"CPlane1.png", BasePanel},
      {"CPlane2.png", [] { return RimPanel(kBlue, kRed, 0.222, 3); }},
      {"RBout2.png", [] { return RimPanel(QColor(60, 130, 135), kPink, 0.222, 3); }},
      {"CRide1.png", FrustumPanel},
      {"CRide2.png",
       [] {
         return SectorDisc(512, 20, {QColor(200, 150, 90), QColor(170, 120, 70)}, kRed, kGold);
       }},
      {"CRide3.png", [] { return RimPanel(kPurple, kYellow, 0.458, 1); }},
      {"Stripes_02.png",
       [] {
         return Vertical({kRed, kWhite}, 16);
       }},
      {"Stripes_03.png",
       [] {
         return Vertical({kYellow, kBlue}, 16);
       }},
      {"balloon.png", Balloon},
      {"Quantum1.png", QuantumPlatform},
      {"Quantum2.png", QuantumCrest},
      {"Quantum3.png", QuantumSeat},
      {"RBout1.png",
       [] {
         return SectorDisc(256, 8, {kRed, kWhite}, kGold, kNavy);
       }},
      {"ExForce1.png",
       [] {
         return SectorDisc(256, 8, {kOrange, kNavy}, kYellow, kRed, 22.5);
       }},
      {"ExForce2.png", ExtremeArm},
      {"CrslBase.png", CarouselFloorRing},
      {"CrslTop.png", CarouselTopPanel},
      {"Teacup.png", [] { return Dots(kPink, kWhite, 6); }},
      {"saucer.png", [] { return Dots(kBlue, kYellow, 4); }},
      {"TCupBase.png",
       [] {
         return SectorDisc(512, 12, {kYellow, kPink}, kPurple, kWhite);
       }},
      {"Battery.png", Battery},
      {"Switch.png", Switch},
      {"swing.png", SwingSide},
  };
  return pictures;
}
