/*
 * Shared gear geometry: a square-tooth outline of four points per tooth, plus immediate-mode
 * emitters that draw such outlines as faceted side strips, fans and quads. Callers build outlines
 * with SquareToothOutline, move them with AtHeight, and pass pairs of equal size to
 * EmitFacetedStrip.
 */
#include "parts/PartConventions.h"

#include "platform/scene/XOpenGL.h"

#include <cmath>
#include <numbers>

float PitchRadius(int Teeth, float Pitch)
{
  if (Teeth < 1)
    return 0.0f;
  // Teeth x Pitch is the circumference, so 10 teeth of pitch 0.15 give a radius of about 0.239.
  return float(Teeth) * Pitch / (2.0f * std::numbers::pi_v<float>);
}

int OutlinePointCount(int Teeth)
{
  return Teeth < 1 ? 0 : 4 * Teeth;
}

bool IsTipPoint(int Index)
{
  // Points 0 and 1 of each tooth lie on the tip, and points 2 and 3 on the root.
  return Index % 4 < 2;
}

float OutlineAngle(int Teeth, int Index)
{
  if (Teeth < 1)
    return 0.0f;
  // Four points per tooth span 2 pi / Teeth, so 10 teeth step 4.5 degrees and point 2 sits at 9
  // degrees.
  const float Step = std::numbers::pi_v<float> / (2.0f * float(Teeth));
  return float(Index) * Step;
}

std::vector<TAffineVector> SquareToothOutline(int Teeth, float TipRadius, float RootRadius, float TipZ, float RootZ,
                                              float AngleOffset)
{
  const int Count = OutlinePointCount(Teeth);
  std::vector<TAffineVector> Points;
  Points.reserve(Count);
  for (int i = 0; i < Count; ++i) {
    const float A = OutlineAngle(Teeth, i) + AngleOffset;
    const bool Tip = IsTipPoint(i);
    const float R = Tip ? TipRadius : RootRadius;
    Points.push_back(AffineVectorMake(R * std::cos(A), R * std::sin(A), Tip ? TipZ : RootZ));
  }
  return Points;
}

std::vector<TAffineVector> AtHeight(const std::vector<TAffineVector> &Points, float Z)
{
  std::vector<TAffineVector> Moved = Points;
  for (TAffineVector &P : Moved)
    P.Z = Z;
  return Moved;
}

namespace {

void EmitFacet(const TAffineVector &F0, const TAffineVector &B0, const TAffineVector &F1, const TAffineVector &B1)
{
  // Each facet emits its own leading pair again, so all four of its corners carry its normal; the
  // repeated pairs form zero-area quads between facets.
  const TAffineVector N = CalcPlaneNormal(F0, B0, B1);
  xgl::Normal3f(N.X, N.Y, N.Z);
  xgl::Vertex3f(F0.X, F0.Y, F0.Z);
  xgl::Vertex3f(B0.X, B0.Y, B0.Z);
  xgl::Vertex3f(F1.X, F1.Y, F1.Z);
  xgl::Vertex3f(B1.X, B1.Y, B1.Z);
}

}  // namespace

void EmitFacetedStrip(const std::vector<TAffineVector> &Front, const std::vector<TAffineVector> &Back)
{
  const size_t Count = Front.size();
  if (Count < 2 || Back.size() != Count)
    return;
  xgl::Begin(GL_QUAD_STRIP);
  for (size_t k = 0; k + 1 < Count; ++k)
    EmitFacet(Front[k], Back[k], Front[k + 1], Back[k + 1]);
  // Closes the ring from the last point back to the first.
  EmitFacet(Front[Count - 1], Back[Count - 1], Front[0], Back[0]);
  xgl::End();
}

void EmitFrontFan(const TAffineVector &Centre, const std::vector<TAffineVector> &Outline, float Z, bool CloseOnFirst)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, 1);
  xgl::Vertex3(WithZ(Centre, Z));
  for (const TAffineVector &P : Outline)
    xgl::Vertex3(WithZ(P, Z));
  if (CloseOnFirst && !Outline.empty())
    xgl::Vertex3(WithZ(Outline.front(), Z));
  xgl::End();
}

void EmitBackFan(const TAffineVector &Centre, const std::vector<TAffineVector> &Outline, float Z, bool CloseOnLast)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, -1);
  xgl::Vertex3(WithZ(Centre, Z));
  // Reversed order flips the winding to face -Z, so closing the fan repeats the back point, where
  // the walk began.
  for (auto P = Outline.rbegin(); P != Outline.rend(); ++P)
    xgl::Vertex3(WithZ(*P, Z));
  if (CloseOnLast && !Outline.empty())
    xgl::Vertex3(WithZ(Outline.back(), Z));
  xgl::End();
}

void EmitQuad(const TAffineVector &Normal, const std::array<TAffineVector, 4> &Corners)
{
  xgl::Begin(GL_QUADS);
  xgl::Normal3(Normal);
  for (const TAffineVector &P : Corners)
    xgl::Vertex3(P);
  xgl::End();
}
