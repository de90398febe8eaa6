#include "scenes/rides/SeaShellObjects.h"

#include "platform/scene/XOpenGL.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/RideParts.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct TPoint2 {
  float X, Y;
};

// The shell's measures before the drawing's (Radius, Radius, 1) scale.
struct TShell {
  int n;       // segments
  float s, t;  // half depth, wall thickness
  float q, r;  // the seat opening: x from -q to q, y from -r to 0
  float k;     // inner radius of the skin
  float b;     // texture scale of the front face

  // The lower half circle from (1, 0) through (0, -1) to (-1, 0).
  TPoint2 A(int i) const
  {
    const float th = -float(i) * Pi / float(n);
    return {std::cos(th), std::sin(th)};
  }
};

TShell ShellOf(const TSSChair &C)
{
  return {C.Segments,       C.Depth / 2,     C.Thickness,
          0.25f * C.Radius, 0.6f * C.Radius, (C.Radius - C.Thickness) / C.Radius,
          0.5f / C.Radius};
}

void Vertex(const TPoint2 &P, float Z)
{
  xgl::Vertex3f(P.X, P.Y, Z);
}

// A flat face at height Z, as a strip of the given points, textured round the centre when asked.
void EmitFace(const std::vector<TPoint2> &Strip, float Z, float NormalZ, float b, bool Textured)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, NormalZ);
  for (const TPoint2 &P : Strip) {
    if (Textured)
      xgl::TexCoord2f(0.5f + b * P.X, 0.5f + b * P.Y);
    Vertex(P, Z);
  }
  xgl::End();
}

// The front wall round the seat opening, from the top of the opening's near wall round the
// bottom of the shell to the top of its far wall. The front face runs i down from n, the inner
// front face, seen from inside, up from 0 with the opening's walls swapped.
std::vector<TPoint2> FrontWall(const TShell &S, bool Inner)
{
  const int h = S.n / 2;
  const int d = Inner ? 1 : -1;
  const float m = Inner ? -1.0f : 1.0f;
  const TPoint2 Near{-m * S.q, -S.r}, Far{m * S.q, -S.r};
  std::vector<TPoint2> Strip{Near, {Near.X, 0}};
  for (int i = Inner ? 0 : S.n; i != h + d; i += d) {
    Strip.push_back(Near);
    Strip.push_back(S.A(i));
  }
  Strip.push_back({0, -S.r});
  Strip.push_back(S.A(h + d));
  Strip.push_back(Far);
  Strip.push_back(S.A(h + 2 * d));
  for (int i = h + 3 * d; Inner ? i <= S.n : i >= 0; i += d) {
    Strip.push_back(Far);
    Strip.push_back(S.A(i));
  }
  Strip.push_back(Far);
  Strip.push_back({Far.X, 0});
  return Strip;
}

void EmitOuterSkin(const TShell &S, float Depth, float Radius)
{
  const float Top = 1 - Depth / (Pi * Radius);
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= S.n; ++i) {
    const TPoint2 P = S.A(i);
    const float u = float(i) / float(S.n);
    xgl::Normal3f(P.X, P.Y, 0);
    xgl::TexCoord2f(u, 1);
    Vertex(P, -S.s);
    xgl::TexCoord2f(u, Top);
    Vertex(P, S.s);
  }
  xgl::End();
}

void EmitFan(const std::vector<TAffineVector> &Points, const TAffineVector &Normal)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3(Normal);
  for (const TAffineVector &P : Points)
    xgl::Vertex3(P);
  xgl::End();
}

void EmitQuads(const std::vector<std::pair<TAffineVector, std::vector<TAffineVector>>> &Quads)
{
  xgl::Begin(GL_QUADS);
  for (const auto &[Normal, Corners] : Quads) {
    xgl::Normal3(Normal);
    for (const TAffineVector &P : Corners)
      xgl::Vertex3(P);
  }
  xgl::End();
}

TAffineVector At(float x, float y, float z)
{
  return AffineVectorMake(x, y, z);
}

// The back half disc, the two top rims and the walls of the seat opening.
void EmitBackAndRims(const TShell &S)
{
  std::vector<TAffineVector> Back{At(0, 0, -S.s)};
  for (int i = 0; i <= S.n; ++i)
    Back.push_back(At(S.A(i).X, S.A(i).Y, -S.s));
  EmitFan(Back, At(0, 0, -1));
  const float s = S.s, t = S.t, q = S.q, r = S.r;
  EmitFan({At(-1, 0, s), At(-q, 0, s), At(-q, 0, s - t), At(t - 1, 0, s - t), At(t - 1, 0, t - s), At(-1, 0, t - s)},
          At(0, 1, 0));
  EmitFan({At(1 - t, 0, s - t), At(q, 0, s - t), At(q, 0, s), At(1, 0, s), At(1, 0, t - s), At(1 - t, 0, t - s)},
          At(0, 1, 0));
  EmitQuads({{At(1, 0, 0), {At(-q, 0, s), At(-q, -r, s), At(-q, -r, s - t), At(-q, 0, s - t)}},
             {At(0, 1, 0), {At(-q, -r, s), At(q, -r, s), At(q, -r, s - t), At(-q, -r, s - t)}},
             {At(-1, 0, 0), {At(q, -r, s), At(q, 0, s), At(q, 0, s - t), At(q, -r, s - t)}}});
}

// Inside the shell, at s' = s - t: the back as a full disc, the band along its upper edge and
// the inner skin.
void EmitInnerShell(const TShell &S)
{
  const float sp = S.s - S.t;
  std::vector<TAffineVector> Back{At(0, 0, -sp)};
  for (int i = S.n; i >= 0; --i)
    Back.push_back(At(S.A(i).X, S.A(i).Y, -sp));
  for (int i = 1; i <= S.n; ++i)
    Back.push_back(At(S.A(i).X, -S.A(i).Y, -sp));
  EmitFan(Back, At(0, 0, 1));

  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= S.n; ++i) {
    const TPoint2 P = S.A(i);
    xgl::Normal3f(P.X, -P.Y, 0);
    xgl::Vertex3f(P.X, -P.Y, -sp);
    xgl::Vertex3f(P.X, -P.Y, -sp - S.t);
  }
  xgl::End();

  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= S.n; ++i) {
    const TPoint2 P = S.A(i);
    xgl::Normal3f(-P.X, -P.Y, 0);
    xgl::Vertex3f(S.k * P.X, S.k * P.Y, sp);
    xgl::Vertex3f(S.k * P.X, S.k * P.Y, -sp);
  }
  xgl::End();
}

// The two benches either side of the riders' legs.
void EmitSeat(float Radius, float sp, const TColorVector &Colour)
{
  const float q2 = 0.35f * Radius, m = 0.7f * Radius, h = -0.4f * Radius;
  xgl::Color4f(0.8f * Colour.X, 0.8f * Colour.Y, 0.8f * Colour.Z, 1);
  EmitQuads({{At(0, 1, 0), {At(-q2, h, sp), At(-q2, h, -sp), At(-m, h, -sp), At(-m, h, sp)}},
             {At(0, 1, 0), {At(q2, h, sp), At(m, h, sp), At(m, h, -sp), At(q2, h, -sp)}},
             {At(1, 0, 0), {At(-q2, h, sp), At(-q2, -m, sp), At(-q2, -m, -sp), At(-q2, h, -sp)}},
             {At(-1, 0, 0), {At(q2, h, sp), At(q2, h, -sp), At(q2, -m, -sp), At(q2, -m, sp)}}});
}

}  // namespace

void TSSChair::BuildList(TGLRenderContext &)
{
  if (Segments < 4 || !(Radius > 0))
    return;
  const TShell S = ShellOf(*this);
  xgl::PushMatrix();
  xgl::Scalef(Radius, Radius, 1);
  EmitOuterSkin(S, Depth, Radius);
  EmitFace(FrontWall(S, false), S.s, 1, S.b, true);
  {
    const TColourFaces Plain(Colour, GL_ENABLE_BIT | GL_LIGHTING_BIT, true);
    EmitBackAndRims(S);
    EmitInnerShell(S);
    EmitFace(FrontWall(S, true), S.s - S.t, -1, S.b, false);
    EmitSeat(Radius, S.s - S.t, Colour);
  }
  xgl::PopMatrix();
}
