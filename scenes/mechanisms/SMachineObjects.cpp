#include "scenes/mechanisms/SMachineObjects.h"

#include "parts/Qb3GLObjectsEmit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The ring's face at height Z as a strip of inner and outer points, outer first when it faces
// -Z.
void EmitRingFace(const TSMRing &Ring, float Z, bool Back)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, Back ? -1.0f : 1.0f);
  for (int i = 0; i <= Ring.Segments; ++i) {
    const float A = float(i) * 2 * Pi / float(Ring.Segments);
    const TAffineVector Inner = AffineVectorMake(Ring.InnerRadius * std::cos(A), Ring.InnerRadius * std::sin(A), Z);
    const TAffineVector Outer = AffineVectorMake(Ring.OuterRadius * std::cos(A), Ring.OuterRadius * std::sin(A), Z);
    xgl::Vertex3(Back ? Outer : Inner);
    xgl::Vertex3(Back ? Inner : Outer);
  }
  xgl::End();
}

// A rim of Radius from z = H to -H, its normals outwards, or inwards into the eye.
void EmitRingRim(int Segments, float Radius, float H, bool Inwards)
{
  const float Sign = Inwards ? -1.0f : 1.0f;
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= Segments; ++i) {
    const float A = float(i) * 2 * Pi / float(Segments);
    const float X = Radius * std::cos(A), Y = Radius * std::sin(A);
    xgl::Normal3f(Sign * X, Sign * Y, 0);
    xgl::Vertex3f(X, Y, Sign * H);
    xgl::Vertex3f(X, Y, -Sign * H);
  }
  xgl::End();
}

// The needle's outline points at one face: the eye slot (upper half circle from its right end
// over the top, then the lower one from its left end underneath), the top corners, the tip
// corners and the point.
struct TNeedleOutline {
  std::vector<TAffineVector> Eye;
  TAffineVector TopLeft, TopRight, TipLeft, TipRight, Point;
};

TNeedleOutline NeedleOutline(const TNeedle &Needle, float Z)
{
  const float r = Needle.Width / 4, w = Needle.Width / 2;
  const float yb = 6 * r - Needle.Length, yt = yb + Needle.EyeLength, yTip = 5 * r - Needle.Length;
  TNeedleOutline O;
  const int S = Needle.Segments;
  for (int i = 0; i <= S; ++i) {
    const float U = float(i) * Pi / float(S);
    O.Eye.push_back(AffineVectorMake(r * std::cos(U), yt + r * std::sin(U), Z));
  }
  for (int i = 0; i <= S; ++i) {
    const float U = float(i) * Pi / float(S);
    O.Eye.push_back(AffineVectorMake(-r * std::cos(U), yb - r * std::sin(U), Z));
  }
  O.TopLeft = AffineVectorMake(-w, 0, Z);
  O.TopRight = AffineVectorMake(w, 0, Z);
  O.TipLeft = AffineVectorMake(-w, yTip, 0);
  O.TipRight = AffineVectorMake(w, yTip, 0);
  O.Point = AffineVectorMake(0, -Needle.Length, 0);
  return O;
}

// A fan from Centre through Rim, counter-clockwise seen from the face's side: in order on the
// front, reversed on the back.
void EmitFan(const TAffineVector &Centre, std::vector<TAffineVector> Rim, bool Back)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, Back ? -1.0f : 1.0f);
  xgl::Vertex3(Centre);
  if (Back)
    std::reverse(Rim.begin(), Rim.end());
  for (const TAffineVector &P : Rim)
    xgl::Vertex3(P);
  xgl::End();
}

// One face in four fans round the eye: below it from the two tip corners, each to the middle
// of the lower half circle; beside and above it from the two top corners.
void EmitNeedleFace(const TNeedle &Needle, const TNeedleOutline &O, bool Back)
{
  const int S = Needle.Segments;
  const auto Eye = [&O](int i) { return O.Eye[size_t(i)]; };
  const int Upper0 = 0, UpperS = S, Lower0 = S + 1, LowerS = 2 * S + 1, LowerMid = Lower0 + S / 2;

  std::vector<TAffineVector> Rim{O.Point};
  for (int i = LowerMid; i >= Lower0; --i)
    Rim.push_back(Eye(i));
  EmitFan(O.TipLeft, Rim, Back);

  Rim.clear();
  for (int i = LowerS; i >= LowerMid; --i)
    Rim.push_back(Eye(i));
  Rim.push_back(O.Point);
  EmitFan(O.TipRight, Rim, Back);

  Rim = {O.TipLeft, Eye(Lower0)};
  for (int i = UpperS; i >= Upper0; --i)
    Rim.push_back(Eye(i));
  Rim.push_back(O.TopRight);
  EmitFan(O.TopLeft, Rim, Back);

  EmitFan(O.TopRight, {Eye(Upper0), Eye(LowerS), O.TipRight}, Back);
}

// The eye's wall, facing into the slot: each step with the normal of its plane, the last (up
// the right side) closing the loop.
void EmitEyeWall(const std::vector<TAffineVector> &Front, const std::vector<TAffineVector> &Back)
{
  const size_t N = Front.size();
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (size_t k = 0; k < N; ++k) {
    const TAffineVector &A = Front[k], &B = Front[(k + 1) % N];
    TAffineVector Inwards = AffineVectorMake(A.Y - B.Y, B.X - A.X, 0);
    if (k + 1 == N)
      Inwards = AffineVectorMake(-1, 0, 0);
    xgl::Normal3(VectorNormalize(Inwards));
    xgl::Vertex3(Back[k]);
    xgl::Vertex3(Front[k]);
  }
  xgl::Vertex3(Back[0]);
  xgl::Vertex3(Front[0]);
  xgl::End();
}

}  // namespace

void TSMRing::BuildList(TGLRenderContext &)
{
  if (Segments < 1 || !(OuterRadius > 0.0f))
    return;
  const float H = Thickness / 2, B = ArmWidth / 2, L = ArmLength;
  const float X0 = -OuterRadius * std::cos(B / OuterRadius);
  EmitRingFace(*this, H, false);
  EmitQuad(AffineVectorMake(0, 0, 1), {AffineVectorMake(-L, B, H), AffineVectorMake(-L, -B, H),
                                       AffineVectorMake(X0, -B, H), AffineVectorMake(X0, B, H)});
  EmitRingFace(*this, -H, true);
  EmitQuad(AffineVectorMake(0, 0, -1), {AffineVectorMake(-L, B, -H), AffineVectorMake(X0, B, -H),
                                        AffineVectorMake(X0, -B, -H), AffineVectorMake(-L, -B, -H)});

  BeginShinyColour(Colour);
  EmitRingRim(Segments, OuterRadius, H, false);
  EmitRingRim(Segments, InnerRadius, H, true);
  EmitQuad(AffineVectorMake(0, 1, 0), {AffineVectorMake(-L, B, H), AffineVectorMake(X0, B, H),
                                       AffineVectorMake(X0, B, -H), AffineVectorMake(-L, B, -H)});
  EmitQuad(AffineVectorMake(0, -1, 0), {AffineVectorMake(-L, -B, H), AffineVectorMake(-L, -B, -H),
                                        AffineVectorMake(X0, -B, -H), AffineVectorMake(X0, -B, H)});
  xgl::PopAttrib();
}

void TNeedle::BuildList(TGLRenderContext &)
{
  if (Segments < 2 || !(Width > 0.0f) || !(Length > 0.0f))
    return;
  const float t = Thickness / 2, w = Width / 2, yTip = 5 * Width / 4 - Length;
  const TNeedleOutline Front = NeedleOutline(*this, t);
  const TNeedleOutline Back = NeedleOutline(*this, -t);
  EmitEyeWall(Front.Eye, Back.Eye);
  EmitNeedleFace(*this, Front, false);
  EmitNeedleFace(*this, Back, true);

  xgl::Begin(GL_TRIANGLES);
  xgl::Normal3f(-1, 0, 0);
  xgl::Vertex3f(-w, 0, t);
  xgl::Vertex3f(-w, 0, -t);
  xgl::Vertex3f(-w, yTip, 0);
  xgl::Normal3f(1, 0, 0);
  xgl::Vertex3f(w, 0, t);
  xgl::Vertex3f(w, yTip, 0);
  xgl::Vertex3f(w, 0, -t);
  xgl::End();
}
