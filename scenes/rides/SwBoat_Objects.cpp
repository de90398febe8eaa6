/*
 * Builds the swing boat's and the roof's display lists from computed points. The boat takes two
 * rims from SwingBoatRim, the outer one for half length 1.5 and the inner one for 1.4. EmitHull
 * joins each rim to its own copy flattened onto the keel to make the sides, bands the two rims
 * into the gunwale and switches colour for the inside. The roof takes RoofProfile's ten points and
 * draws both gables and the outer skin with texture coordinates, then the same faces wound the
 * other way in grey.
 */
#include "scenes/rides/SwBoat_Objects.h"

#include "scenes/rides/RideParts.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using TPoints = std::vector<TAffineVector>;

const int RimSteps = 10;
const float HullRadius = 2.4f;   // of the arcs of the hull's plan
const float SheerRadius = 4.3f;  // of the arc of the gunwale's sag
const float OuterHalfLength = 1.5f;
const float InnerHalfLength = 1.4f;

// Half the width of the hull's plan at the middle, for a hull of that half length.
float HalfBeam(float HalfLength)
{
  // The sagitta of an arc of radius 2.4 over a chord of 2 x HalfLength: 1.5 gives 2.4 - 1.874 =
  // 0.526 (the hull's 1.05 width), and 1.4 gives 0.451.
  return HullRadius - std::sqrt(HullRadius * HullRadius - HalfLength * HalfLength);
}

// The normal of the facet (A, B, C) for each step of a strip but the last, which keeps the one
// before it.
std::vector<TStripStep> Strip(const TPoints &First, const TPoints &Second, const TPoints &Third)
{
  std::vector<TStripStep> Steps;
  TAffineVector Normal;
  for (size_t k = 0; k < First.size(); ++k) {
    if (k + 1 < First.size())
      Normal = CalcPlaneNormal(First[k], Second[k], Third[k + 1]);
    Steps.push_back({Normal, First[k], Second[k]});
  }
  return Steps;
}

TPoints Range(const TPoints &Points, int From, int To)
{
  TPoints Part;
  // Inclusive at both ends, and counting down when From > To: Range(Inner, 10, 0) gives the 11
  // points 10, 9, ..., 0.
  for (int k = From; From <= To ? k <= To : k >= To; k += From <= To ? 1 : -1)
    Part.push_back(Points[size_t(k)]);
  return Part;
}

TPoints Scaled(const TPoints &Points, float XFactor, float Y)
{
  TPoints Result;
  for (const TAffineVector &P : Points)
    Result.push_back({XFactor * P.X, Y, 0});
  return Result;
}

void EmitHull(const TPoints &Outer, const TPoints &Inner, const TColorVector &HullColour,
              const TColorVector &InsideColour)
{
  const int n = RimSteps;
  ColourRGB(HullColour);
  // Rim points 0 to 10 run along the +z side from x +HalfLength to x -HalfLength, and 10 to 20 run
  // back along -z. Each half is joined to its own copy flattened onto the keel line (y 0, z 0).
  for (const auto &[From, To] : {std::pair{0, n}, std::pair{n, 2 * n}}) {
    const TPoints Rim = Range(Outer, From, To);
    EmitStrip(Strip(Scaled(Rim, 1, 0), Rim, Rim));
  }
  EmitStrip(Strip(Outer, Inner, Inner));
  ColourRGB(InsideColour);
  // Walking each half backwards reverses the strips' winding and normals against the outside. The
  // keel copy is drawn in to 0.9 x and raised to y 0.1, so the inside sits within the outer shell.
  for (const auto &[From, To] : {std::pair{n, 0}, std::pair{2 * n, n}}) {
    const TPoints Rim = Range(Inner, From, To);
    EmitStrip(Strip(Scaled(Rim, 0.9f, 0.1f), Rim, Rim));
  }
}

void EmitThwart()
{
  const float w = HalfBeam(InnerHalfLength);
  xgl::Color3f(0.9f, 0.9f, 0.9f);
  xgl::Begin(GL_QUADS);
  xgl::Normal3f(0, 1, 0);
  xgl::Vertex3f(0.2f, 0.7f, w);
  xgl::Vertex3f(0.2f, 0.7f, -w);
  xgl::Vertex3f(-0.2f, 0.7f, -w);
  xgl::Vertex3f(-0.2f, 0.7f, w);
  xgl::End();
}

}  // namespace

TSWBoat::TSWBoat() = default;

std::vector<TAffineVector> SwingBoatRim(float HalfLength)
{
  const int n = RimSteps;
  // t sweeps the hull arc from pi/2 - a to pi/2 + a, so x runs from +HalfLength to -HalfLength and
  // Offset brings the ends to z = 0. The sag always uses the outer half length, so both rims have
  // the same height at each step: 1 at the ends (Crown - 4.03) and about 0.73 amidships.
  const float a = std::asin(HalfLength / HullRadius);
  const float g = std::numbers::pi_v<float> / 2 - a;
  const float b = std::asin(OuterHalfLength / SheerRadius);
  const float Crown = std::sqrt(SheerRadius * SheerRadius - OuterHalfLength * OuterHalfLength) + 1;
  const float Offset = std::sqrt(HullRadius * HullRadius - HalfLength * HalfLength);
  TPoints Rim(size_t(2 * n + 1));
  for (int j = 0; j <= n; ++j) {
    const float t = g + float(j) * (2 * a / float(n));
    const float x = HullRadius * std::cos(t);
    const float z = HullRadius * std::sin(t) - Offset;
    const float y = Crown - SheerRadius * std::cos(float(j) * (2 * b / float(n)) - b);
    Rim[size_t(j)] = {x, y, z};
    Rim[size_t(2 * n - j)] = {x, y, -z};
  }
  return Rim;
}

void TSWBoat::BuildList(TGLRenderContext &)
{
  const TColourFaces Faces;
  const GLfloat Specular[] = {0.9f, 0.9f, 0.9f, 1};
  xgl::Materialfv(GL_FRONT, GL_SPECULAR, Specular);
  xgl::Materialf(GL_FRONT, GL_SHININESS, 100);
  EmitHull(SwingBoatRim(OuterHalfLength), SwingBoatRim(InnerHalfLength), HullColour, InsideColour);
  EmitThwart();
}

TRoof::TRoof() = default;

std::vector<TAffineVector> RoofProfile(const TRoof &Roof)
{
  if (!(Roof.Width > 0))
    return {};
  const float a = Roof.Width / 2, T = Roof.Thickness, H = Roof.Height;
  // e keeps the inner slopes parallel to the outer ones, since (H - e) / (a - T) = H / a. With the
  // defaults a 1.2, T 0.2 and H 0.4 it is 0.067.
  const float e = H * T / a;
  return {{a - T, 0, 0}, {a, 0, 0},     {a, T, 0},     {0, H + T, 0}, {-a, T, 0},
          {-a, 0, 0},    {T - a, 0, 0}, {T - a, e, 0}, {0, H, 0},     {a - T, e, 0}};
}

namespace {

// The strips zigzag between outer and inner points to fill the gable's ring; the back order swaps
// each pair, reversing the winding.
const int FrontGable[] = {0, 1, 9, 2, 8, 3, 7, 4, 6, 5};
const int BackGable[] = {1, 0, 2, 9, 3, 8, 4, 7, 5, 6};

TAffineVector AtDepth(const TAffineVector &P, float Z)
{
  return {P.X, P.Y, Z};
}

void EmitGable(const TPoints &Profile, const int (&Order)[10], float Z, float NormalZ, float Width, bool Textured)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, NormalZ);
  for (int k : Order) {
    const TAffineVector &P = Profile[size_t(k)];
    if (Textured)
      xgl::TexCoord2f(P.X / Width + 0.5f, P.Y / Width);
    xgl::Vertex3(AtDepth(P, Z));
  }
  xgl::End();
}

// One step of the outer skin from gable to gable: the profile point, its normal, and how far
// along the unrolled skin it lies.
struct TSkinStep {
  int Point;
  TAffineVector Normal;
  float Along;
};

void EmitSkin(const TPoints &Profile, const std::vector<TSkinStep> &Steps, float s, bool FromInside, const TRoof &Roof)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (const TSkinStep &Step : Steps) {
    const TAffineVector &P = Profile[size_t(Step.Point)];
    xgl::Normal3(Step.Normal);
    const float v = Step.Along / Roof.Width;
    // The inside pass takes z in the other order to reverse the winding. Texture u is 0 at -s and
    // Depth / Width at +s, so the picture keeps one Width per unit on both axes.
    for (float Z : FromInside ? std::array{-s, s} : std::array{s, -s}) {
      if (!FromInside)
        xgl::TexCoord2f(Z > 0 ? Roof.Depth / Roof.Width : 0, v);
      xgl::Vertex3(AtDepth(P, Z));
    }
  }
  xgl::End();
}

}  // namespace

void TRoof::BuildList(TGLRenderContext &)
{
  const TPoints Profile = RoofProfile(*this);
  if (Profile.empty())
    return;
  const float s = Depth / 2, T = Thickness;
  // L is the slant from eave to ridge, 1.265 for the defaults. Along adds up the unrolled skin: T
  // up the side, L to the ridge, L down, then T down. The slope normals stay at about (0.949,
  // 0.316), the normal of a one-in-three slope like the default 0.4 over 1.2.
  const float L = std::sqrt(Width * Width / 4 + Height * Height);
  EmitGable(Profile, FrontGable, s, 1, Width, true);
  EmitGable(Profile, BackGable, -s, -1, Width, true);
  EmitSkin(Profile,
           {{1, {1, 0, 0}, 0},
            {2, {0.949f, 0.316f, 0}, T},
            {3, {0.949f, 0.316f, 0}, T + L},
            {4, {-0.949f, 0.316f, 0}, T + 2 * L},
            {5, {-1, 0, 0}, 2 * T + 2 * L}},
           s, false, *this);
  const TColourFaces Faces(GL_ALL_ATTRIB_BITS);
  xgl::Color3f(0.7f, 0.7f, 0.7f);
  EmitGable(Profile, BackGable, s, -1, Width, false);
  EmitGable(Profile, FrontGable, -s, 1, Width, false);
  EmitSkin(Profile,
           {{1, {-1, 0, 0}, 0},
            {2, {-0.949f, -0.316f, 0}, 0},
            {3, {-0.949f, -0.316f, 0}, 0},
            {4, {0.949f, -0.316f, 0}, 0},
            {5, {1, 0, 0}, 0}},
           s, true, *this);
}
