#pragma once

#include "tools/assets/MeshBuilder.h"

#include <array>
#include <functional>
#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;

// Shapes the ride models share, built in a Y-up frame.

// A rounded section across x at (x, y, z): half-height h, half-width w; exponents below 1 square
// it off. It starts at the top and runs over +z.
TSection SectionAcross(float x, float y, float h, float w, float z = 0, int sides = 14, float squareness = 1);

// The screen scale at which a model this tall fills half the 3D view's height, as the nearest of
// its kind does when a pupil zooms in on a ride with the mouse wheel to look at it with the ride
// round it: the detail to keep, as the wheel sets no limit.
float ClosestViewScale(float height);

struct TBodyStation {
  float X, Y, HalfHeight, HalfWidth;
};
// A closed smooth body along x through the stations (x ascending), with at most sides round it.
void AddBody(TMeshBuilder &mesh, const std::vector<TBodyStation> &stations, const TUVRect &uv, float z = 0,
             float squareness = 1, int sides = 14);
// The stations with more between each two, on a smooth curve through them (x evenly between
// them, the rest on a Catmull-Rom spline): a body through them turns smoothly at its stations
// instead of bending there, and AddBody leaves out those the screen would not show.
std::vector<TBodyStation> SmoothStations(const std::vector<TBodyStation> &stations, int steps = 4);
// Likewise a tube's path and its radii, for AddTube, which leaves out the nodes the screen would
// not show.
struct TSmoothPath {
  std::vector<TAffineVector> Path;
  std::vector<std::array<float, 2>> Radii;
};
TSmoothPath SmoothPath(const std::vector<TAffineVector> &path, const std::vector<std::array<float, 2>> &radii,
                       int steps = 4);
// A cover lying on the body that AddBody builds from the same stations (a saddle cloth, a
// saddle): the body's own facets from x From to To, round to Spread radians either side of the
// top, lifted off them by Lift and by Rise times a bump that falls away to the cover's edges.
struct TBodyCover {
  float From, To, Spread, Lift, Rise = 0;
};
void AddBodyCover(TMeshBuilder &mesh, const std::vector<TBodyStation> &stations, const TBodyCover &cover,
                  const TUVRect &uv, float z = 0, float squareness = 1, int sides = 14);
// A smooth round limb along the path, radius per node; both ends are capped unless the end's
// cap would lie inside another part.
void AddLimb(TMeshBuilder &mesh, const std::vector<TAffineVector> &path, const std::vector<float> &radii,
             const TUVRect &uv, int sides = 10, bool capEnd = true, bool capStart = true);
void AddBall(TMeshBuilder &mesh, const TAffineVector &centre, float radius, const TUVRect &uv);

// A boat hull along x: the outer skin from gunwale round the keel to gunwale, the inner walls
// down to the deck, the deck, and the gunwale tops. Each function takes x.
struct THullShape {
  float Bow, Stern;  // x of the ends, Bow < Stern
  std::function<float(float)> HalfBeam, Gunwale, Keel, Deck;
  float Thickness = 0.06f;
  float Fullness = 0.6f;  // below 1 gives fuller sections
};
struct THullCells {
  TUVRect Outside, Inside, Deck, Gunwale;
};
void AddHull(TMeshBuilder &mesh, const THullShape &hull, const THullCells &cells);

// An open tub with walls of some thickness round a superelliptic plan (half sizes a along x and
// b along z, about (x0, z0)), a floor inside and a bottom outside.
struct TTubShape {
  float X0 = 0, Z0 = 0, A, B, Bottom, Top, Floor;
  float Thickness = 0.06f;
  float Roundness = 4;  // 2 is an ellipse; more squares the corners
};
struct TTubCells {
  TUVRect Outside, Inside, Rim, Floor;
};
void AddTub(TMeshBuilder &mesh, const TTubShape &tub, const TTubCells &cells);

// The rotation that takes this frame's Y-up to a model stored Z-up: (x, y, z) -> (x, -z, y).
TMatrix4f YUpToZUp();
