#include "tools/assets/ShapeKit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

float SignedPower(float v, float e)
{
  return std::copysign(std::pow(std::fabs(v), e), v);
}

// The hull's section at x for the parameter s: 0 the port gunwale, 0.5 the keel, 1 starboard.
TAffineVector HullPoint(const THullShape &hull, float x, float s)
{
  const float phi = kPi * s;
  const float beam = hull.HalfBeam(x), gunwale = hull.Gunwale(x), keel = hull.Keel(x);
  const float drop = std::pow(std::fabs(std::sin(phi)), 1 / hull.Fullness);
  return {x, gunwale - (gunwale - keel) * drop, -beam * SignedPower(std::cos(phi), hull.Fullness)};
}

// How finely a hull is cut: stations along it, points round its skin from gunwale to gunwale and
// points down each inner wall. The skin gets what a circle as large as the hull's widest or
// deepest section needs, in an even count so that a point stays on the keel; the others follow.
struct THullGrid {
  int Stations, Around, Wall;
};

THullGrid HullGrid(const TMeshBuilder &mesh, const THullShape &hull)
{
  constexpr int kStations = 24, kAround = 16, kWall = 5, kSamples = 16;
  float largest = 0;
  for (int i = 0; i <= kSamples; ++i) {
    const float x = hull.Stern + (hull.Bow - hull.Stern) * float(i) / kSamples;
    largest = std::max({largest, hull.HalfBeam(x), hull.Gunwale(x) - hull.Keel(x)});
  }
  const int half = (mesh.RoundSides(2 * kAround, largest) + 1) / 2;
  const int around = std::max(4, (half + 1) / 2 * 2);
  return {std::max(8, kStations * around / kAround), around, std::max(2, (kWall * around + kAround / 2) / kAround)};
}

// The parameter at which the outer skin comes down to the deck, on the port side.
float DeckParameter(const THullShape &hull, float x)
{
  const float gunwale = hull.Gunwale(x), keel = hull.Keel(x);
  const float drop = std::clamp((gunwale - hull.Deck(x)) / std::max(gunwale - keel, 1e-4f), 0.f, 1.f);
  return std::asin(std::pow(drop, hull.Fullness)) / kPi;
}

TAffineVector Inset(const THullShape &hull, const TAffineVector &p)
{
  const float beam = hull.HalfBeam(p.X);
  const float factor = beam > hull.Thickness ? (beam - hull.Thickness) / beam : 0.f;
  return {p.X, p.Y, p.Z * factor};
}

std::vector<TAffineVector> TubRing(const TTubShape &tub, float y, float inset, int count)
{
  std::vector<TAffineVector> ring;
  const float e = 2 / tub.Roundness;
  for (int i = 0; i <= count; ++i) {
    const float t = 2 * kPi * float(i) / float(count);
    ring.push_back({tub.X0 + (tub.A - inset) * SignedPower(std::cos(t), e), y,
                    tub.Z0 - (tub.B - inset) * SignedPower(std::sin(t), e)});
  }
  return ring;
}

// The stations a body needs on the screen: the ends, and each other one that the body between
// its kept neighbours, taken as straight, would miss by more than the screen shows.
std::vector<size_t> KeptStations(const TMeshBuilder &mesh, const std::vector<TBodyStation> &stations)
{
  auto straightBetween = [&](size_t from, size_t to) {
    const TBodyStation &a = stations[from], &b = stations[to];
    for (size_t k = from + 1; k < to; ++k) {
      const TBodyStation &s = stations[k];
      const float t = (s.X - a.X) / (b.X - a.X);
      auto lerp = [t](float p, float q) { return p + (q - p) * t; };
      if (!mesh.LooksEqual(s.Y, lerp(a.Y, b.Y)) || !mesh.LooksEqual(s.HalfHeight, lerp(a.HalfHeight, b.HalfHeight)) ||
          !mesh.LooksEqual(s.HalfWidth, lerp(a.HalfWidth, b.HalfWidth)))
        return false;
    }
    return true;
  };
  return KeptPoints(stations.size(), straightBetween);
}

}  // namespace

float ClosestViewScale(float height)
{
  // Half the program's 3D view in its 1280 x 800 window.
  constexpr float kPixels = 320;
  return kPixels / height;
}

TSection SectionAcross(float x, float y, float h, float w, float z, int sides, float squareness)
{
  TSection section;
  for (int i = 0; i < sides; ++i) {
    const float t = 2 * kPi * float(i) / float(sides);
    section.push_back({x, y + h * SignedPower(std::cos(t), squareness), z + w * SignedPower(std::sin(t), squareness)});
  }
  return section;
}

void AddBody(TMeshBuilder &mesh, const std::vector<TBodyStation> &stations, const TUVRect &uv, float z,
             float squareness)
{
  float largest = 0;
  for (const TBodyStation &s : stations)
    largest = std::max({largest, s.HalfHeight, s.HalfWidth});
  const int sides = mesh.RoundSides(14, largest);
  const float widening = RoundWidening(sides);
  std::vector<TSection> sections;
  std::vector<float> along;
  for (size_t i : KeptStations(mesh, stations)) {
    const TBodyStation &s = stations[i];
    sections.push_back(SectionAcross(s.X, s.Y, widening * s.HalfHeight, widening * s.HalfWidth, z, sides, squareness));
    along.push_back(float(i) / float(stations.size() - 1));
  }
  mesh.AddLoft(sections, uv, true, true, along);
}

void AddLimb(TMeshBuilder &mesh, const std::vector<TAffineVector> &path, const std::vector<float> &radii,
             const TUVRect &uv, int sides, bool capEnd)
{
  std::vector<std::array<float, 2>> both;
  for (float r : radii)
    both.push_back({r, r});
  mesh.AddTube(path, both, sides, uv, true, capEnd);
}

void AddBall(TMeshBuilder &mesh, const TAffineVector &centre, float radius, const TUVRect &uv)
{
  // A meridian is half a circle, so it takes half the steps of the circles round the ball.
  const int bands = std::max(2, (mesh.RoundSides(12, radius) + 1) / 2), sides = mesh.RoundSides(10, radius);
  const float r = radius * RoundWidening(sides);
  std::vector<TSection> sections;
  for (int i = 0; i <= bands; ++i) {
    const float lat = kPi * (float(i) / float(bands) - 0.5f);
    sections.push_back(EllipseSection({centre.X, centre.Y + r * std::sin(lat), centre.Z}, {r * std::cos(lat), 0, 0},
                                      {0, 0, -r * std::cos(lat)}, sides));
  }
  mesh.AddLoft(sections, uv, false, false);
}

void AddHull(TMeshBuilder &mesh, const THullShape &hull, const THullCells &cells)
{
  const THullGrid grid = HullGrid(mesh, hull);
  std::vector<std::vector<TAffineVector>> outside, port, starboard, deck, portTop, starboardTop;
  // Stations from the stern to the bow, so that each sheet's front faces the way it should.
  for (int i = 0; i <= grid.Stations; ++i) {
    const float t = float(i) / float(grid.Stations);
    const float x = hull.Stern + (hull.Bow - hull.Stern) * (0.5f - 0.5f * std::cos(kPi * t));
    std::vector<TAffineVector> skin;
    for (int j = 0; j <= grid.Around; ++j)
      skin.push_back(HullPoint(hull, x, float(j) / float(grid.Around)));
    outside.push_back(skin);
    const float sd = DeckParameter(hull, x);
    std::vector<TAffineVector> portWall, starboardWall;
    for (int j = 0; j <= grid.Wall; ++j) {
      portWall.push_back(Inset(hull, HullPoint(hull, x, sd * float(grid.Wall - j) / float(grid.Wall))));
      starboardWall.push_back(Inset(hull, HullPoint(hull, x, 1 - sd * float(grid.Wall - j) / float(grid.Wall))));
    }
    port.push_back(portWall);
    starboard.push_back({starboardWall.rbegin(), starboardWall.rend()});
    const TAffineVector portDeck = {x, hull.Deck(x), portWall.front().Z},
                        starboardDeck = {x, hull.Deck(x), starboardWall.front().Z};
    port.back().front() = portDeck;
    starboard.back().back() = starboardDeck;
    deck.push_back({starboardDeck, portDeck});
    portTop.push_back({portWall.back(), skin.front()});
    starboardTop.push_back({skin.back(), starboardWall.back()});
  }
  mesh.AddSheet(outside, cells.Outside, true, false);
  mesh.AddSheet(port, cells.Inside, true, false);
  mesh.AddSheet(starboard, cells.Inside, true, false);
  mesh.AddSheet(deck, cells.Deck, true, false);
  mesh.AddSheet(portTop, cells.Gunwale, true, false);
  mesh.AddSheet(starboardTop, cells.Gunwale, true, false);
}

void AddTub(TMeshBuilder &mesh, const TTubShape &tub, const TTubCells &cells)
{
  // Squared corners turn faster than the plan's size tells, and a count in fours keeps the plan
  // symmetric about both axes.
  const int fewest = tub.Roundness > 2 ? 16 : 8;
  const int count = (std::max(fewest, mesh.RoundSides(32, std::max(tub.A, tub.B))) + 3) / 4 * 4;
  const auto outerBottom = TubRing(tub, tub.Bottom, 0, count), outerTop = TubRing(tub, tub.Top, 0, count);
  const auto innerTop = TubRing(tub, tub.Top, tub.Thickness, count),
             innerFloor = TubRing(tub, tub.Floor, tub.Thickness, count);
  auto reversed = [](std::vector<TAffineVector> ring) {
    return std::vector<TAffineVector>(ring.rbegin(), ring.rend());
  };
  mesh.AddSheet({outerBottom, outerTop}, cells.Outside, true, false);
  mesh.AddSheet({reversed(innerFloor), reversed(innerTop)}, cells.Inside, true, false);
  mesh.AddSheet({outerTop, innerTop}, cells.Rim, true, false);
  std::vector<TAffineVector> floor(innerFloor.begin(), innerFloor.end() - 1),
      bottom(outerBottom.begin(), outerBottom.end() - 1);
  mesh.AddPolygon(floor, cells.Floor);
  mesh.AddPolygon(reversed(bottom), cells.Outside);
}

TMatrix4f YUpToZUp()
{
  return RotationMatrix(90, 1, 0, 0);
}
