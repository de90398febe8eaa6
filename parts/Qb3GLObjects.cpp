/*
 * Draws belts and V-pulleys in immediate mode. TBeltPath works out the tangent geometry of a belt
 * round two pulleys and maps an arc length to an outer and an inner point. TBelt samples that path
 * into sections on each drawing, starting from the distance the drive rim has turned through, and
 * emits four strips plus a coloured mark band. AdvanceBelt folds that distance back into Travel.
 * TVPulley stacks quadric cylinders and disks along Z, each helper starting where the previous one
 * left the matrix.
 */
#include "parts/Qb3GLObjects.h"

#include "parts/Qb3GLObjectsEmit.h"
#include "parts/ZqGeometry.h"
#include "platform/scene/Quadrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Fractional part with the sign of X: Frac(2.3) = 0.3, Frac(-0.3) = -0.3.
float Frac(float X)
{
  return X - std::trunc(X);
}

}  // namespace

// Every attribute is pushed first, so the material and colour changes below last only until the
// caller's PopAttrib.
void BeginShinyColour(const TColorVector &Colour)
{
  const float Specular[4] = {Grey60.X, Grey60.Y, Grey60.Z, Grey60.W};
  xgl::PushAttrib(GL_ALL_ATTRIB_BITS);
  xgl::Enable(GL_COLOR_MATERIAL);
  xgl::Materialfv(GL_FRONT, GL_SPECULAR, Specular);
  xgl::Materiali(GL_FRONT, GL_SHININESS, 60);
  EmitColour(Colour);
}

TBeltPath::TBeltPath(float DriveRadius, float DrivenRadius, float CentreDistance, float Inset)
    : FRa(DriveRadius), FRb(DrivenRadius), FD(CentreDistance), FInset(Inset)
{
  // A failed guard leaves FValid false and the other values at their defaults.
  if (!(FD > 0.0f && FRa > 0.0f && FRb > 0.0f))
    return;
  // The tangent lines leave the centre line at alpha, with sin alpha = |Ra - Rb| / D. A NaN fails
  // the <= test as well.
  const float SinAlpha = std::fabs(FRa - FRb) / FD;
  if (!(SinAlpha <= 1.0f))
    return;
  FValid = true;
  FAlpha = std::asin(SinAlpha);
  FSign = FRb <= FRa ? 1.0f : -1.0f;
  // Beta is the polar angle of the upper tangent point, the same on both pulleys. The drive pulley
  // wraps 2 Beta and the driven one 2 (pi - Beta). E.g. Ra 0.6, Rb 0.3, D 1: alpha 0.305, Beta
  // 1.876, straight 0.954, Length 2 (1.125 + 0.380 + 0.954) = 4.918.
  FBeta = FRb <= FRa ? Pi / 2 + FAlpha : Pi / 2 - FAlpha;
  FStraight = FD * std::cos(FAlpha);
  FLength = 2.0f * (FRa * FBeta + FRb * (Pi - FBeta) + FStraight);
}

// The inner point lies Inset inward along the same radius.
TBeltPoint TBeltPath::OnPulley(float Radius, float CentreX, float Theta) const
{
  const float C = std::cos(Theta), S = std::sin(Theta);
  return {AffineVectorMake(Radius * C + CentreX, Radius * S, 0),
          AffineVectorMake((Radius - FInset) * C + CentreX, (Radius - FInset) * S, 0)};
}

// Five pieces in order. First the drive arc from angle 0 to Beta, then the upper straight running
// leftwards. Then the driven arc from Beta to 2 pi - Beta, the lower straight running rightwards,
// and the drive arc from 2 pi - Beta to 2 pi. So At(Length) comes back to At(0).
TBeltPoint TBeltPath::At(float T) const
{
  const float DriveArc = FRa * FBeta;
  const float DrivenEnd = DriveArc + FStraight + 2.0f * FRb * (Pi - FBeta);
  const float CosA = std::cos(FAlpha), SinA = std::sin(FAlpha);
  if (T < DriveArc)
    return OnPulley(FRa, FD / 2, T / FRa);
  if (T < DriveArc + FStraight) {
    const float d = T - DriveArc;
    const TAffineVector O =
        AffineVectorMake(FRa * std::cos(FBeta) + FD / 2 - d * CosA, FRa * std::sin(FBeta) - d * FSign * SinA, 0);
    // The inner point is Inset along the straight's inward normal (Sign sin a, -cos a), which is
    // perpendicular to its direction (-cos a, -Sign sin a).
    return {O, AffineVectorMake(O.X + FSign * FInset * SinA, O.Y - FInset * CosA, 0)};
  }
  if (T < DrivenEnd)
    return OnPulley(FRb, -FD / 2, (T - DriveArc - FStraight) / FRb + FBeta);
  if (T < DrivenEnd + FStraight) {
    const float d = T - DrivenEnd;
    const TAffineVector O =
        AffineVectorMake(FRb * std::cos(FBeta) - FD / 2 + d * CosA, -FRb * std::sin(FBeta) - d * FSign * SinA, 0);
    return {O, AffineVectorMake(O.X + FSign * FInset * SinA, O.Y + FInset * CosA, 0)};
  }
  return OnPulley(FRa, FD / 2, (T - DrivenEnd - FStraight) / FRa + 2 * Pi - FBeta);
}

namespace {

// Corners of one belt section: 0 outer front, 1 inner front, 2 inner back, 3 outer back.
using TBeltSection = std::array<TAffineVector, 4>;

void FillBeltSections(std::vector<TBeltSection> &Sections, const TBelt &Belt, const TBeltPath &Path)
{
  const float L = Path.Length();
  // Start is the arc length the drive rim has covered, DriveRadius x Angle in radians, plus the
  // carried Travel. Adding it to every section makes the loop slide as Angle grows.
  const float Start = Belt.DriveRadius * Belt.Angle() * Pi / 180.0f + Belt.Travel;
  Sections.clear();
  // There are Segments + 1 sections. For Start >= 0 the last one lands on the same point as
  // section 0, so the two ends of the loop meet.
  for (int k = 0; k <= Belt.Segments; ++k) {
    float T = float(k) * L / float(Belt.Segments) + Start;
    if (T > L)
      T = Frac(T / L) * L;
    const TBeltPoint P = Path.At(T);
    // Outer corners at ±Width/2 and inner corners at ±Thickness/2 give the V section.
    Sections.push_back({WithZ(P.Outer, Belt.Width / 2), WithZ(P.Inner, Belt.Thickness / 2),
                        WithZ(P.Inner, -Belt.Thickness / 2), WithZ(P.Outer, -Belt.Width / 2)});
  }
}

// The four faces as corner pairs: front side, outer face, back side, inner face.
constexpr std::array<std::array<int, 2>, 4> BeltBands{{{1, 0}, {0, 3}, {3, 2}, {2, 1}}};

// Emits the four bands over sections First .. Last - 1, each k with its own normal; Closed adds
// the pair of section 0 to every band.
void EmitBeltBands(const std::vector<TBeltSection> &Sections, int First, int Last, bool Closed)
{
  // The normal emitted before pair k is that of the facet from section k to k + 1. Each band
  // therefore reads section Last, which the Segments + 1 sections provide.
  for (const auto &[A, B] : BeltBands) {
    xgl::Begin(GL_TRIANGLE_STRIP);
    for (int k = First; k < Last; ++k) {
      TAffineVector N{};
      TriangleNormal(Sections[k][A], Sections[k][B], Sections[k + 1][B], N);
      xgl::Normal3(N);
      xgl::Vertex3(Sections[k][A]);
      xgl::Vertex3(Sections[k][B]);
    }
    if (Closed) {
      xgl::Vertex3(Sections[0][A]);
      xgl::Vertex3(Sections[0][B]);
    }
    xgl::End();
  }
}

}  // namespace

TBelt::TBelt() = default;

void TBelt::SetAngle(float Value)
{
  SetStructureField(*this, FAngle, Value);
}

TBeltPath TBelt::Path() const
{
  return TBeltPath(DriveRadius, DrivenRadius, CentreDistance, Inset);
}

void TBelt::BuildList(TGLRenderContext &)
{
  const TBeltPath Loop = Path();
  if (!Loop.Valid() || !(Loop.Length() > 0.0f) || Segments < 1)
    return;
  // The mark needs a main part to close against, so it is kept below the segment count.
  const int Marks = std::clamp(MarkSegments, 0, Segments - 1);
  FillBeltSections(FSections, *this, Loop);
  // The main band covers sections Marks .. Segments and closes on section 0, and the mark band
  // covers 0 .. Marks, so together they go round once. With Segments 80 and MarkSegments 3, the
  // mark spans 3 segments starting at Start.
  EmitBeltBands(FSections, Marks, Segments, true);
  if (Marks == 0)
    return;
  // The attribute push keeps the mark colour out of later drawing.
  xgl::PushAttrib(GL_ALL_ATTRIB_BITS);
  xgl::Enable(GL_COLOR_MATERIAL);
  EmitColour(BeltMarkColour);
  EmitBeltBands(FSections, 0, Marks + 1, false);
  xgl::PopAttrib();
}

void TBelt::DrawGeometry(TGLRenderContext &rci)
{
  rci.NameGeometry(*this);
  Material().Apply();
  BuildList(rci);
}

void AdvanceBelt(TBelt &Belt)
{
  const float L = Belt.Length();
  if (!(L > 0.0f))
    return;
  // This is the same distance FillBeltSections starts from, reduced to within one loop. E.g. L
  // 4.918, DriveRadius 0.6, Angle 720: 7.540 becomes 2.622. A negative distance stays negative,
  // since Frac keeps the sign.
  const float Travelled = Belt.DriveRadius * Belt.Angle() * Pi / 180.0f + Belt.Travel;
  Belt.Travel = L * Frac(Travelled / L);
}

// CoreRadius starts a quarter width inside the groove radius. FlatRim and Colour keep their member
// initialisers.
TVPulley::TVPulley(TCreateSized, float AOuterRadius, float AGrooveRadius, float AWidth, int ASlices,
                   std::uint8_t AOption)
    : OuterRadius(AOuterRadius), GrooveRadius(AGrooveRadius), Width(AWidth), Slices(ASlices), Option(AOption),
      CoreRadius(AGrooveRadius - AWidth / 4)
{
}

namespace {

// Rim and groove from z = -W/2; leaves the position at z = +0.375 W.
void EmitPulleyRim(const TVPulley &P, xgl::TQuadric &Q)
{
  const float W = P.Width, Ro = P.OuterRadius, Rg = P.GrooveRadius;
  const int N = P.Slices;
  // Heights are measured from -W/2. The rim runs 0 .. 0.125 W, then the flank, flat groove and
  // flank take 0.25 W each, so the last rim runs 0.875 W .. W.
  xgl::Cylinder(Q, Ro, Ro, 0.125 * W, N, 1);
  xgl::Translatef(0, 0, 0.125f * W);
  if (!P.FlatRim) {
    xgl::Cylinder(Q, Ro, Rg, 0.25 * W, N, 1);
    xgl::Translatef(0, 0, 0.25f * W);
    xgl::Cylinder(Q, Rg, Rg, 0.25 * W, N, 1);
    xgl::Translatef(0, 0, 0.25f * W);
    xgl::Cylinder(Q, Rg, Ro, 0.25 * W, N, 1);
    xgl::Translatef(0, 0, 0.25f * W);
  } else {
    // Flat version: the flange face at 0.125 W, a groove bottom 0.75 W long, then the far flange
    // face turned to face -Z. It ends at the same 0.875 W as the V branch, which EmitPulleyHub
    // relies on.
    xgl::Disk(Q, Rg, Ro, N, 1);
    xgl::Cylinder(Q, Rg, Rg, 0.75 * W, N, 1);
    xgl::Translatef(0, 0, 0.75f * W);
    xgl::QuadricOrientation(Q, GLU_INSIDE);
    xgl::Disk(Q, Rg, Ro, N, 1);
    xgl::QuadricOrientation(Q, GLU_OUTSIDE);
  }
  xgl::Cylinder(Q, Ro, Ro, 0.125 * W, N, 1);
}

// A hub recess opening away from the pulley at the current position (z = +0.25 W seen from it).
void EmitPulleyRecess(const TVPulley &P, xgl::TQuadric &Q)
{
  // The recess floor is a disk 0.2 W inside the core radius. The cone widens from there to
  // CoreRadius over 0.25 W and is drawn with its inside facing out.
  const float W = P.Width, Inner = P.CoreRadius - 0.2f * W;
  xgl::Disk(Q, 0, Inner, P.Slices, 1);
  xgl::QuadricOrientation(Q, GLU_INSIDE);
  xgl::Cylinder(Q, Inner, P.CoreRadius, 0.25 * W, P.Slices, 1);
  xgl::QuadricOrientation(Q, GLU_OUTSIDE);
}

void EmitColouredRecess(const TVPulley &P, xgl::TQuadric &Q, bool Back)
{
  const float W = P.Width;
  xgl::PushAttrib(GL_ALL_ATTRIB_BITS);
  xgl::Enable(GL_COLOR_MATERIAL);
  xgl::ColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  EmitColour(P.Colour);
  xgl::PushMatrix();
  // From the rim's end position (+0.375 W), the back branch flips Z and moves to -0.25 W, and the
  // front one moves to +0.25 W. Each recess then reaches its face at ±W/2.
  if (Back) {
    xgl::Rotatef(-180, 1, 0, 0);
    xgl::Translatef(0, 0, 0.625f * W);
  } else {
    xgl::Translatef(0, 0, -0.125f * W);
  }
  EmitPulleyRecess(P, Q);
  xgl::PopMatrix();
  xgl::PopAttrib();
}

// Bore, faces and recesses, from the position the rim leaves (z = +0.375 W).
void EmitPulleyHub(const TVPulley &P, xgl::TQuadric &Q)
{
  const float W = P.Width;
  if (P.Option & vpBore) {
    xgl::PushMatrix();
    // Back to z = -W/2, so the bore runs the full width. Inside orientation points its normals at
    // the axis.
    xgl::Translatef(0, 0, -0.875f * W);
    xgl::QuadricOrientation(Q, GLU_INSIDE);
    xgl::Cylinder(Q, P.CoreRadius, P.CoreRadius, W, P.Slices, 1);
    xgl::QuadricOrientation(Q, GLU_OUTSIDE);
    xgl::PopMatrix();
  }
  if (P.Option & vpFrontFace) {
    xgl::PushMatrix();
    // This reaches +W/2. The back face below reaches -W/2 through a half turn about X, so it faces
    // -Z.
    xgl::Translatef(0, 0, 0.125f * W);
    xgl::Disk(Q, P.CoreRadius, P.OuterRadius, P.Slices, 1);
    xgl::PopMatrix();
  }
  if (P.Option & vpBackFace) {
    xgl::PushMatrix();
    xgl::Rotatef(-180, 1, 0, 0);
    xgl::Translatef(0, 0, 0.875f * W);
    xgl::Disk(Q, P.CoreRadius, P.OuterRadius, P.Slices, 1);
    xgl::PopMatrix();
  }
  if (P.Option & vpFrontRecess)
    EmitColouredRecess(P, Q, false);
  if (P.Option & vpBackRecess)
    EmitColouredRecess(P, Q, true);
}

}  // namespace

void TVPulley::BuildList(TGLRenderContext &)
{
  if (Slices < 1)
    return;
  xgl::TQuadric Q;
  SetupQuadricParams(Q);
  xgl::PushMatrix();
  // Moving to the back face lets the rim helpers build upward from there.
  xgl::Translatef(0, 0, -Width / 2);
  EmitPulleyRim(*this, Q);
  EmitPulleyHub(*this, Q);
  xgl::PopMatrix();
}
