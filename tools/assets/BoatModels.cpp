#include "tools/assets/Atlas.h"
#include "tools/assets/RideModels.h"
#include "tools/assets/ShapeKit.h"

#include <QPainter>

#include <cmath>

namespace {

// Cells shared by the boats' atlases.
enum { kHullOutside, kHullInside, kHullDeck, kHullGunwale, kTrim, kDark, kExtra1, kExtra2 };

THullCells HullCells()
{
  return {AtlasCell(kHullOutside), AtlasCell(kHullInside), AtlasCell(kHullDeck), AtlasCell(kHullGunwale)};
}

float Squared(float v)
{
  return v * v;
}

// A hull's outside: planks along the hull (v), a trim band under each gunwale (u near 0 and 1)
// and round ports along it.
void PaintHullSide(QImage &atlas, const QColor &wood, const QColor &band, const QColor &ports)
{
  PaintCellStripes(atlas, kHullOutside, {wood, wood.darker(115)}, 16, true);
  QPainter painter(&atlas);
  const QRect r = AtlasCellPixels(kHullOutside);
  painter.fillRect(QRect(r.left(), r.top(), r.width() / 9, r.height()), band);
  painter.fillRect(QRect(r.right() - r.width() / 9, r.top(), r.width() / 9 + 1, r.height()), band);
  painter.setPen(QPen(QColor(240, 200, 60), 2));
  painter.setBrush(ports);
  for (int k = 1; k < 7; ++k)
    for (float u : {0.17f, 0.83f})
      painter.drawEllipse(QPointF(r.left() + u * r.width(), r.top() + r.height() * k / 7.0), 5, 5);
}

}  // namespace

TMeshBuilder ShipMesh(float mostPixels)
{
  // Some 250 pixels long at the pirate ship's camera in a 1280 x 800 view.
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(35);
  THullShape hull;
  hull.Bow = -4.3f;
  hull.Stern = 4.3f;
  hull.HalfBeam = [](float x) { return 0.04f + 0.88f * std::pow(1 - Squared(x / 4.3f), 0.4f); };
  hull.Gunwale = [](float x) { return -0.3f + 0.074f * Squared(x) + 0.0002f * Squared(Squared(x)); };
  hull.Keel = [](float x) { return -2.0f + 0.85f * Squared(x / 3.25f); };
  hull.Deck = [](float x) {
    return std::fabs(x) < 2.75f ? -1.1f
                                : (std::fabs(x) > 2.95f ? -0.55f : -1.1f + 0.55f * (std::fabs(x) - 2.75f) / 0.2f);
  };
  hull.Thickness = 0.08f;
  AddHull(mesh, hull, HullCells());
  // Bowsprit, and the lanterns at the stern.
  AddLimb(mesh, {{-4.1f, 0.75f, 0}, {-5.0f, 1.3f, 0}}, {0.08f, 0.03f}, AtlasCell(kDark), 8);
  for (float z : {-0.35f, 0.35f})
    mesh.AddBox({4.15f, 1.15f, z}, {0.16f, 0.25f, 0.16f}, AtlasCell(kTrim));
  return mesh;
}

QImage ShipPicture()
{
  QImage atlas = PlainAtlas({QColor(150, 75, 35), QColor(190, 120, 70), QColor(205, 160, 100), QColor(240, 200, 50),
                             QColor(250, 210, 50), QColor(60, 40, 30)});
  PaintHullSide(atlas, QColor(150, 70, 35), QColor(200, 30, 30), QColor(30, 30, 40));
  PaintCellStripes(atlas, kHullDeck, {QColor(205, 160, 100), QColor(185, 140, 85)}, 10, true);
  // The skull and crossbones amidships on either side.
  QPainter painter(&atlas);
  const QRect r = AtlasCellPixels(kHullOutside);
  for (float u : {0.3f, 0.7f}) {
    const QPointF centre(r.left() + u * r.width(), r.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(centre.x() - 14, centre.y() - 18, 28, 36));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(centre + QPointF(-9, -12), centre + QPointF(9, 12));
    painter.drawLine(centre + QPointF(9, -12), centre + QPointF(-9, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 6, 7);
  }
  return atlas;
}

TMeshBuilder GalleonMesh(float mostPixels)
{
  // Some 60 pixels long at the galleon's camera in a 1280 x 800 view.
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(28);
  mesh.SetTransform(YUpToZUp());
  THullShape hull;
  hull.Bow = -0.95f;
  hull.Stern = 1.8f;
  hull.HalfBeam = [](float x) {
    const float t = (x - 0.45f) / (x < 0.45f ? 1.4f : 1.35f);
    return 0.05f + 0.82f * std::pow(std::max(0.f, 1 - Squared(t)), x < 0.45f ? 0.55f : 0.3f);
  };
  hull.Gunwale = [](float x) {
    return 0.95f + 0.25f * Squared((x - 0.45f) / 1.4f) + (x > 1.2f ? 0.3f * (x - 1.2f) : 0.f);
  };
  hull.Keel = [](float x) { return x < 0 ? 0.3f * Squared(x / 0.95f) : 0.f; };
  hull.Deck = [](float) { return 0.35f; };
  hull.Fullness = 0.45f;
  AddHull(mesh, hull, HullCells());
  return mesh;
}

QImage GalleonPicture()
{
  QImage atlas = PlainAtlas({QColor(200, 40, 40), QColor(215, 170, 110), QColor(190, 140, 90), QColor(250, 205, 40)});
  PaintHullSide(atlas, QColor(200, 35, 40), QColor(250, 205, 40), QColor(40, 60, 160));
  return atlas;
}

// Some 70 pixels long at the flying boats' camera in a 1280 x 800 view.
constexpr float kFlyingBoatScale = 30;
// From the tip of the head on the bow to the scroll on the stern.
constexpr float kFlyingBoatLength = 3.75f;

TMeshBuilder FlyingBoatMesh(float mostPixels)
{
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(kFlyingBoatScale);
  mesh.SetTransform(YUpToZUp());
  THullShape hull;
  hull.Bow = -1.55f;
  hull.Stern = 1.55f;
  hull.HalfBeam = [](float x) { return 0.03f + 0.55f * std::pow(1 - Squared(x / 1.55f), 0.5f); };
  hull.Gunwale = [](float x) { return -0.38f + 0.38f * Squared(Squared(x / 1.3f)); };
  hull.Keel = [](float x) { return -0.85f + 0.45f * Squared(x / 1.55f); };
  hull.Deck = [](float) { return -0.65f; };
  AddHull(mesh, hull, HullCells());
  for (float x : {-0.55f, 0.45f})
    mesh.AddBox({x, -0.5f, 0}, {0.3f, 0.06f, 0.9f}, AtlasCell(kTrim));
  return mesh;
}

QImage FlyingBoatPicture()
{
  QImage atlas = PlainAtlas(
      {QColor(30, 110, 220), QColor(250, 230, 120), QColor(200, 150, 90), QColor(250, 200, 40), QColor(230, 40, 60)});
  PaintHullSide(atlas, QColor(30, 110, 220), QColor(250, 200, 40), QColor(230, 40, 60));
  return atlas;
}

TMeshBuilder BoatHeadMesh(float mostPixels)
{
  // The carved head on the boat's bow and the scroll of its tail on the stern; the boat's
  // origin is 0.75 below this model's.
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(ClosestViewScale(kFlyingBoatLength));
  mesh.SetTransform(Multiply(YUpToZUp(), TranslationMatrix(0, -0.75f, 0)));
  mesh.AddTube({{-1.42f, -0.1f, 0}, {-1.55f, 0.15f, 0}, {-1.72f, 0.38f, 0}, {-1.7f, 0.55f, 0}},
               {{0.09f, 0.12f}, {0.08f, 0.1f}, {0.07f, 0.08f}, {0.07f, 0.07f}}, 10, AtlasCell(kHullOutside), true,
               false);
  const std::vector<TAffineVector> head = {{-1.62f, 0.6f, 0}, {-1.78f, 0.6f, 0}, {-1.95f, 0.54f, 0}, {-2.03f, 0.5f, 0}};
  const std::vector<std::array<float, 2>> headRadii = {{0.08f, 0.09f}, {0.085f, 0.1f}, {0.06f, 0.06f}, {0.02f, 0.02f}};
  mesh.AddTube(head, headRadii, 10, AtlasCell(kHullOutside));
  AddLimb(mesh, {{-1.65f, 0.66f, 0}, {-1.55f, 0.82f, 0}}, {0.05f, 0.01f}, AtlasCell(kTrim), 6);
  // The eyes sit on the head's section through its widest node, where its flat sides come
  // nearest to the axis, so that they touch the head however few sides it takes.
  const int headSides = mesh.RoundSides(10, headRadii[1][1]);
  const float inset = RoundWidening(headSides) * std::cos(kPi / float(headSides));
  const TAffineVector up = VectorNormalize(TAffineVector{head[2].Y - head[0].Y, head[0].X - head[2].X, 0});
  constexpr float kEyeAngle = 0.95f;  // from the top of the section
  for (float side : {-1.f, 1.f}) {
    const TAffineVector across{0, 0, side * inset * headRadii[1][0] * std::sin(kEyeAngle)};
    const TAffineVector onHead =
        VectorAdd(head[1], VectorAdd(VectorScale(up, inset * headRadii[1][1] * std::cos(kEyeAngle)), across));
    AddBall(mesh, onHead, 0.025f, AtlasCell(kDark));
  }
  mesh.AddTube({{1.42f, -0.1f, 0}, {1.6f, 0.15f, 0}, {1.72f, 0.4f, 0}, {1.62f, 0.55f, 0}, {1.52f, 0.45f, 0}},
               {{0.07f, 0.09f}, {0.06f, 0.08f}, {0.05f, 0.06f}, {0.04f, 0.04f}, {0.02f, 0.02f}}, 8, AtlasCell(kTrim));
  return mesh;
}

QImage BoatHeadPicture()
{
  QImage atlas = PlainAtlas({QColor(240, 190, 40), QColor(240, 190, 40), QColor(240, 190, 40), QColor(240, 190, 40),
                             QColor(230, 40, 60), QColor(20, 20, 20)});
  PaintCellStripes(atlas, kHullOutside, {QColor(245, 200, 50), QColor(215, 160, 30)}, 10, false);
  return atlas;
}

TMeshBuilder MiniGondolaMesh(float mostPixels)
{
  // Some 40 pixels wide at the mini wheel's camera in a 1280 x 800 view.
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(13);
  AddTub(mesh, {0, 0.1f, 2.0f, 1.1f, -3.3f, -1.9f, -3.1f, 0.08f, 4},
         {AtlasCell(kHullOutside), AtlasCell(kHullInside), AtlasCell(kHullGunwale), AtlasCell(kHullDeck)});
  // The bearing on the wheel's pin and the yoke from it down to the tub's back.
  mesh.AddTube({{0, 0, -1.4f}, {0, 0, -1.0f}}, {{0.32f, 0.32f}, {0.32f, 0.32f}}, 12, AtlasCell(kDark));
  for (float side : {-1.f, 1.f})
    AddLimb(mesh, {{0, 0, -1.15f}, {side * 0.7f, -0.9f, -1.15f}, {side * 1.3f, -2.0f, -1.02f}}, {0.09f, 0.08f, 0.08f},
            AtlasCell(kTrim), 8);
  mesh.AddBox({0, -2.75f, -0.55f}, {3.2f, 0.12f, 0.7f}, AtlasCell(kTrim));
  mesh.AddBox({0, -2.4f, -0.85f}, {3.2f, 0.7f, 0.1f}, AtlasCell(kTrim));
  return mesh;
}

QImage MiniGondolaPicture(int livery)
{
  static const QColor bodies[] = {QColor(220, 40, 50), QColor(40, 120, 220), QColor(250, 200, 30), QColor(40, 170, 80),
                                  QColor(200, 60, 200)};
  const QColor body = bodies[livery - 1];
  QImage atlas = PlainAtlas(
      {body, body.lighter(140), QColor(90, 90, 100), QColor(245, 245, 245), QColor(245, 245, 245), QColor(70, 70, 80)});
  PaintCellStripes(atlas, kHullOutside, {body, QColor(250, 250, 250), body, body}, 8, false);
  return atlas;
}

TMeshBuilder BasketMesh(float mostPixels)
{
  // The basket, Y-up in this frame and stood Z-up for the file: its rim 0.45 above the origin,
  // corner posts up to where the ropes end. Some 45 pixels wide at the balloons' camera in a
  // 1280 x 800 view.
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(36);
  mesh.SetTransform(YUpToZUp());
  AddTub(mesh, {0, 0, 0.8f, 0.58f, -0.6f, 0.45f, -0.5f, 0.05f, 10},
         {AtlasCell(kHullOutside), AtlasCell(kHullInside), AtlasCell(kHullGunwale), AtlasCell(kHullDeck)});
  for (float x : {-0.77f, 0.77f})
    for (float z : {-0.55f, 0.55f})
      AddLimb(mesh, {{x, 0.4f, z}, {x, 0.52f, z}}, {0.035f, 0.035f}, AtlasCell(kDark), 6);
  return mesh;
}

QImage BasketPicture()
{
  QImage atlas = PlainAtlas({QColor(190, 140, 70), QColor(170, 120, 60), QColor(120, 70, 40), QColor(150, 100, 55),
                             QColor(0, 0, 0), QColor(80, 50, 30)});
  // Wicker: a weave of light and dark strands.
  for (int cell : {int(kHullOutside), int(kHullInside)}) {
    QPainter painter(&atlas);
    const QRect r = AtlasCellPixels(cell);
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 12; ++col) {
        const QColor strand = (row + col) % 2 ? QColor(210, 165, 90) : QColor(150, 105, 50);
        painter.fillRect(QRect(r.left() + col * r.width() / 12, r.top() + row * r.height() / 12, r.width() / 12 + 1,
                               r.height() / 12 + 1),
                         strand);
      }
  }
  return atlas;
}

TMeshBuilder CarMesh(float mostPixels)
{
  enum { kBody, kSeat, kTrimCell, kTyre };
  // The nearest some 60 pixels long at the speedway's camera in a 1280 x 800 view.
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(18);
  std::vector<TSection> sections;
  const TBodyStation stations[] = {{-2.28f, 0.55f, 0.1f, 0.4f},  {-2.15f, 0.55f, 0.24f, 0.6f},
                                   {-1.8f, 0.58f, 0.3f, 0.68f},  {-1.2f, 0.62f, 0.32f, 0.7f},
                                   {-0.5f, 0.66f, 0.34f, 0.72f}, {0.1f, 0.52f, 0.2f, 0.74f},
                                   {1.0f, 0.5f, 0.2f, 0.74f},    {1.3f, 0.6f, 0.32f, 0.72f},
                                   {1.48f, 0.62f, 0.24f, 0.55f}, {1.55f, 0.62f, 0.08f, 0.2f}};
  // Sides in fours keep the squared body's section symmetric.
  const int sides = (mesh.RoundSides(16, 0.74f) + 3) / 4 * 4;
  for (const TBodyStation &s : stations)
    sections.push_back(SectionAcross(s.X, s.Y, s.HalfHeight, s.HalfWidth, 0, sides, 0.5f));
  mesh.AddLoft(sections, AtlasCell(kBody));
  // The cockpit's sides, the scuttle in front of the wheels, seats and backs.
  for (float z : {-0.7f, 0.7f})
    mesh.AddBox({0.6f, 0.82f, z}, {1.3f, 0.24f, 0.08f}, AtlasCell(kTrimCell));
  mesh.AddBox({-0.05f, 1.0f, 0}, {0.35f, 0.3f, 1.35f}, AtlasCell(kTrimCell));
  for (float z : {-0.27f, 0.27f}) {
    mesh.AddBox({0.75f, 0.68f, z}, {0.6f, 0.08f, 0.45f}, AtlasCell(kSeat));
    mesh.AddBox({1.12f, 1.0f, z}, {0.12f, 0.65f, 0.45f}, AtlasCell(kSeat));
  }
  // Wings over the wheels at x -1.5 and 1.3, each half of a round as fine as the screen needs.
  constexpr float kWingRadius = 0.62f;
  const int round = mesh.RoundSides(16, kWingRadius), steps = (round + 1) / 2;
  const float wingRadius = kWingRadius * RoundWidening(2 * steps);
  for (float wheel : {-1.5f, 1.3f})
    for (float z : {-0.9f, 0.9f}) {
      std::vector<TAffineVector> arc;
      for (int i = 0; i <= steps; ++i) {
        const float a = kPi * float(i) / float(steps);
        arc.push_back({wheel - wingRadius * std::cos(a), 0.1f + wingRadius * std::sin(a), z});
      }
      std::vector<std::array<float, 2>> radii(arc.size(), {0.2f, 0.04f});
      mesh.AddTube(arc, radii, 8, AtlasCell(kBody));
    }
  for (float x : {-2.3f, 1.6f})
    mesh.AddTube({{x, 0.45f, -0.9f}, {x, 0.45f, 0.9f}}, {{0.06f, 0.06f}, {0.06f, 0.06f}}, 8, AtlasCell(kTrimCell));
  return mesh;
}

QImage CarPicture(int livery)
{
  static const QColor bodies[] = {QColor(220, 30, 40), QColor(30, 90, 220),  QColor(250, 200, 20),
                                  QColor(30, 160, 70), QColor(250, 120, 20), QColor(150, 50, 200)};
  const QColor body = bodies[livery - 1];
  QImage atlas = PlainAtlas({body, QColor(40, 40, 45), QColor(225, 225, 230), QColor(30, 30, 30)});
  QPainter painter(&atlas);
  const QRect r = AtlasCellPixels(0);
  // A white stripe over the top (u 0 and 1) and the car's number on each side.
  painter.fillRect(QRect(r.left(), r.top(), r.width() / 14, r.height()), Qt::white);
  painter.fillRect(QRect(r.right() - r.width() / 14, r.top(), r.width() / 14 + 1, r.height()), Qt::white);
  QFont font("Liberation Sans");
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  const float vCentre = r.top() + r.height() * (1 - 0.6f);
  for (const auto &[u, flip] : {std::pair{0.25f, 1}, std::pair{0.75f, -1}}) {
    painter.save();
    painter.setTransform(QTransform(0, -flip, flip, 0, r.left() + u * r.width(), vCentre));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), 15, 15);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(-15, -15, 30, 30), Qt::AlignCenter, QString::number(livery));
    painter.restore();
  }
  return atlas;
}
