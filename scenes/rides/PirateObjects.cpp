/*
 * Builds the canopy's display list. ShipCanopyOutline gives a ring of points round a rounded
 * rectangle at one height. BuildList takes one ring at +Height / 2 and one at -Height / 2 and
 * closes each with a fan. It then joins them with a wall strip, emitted once in each winding so
 * the side shows from both faces.
 */
#include "scenes/rides/PirateObjects.h"

#include "scenes/rides/RideParts.h"

#include <algorithm>
#include <cmath>

namespace {

using TPoints = std::vector<TAffineVector>;

void EmitFan(const TAffineVector &Centre, const TAffineVector &Normal, const TPoints &Points, bool Forwards)
{
  const int Count = int(Points.size());
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3(Normal);
  xgl::Vertex3(Centre);
  for (int k = 0; k <= Count; ++k) {
    // Backwards walks Count - 1 down to 0 and ends on Count - 1 again, reversing the winding so
    // the fan faces the other way. Both ways repeat their first point to close the ring.
    const int i = Forwards ? k % Count : (Count - 1 - k % Count);
    xgl::Vertex3(Points[i]);
  }
  xgl::End();
}

// The wall between two outlines, facing the side from which First runs above Second
// counter-clockwise.
void EmitWall(const TPoints &First, const TPoints &Second)
{
  const size_t Count = First.size();
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (size_t i = 0; i <= Count; ++i) {
    const size_t k = i % Count, j = (k + 1) % Count;
    xgl::Normal3(CalcPlaneNormal(First[k], Second[k], Second[j]));
    xgl::Vertex3(First[k]);
    xgl::Vertex3(Second[k]);
  }
  xgl::End();
}

}  // namespace

TShipCanopy::TShipCanopy() = default;

std::vector<TAffineVector> ShipCanopyOutline(const TShipCanopy &Canopy, float Y)
{
  // Only whole quarters count. Slices 12 gives c = 3, 30-degree steps and 16 points. Slices 3 or
  // fewer gives c = 0 and four points at x ±Length / 2, z ±(Width / 2 - Radius).
  const int c = std::max(Canopy.Slices, 0) / 4;
  const int Last = 4 * c + 3;
  const float Ax = Canopy.Length / 2 - Canopy.Radius;
  const float Az = Canopy.Width / 2 - Canopy.Radius;
  const float Step = c > 0 ? 1.5707964f / float(c) : 0.0f;
  TPoints Points(size_t(Last + 1));
  for (int i = 0; i <= c; ++i) {
    const float t = float(i) * Step;
    const float x = Ax + Canopy.Radius * std::cos(t);
    const float z = -(Az + Canopy.Radius * std::sin(t));
    Points[size_t(i)] = {x, Y, z};
    Points[size_t(2 * c + 1 - i)] = {-x, Y, z};
    Points[size_t(2 * c + 2 + i)] = {-x, Y, -z};
    Points[size_t(Last - i)] = {x, Y, -z};
  }
  return Points;
}

void TShipCanopy::BuildList(TGLRenderContext &)
{
  const float h = Height / 2;
  const TPoints Top = ShipCanopyOutline(*this, h);
  const TPoints Bottom = ShipCanopyOutline(*this, -h);
  const TColourFaces Faces;
  ColourRGB(FaceColour);
  EmitFan({0, h, 0}, {0, 1, 0}, Top, true);
  EmitFan({0, -h, 0}, {0, -1, 0}, Bottom, false);
  ColourRGB(SideColour);
  EmitWall(Top, Bottom);
  EmitWall(Bottom, Top);
}
