/*
 * Draws the galleon ride's round wave-track base as immediate-mode geometry. BaseRings samples
 * three rings of points in the unit circle: the outer edge, the rim edge and the track edge, each
 * raised by the wave. Wall, Ring and EmitDisc turn these rings into strips and fans. BuildList
 * emits them in the base's own colours under a (Radius, 1, Radius) scale, working inward from the
 * outer wall to the centre floor.
 */
#include "scenes/rides/GalleonObjects.h"

#include "scenes/rides/RideParts.h"

#include <cmath>
#include <numbers>

namespace {

struct TRings {
  std::vector<TAffineVector> Outer, Rim, Track;  // P, Q and T of each step round the circle
};

TRings BaseRings(const TGalleonBase &Base)
{
  const int n = Base.Segments;
  const float r1 = Base.RimRadius / Base.Radius;
  const float r2 = Base.InnerRadius / Base.Radius;
  auto Angle = [n](int i) { return float(i) * 2 * std::numbers::pi_v<float> / float(n); };
  TRings Rings;
  // n + 1 points, with the last repeating the first, so that strips close on themselves.
  for (int i = 0; i <= n; ++i) {
    const float c = std::cos(Angle(i)), s = std::sin(Angle(i));
    // Two waves round the circle: the sine of the point at twice the angle.
    const float w = Base.Wave * std::sin(Angle(2 * i <= n ? 2 * i : 2 * i - n));
    Rings.Outer.push_back({c, 1 + w, -s});
    Rings.Rim.push_back({r1 * c, 1 + w, -r1 * s});
    Rings.Track.push_back({r2 * c, 0.7f + w, -r2 * s});
  }
  return Rings;
}

TAffineVector At(const TAffineVector &P, float Y)
{
  return {P.X, Y, P.Z};
}

TAffineVector Radial(const TAffineVector &P, float Sign)
{
  return VectorScale(VectorNormalize({P.X, 0, P.Z}), Sign);
}

// A wall from each point of Points down (or up) to height Y, with radial normals.
std::vector<TStripStep> Wall(const std::vector<TAffineVector> &Points, float Y, bool Outwards, bool PointsFirst)
{
  std::vector<TStripStep> Steps;
  for (const TAffineVector &P : Points) {
    const TAffineVector Normal = Radial(P, Outwards ? 1.0f : -1.0f);
    Steps.push_back(PointsFirst ? TStripStep{Normal, P, At(P, Y)} : TStripStep{Normal, At(P, Y), P});
  }
  return Steps;
}

// An annulus facing up between Inner and Outer, each facet with its plane normal, closed on
// point 0.
std::vector<TStripStep> Ring(const std::vector<TAffineVector> &Inner, const std::vector<TAffineVector> &Outer)
{
  const size_t n = Inner.size() - 1;
  std::vector<TStripStep> Steps;
  for (size_t i = 0; i <= n; ++i) {
    // i = n wraps to k = 0, repeating the first facet to close the annulus; k + 1 never exceeds n.
    const size_t k = i % n;
    Steps.push_back({CalcPlaneNormal(Inner[k], Outer[k], Outer[k + 1]), Inner[k], Outer[k]});
  }
  return Steps;
}

void EmitDisc(const std::vector<TAffineVector> &Points, float Y, bool Up)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, Up ? 1.0f : -1.0f, 0);
  xgl::Vertex3f(0, Y, 0);
  // The downward face takes the points in reverse order, so its winding agrees with its normal.
  for (size_t k = 0; k < Points.size(); ++k)
    xgl::Vertex3(At(Points[Up ? k : Points.size() - 1 - k], Y));
  xgl::End();
}

}  // namespace

TGalleonBase::TGalleonBase() = default;

void TGalleonBase::BuildList(TGLRenderContext &)
{
  // Nothing is drawn with no segments or a radius that is not positive, including NaN.
  if (Segments < 1 || !(Radius > 0))
    return;
  TRings Rings = BaseRings(*this);
  xgl::PushMatrix();
  xgl::Scalef(Radius, 1, Radius);
  {
    const TColourFaces Faces;
    xgl::Color3f(0.8f, 0.8f, 0.402f);
    EmitStrip(Wall(Rings.Outer, -Depth, true, true));
    EmitStrip(Ring(Rings.Rim, Rings.Outer));
    EmitDisc(Rings.Outer, -Depth, false);
    std::vector<TStripStep> RimWall;
    for (size_t i = 0; i < Rings.Rim.size(); ++i) {
      RimWall.push_back({Radial(Rings.Rim[i], -1), At(Rings.Rim[i], Rings.Track[i].Y), Rings.Rim[i]});
      // After the rim's inner wall is built, the rim points are lowered to track height, so the
      // track annulus meets the foot of that wall.
      Rings.Rim[i].Y = Rings.Track[i].Y;
    }
    EmitStrip(RimWall);
    xgl::Color3f(0.2f, 0.2f, 0.2f);
    EmitStrip(Ring(Rings.Track, Rings.Rim));
    // 0.1 below the track's lowest point, 0.7 - Wave. With Wave 0.25, h = 0.35.
    const float h = 0.7f - Wave - 0.1f;
    xgl::Color3f(0.3f, 0.3f, 0.3f);
    EmitStrip(Wall(Rings.Track, h, false, false));
    EmitDisc(Rings.Track, h, true);
  }
  xgl::PopMatrix();
}
