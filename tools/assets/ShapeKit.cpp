#include "tools/assets/ShapeKit.h"

#include "platform/scene/ViewDetail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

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

// How AddBody cuts a body: the sides round it, what they are widened by, and the stations kept.
struct TBodyGrid {
  int Sides;
  float Widening;
  std::vector<size_t> Kept;
};

TBodyGrid BodyGrid(const TMeshBuilder &mesh, const std::vector<TBodyStation> &stations, int most)
{
  float largest = 0;
  for (const TBodyStation &s : stations)
    largest = std::max({largest, s.HalfHeight, s.HalfWidth});
  const int sides = mesh.RoundSides(most, largest);
  return {sides, RoundWidening(sides), KeptStations(mesh, stations)};
}

TSection BodySection(const TBodyStation &s, const TBodyGrid &grid, float z, float squareness)
{
  return SectionAcross(s.X, s.Y, grid.Widening * s.HalfHeight, grid.Widening * s.HalfWidth, z, grid.Sides, squareness);
}

// The Catmull-Rom spline through p1 and p2 at t, with p0 and p3 the points before and after.
float CatmullRom(float p0, float p1, float p2, float p3, float t)
{
  return 0.5f *
         (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * (p1 - p2) + p3 - p0) * t * t * t);
}

// For each span of a run of count points, steps points from its start (and the run's last point):
// make(before, from, to, after, t) with the neighbours' indices clamped to the run.
template <class T, class F> std::vector<T> Smoothed(size_t count, int steps, F make)
{
  std::vector<T> out;
  if (count == 0)
    return out;
  for (size_t i = 0; i + 1 < count; ++i)
    for (int k = 0; k < steps; ++k)
      out.push_back(make(i == 0 ? 0 : i - 1, i, i + 1, std::min(i + 2, count - 1), float(k) / float(steps)));
  out.push_back(make(count - 1, count - 1, count - 1, count - 1, 0));
  return out;
}

}  // namespace

std::vector<TBodyStation> SmoothStations(const std::vector<TBodyStation> &stations, int steps)
{
  return Smoothed<TBodyStation>(stations.size(), steps, [&](size_t a, size_t b, size_t c, size_t d, float t) {
    const TBodyStation &p0 = stations[a], &p1 = stations[b], &p2 = stations[c], &p3 = stations[d];
    auto spline = [&](float TBodyStation::*field) { return CatmullRom(p0.*field, p1.*field, p2.*field, p3.*field, t); };
    return TBodyStation{p1.X + (p2.X - p1.X) * t, spline(&TBodyStation::Y),
                        std::max(0.f, spline(&TBodyStation::HalfHeight)),
                        std::max(0.f, spline(&TBodyStation::HalfWidth))};
  });
}

TSmoothPath SmoothPath(const std::vector<TAffineVector> &path, const std::vector<std::array<float, 2>> &radii,
                       int steps)
{
  TSmoothPath smooth;
  smooth.Path = Smoothed<TAffineVector>(path.size(), steps, [&](size_t a, size_t b, size_t c, size_t d, float t) {
    auto spline = [&](float TAffineVector::*axis) {
      return CatmullRom(path[a].*axis, path[b].*axis, path[c].*axis, path[d].*axis, t);
    };
    return TAffineVector{spline(&TAffineVector::X), spline(&TAffineVector::Y), spline(&TAffineVector::Z)};
  });
  smooth.Radii =
      Smoothed<std::array<float, 2>>(radii.size(), steps, [&](size_t a, size_t b, size_t c, size_t d, float t) {
        std::array<float, 2> r;
        for (int k = 0; k < 2; ++k)
          r[k] = std::max(0.f, CatmullRom(radii[a][k], radii[b][k], radii[c][k], radii[d][k], t));
        return r;
      });
  return smooth;
}

float ClosestViewScale(float height)
{
  return ClosestViewPixels(height);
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
             float squareness, int sides)
{
  const TBodyGrid grid = BodyGrid(mesh, stations, sides);
  std::vector<TSection> sections;
  std::vector<float> along;
  for (size_t i : grid.Kept) {
    sections.push_back(BodySection(stations[i], grid, z, squareness));
    along.push_back(float(i) / float(stations.size() - 1));
  }
  mesh.AddLoft(sections, uv, true, true, along);
}

void AddBodyCover(TMeshBuilder &mesh, const std::vector<TBodyStation> &stations, const TBodyCover &cover,
                  const TUVRect &uv, float z, float squareness, int sides)
{
  const TBodyGrid grid = BodyGrid(mesh, stations, sides);
  // Rows where the body's facets bend along it, and enough between for the bump to show.
  constexpr int kBumpRows = 6;
  std::vector<float> xs;
  const int rows = cover.Rise > 0 ? kBumpRows : 1;
  for (int i = 0; i <= rows; ++i)
    xs.push_back(cover.From + (cover.To - cover.From) * float(i) / float(rows));
  for (size_t k : grid.Kept)
    if (stations[k].X > cover.From && stations[k].X < cover.To)
      xs.push_back(stations[k].X);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  // The section's own corners either side of the top, so that the cover follows its facets.
  const int reach = std::max(1, int(cover.Spread / (2 * kPi / float(grid.Sides))));
  auto bump = [](float s) { return std::sqrt(std::max(0.f, std::sin(kPi * s))); };
  std::vector<std::vector<TAffineVector>> sheet;
  for (float x : xs) {
    size_t k = 0;
    while (k + 2 < grid.Kept.size() && stations[grid.Kept[k + 1]].X < x)
      ++k;
    const TBodyStation &a = stations[grid.Kept[k]], &b = stations[grid.Kept[k + 1]];
    const float t = std::clamp((x - a.X) / (b.X - a.X), 0.f, 1.f);
    const TSection from = BodySection(a, grid, z, squareness), to = BodySection(b, grid, z, squareness);
    const TAffineVector centre{x, a.Y + (b.Y - a.Y) * t, z};
    const float along = (x - cover.From) / (cover.To - cover.From);
    std::vector<TAffineVector> row;
    for (int j = -reach; j <= reach; ++j) {
      const size_t corner = size_t((j + grid.Sides) % grid.Sides);
      const TAffineVector p = VectorAdd(from[corner], VectorScale(VectorSubtract(to[corner], from[corner]), t));
      const TAffineVector out = VectorNormalize({0, p.Y - centre.Y, p.Z - centre.Z});
      const float across = float(j + reach) / float(2 * reach);
      row.push_back(VectorAdd(p, VectorScale(out, cover.Lift + cover.Rise * bump(across) * bump(along))));
    }
    sheet.push_back(row);
  }
  mesh.AddSheet(sheet, uv, true, false);
}

void AddLimb(TMeshBuilder &mesh, const std::vector<TAffineVector> &path, const std::vector<float> &radii,
             const TUVRect &uv, int sides, bool capEnd, bool capStart)
{
  std::vector<std::array<float, 2>> both;
  for (float r : radii)
    both.push_back({r, r});
  mesh.AddTube(path, both, sides, uv, capStart, capEnd);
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
