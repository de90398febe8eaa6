#include "tools/assets/ShapeKit.h"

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

}  // namespace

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
  std::vector<TSection> sections;
  for (const TBodyStation &s : stations)
    sections.push_back(SectionAcross(s.X, s.Y, s.HalfHeight, s.HalfWidth, z, mesh.RoundSides(14), squareness));
  mesh.AddLoft(sections, uv);
}

void AddLimb(TMeshBuilder &mesh, const std::vector<TAffineVector> &path, const std::vector<float> &radii,
             const TUVRect &uv, int sides)
{
  std::vector<std::array<float, 2>> both;
  for (float r : radii)
    both.push_back({r, r});
  mesh.AddTube(path, both, sides, uv);
}

void AddBall(TMeshBuilder &mesh, const TAffineVector &centre, float radius, const TUVRect &uv)
{
  const int bands = mesh.RoundSides(6), sides = mesh.RoundSides(10);
  std::vector<TSection> sections;
  for (int i = 0; i <= bands; ++i) {
    const float lat = kPi * (float(i) / float(bands) - 0.5f);
    sections.push_back(EllipseSection({centre.X, centre.Y + radius * std::sin(lat), centre.Z},
                                      {radius * std::cos(lat), 0, 0}, {0, 0, -radius * std::cos(lat)}, sides));
  }
  mesh.AddLoft(sections, uv, false, false);
}

void AddHull(TMeshBuilder &mesh, const THullShape &hull, const THullCells &cells)
{
  constexpr int kStations = 24, kAround = 16, kWall = 5;
  std::vector<std::vector<TAffineVector>> outside, port, starboard, deck, portTop, starboardTop;
  // Stations from the stern to the bow, so that each sheet's front faces the way it should.
  for (int i = 0; i <= kStations; ++i) {
    const float t = float(i) / kStations;
    const float x = hull.Stern + (hull.Bow - hull.Stern) * (0.5f - 0.5f * std::cos(kPi * t));
    std::vector<TAffineVector> skin;
    for (int j = 0; j <= kAround; ++j)
      skin.push_back(HullPoint(hull, x, float(j) / kAround));
    outside.push_back(skin);
    const float sd = DeckParameter(hull, x);
    std::vector<TAffineVector> portWall, starboardWall;
    for (int j = 0; j <= kWall; ++j) {
      portWall.push_back(Inset(hull, HullPoint(hull, x, sd * float(kWall - j) / kWall)));
      starboardWall.push_back(Inset(hull, HullPoint(hull, x, 1 - sd * float(kWall - j) / kWall)));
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
  const int count = mesh.RoundSides(32);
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
