#include "scenes/rides/FBoatObjects.h"

#include "platform/scene/VectorGeometry.h"
#include "platform/scene/XOpenGL.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/RideParts.h"

#include <cmath>
#include <vector>

namespace {

// The drum is drawn in units of its radius; these are its sizes in those units.
struct TDrum {
  int N;
  float s, b;               // half height; the lower edge over the opening
  float Deck;               // underside of the deck
  float k1, k2, y2;         // ledge rim, skirt rim and skirt foot
  std::vector<float> C, S;  // cos and sin of each segment's angle, N + 1 entries

  TAffineVector At(int i, float Scale, float Y) const { return {Scale * C[i], Y, Scale * S[i]}; }
};

TDrum MakeDrum(int N, float r, float H)
{
  TDrum D;
  D.N = N;
  D.s = 0.5f * H / r;
  D.b = D.s - 0.1f / r;
  D.Deck = D.s - 0.05f / r;
  D.k1 = (r + 0.25f) / r;
  D.k2 = (r + 0.5f) / r;
  D.y2 = -D.s - 0.5f / r;
  for (int i = 0; i <= N; ++i) {
    const float t = float(i) * (6.2831855f / float(N));
    D.C.push_back(std::cos(t));
    D.S.push_back(std::sin(t));
  }
  return D;
}

void TexVertex(float u, float v, const TAffineVector &P)
{
  xgl::TexCoord2f(u, v);
  xgl::Vertex3(P);
}

void EmitTop(const TDrum &D)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 1, 0);
  TexVertex(0.5f, 0.5f, {0, D.s, 0});
  for (int i = D.N; i >= 0; --i)
    TexVertex(0.5f + 0.5f * D.C[i], 0.5f - 0.5f * D.S[i], D.At(i, 1, D.s));
  xgl::End();
}

// The outer wall (textured) or the inner one: from the top down to the foot, or to the raised edge over the
// first four segments, with the step at the fifth point.
void EmitWall(const TDrum &D, bool Outer)
{
  const float Side = Outer ? 1.0f : -1.0f;
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= D.N; ++i) {
    const float u = 1 - float(i) * 4 / float(D.N);
    const auto Point = [&](float v, float Y) {
      if (Outer)
        xgl::TexCoord2f(u, v);
      xgl::Vertex3(D.At(i, 1, Y));
    };
    xgl::Normal3f(Side * D.C[i], 0, Side * D.S[i]);
    if (!Outer)
      Point(0, D.s);
    if (i <= 4)
      Point(D.Deck, -D.b);
    if (i == 4) {
      Point(0, D.s);
      Point(D.s, -D.s);
    }
    if (i > 4)
      Point(D.s, -D.s);
    if (Outer)
      Point(0, D.s);
  }
  xgl::End();
}

void EmitUnderside(const TDrum &D)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, -1, 0);
  xgl::Vertex3f(0, D.Deck, 0);
  for (int i = 0; i <= D.N; ++i)
    xgl::Vertex3(D.At(i, 1, D.Deck));
  xgl::End();
}

void EmitLedge(const TDrum &D)
{
  for (const float Up : {1.0f, -1.0f}) {
    xgl::Begin(GL_TRIANGLE_STRIP);
    xgl::Normal3f(0, Up, 0);
    for (int i = 0; i <= D.N; ++i) {
      const TAffineVector Rim = D.At(i, D.k1, -D.s), Foot = D.At(i, 1, -D.s);
      xgl::Vertex3(Up > 0 ? Rim : Foot);
      xgl::Vertex3(Up > 0 ? Foot : Rim);
    }
    xgl::End();
  }
}

// The skirt's outer and inner faces, each facet with the normal of its own plane.
void EmitSkirt(const TDrum &D)
{
  for (const bool Outer : {true, false}) {
    xgl::Begin(GL_TRIANGLE_STRIP);
    for (int i = 0; i <= D.N; ++i) {
      const int j = i == D.N ? 1 : i + 1;
      const TAffineVector Low = D.At(i, D.k2, D.y2), High = D.At(i, D.k1, -D.s);
      const TAffineVector A = Outer ? Low : High, B = Outer ? High : Low;
      const TAffineVector C = Outer ? D.At(j, D.k1, -D.s) : D.At(j, D.k2, D.y2);
      xgl::Normal3(CalcPlaneNormal(A, B, C));
      xgl::Vertex3(A);
      xgl::Vertex3(B);
    }
    xgl::End();
  }
}

}  // namespace

TFBoatBase::TFBoatBase() = default;

void TFBoatBase::BuildList(TGLRenderContext &)
{
  if (Slices < 1 || Radius <= 0)
    return;
  const TDrum D = MakeDrum(Slices, Radius, Height);
  xgl::PushMatrix();
  xgl::Scalef(Radius, Radius, Radius);
  EmitTop(D);
  EmitWall(D, true);
  {
    const TColourFaces Plain({0.502f, 0.525f, 0.882f, 1}, GL_ENABLE_BIT | GL_LIGHTING_BIT, true);
    EmitWall(D, false);
    EmitUnderside(D);
    EmitLedge(D);
    EmitSkirt(D);
  }
  xgl::PopMatrix();
}
