/*
 * Builds triangle meshes whose fineness follows how large they will show on screen. Every shape
 * ends in AddPoint, which applies the current transform and stores a texture coordinate, and in
 * AddFace, which drops faces of no area. Tubes feed lofts and lofts cap their ends with fans;
 * boxes feed prisms and prisms feed polygons. Shapes take surface numbers from NewSurface, and
 * SmoothingGroups gives surfaces that meet different groups, so a reader smooths only within one.
 * RoundSides, LooksEqual and KeptNodes use ScreenScale to drop sides and nodes that the screen
 * cannot tell apart within a pixel.
 */
#include "tools/assets/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace {

constexpr float kTwoPi = 6.2831853f;
// How far an edge may stray from the true surface on the screen, in pixels.
constexpr float kPixelTolerance = 1.0f;

float Lerp(float a, float b, float t)
{
  return a + (b - a) * t;
}

// The mean of the points, taken as the centre of a section or polygon.
TAffineVector Centroid(const std::vector<TAffineVector> &points)
{
  TAffineVector sum;
  for (const TAffineVector &p : points)
    sum = VectorAdd(sum, p);
  return VectorScale(sum, 1.0f / float(points.size()));
}

// Determinant of the transform's 3 x 3 part. When it is below zero the transform mirrors, and the
// callers flip their winding so faces still turn the intended way.
float Determinant3(const TMatrix4f &m)
{
  return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
         m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
         m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

// Not normalised: its length is twice the triangle's area, which AddFace tests to drop flat faces.
TAffineVector FaceNormal(const TAffineVector &a, const TAffineVector &b, const TAffineVector &c)
{
  return VectorCrossProduct(VectorSubtract(b, a), VectorSubtract(c, a));
}

// Whether every corner of a flat polygon turns the same way.
bool IsConvex(const std::vector<TAffineVector> &points)
{
  const size_t n = points.size();
  TAffineVector first;
  for (size_t i = 0; i < n; ++i) {
    const TAffineVector turn = FaceNormal(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Corners with no turn are skipped until one with a turn sets the direction all others must
    // agree with; a straight corner later never fails the test.
    if (VectorLength(first) < 1e-12f)
      first = turn;
    else if (VectorDotProduct(turn, first) < 0)
      return false;
  }
  return true;
}

// A frame across a path direction: one axis horizontal, the other as near the vertical as the
// direction allows.
std::array<TAffineVector, 2> CrossAxes(const TAffineVector &direction)
{
  // For a unit direction along x, side is (0, 0, 1) and the second axis is (0, 1, 0). Within about
  // 1e-4 of vertical, the z axis takes y's place.
  TAffineVector side = VectorCrossProduct(direction, {0, 1, 0});
  if (VectorLength(side) < 1e-4f)
    side = VectorCrossProduct(direction, {0, 0, 1});
  side = VectorNormalize(side);
  return {side, VectorNormalize(VectorCrossProduct(side, direction))};
}

// Points closer than this are one point to the smoothing of a reader.
std::tuple<long, long, long> PositionKey(const TAffineVector &p)
{
  // Rounds to a ten-thousandth of a unit, so x values of 1.00001 and 1.00004 both key to 10000.
  return {std::lround(p.X * 1e4f), std::lround(p.Y * 1e4f), std::lround(p.Z * 1e4f)};
}

}  // namespace

// Points run from centre + a at angle 0 towards b, with no repeated closing point; AddLoft closes
// the ring itself.
TSection EllipseSection(const TAffineVector &centre, const TAffineVector &a, const TAffineVector &b, int sides)
{
  TSection section;
  for (int i = 0; i < sides; ++i) {
    const float t = kTwoPi * float(i) / float(sides);
    section.push_back(VectorAdd(centre, VectorAdd(VectorScale(a, std::cos(t)), VectorScale(b, std::sin(t)))));
  }
  return section;
}

float RoundWidening(int sides)
{
  // A regular polygon's mean width is its perimeter over pi.
  const float half = kTwoPi / 2 / float(sides);
  // A polygon whose corners sit at this factor times the radius has the circle's perimeter. For 4
  // sides the factor is (π/4) / sin(π/4) ≈ 1.11.
  return half / std::sin(half);
}

float TMeshBuilder::ScreenScale() const
{
  // Without a cap, the scale set on the builder stands. A scale of zero or below turns off the
  // screen-driven reductions in RoundSides, LooksEqual and KeptNodes.
  if (FMostPixels <= 0)
    return FScreenScale;
  // A unit given here spans the transform's scale of the finished mesh's units.
  float scale = 0;
  for (int c = 0; c < 3; ++c)
    scale = std::max(scale, std::hypot(FTransform.At(0, c), FTransform.At(1, c), FTransform.At(2, c)));
  const float most = FMostPixels * scale;
  // For example, a cap of 10 pixels through a transform that doubles lengths gives 20, and with a
  // set scale of 35 the smaller value, 20, is used.
  return FScreenScale > 0 ? std::min(FScreenScale, most) : most;
}

float TMeshBuilder::LargestSide() const
{
  // Measured on the transformed points, as the file stores them; an empty mesh gives 0.
  if (FPoints.empty())
    return 0;
  TAffineVector low = FPoints.front(), high = low;
  for (const TAffineVector &p : FPoints) {
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  return std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z});
}

int TMeshBuilder::RoundSides(int sides, float radius) const
{
  constexpr int kFewestSides = 3;
  // A request for fewer than three sides is never raised.
  const int fewest = std::min(sides, kFewestSides);
  const float screenScale = ScreenScale();
  const float pixels = radius * screenScale;
  if (screenScale <= 0 || pixels <= kPixelTolerance)
    return screenScale <= 0 ? sides : fewest;
  // A chord of a circle of radius r over the angle 2a strays r (1 - cos a) from it.
  const float needed = std::ceil(kTwoPi / 2 / std::acos(1 - kPixelTolerance / pixels));
  return std::clamp(int(needed), fewest, sides);
}

bool TMeshBuilder::LooksEqual(float a, float b) const
{
  const float screenScale = ScreenScale();
  // Always false when there is no screen scale, so nothing is merged then.
  return screenScale > 0 && std::fabs(a - b) * screenScale < kPixelTolerance;
}

uint32_t TMeshBuilder::AddPoint(const TAffineVector &p, float u, float v)
{
  // Points are transformed when added and never shared between calls; the returned index is the
  // point's place in FPoints.
  FPoints.push_back(TransformPoint(FTransform, p));
  FTexCoords.push_back({u, v});
  return uint32_t(FPoints.size() - 1);
}

void TMeshBuilder::AddFace(uint32_t a, uint32_t b, uint32_t c, int surface)
{
  // A face of no area has no normal to give its neighbours.
  if (VectorLength(FaceNormal(FPoints[a], FPoints[b], FPoints[c])) < 1e-9f)
    return;
  FFaces.push_back({{a, b, c}, surface});
}

void TMeshBuilder::AddFan(const TSection &ring, const TAffineVector &centre, const TAffineVector &facing,
                          const TUVRect &uv)
{
  // The cap takes a surface of its own, so it gets a hard edge against the loft's sides.
  const int surface = NewSurface();
  // Facing is given in the builder's frame, so it is transformed before each triangle is turned to
  // agree with it.
  const TAffineVector worldFacing = TransformDirection(FTransform, facing);
  auto addFacing = [&](uint32_t a, uint32_t b, uint32_t c) {
    if (VectorDotProduct(FaceNormal(FPoints[a], FPoints[b], FPoints[c]), worldFacing) < 0)
      std::swap(b, c);
    AddFace(a, b, c, surface);
  };
  std::vector<uint32_t> rim;
  for (size_t i = 0; i < ring.size(); ++i) {
    const float t = kTwoPi * float(i) / float(ring.size());
    // The ring's i-th point is placed on the ellipse inscribed in the cell by its index alone,
    // whatever the ring's real shape.
    rim.push_back(AddPoint(ring[i], Lerp(uv.U0, uv.U1, 0.5f + 0.5f * std::cos(t)),
                           Lerp(uv.V0, uv.V1, 0.5f + 0.5f * std::sin(t))));
  }
  // As with a polygon, a convex ring needs no point at its centre.
  if (IsConvex(ring)) {
    for (size_t i = 1; i + 1 < rim.size(); ++i)
      addFacing(rim[0], rim[i], rim[i + 1]);
    return;
  }
  // A non-convex ring is fanned from the given centre, which lands in the middle of the cell.
  const uint32_t middle = AddPoint(centre, Lerp(uv.U0, uv.U1, 0.5f), Lerp(uv.V0, uv.V1, 0.5f));
  for (size_t i = 0; i < rim.size(); ++i)
    addFacing(middle, rim[i], rim[(i + 1) % rim.size()]);
}

void TMeshBuilder::AddLoft(const std::vector<TSection> &sections, const TUVRect &uv, bool capStart, bool capEnd,
                           const std::vector<float> &spacing)
{
  // Every section must have the front one's point count. Each row gets sides + 1 points: the last
  // repeats the first position with u at U1, so the texture wraps without running back across the
  // cell.
  const size_t rows = sections.size(), sides = sections.front().size();
  const int surface = NewSurface();
  std::vector<std::vector<uint32_t>> grid(rows);
  // v follows spacing when it is given; otherwise it runs evenly from V0 at the first section to
  // V1 at the last.
  for (size_t i = 0; i < rows; ++i)
    for (size_t j = 0; j <= sides; ++j)
      grid[i].push_back(AddPoint(sections[i][j % sides], Lerp(uv.U0, uv.U1, float(j) / float(sides)),
                                 Lerp(uv.V0, uv.V1, spacing.empty() ? float(i) / float(rows - 1) : spacing[i])));
  // Faces turn outwards when on the whole they point away from the axis between their sections'
  // centres. Both halves of each quad count: next to a section drawn to a point one has no area.
  float outwards = 0;
  for (size_t i = 0; i + 1 < rows; ++i) {
    const TAffineVector axis =
        TransformPoint(FTransform, VectorScale(VectorAdd(Centroid(sections[i]), Centroid(sections[i + 1])), 0.5f));
    for (size_t j = 0; j < sides; ++j) {
      const TAffineVector &a = FPoints[grid[i][j]], &b = FPoints[grid[i][j + 1]], &c = FPoints[grid[i + 1][j + 1]],
                          &d = FPoints[grid[i + 1][j]];
      const TAffineVector middle = VectorScale(VectorAdd(VectorAdd(a, b), VectorAdd(c, d)), 0.25f);
      // Each quad's normals are summed against its offset from the local axis point, and the sign
      // of the total picks one winding for the whole loft.
      outwards += VectorDotProduct(VectorAdd(FaceNormal(a, b, c), FaceNormal(a, c, d)), VectorSubtract(middle, axis));
    }
  }
  for (size_t i = 0; i + 1 < rows; ++i)
    for (size_t j = 0; j < sides; ++j) {
      const uint32_t a = grid[i][j], b = grid[i][j + 1], c = grid[i + 1][j + 1], d = grid[i + 1][j];
      if (outwards >= 0) {
        AddFace(a, b, c, surface);
        AddFace(a, c, d, surface);
      } else {
        AddFace(a, c, b, surface);
        AddFace(a, d, c, surface);
      }
    }
  // The start cap faces against the run from the first centre to the last, and the end cap faces
  // along it.
  const TAffineVector first = Centroid(sections.front()), last = Centroid(sections.back());
  const TAffineVector along = VectorSubtract(last, first);
  if (capStart)
    AddFan(sections.front(), first, VectorScale(along, -1), uv);
  if (capEnd)
    AddFan(sections.back(), last, along, uv);
}

void TMeshBuilder::AddTube(const std::vector<TAffineVector> &path, const std::vector<std::array<float, 2>> &radii,
                           int sides, const TUVRect &uv, bool capStart, bool capEnd)
{
  float largest = 0;
  for (const auto &r : radii)
    largest = std::max({largest, r[0], r[1]});
  // One side count, taken from the largest radius, serves every section, because AddLoft needs
  // equal rings.
  sides = RoundSides(sides, largest);
  const float widening = RoundWidening(sides);
  const size_t last = path.size() - 1;
  // Where the tube tapers to an end thinner than half a pixel, that end shows as a point.
  const float screenScale = ScreenScale();
  auto isPoint = [&](size_t k) {
    const float end = std::max(radii[k][0], radii[k][1]);
    // Only the first and last nodes are tested. An end counts as a point only when it is under
    // half the tube's largest radius and, once widened, under half a pixel.
    return screenScale > 0 && end < largest / 2 && widening * end * screenScale < kPixelTolerance / 2;
  };
  std::vector<TSection> sections;
  std::vector<float> along;
  for (size_t k : KeptNodes(path, radii)) {
    // Square to the path at its own node, as when every node is kept.
    const TAffineVector &before = path[k == 0 ? 0 : k - 1], &after = path[std::min(k + 1, last)];
    const auto axes = CrossAxes(VectorNormalize(VectorSubtract(after, before)));
    // A point end gets a zero-size section and, further on, no cap.
    const float scale = (k == 0 || k == last) && isPoint(k) ? 0 : widening;
    sections.push_back(EllipseSection(path[k], VectorScale(axes[0], scale * radii[k][0]),
                                      VectorScale(axes[1], scale * radii[k][1]), sides));
    // v keeps each node's share of the full path: node 2 of 4 segments sits at 0.5 even when node
    // 1 is dropped.
    along.push_back(float(k) / float(last));
  }
  AddLoft(sections, uv, capStart && !isPoint(0), capEnd && !isPoint(last), along);
}

std::vector<size_t> TMeshBuilder::KeptNodes(const std::vector<TAffineVector> &path,
                                            const std::vector<std::array<float, 2>> &radii) const
{
  // Whether the tube from node a to node b, taken as straight, passes each node between them, has
  // its radii there and keeps the texture's place there (the node's share of the run's texture)
  // as the screen shows them.
  auto straightBetween = [&](size_t a, size_t b) {
    const TAffineVector run = VectorSubtract(path[b], path[a]);
    const float squared = VectorDotProduct(run, run), length = std::sqrt(squared);
    for (size_t k = a + 1; k < b; ++k) {
      const TAffineVector offset = VectorSubtract(path[k], path[a]);
      // The projection of node k onto the run, clamped to it; a run of no length puts every node
      // at a.
      const float t = squared > 0 ? std::clamp(VectorDotProduct(offset, run) / squared, 0.f, 1.f) : 0.f;
      const float share = float(k - a) / float(b - a);
      // Each check compares in pixels: the distance off the line, the place along it against the
      // node's share of nodes, and both radii against the straight taper.
      if (!LooksEqual(VectorLength(VectorSubtract(offset, VectorScale(run, t))), 0) ||
          !LooksEqual(share * length, t * length) || !LooksEqual(radii[k][0], Lerp(radii[a][0], radii[b][0], t)) ||
          !LooksEqual(radii[k][1], Lerp(radii[a][1], radii[b][1], t)))
        return false;
    }
    return true;
  };
  // KeptPoints receives this test for pairs of node indices.
  return KeptPoints(path.size(), straightBetween);
}

void TMeshBuilder::AddSheet(const std::vector<std::vector<TAffineVector>> &rows, const TUVRect &uv, bool smooth,
                            bool twoSided)
{
  // A mirroring transform reverses the winding, so it is flipped again here and the first side
  // still faces the intended way.
  const bool mirrored = Determinant3(FTransform) < 0;
  for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
    // The second side of a two-sided sheet gets its own points and surface, with the opposite
    // winding.
    const bool reversed = (side == 1) != mirrored;
    const int smoothSurface = NewSurface();
    std::vector<std::vector<uint32_t>> grid(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = 0; j < rows[i].size(); ++j)
        grid[i].push_back(AddPoint(rows[i][j], Lerp(uv.U0, uv.U1, float(j) / float(rows[i].size() - 1)),
                                   Lerp(uv.V0, uv.V1, float(i) / float(rows.size() - 1))));
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      for (size_t j = 0; j + 1 < rows[i].size(); ++j) {
        // When the sheet is not smooth, each quad takes its own surface and so its own flat
        // shading.
        const int surface = smooth ? smoothSurface : NewSurface();
        const uint32_t a = grid[i][j], b = grid[i][j + 1], c = grid[i + 1][j + 1], d = grid[i + 1][j];
        if (reversed) {
          AddFace(a, c, b, surface);
          AddFace(a, d, c, surface);
        } else {
          AddFace(a, b, c, surface);
          AddFace(a, c, d, surface);
        }
      }
  }
}

void TMeshBuilder::AddPolygon(const std::vector<TAffineVector> &points, const TUVRect &uv)
{
  // Texture coordinates from the two axes the polygon spreads over most.
  TAffineVector low = points.front(), high = points.front();
  for (const TAffineVector &p : points) {
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  const TAffineVector extent = VectorSubtract(high, low);
  // The axis of least extent is dropped, the lower axis winning a tie, and the other two in order
  // give u and v. For example, dropping y maps x to u and z to v.
  int drop = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (extent[axis] < extent[drop])
      drop = axis;
  const int ua = drop == 0 ? 1 : 0, va = drop == 2 ? 1 : 2;
  auto mapped = [&](const TAffineVector &p, int axis, float from, float to) {
    // An axis of no extent maps every point to the cell's first edge.
    return extent[axis] > 0 ? Lerp(from, to, (p[axis] - low[axis]) / extent[axis]) : from;
  };
  const bool mirrored = Determinant3(FTransform) < 0;
  const int surface = NewSurface();
  auto addFace = [&](uint32_t a, uint32_t b, uint32_t c) {
    if (mirrored)
      AddFace(a, c, b, surface);
    else
      AddFace(a, b, c, surface);
  };
  std::vector<uint32_t> rim;
  for (const TAffineVector &p : points)
    rim.push_back(AddPoint(p, mapped(p, ua, uv.U0, uv.U1), mapped(p, va, uv.V0, uv.V1)));
  // A convex polygon needs no point of its own: a fan from its first corner covers it.
  if (IsConvex(points)) {
    for (size_t i = 1; i + 1 < rim.size(); ++i)
      addFace(rim[0], rim[i], rim[i + 1]);
    return;
  }
  // A non-convex polygon is fanned from its centroid, which gets its own texture place.
  const TAffineVector centre = Centroid(points);
  const uint32_t middle = AddPoint(centre, mapped(centre, ua, uv.U0, uv.U1), mapped(centre, va, uv.V0, uv.V1));
  for (size_t i = 0; i < rim.size(); ++i)
    addFace(middle, rim[i], rim[(i + 1) % rim.size()]);
}

void TMeshBuilder::AddPrism(const std::vector<TAffineVector> &outline, const TAffineVector &depth, const TUVRect &uv)
{
  // The bottom runs the outline backwards so its winding opposes the top's. Each side is a quad
  // from an edge and the same edge moved by depth, and every face gets its own surface from
  // AddPolygon.
  std::vector<TAffineVector> bottom(outline.rbegin(), outline.rend()), top;
  for (const TAffineVector &p : outline)
    top.push_back(VectorAdd(p, depth));
  AddPolygon(bottom, uv);
  AddPolygon(top, uv);
  for (size_t i = 0; i < outline.size(); ++i) {
    const TAffineVector &a = outline[i], &b = outline[(i + 1) % outline.size()];
    AddPolygon({a, b, VectorAdd(b, depth), VectorAdd(a, depth)}, uv);
  }
}

void TMeshBuilder::AddBox(const TAffineVector &centre, const TAffineVector &size, const TUVRect &uv)
{
  const float x0 = centre.X - size.X / 2, x1 = centre.X + size.X / 2;
  const float y0 = centre.Y - size.Y / 2, z0 = centre.Z - size.Z / 2, z1 = centre.Z + size.Z / 2;
  // The outline lies on the box's bottom face, and depth raises it by the box's height.
  AddPrism({{x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}}, {0, size.Y, 0}, uv);
}

std::vector<uint32_t> TMeshBuilder::SmoothingGroups() const
{
  // Surfaces that share a point must not share a group, or a reader would smooth across them.
  std::map<std::tuple<long, long, long>, std::set<int>> surfacesAt;
  for (const TFace &face : FFaces)
    for (uint32_t p : face.Points)
      surfacesAt[PositionKey(FPoints[p])].insert(face.Surface);
  // touching[s] holds every surface sharing a point with s, including s itself. Since s has no
  // colour yet when it is being coloured, it never blocks itself.
  std::vector<std::set<int>> touching(FSurfaces);
  for (const auto &[key, surfaces] : surfacesAt)
    for (int s : surfaces)
      touching[s].insert(surfaces.begin(), surfaces.end());
  std::vector<int> colour(FSurfaces, -1);
  // Greedy colouring in surface order takes the lowest group no neighbour holds. For example,
  // three surfaces meeting at one point take groups 0, 1 and 2, and a fourth touching only the
  // first takes 1.
  for (int s = 0; s < FSurfaces; ++s) {
    uint32_t used = 0;
    for (int other : touching[s])
      if (colour[other] >= 0)
        used |= 1u << colour[other];
    int c = 0;
    while (c < 32 && (used & (1u << c)))
      ++c;
    if (c == 32)
      throw std::length_error("too many surfaces meet at one point for 32 smoothing groups");
    colour[s] = c;
  }
  std::vector<uint32_t> groups;
  for (const TFace &face : FFaces)
    groups.push_back(1u << colour[face.Surface]);
  return groups;
}

TThreeDsObject TMeshBuilder::Object(const QString &name) const
{
  // The file's face corners are 16-bit indices, hence the narrowing below.
  if (FPoints.size() > 65535)
    throw std::length_error("object " + name.toStdString() + " has more than 65,535 points");
  TThreeDsObject object;
  object.Name = name;
  object.Points = FPoints;
  object.TexCoords = FTexCoords;
  for (const TFace &face : FFaces)
    object.Faces.push_back({uint16_t(face.Points[0]), uint16_t(face.Points[1]), uint16_t(face.Points[2])});
  object.SmoothingGroups = SmoothingGroups();
  return object;
}
