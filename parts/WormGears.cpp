/*
 * Turns worm and worm-wheel shape fields into immediate-mode strips and fans. TWorm::BuildList
 * samples the helix into rings of four points, one ring per angle step over all turns. It passes
 * them to EmitFlank for both flanks, draws the crest band itself and caps both ends with
 * EmitTaper, with the helpers lighting each facet through CalcPlaneNormal. TWormWheel::BuildList
 * joins a front and a turned back tooth outline with EmitFacetedStrip and closes both faces with
 * fans about Z.
 */
#include "parts/WormGears.h"

#include "platform/scene/XOpenGL.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// One cross-section of the thread at a single angle step; the leading points lie at lower x than
// the trailing ones.
struct TRing {
  TAffineVector A, B, C, D;  // root leading, crest leading, root trailing, crest trailing
};

void Vertex(const TAffineVector &P)
{
  xgl::Vertex3f(P.X, P.Y, P.Z);
}

void PlaneNormal(const TAffineVector &P1, const TAffineVector &P2, const TAffineVector &P3)
{
  const TAffineVector N = CalcPlaneNormal(P1, P2, P3);
  xgl::Normal3f(N.X, N.Y, N.Z);
}

// One flank of the thread: a strip of (First, Second) pairs, each pair but the last lit by the
// plane normal of (First j, Second j, Second j+1).
void EmitFlank(const std::vector<TRing> &Rings, TAffineVector TRing::*First, TAffineVector TRing::*Second)
{
  // Needs at least one ring, and BuildList always passes at least two. The last pair gets no
  // normal of its own and keeps the previous facet's.
  const size_t Last = Rings.size() - 1;
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (size_t j = 0; j < Last; ++j) {
    PlaneNormal(Rings[j].*First, Rings[j].*Second, Rings[j + 1].*Second);
    Vertex(Rings[j].*First);
    Vertex(Rings[j].*Second);
  }
  Vertex(Rings[Last].*First);
  Vertex(Rings[Last].*Second);
  xgl::End();
}

// A tapered end: the fan from Apex over the three points, each triangle with its own normal.
void EmitTaper(const TAffineVector &Apex, const TAffineVector &P1, const TAffineVector &P2, const TAffineVector &P3,
               const TAffineVector &P4)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  PlaneNormal(Apex, P1, P2);
  Vertex(Apex);
  Vertex(P1);
  Vertex(P2);
  PlaneNormal(Apex, P2, P3);
  Vertex(P3);
  PlaneNormal(Apex, P3, P4);
  Vertex(P4);
  xgl::End();
}

}  // namespace

TWorm::TWorm(TCreateSized, float ACoreRadius, float AThreadDepth, float APitch, float ARootWidth, float ATipWidth,
             int ATurns, int ASegmentsPerTurn)
    : CoreRadius(ACoreRadius), ThreadDepth(AThreadDepth), Pitch(APitch), RootWidth(ARootWidth), TipWidth(ATipWidth),
      SegmentsPerTurn(ASegmentsPerTurn), Turns(ATurns)
{
}

void TWorm::Assign(const TGLBaseObject &Source)
{
  // A source of another type leaves the worm's fields as they are and only goes through the base
  // Assign.
  if (auto *Src = dynamic_cast<const TWorm *>(&Source)) {
    CoreRadius = Src->CoreRadius;
    ThreadDepth = Src->ThreadDepth;
    Pitch = Src->Pitch;
    RootWidth = Src->RootWidth;
    TipWidth = Src->TipWidth;
    SegmentsPerTurn = Src->SegmentsPerTurn;
    Turns = Src->Turns;
  }
  TGLSceneObject::Assign(Source);
}

void TWorm::BuildList(TGLRenderContext &)
{
  const int S = SegmentsPerTurn;
  // Either count below one draws nothing, which also keeps S from being a divisor or modulus of
  // zero.
  if (S < 1 || Turns < 1)
    return;
  const float Step = 2 * std::numbers::pi_v<float> / float(S);
  const float Dx = Pitch / float(S);
  const int Q = S * Turns;
  const float Rt = CoreRadius + ThreadDepth;
  const float Hr = RootWidth / 2;
  const float Ht = TipWidth / 2;
  // The thread is centred on x = 0: with Turns 6 and Pitch 0.15 it runs from -0.45 to +0.45.
  const float X0 = -float(Turns) * Pitch / 2;

  std::vector<float> Sines(S), Cosines(S);
  for (int i = 0; i < S; ++i) {
    // Angles fall as x grows, which fixes the thread's hand; j % S reuses these tables on every
    // turn.
    Sines[i] = std::sin(-float(i) * Step);
    Cosines[i] = std::cos(-float(i) * Step);
  }
  // There are Q + 1 rings because the last one, j = Q, lands on angle index 0 again and closes the
  // final turn.
  std::vector<TRing> Rings(Q + 1);
  for (int j = 0; j <= Q; ++j) {
    const float C = X0 + float(j) * Dx;
    const float Sn = Sines[j % S], Cs = Cosines[j % S];
    Rings[j] = {AffineVectorMake(C - Hr, CoreRadius * Sn, CoreRadius * Cs), AffineVectorMake(C - Ht, Rt * Sn, Rt * Cs),
                AffineVectorMake(C + Hr, CoreRadius * Sn, CoreRadius * Cs), AffineVectorMake(C + Ht, Rt * Sn, Rt * Cs)};
  }

  EmitFlank(Rings, &TRing::B, &TRing::A);
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (const TRing &Ring : Rings) {
    xgl::Normal3f(0, Ring.B.Y, Ring.B.Z);
    Vertex(Ring.D);
    Vertex(Ring.B);
  }
  xgl::End();
  // The member order is reversed from the leading flank, so the two flanks wind in opposite
  // senses.
  EmitFlank(Rings, &TRing::C, &TRing::D);

  const TRing &First = Rings.front();
  const TRing &Last = Rings.back();
  // The start apex lies on the core one step before the first ring and 1.5 steps round, so the
  // thread runs out into the core; Pe mirrors it past the last ring.
  const TAffineVector Ps =
      AffineVectorMake(X0 - Dx, CoreRadius * std::sin(1.5f * Step), CoreRadius * std::cos(1.5f * Step));
  EmitTaper(Ps, First.A, First.B, First.D, First.C);
  const TAffineVector Pe = AffineVectorMake(X0 + float(Q) * Dx + Dx, CoreRadius * std::sin(-1.5f * Step),
                                            CoreRadius * std::cos(-1.5f * Step));
  EmitTaper(Pe, Last.C, Last.D, Last.B, Last.A);
}

TWormWheel::TWormWheel(TCreateSized, int ATeeth, float APitch, float ADepth, float AThickness, float AHelixAngle)
    : Teeth(ATeeth), Pitch(APitch), Thickness(AThickness), Depth(ADepth), HelixAngle(AHelixAngle)
{
}

void TWormWheel::Assign(const TGLBaseObject &Source)
{
  if (auto *Src = dynamic_cast<const TWormWheel *>(&Source)) {
    Teeth = Src->Teeth;
    Pitch = Src->Pitch;
    Thickness = Src->Thickness;
    Depth = Src->Depth;
    HelixAngle = Src->HelixAngle;
  }
  TGLSceneObject::Assign(Source);
}

void TWormWheel::BuildList(TGLRenderContext &)
{
  if (Teeth < 1)
    return;
  const float R = PitchRadius(Teeth, Pitch);
  const float Rr = R - Depth;
  const float H = Thickness / 2;
  // 4N + 1 points: the last repeats the first, so the closing facet has no area.
  std::vector<TAffineVector> Front = SquareToothOutline(Teeth, R, Rr, H, H);
  // The back outline at z = -H is turned by HelixAngle against the front one.
  std::vector<TAffineVector> Back = SquareToothOutline(Teeth, R, Rr, -H, -H, HelixAngle);
  Front.push_back(Front.front());
  Back.push_back(Back.front());
  EmitFacetedStrip(Front, Back);

  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, 1);
  xgl::Vertex3f(0, 0, H);
  for (const TAffineVector &P : Front)
    Vertex(P);
  xgl::End();

  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, -1);
  xgl::Vertex3f(0, 0, -H);
  // Walking the outline backwards reverses the fan, so this face looks towards -Z.
  for (auto P = Back.rbegin(); P != Back.rend(); ++P)
    Vertex(*P);
  xgl::End();
}
