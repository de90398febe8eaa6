/*
 * Builds the OpenGL geometry of a head: a bevelled cylinder of textured triangle strips and fans,
 * with a plain-coloured disc underneath. BuildList issues immediate-mode calls through xgl inside
 * a matrix scaled by Radius, which it pushes first and pops at the end.
 */
#include "parts/BodyObjects.h"

#include "platform/scene/XOpenGL.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
const TColorVector HeadUndersideColour{0.96f, 0.8f, 0.69f, 1.0f};

}  // namespace

THead::THead() = default;

// Drawn in a frame scaled by Radius: radius 1, half-height a, the side from -b to b and the
// bevels closing in to radius rb at +-a.
void THead::BuildList(TGLRenderContext &)
{
  // Returns before a and b divide by Radius or the angles divide by Slices.
  if (Slices < 1 || Radius == 0.0f)
    return;
  const float a = Height / 2.0f / Radius;
  const float b = 0.35f * Height / Radius;
  // The bevels rise and inset by the same a - b, so they run at 45 degrees. With Height 2 and
  // Radius 4: a = 0.25, b = 0.175, rb = 0.925.
  const float rb = 1.0f - (a - b);
  const auto Cos = [&](int i) { return std::cos(float(i) * TwoPi / float(Slices)); };
  const auto Sin = [&](int i) { return std::sin(float(i) * TwoPi / float(Slices)); };
  const auto S = [&](int i) { return float(i) / float(Slices); };
  const auto TexVertex = [](float s, float t, float x, float y, float z) {
    xgl::TexCoord2f(s, t);
    xgl::Vertex3f(x, y, z);
  };

  xgl::PushMatrix();
  xgl::Scalef(Radius, Radius, Radius);

  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= Slices; ++i) {
    xgl::Normal3f(Cos(i), 0, -Sin(i));
    // t is (y + a) / 2π, so it runs from 0 at the bottom to 2a / 2π at the top. The texture then
    // keeps the same scale up the side as around it, where s covers the unit circle's 2π.
    TexVertex(S(i), (a + b) / TwoPi, Cos(i), b, -Sin(i));
    TexVertex(S(i), (a - b) / TwoPi, Cos(i), -b, -Sin(i));
  }
  xgl::End();

  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= Slices; ++i) {
    xgl::Normal3f(Cos(i), 0.7f, -Sin(i));
    TexVertex(S(i), 2.0f * a / TwoPi, rb * Cos(i), a, -rb * Sin(i));
    TexVertex(S(i), (a + b) / TwoPi, Cos(i), b, -Sin(i));
  }
  xgl::End();

  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 1, 0);
  TexVertex(0.5f, 0.5f, 0, a, 0);
  for (int i = 0; i <= Slices; ++i)
    TexVertex(0.5f + Cos(i) / TwoPi, 0.5f + Sin(i) / TwoPi, rb * Cos(i), a, -rb * Sin(i));
  xgl::End();

  xgl::Begin(GL_TRIANGLE_STRIP);
  // The descending order makes these triangles face outward and down, since the lower ring comes
  // first in each pair.
  for (int i = Slices; i >= 0; --i) {
    xgl::Normal3f(Cos(i), -0.7f, -Sin(i));
    TexVertex(S(i), 0, rb * Cos(i), -a, -rb * Sin(i));
    TexVertex(S(i), (a - b) / TwoPi, Cos(i), -b, -Sin(i));
  }
  xgl::End();

  // The saved state restores the texture and colour material settings after the plain underside is
  // drawn.
  xgl::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
  xgl::Disable(GL_TEXTURE_2D);
  xgl::Enable(GL_COLOR_MATERIAL);
  xgl::Color3fv(HeadUndersideColour.Data());
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, -1, 0);
  xgl::Vertex3f(0, -a, 0);
  for (int i = Slices; i >= 0; --i)
    xgl::Vertex3f(rb * Cos(i), -a, -rb * Sin(i));
  xgl::End();
  xgl::PopAttrib();

  xgl::PopMatrix();
}
