/*
 * Draws the quantum ride's three parts in immediate mode: the platform, the arm crest and the
 * bench. Each BuildList emits the textured faces first, in the node's material, through fans,
 * strips and EmitTexQuad. It then switches to plain colour for the untextured faces. The platform
 * draws one end routine twice, the second time turned 180 about y, and PlatformPicture works out
 * one texture layout shared by the ends and the deck.
 */
#include "scenes/rides/QuantumObjects.h"

#include "parts/PartConventions.h"
#include "scenes/rides/RideParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct TTexVertex {
  float S, T;
  TAffineVector P;
};

void EmitTexQuad(const TAffineVector &Normal, const std::array<TTexVertex, 4> &Corners)
{
  xgl::Begin(GL_QUADS);
  xgl::Normal3(Normal);
  for (const TTexVertex &V : Corners) {
    xgl::TexCoord2f(V.S, V.T);
    xgl::Vertex3(V.P);
  }
  xgl::End();
}

// Where the platform's picture lies on its faces. The half discs take the left of the picture,
// b per scene unit round (0, 0.5); the curved walls the rest from s0 to 1, c per slice, and tw
// across the width.
struct TPlatformPicture {
  float b, c, tw, s0;
};

TPlatformPicture PlatformPicture(const TQuantum &Q, int Slices)
{
  // Span is the picture's width in scene units: R for the half disc plus pi R for the curved wall,
  // so b gives both the same scale. s0 = 1 - pi R b equals R b, so the walls start where the discs
  // end. With R 0.6 and 16 slices, b ≈ 0.402, c ≈ 0.047 and s0 ≈ 0.241, and Width 2.2 gives tw ≈
  // 0.885. Radius 0 sets b to 0 instead of dividing by zero.
  const float Span = Pi * Q.Radius + Q.Radius;
  const float b = Span > 0 ? 1 / Span : 0;
  const float c = Pi * Q.Radius * b / float(Slices);
  return {b, c, b * Q.Width, 1 - float(Slices) * c};
}

// One end wall in a frame whose origin is its centre, the deck's end at x = 0.
void EmitPlatformEnd(const TQuantum &Q, int Slices, const TPlatformPicture &Pic)
{
  const float w = Q.Width / 2;
  const auto Arc = [&](int i, float z) {
    // Slice i sits at -90 + 180 i / Slices degrees, so the arc runs from the bottom (0, -R) out
    // through (R, 0) to the top (0, R).
    const float a = float(i) * Pi / float(Slices) - Pi / 2;
    return TAffineVector{Q.Radius * std::cos(a), Q.Radius * std::sin(a), z};
  };
  xgl::Begin(GL_TRIANGLE_STRIP);
  float s = Pic.s0;
  // s steps by c per slice from s0 and reaches 1 after the last slice.
  for (int i = 0; i < Slices; ++i) {
    xgl::Normal3(CalcPlaneNormal(Arc(i, w), Arc(i, -w), Arc(i + 1, -w)));
    xgl::TexCoord2f(s, Pic.tw);
    xgl::Vertex3(Arc(i, w));
    xgl::TexCoord2f(s, 0);
    xgl::Vertex3(Arc(i, -w));
    s += Pic.c;
  }
  // The last pair, at the top of the arc, takes a normal pointing straight up.
  xgl::Normal3f(0, 1, 0);
  xgl::TexCoord2f(s, Pic.tw);
  xgl::Vertex3(Arc(Slices, w));
  xgl::TexCoord2f(s, 0);
  xgl::Vertex3(Arc(Slices, -w));
  xgl::End();

  for (const bool Front : {true, false}) {
    const float z = Front ? w : -w;
    xgl::Begin(GL_TRIANGLE_FAN);
    xgl::Normal3f(0, 0, Front ? 1.0f : -1.0f);
    xgl::TexCoord2f(0, 0.5f);
    xgl::Vertex3f(0, 0, z);
    for (int k = 0; k <= Slices; ++k) {
      // The back disc walks the arc in reverse, so its fan winds the other way.
      const TAffineVector P = Arc(Front ? k : Slices - k, z);
      xgl::TexCoord2f(Pic.b * P.X, Pic.b * P.Y + 0.5f);
      xgl::Vertex3(P);
    }
    xgl::End();
  }

  const TColourFaces Plain;
  ColourRGB(Q.Colour);
  const float R = Q.Radius;
  // This flat face at x = 0 is the wall's inside, facing the deck.
  EmitQuad({-1, 0, 0}, {{{0, R, w}, {0, R, -w}, {0, -R, -w}, {0, -R, w}}});
}

// The deck in a frame whose origin is its middle at the height of the walls' centres.
void EmitPlatformDeck(const TQuantum &Q, const TPlatformPicture &Pic)
{
  const float h = Q.Length / 2, w = Q.Width / 2;
  // After BuildList's translation, the deck's bottom at -Radius lands at y -0.1 and its top at
  // 0.1.
  const float Low = -Q.Radius, High = -Q.Radius + 0.2f;
  const float s0 = Pic.s0, tw = Pic.tw;
  // The underside is drawn in two halves, with s running from s0 at each end to 0.91 in the
  // middle, so the picture is mirrored about x = 0. The sides take t from 0.94 to 1, with s from 0
  // to 2 along their length.
  EmitTexQuad({0, -1, 0},
              {{{0.91f, tw, {0, Low, w}}, {s0, tw, {-h, Low, w}}, {s0, 0, {-h, Low, -w}}, {0.91f, 0, {0, Low, -w}}}});
  EmitTexQuad({0, -1, 0},
              {{{s0, tw, {h, Low, w}}, {0.91f, tw, {0, Low, w}}, {0.91f, 0, {0, Low, -w}}, {s0, 0, {h, Low, -w}}}});
  EmitTexQuad({0, 0, 1},
              {{{2, 0.94f, {h, Low, w}}, {2, 1, {h, High, w}}, {0, 1, {-h, High, w}}, {0, 0.94f, {-h, Low, w}}}});
  EmitTexQuad({0, 0, -1},
              {{{2, 0.94f, {-h, Low, -w}}, {2, 1, {-h, High, -w}}, {0, 1, {h, High, -w}}, {0, 0.94f, {h, Low, -w}}}});
  const TColourFaces Plain;
  ColourRGB(Q.Colour);
  EmitQuad({0, 1, 0}, {{{h, High, w}, {h, High, -w}, {-h, High, -w}, {-h, High, w}}});
}

struct TOutlinePoint {
  float X, Y;
};

const std::array<TOutlinePoint, 11> CrestOutline{{{0.2f, 0},
                                                  {0.2f, 0.5f},
                                                  {0.3f, 0.6f},
                                                  {0.3f, 1.4f},
                                                  {0.05f, 1.4f},
                                                  {0, 1.45f},
                                                  {-0.05f, 1.4f},
                                                  {-0.3f, 1.4f},
                                                  {-0.3f, 0.6f},
                                                  {-0.2f, 0.5f},
                                                  {-0.2f, 0}}};
const float CrestFront = 0.05f;
// The picture spans the crest's height: 1 / 1.45 per unit.
const float CrestScale = 0.6896552f;

TAffineVector CrestAt(int j, float z)
{
  return {CrestOutline[j].X, CrestOutline[j].Y, z};
}

// A fan round (0, 0.6) over the outline, counter-clockwise seen from the side it faces.
void EmitCrestFace(bool Front)
{
  // The front face is at z 0.05 and the back at 0, with its winding reversed.
  const float z = Front ? CrestFront : 0;
  const int Last = int(CrestOutline.size()) - 1;
  const auto Corner = [&](int j) {
    xgl::TexCoord2f(CrestScale * CrestOutline[j].X + 0.5f, CrestScale * CrestOutline[j].Y);
    xgl::Vertex3(CrestAt(j, z));
  };
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, Front ? 1.0f : -1.0f);
  xgl::TexCoord2f(0.5f, 0.6f * CrestScale);
  xgl::Vertex3f(0, 0.6f, z);
  for (int k = 0; k <= Last; ++k)
    Corner(Front ? k : Last - k);
  // The first corner is repeated to close the fan.
  Corner(Front ? 0 : Last);
  xgl::End();
}

const std::array<TOutlinePoint, 6> SeatOutline{
    {{0.25f, 0}, {0.25f, 1}, {0.15f, 1}, {0.15f, 0.4f}, {-0.15f, 0.4f}, {-0.15f, 0}}};

TAffineVector SeatAt(int j, float z)
{
  return {SeatOutline[j].X, SeatOutline[j].Y, z};
}

// A fan from the backrest's foot over the L-shaped end, the picture's left 0.4 across it.
void EmitSeatEnd(bool Front)
{
  const float z = Front ? 1.0f : -1.0f;
  const int Last = int(SeatOutline.size()) - 1;
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, z);
  for (int k = 0; k <= Last; ++k) {
    // k = 0 keeps corner 0 as the fan's centre, and the back then takes corners 5 down to 1 so it
    // winds the other way. Fanning from corner 0 stays inside the L, because every other corner is
    // in straight view of it.
    const int j = Front || k == 0 ? k : Last + 1 - k;
    // X + 0.15 maps the end's x, from -0.15 to 0.25, onto s from 0 to 0.4.
    xgl::TexCoord2f(SeatOutline[j].X + 0.15f, SeatOutline[j].Y);
    xgl::Vertex3(SeatAt(j, z));
  }
  xgl::End();
}

}  // namespace

TQuantum::TQuantum() = default;

void TQuantum::BuildList(TGLRenderContext &)
{
  // At least one slice, so neither PlatformPicture nor the arc divides by zero.
  const int S = std::max(Slices, 1);
  const TPlatformPicture Pic = PlatformPicture(*this, S);
  xgl::PushMatrix();
  // Moves to the +x end and raises the walls' centres to Radius - 0.1, so the deck spans y -0.1 to
  // 0.1.
  xgl::Translatef(Length / 2, Radius - 0.1f, 0);
  EmitPlatformEnd(*this, S, Pic);
  // Turned 180 about y, +x now points to -x, so Length along it reaches the other end, where the
  // same routine draws the mirrored wall. -Length / 2 then comes back to the middle for the deck.
  xgl::Rotatef(180, 0, 1, 0);
  xgl::Translatef(Length, 0, 0);
  EmitPlatformEnd(*this, S, Pic);
  xgl::Translatef(-Length / 2, 0, 0);
  EmitPlatformDeck(*this, Pic);
  xgl::PopMatrix();
}

void TQuantumTop::BuildList(TGLRenderContext &)
{
  EmitCrestFace(true);
  EmitCrestFace(false);
  const TColourFaces Plain;
  xgl::Color3f(0.5f, 0.5f, 0.5f);
  xgl::Begin(GL_TRIANGLE_STRIP);
  // The rim runs from corner 1 over the peak to corner 9. The stem's two sides and its foot are
  // drawn below in another colour.
  for (int j = 1; j <= 9; ++j) {
    xgl::Normal3(CalcPlaneNormal(CrestAt(j, CrestFront), CrestAt(j, 0), CrestAt(j + 1, 0)));
    xgl::Vertex3(CrestAt(j, CrestFront));
    xgl::Vertex3(CrestAt(j, 0));
  }
  xgl::End();
  // The stem: its left side, its foot and its right side.
  xgl::Color3f(0.678f, 0.558f, 0.24f);
  EmitStrip({{{-1, 0, 0}, CrestAt(9, CrestFront), CrestAt(9, 0)},
             {{0, -1, 0}, CrestAt(10, CrestFront), CrestAt(10, 0)},
             {{0, -1, 0}, CrestAt(0, CrestFront), CrestAt(0, 0)},
             {{1, 0, 0}, CrestAt(1, CrestFront), CrestAt(1, 0)}});
}

void TQuantumSeat::BuildList(TGLRenderContext &)
{
  EmitSeatEnd(true);
  EmitSeatEnd(false);
  // The backrest's back at x 0.25 and its top at y 1 take the picture's right half, with t running
  // along the bench's length.
  EmitTexQuad({1, 0, 0},
              {{{1, 0, SeatAt(0, 1)}, {1, 1, SeatAt(0, -1)}, {0.5f, 1, SeatAt(1, -1)}, {0.5f, 0, SeatAt(1, 1)}}});
  EmitTexQuad({0, 1, 0},
              {{{1, 0, SeatAt(1, 1)}, {1, 1, SeatAt(1, -1)}, {0.5f, 1, SeatAt(2, -1)}, {0.5f, 0, SeatAt(2, 1)}}});
  const TColourFaces Plain;
  xgl::Color3f(0.36f, 0.25f, 0.2f);
  // In brown: the backrest's front at x 0.15, the seat's front edge at x -0.15, and the seat's top
  // at y 0.4.
  EmitQuad({-1, 0, 0}, {SeatAt(2, 1), SeatAt(2, -1), SeatAt(3, -1), SeatAt(3, 1)});
  EmitQuad({-1, 0, 0}, {SeatAt(4, 1), SeatAt(4, -1), SeatAt(5, -1), SeatAt(5, 1)});
  EmitQuad({0, 1, 0}, {SeatAt(3, 1), SeatAt(3, -1), SeatAt(4, -1), SeatAt(4, 1)});
}
