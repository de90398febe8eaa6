#include "scenes/rides/SwingObjects.h"

#include "platform/scene/XOpenGL.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float HalfThickness = 0.05f;
const TColorVector RimColour{0.957f, 0.314f, 0.118f, 1};

// The outline's angles step in 32nds of a turn.
float StepAngle(int k)
{
  return float(k) * 2 * std::numbers::pi_v<float> / 32;
}

// Points on the circle of Radius about (X, Y) at the steps From to To, either way round.
void AddArc(std::vector<TAffineVector> &Points, float X, float Y, float Radius, int From, int To)
{
  const int Step = To >= From ? 1 : -1;
  for (int k = From; k != To + Step; k += Step)
    Points.push_back({X + Radius * std::cos(StepAngle(k)), Y + Radius * std::sin(StepAngle(k)), 0});
}

// The texture coordinates of a face point; the back face reads the band 0.5 higher.
void EmitTextured(const TAffineVector &P, float Z, float BandOffset)
{
  xgl::TexCoord2f(0.2f * (P.X + 2.5f), 0.2f * (P.Y + 1) + BandOffset);
  xgl::Vertex3f(P.X, P.Y, Z);
}

void EmitFace(const std::vector<TAffineVector> &Outline, bool Back)
{
  const float Z = Back ? -HalfThickness : HalfThickness, Offset = Back ? 0.5f : 0;
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, Back ? -1.0f : 1.0f);
  EmitTextured({0, -0.5f, 0}, Z, Offset);
  if (Back)
    for (auto P = Outline.rbegin(); P != Outline.rend(); ++P)
      EmitTextured(*P, Z, Offset);
  else
    for (const TAffineVector &P : Outline)
      EmitTextured(P, Z, Offset);
  xgl::End();
}

void EmitRim(const std::vector<TAffineVector> &Outline)
{
  xgl::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
  xgl::Disable(GL_TEXTURE_2D);
  xgl::Enable(GL_COLOR_MATERIAL);
  xgl::Color3f(RimColour.X, RimColour.Y, RimColour.Z);
  xgl::Begin(GL_TRIANGLE_STRIP);
  // The last point repeats the first, so the rim runs over the others and closes on point 0.
  const size_t Count = Outline.size() - 1;
  for (size_t i = 0; i <= Count; ++i) {
    const TAffineVector &P = Outline[i % Count], &Next = Outline[(i + 1) % Count];
    const TAffineVector Front{P.X, P.Y, HalfThickness}, Back{P.X, P.Y, -HalfThickness};
    xgl::Normal3(CalcPlaneNormal(Front, Back, {Next.X, Next.Y, HalfThickness}));
    xgl::Vertex3(Front);
    xgl::Vertex3(Back);
  }
  xgl::End();
  xgl::PopAttrib();
}

}  // namespace

std::vector<TAffineVector> SwingSideOutline()
{
  std::vector<TAffineVector> Points;
  AddArc(Points, 2, 0, 0.5f, 0, 12);    // the right end
  AddArc(Points, 0, 4, 4, 26, 22);      // the dipped top edge
  AddArc(Points, -2, 0, 0.5f, 4, 16);   // the left end
  AddArc(Points, -1.5f, 0, 1, 18, 24);  // the lower left corner
  AddArc(Points, 1.5f, 0, 1, 24, 32);   // the lower right corner
  return Points;
}

void TSwingSide::BuildList(TGLRenderContext &)
{
  const std::vector<TAffineVector> Outline = SwingSideOutline();
  EmitFace(Outline, false);
  EmitFace(Outline, true);
  EmitRim(Outline);
}
