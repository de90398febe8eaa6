#include "parts/GLGearCogs.h"

#include "parts/GearUtils.h"
#include "parts/PartConventions.h"
#include "platform/scene/XOpenGL.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using TPoints = std::vector<TAffineVector>;

void Vertex(const TAffineVector &P)
{
  xgl::Vertex3f(P.X, P.Y, P.Z);
}

void VertexAt(const TAffineVector &P, float Z)
{
  xgl::Vertex3f(P.X, P.Y, Z);
}

// A disc of the outline round the centre (0, 0, Z), closed: counter-clockwise seen from +Z when
// Up, else facing -Z.
void EmitFan(const TPoints &Outline, float Z, bool Up)
{
  const TAffineVector Centre{};
  if (Up)
    EmitFrontFan(Centre, Outline, Z, true);
  else
    EmitBackFan(Centre, Outline, Z, true);
}

// The triangle of outline points A, B, C at height Z, counter-clockwise seen from +Z when Up.
void OutlineTriangle(const TPoints &Outline, size_t A, size_t B, size_t C, float Z, bool Up)
{
  VertexAt(Outline[A], Z);
  VertexAt(Outline[Up ? B : C], Z);
  VertexAt(Outline[Up ? C : B], Z);
}

// The outline's points First..Last (Last taken round the outline) halved again and again, with a
// triangle on the chords of each halving.
void SplitArc(const TPoints &Outline, size_t First, size_t Last, float Z, bool Up)
{
  if (Last - First < 2)
    return;
  const size_t Middle = (First + Last) / 2;
  OutlineTriangle(Outline, First, Middle, Last % Outline.size(), Z, Up);
  SplitArc(Outline, First, Middle, Z, Up);
  SplitArc(Outline, Middle, Last, Z, Up);
}

// A disc inside a convex outline at height Z, facing +Z when Up, else -Z. A fan's slivers all
// meet at the centre, where the software rasteriser shades every one of them over the same
// pixels; halving the outline gives fat triangles inside and small ones at the rim.
void EmitConvexDisc(const TPoints &Outline, float Z, bool Up)
{
  const size_t Count = Outline.size();
  if (Count < 3)
    return;
  xgl::Begin(GL_TRIANGLES);
  xgl::Normal3f(0, 0, Up ? 1 : -1);
  const size_t Third = Count / 3, TwoThirds = 2 * Count / 3;
  OutlineTriangle(Outline, 0, Third, TwoThirds, Z, Up);
  SplitArc(Outline, 0, Third, Z, Up);
  SplitArc(Outline, Third, TwoThirds, Z, Up);
  SplitArc(Outline, TwoThirds, Count, Z, Up);
  xgl::End();
}

// A ring between two outlines at height Z: First i then Second i for every point, closed.
void EmitRing(const TPoints &First, const TPoints &Second, float Z, float NormalZ)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, NormalZ);
  for (size_t i = 0; i <= First.size(); ++i) {
    const size_t k = i % First.size();
    VertexAt(First[k], Z);
    VertexAt(Second[k], Z);
  }
  xgl::End();
}

// A wall from each point down to z = Bottom, normals (Scale x, Scale y, 0). Runs over the points
// forwards (outer walls) or backwards (walls facing the axis), closing on the first one.
void EmitWall(const TPoints &Top, float Bottom, float Scale, bool Forwards)
{
  const int Count = int(Top.size());
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int Step = 0; Step <= Count; ++Step) {
    const int j = Forwards ? Step % Count : (Count - 1 - Step % Count);
    const TAffineVector &P = Top[j];
    xgl::Normal3f(P.X * Scale, P.Y * Scale, 0);
    Vertex(P);
    VertexAt(P, Bottom);
  }
  xgl::End();
}

void EmitBore(const TPoints &Bore, float H)
{
  const int Count = int(Bore.size());
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int Step = 0; Step <= Count; ++Step) {
    const TAffineVector &P = Bore[Count - 1 - Step % Count];
    TAffineVector N = AffineVectorMake(P.X, P.Y, H);
    NormalizeVector(N);
    NegateVector(N);
    xgl::Normal3f(N.X, N.Y, N.Z);
    VertexAt(P, H);
    VertexAt(P, -H);
  }
  xgl::End();
}

constexpr float kDegToRad = 0.017453292f;

}  // namespace

float MeshPhase(int N)
{
  return GearMeshPhase(N);
}

float BevelMeshPhase(int N)
{
  if (N == 0)
    return 0.0f;
  const float B = 180.0f / float(N);
  if (N % 2 == 0)
    return 90.0f + B / 2.0f;
  return 90.0f + B + B / 2.0f;
}

TCog::TCog() : Teeth(10), Pitch(0.15f), Thickness(0.2f), Depth(0.075f), HoleRadius(-1), Faces(3) {}

TCog::TCog(TCreateSized, int ATeeth, float APitch, float ADepth, float AThickness, float AHoleRadius)
    : Teeth(ATeeth), Pitch(APitch), Thickness(AThickness), Depth(ADepth), HoleRadius(AHoleRadius)
{
}

float TCog::PitchRadius() const
{
  return ::PitchRadius(Teeth, Pitch);
}

void TCog::BuildList(TGLRenderContext &)
{
  if (Teeth < 1)
    return;
  const float R = PitchRadius();
  const float H = Thickness / 2;
  const TPoints Front = SquareToothOutline(Teeth, R, R - Depth, H, H);
  EmitFacetedStrip(Front, AtHeight(Front, -H));
  if (HoleRadius > 0) {
    const TPoints Bore = SquareToothOutline(Teeth, HoleRadius, HoleRadius, H, H);
    if (Faces & 1)
      EmitRing(Bore, Front, H, 1);
    if (Faces & 2)
      EmitRing(Front, Bore, -H, -1);
    EmitBore(Bore, H);
  } else {
    if (Faces & 1)
      EmitFan(Front, H, true);
    if (Faces & 2)
      EmitFan(Front, -H, false);
  }
}

TBevelCog::TBevelCog(TCreateSized, int ATeeth, float APitch, float ADepth, float ABackThickness, float AConeAngle)
    : ConeAngle(AConeAngle), BackThickness(ABackThickness), Depth(ADepth), Pitch(APitch), Teeth(ATeeth),
      FaceWidth(0.1f), FaceParts(4)
{
}

float TBevelCog::PitchRadius() const
{
  return ::PitchRadius(Teeth, Pitch);
}

void TBevelCog::BuildList(TGLRenderContext &)
{
  if (Teeth < 1)
    return;
  const float R = PitchRadius();
  const float r = std::max(R - FaceWidth, 0.0f);
  const float S = FaceWidth * std::sin(ConeAngle * std::numbers::pi_v<float> / 180.0f);
  const float InvR = R > 0 ? 1.0f / R : 1.0f;
  const float Invr = r > 0 ? 1.0f / r : 1.0f;
  const TPoints Inner = SquareToothOutline(Teeth, r, r, 0, -Depth);
  const TPoints Outer = SquareToothOutline(Teeth, R, R, -S, -(S + Depth));

  EmitFacetedStrip(Inner, Outer);
  EmitWall(Outer, -BackThickness, InvR, true);
  EmitRing(Outer, Inner, -BackThickness, -1);
  EmitWall(Inner, -BackThickness, -Invr, false);

  if (!(FaceParts & 4))
    return;
  if (UseBackColour) {
    xgl::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
    xgl::Disable(GL_TEXTURE_2D);
    xgl::Enable(GL_COLOR_MATERIAL);
    xgl::ColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    xgl::Color3fv(BackColour.Data());
  }
  EmitConvexDisc(Inner, -0.4f * BackThickness, true);
  EmitConvexDisc(Inner, -0.8f * BackThickness, false);
  if (UseBackColour)
    xgl::PopAttrib();
}

TBevelCogEx::TBevelCogEx(TCreateSized, int ATeeth, float APitch, float ADepth, float AConeAngle)
    : ConeAngle(AConeAngle * kDegToRad), Depth(ADepth), Pitch(APitch), Teeth(ATeeth), FaceWidth(2 * APitch)
{
}

float TBevelCogEx::PitchRadius() const
{
  return ::PitchRadius(Teeth, Pitch);
}

void TBevelCogEx::BuildList(TGLRenderContext &)
{
  if (Teeth < 1)
    return;
  const float R = PitchRadius();
  const float Q = R - std::tan(ConeAngle) * FaceWidth;
  const TPoints Small = SquareToothOutline(Teeth, Q, Q - Depth, 0, 0);
  const TPoints Big = SquareToothOutline(Teeth, R, R - Depth, -FaceWidth, -FaceWidth);
  EmitFacetedStrip(Small, Big);
  EmitFan(Small, 0, true);
  EmitFan(Big, -FaceWidth, false);
}
