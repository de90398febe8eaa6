/*
 * Draws linkage bars, axles, spokes, pear cams and the battery. The flat parts build an outline in
 * the XY plane and fan it into a front face at +H and a back face at -H. A triangle strip then
 * joins the two faces, with normals from EmitSidePair or from the shape. The axle stacks quadrics
 * along Z. Each BuildList returns without drawing when its slice or segment count is below one.
 */
#include "parts/Qb3GLObjects.h"

#include "parts/Qb3GLObjectsEmit.h"
#include "parts/ZqGeometry.h"
#include "platform/scene/Quadrics.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180.0f;

// One pair of the side band: the normal of the facet towards Next, then the front and back
// vertex of P.
void EmitSidePair(const TAffineVector &P, const TAffineVector &Next, float HalfThickness)
{
  TAffineVector N{};
  // The normal comes from P's front, P's back and Next's back, so the quad from P to Next is
  // shaded flat with it. The caller emits the last pair itself.
  TriangleNormal(WithZ(P, HalfThickness), WithZ(P, -HalfThickness), WithZ(Next, -HalfThickness), N);
  xgl::Normal3(N);
  xgl::Vertex3(WithZ(P, HalfThickness));
  xgl::Vertex3(WithZ(P, -HalfThickness));
}

}  // namespace

TLinkage::TLinkage(TCreateSized, float AEndRadius, float AThickness, float ALength, int ASlicesPerEnd)
    : Thickness(AThickness), EndRadius(AEndRadius), SlicesPerEnd(ASlicesPerEnd), Length(ALength)
{
}

void TLinkage::Assign(const TGLBaseObject &Source)
{
  // When Source is a TLinkage, its sizes, edge-colour switch and colour are copied. The base
  // Assign runs for any source.
  if (const auto *Other = dynamic_cast<const TLinkage *>(&Source)) {
    EndRadius = Other->EndRadius;
    Length = Other->Length;
    Thickness = Other->Thickness;
    SlicesPerEnd = Other->SlicesPerEnd;
    UseColor = Other->UseColor;
    Colour = Other->Colour;
  }
  TGLSceneObject::Assign(Source);
}

void TLinkage::BuildList(TGLRenderContext &)
{
  const int S = SlicesPerEnd;
  if (S < 1)
    return;
  const float L = Length, R = EndRadius, H = Thickness / 2;
  // Left and Right are the centres of the end circles, and FanX is the centre of the face fans.
  // The stadium outline is convex, so a fan centre inside it covers each face. E.g. Alignment 1, L
  // 2: the ends are at -1 and 1, and the fans start from -1.
  float Left = 0, Right = L, FanX = L;
  switch (Alignment) {
  case 0:
    Left = -L;
    Right = 0;
    FanX = 0;
    break;
  case 1:
    Left = -L / 2;
    Right = L / 2;
    FanX = -L / 2;
    break;
  case 3:
    Left = -L / 2 - Offset;
    Right = L / 2 - Offset;
    FanX = Offset;
    break;
  default:
    break;
  }
  // Step splits each half circle into S parts. With S = 2 the outline is (Left, R), (Left - R, 0),
  // (Left, -R), (Right, -R), (Right + R, 0), (Right, R). That is 2 S + 2 points, counter-clockwise
  // seen from +Z.
  const float Step = 180.0f / float(S) * DegToRad;
  std::vector<TAffineVector> Outline;
  Outline.reserve(2 * S + 2);
  for (int i = 0; i <= S; ++i)
    Outline.push_back(AffineVectorMake(Left - R * std::sin(i * Step), R * std::cos(i * Step), 0));
  for (int i = 0; i <= S; ++i)
    Outline.push_back(AffineVectorMake(Right + R * std::sin(i * Step), -R * std::cos(i * Step), 0));

  const TAffineVector Centre = AffineVectorMake(FanX, 0, 0);
  EmitFrontFan(Centre, Outline, H, true);
  EmitBackFan(Centre, Outline, -H, true);
  if (UseColor)
    BeginShinyColour(Colour);
  // The band runs over every outline point, the top straight edge (last point back to point 0)
  // included, then closes on point 0.
  xgl::Begin(GL_TRIANGLE_STRIP);
  const int Last = 2 * S + 1;
  for (int i = 0; i < Last; ++i)
    EmitSidePair(Outline[i], Outline[i + 1], H);
  // The top edge runs along y = R, so its normal is exactly +Y.
  xgl::Normal3f(0, 1, 0);
  xgl::Vertex3(WithZ(Outline[Last], H));
  xgl::Vertex3(WithZ(Outline[Last], -H));
  xgl::Vertex3(WithZ(Outline[0], H));
  xgl::Vertex3(WithZ(Outline[0], -H));
  xgl::End();
  if (UseColor)
    xgl::PopAttrib();
}

TLinkAxle::TLinkAxle(TCreateSized, float ALength, float ARadius, float ACollarRadius, float ACollarLength, int ASlices,
                     bool ANoCollars)
    : Radius(ARadius), CollarRadius(ACollarRadius), CollarLength(ACollarLength), Slices(ASlices), NoCollars(ANoCollars),
      Length(ALength)
{
}

void TLinkAxle::Assign(const TGLBaseObject &Source)
{
  if (const auto *Other = dynamic_cast<const TLinkAxle *>(&Source)) {
    Radius = Other->Radius;
    CollarRadius = Other->CollarRadius;
    CollarLength = Other->CollarLength;
    Slices = Other->Slices;
    NoCollars = Other->NoCollars;
    Length = Other->Length;
  }
  TGLQuadricObject::Assign(Source);
}

namespace {

// A collar from the current position outwards along +Z, chamfered at 45 degrees.
void EmitCollar(const TLinkAxle &A, xgl::TQuadric &Q)
{
  // The cone drops the radius by h over a length h, which gives the 45-degree chamfer. The end
  // disk caps the smaller radius.
  const float h = A.CollarLength / 2;
  xgl::Cylinder(Q, A.CollarRadius, A.CollarRadius, h, A.Slices, 1);
  xgl::Translatef(0, 0, h);
  xgl::Cylinder(Q, A.CollarRadius, A.CollarRadius - h, h, A.Slices, 1);
  xgl::Translatef(0, 0, h);
  xgl::Disk(Q, 0, A.CollarRadius - h, A.Slices, 1);
}

}  // namespace

void TLinkAxle::BuildList(TGLRenderContext &)
{
  if (Slices < 1)
    return;
  xgl::TQuadric Q;
  SetupQuadricParams(Q);
  xgl::PushMatrix();
  // Starting at -Length/2 centres the shaft, and the collars go at its two ends.
  xgl::Translatef(0, 0, -Length / 2);
  xgl::Cylinder(Q, Radius, Radius, Length, Slices, 1);
  if (!NoCollars) {
    xgl::PushMatrix();
    // This is +Length/2, with the collar growing along +Z.
    xgl::Translatef(0, 0, Length);
    EmitCollar(*this, Q);
    xgl::PopMatrix();
    xgl::PushMatrix();
    // A half turn about Y puts the other collar at -Length/2, growing along -Z.
    xgl::Rotatef(180, 0, 1, 0);
    EmitCollar(*this, Q);
    xgl::PopMatrix();
  }
  xgl::PopMatrix();
}

TSpoke::TSpoke(TCreateSized, float ALength, float ATipWidth, float AThickness, int AAngle, int ASegments)
    : Thickness(AThickness), Length(ALength), TipWidth(ATipWidth), Segments(ASegments), Angle(AAngle)
{
}

void TSpoke::BuildList(TGLRenderContext &)
{
  if (Segments < 1)
    return;
  const float b = float(Angle) * DegToRad, Lt = Length, w = TipWidth, H = Thickness / 2;
  const float Step = (Pi - b) / float(Segments);
  // The fillet circle sits on the bisector at 0.2 Lt. Its radius is w less than that centre's
  // distance from the first spoke, so its lowest point is at y = w, level with the tip's inner
  // edge. E.g. Angle 90, Lt 1, w 0.05: cx = cy = 0.141, rf = 0.091.
  const float cx = 0.2f * Lt * std::cos(b / 2), cy = 0.2f * Lt * std::sin(b / 2);
  const float rf = 0.2f * Lt * std::sin(b / 2) - w;
  // TipArc is the angle that spans w of arc at the tip radius.
  const float TipArc = Lt != 0 ? w / Lt : 0.0f;

  std::vector<TAffineVector> Q;
  // The origin, two points per tip and Segments + 1 fillet points make Segments + 6 points.
  Q.reserve(Segments + 6);
  Q.push_back(AffineVectorMake(0, 0, 0));
  Q.push_back(AffineVectorMake(Lt, 0, 0));
  Q.push_back(AffineVectorMake(Lt * std::cos(TipArc), Lt * std::sin(TipArc), 0));
  for (int i = 0; i <= Segments; ++i) {
    // t starts at 3 pi / 2, straight below the fillet centre, and falls by pi - b in all. It ends
    // at pi / 2 + b, where the radius meets the second spoke's inner edge at a right angle, again
    // w from it.
    const float t = 4.712388f - float(i) * Step;
    Q.push_back(AffineVectorMake(cx + rf * std::cos(t), cy + rf * std::sin(t), 0));
  }
  Q.push_back(AffineVectorMake(Lt * std::cos(b - TipArc), Lt * std::sin(b - TipArc), 0));
  Q.push_back(AffineVectorMake(Lt * std::cos(b), Lt * std::sin(b), 0));

  // The front fan runs from the origin in the order built, from angle 0 towards b, so it winds
  // counter-clockwise seen from +Z.
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, 1);
  for (const TAffineVector &P : Q)
    xgl::Vertex3(WithZ(P, H));
  xgl::End();
  EmitBackFan(Q[0], std::vector<TAffineVector>(Q.begin() + 1, Q.end()), -H, false);

  // Only the inner side is closed. The edge from Q[2] to the fillet start runs along y = w (normal
  // +Y). The fillet normals point at its centre, out of the solid into the gap between the spokes.
  // The last pair reuses the final fillet normal for the edge out to the second tip.
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 1, 0);
  xgl::Vertex3(WithZ(Q[2], H));
  xgl::Vertex3(WithZ(Q[2], -H));
  for (int i = 0; i <= Segments; ++i) {
    const TAffineVector &P = Q[i + 3];
    xgl::Normal3f(cx - P.X, cy - P.Y, 0);
    xgl::Vertex3(WithZ(P, H));
    xgl::Vertex3(WithZ(P, -H));
  }
  xgl::Vertex3(WithZ(Q[Segments + 4], H));
  xgl::Vertex3(WithZ(Q[Segments + 4], -H));
  xgl::End();
}

TPearCam::TPearCam() = default;

TPearCam::TPearCam(TCreateSized, float ABigRadius, float ASmallRadius, float ACentreDistance, float AThickness,
                   int ASlices)
    : Thickness(AThickness), BigRadius(ABigRadius), SmallRadius(ASmallRadius), CentreDistance(ACentreDistance),
      Slices(ASlices)
{
}

void TPearCam::BuildList(TGLRenderContext &)
{
  if (Slices < 1 || !(CentreDistance > 0.0f))
    return;
  // Tangents between the two circles exist only when |Big - Small| <= D.
  const float SinA = std::fabs(BigRadius - SmallRadius) / CentreDistance;
  if (!(SinA <= 1.0f))
    return;
  const float a = std::asin(SinA), Step = 2 * Pi / float(Slices), H = Thickness / 2;
  // m is the last index on the big circle, which wraps pi + 2a. E.g. Big 0.5, Small 0.2, D 0.7, 16
  // slices: a = 0.443, Step = 0.393, m = int(10.26) = 10. Points 0..10 fall on the big circle and
  // 11..15 on the small one.
  const int m = int((2 * a + Pi) / Step);
  // Angles start at -s0, the lower tangent point, and run counter-clockwise. The small circle's
  // points use the same angles, since both circles' tangent points lie in the same directions.
  const float s0 = SmallRadius <= BigRadius ? Pi / 2 + a : Pi / 2 - a;
  const float xb = PivotAtSmallEnd ? CentreDistance : 0.0f;
  const float xs = PivotAtSmallEnd ? 0.0f : -CentreDistance;

  std::vector<TAffineVector> Outline;
  Outline.reserve(Slices + 1);
  for (int i = 0; i < Slices; ++i) {
    const float t = float(i) * Step - s0;
    const float R = i <= m ? BigRadius : SmallRadius;
    const float X = i <= m ? xb : xs;
    Outline.push_back(AffineVectorMake(R * std::cos(t) + X, R * std::sin(t), 0));
  }
  // Repeating point 0 closes the outline, so the fans need no closing point and the side strip can
  // read Outline[i + 1] for every slice.
  Outline.push_back(Outline.front());

  const TAffineVector Centre = AffineVectorMake(0, 0, 0);
  EmitFrontFan(Centre, Outline, H, false);
  EmitBackFan(Centre, Outline, -H, false);
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < Slices; ++i)
    EmitSidePair(Outline[i], Outline[i + 1], H);
  xgl::Vertex3(WithZ(Outline[Slices], H));
  xgl::Vertex3(WithZ(Outline[Slices], -H));
  xgl::End();
}

void TBattery::BuildList(TGLRenderContext &)
{
  // Radius is a divisor below.
  if (Slices < 1 || Radius == 0.0f)
    return;
  // The geometry is built at unit radius and then scaled, so hl is half the length in radii. E.g.
  // Length 1.4, Radius 0.25: hl = 2.8.
  const float hl = Length / 2 / Radius;
  // S runs 0..1 round a circumference of 2 pi, and T over the side height 2 hl uses the same
  // scale. So SideT = 5.6 / 2 pi = 0.891.
  const float SideT = 2 * hl / (2 * Pi);
  xgl::PushMatrix();
  xgl::Scalef(Radius, Radius, Radius);
  // Point i of Slices on a circle of radius R at height Y. Index Slices repeats index 0, so the
  // texture seam closes.
  const auto Ring = [this](int i, float R, float Y) {
    const float A = float(i) * 2 * Pi / float(Slices);
    return AffineVectorMake(R * std::cos(A), Y, -R * std::sin(A));
  };
  const auto S = [this](int i) { return float(i) / float(Slices); };

  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= Slices; ++i) {
    const TAffineVector Top = Ring(i, 1, hl);
    // The side normal is the ring point flattened to y = 0, the radial direction.
    xgl::Normal3f(Top.X, 0, Top.Z);
    xgl::TexCoord2f(S(i), SideT);
    xgl::Vertex3(Top);
    xgl::TexCoord2f(S(i), 0);
    xgl::Vertex3(Ring(i, 1, -hl));
  }
  xgl::End();

  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 1, 0);
  for (int i = 0; i <= Slices; ++i) {
    xgl::TexCoord2f(S(i), 1);
    xgl::Vertex3(Ring(i, 0.4f, hl));
    xgl::TexCoord2f(S(i), 1 - 1 / (4 * Pi));
    xgl::Vertex3(Ring(i, 1, hl));
  }
  xgl::End();

  // The bottom end runs in reverse order, so it winds the other way from the top and faces -Y. Its
  // T span, 0.3 / 2 pi, matches the 0.3-wide ring at the side's scale.
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, -1, 0);
  for (int i = Slices; i >= 0; --i) {
    xgl::TexCoord2f(S(i), 0);
    xgl::Vertex3(Ring(i, 0.7f, -hl));
    xgl::TexCoord2f(S(i), 0.3f / (2 * Pi));
    xgl::Vertex3(Ring(i, 1, -hl));
  }
  xgl::End();
  xgl::PopMatrix();
}
