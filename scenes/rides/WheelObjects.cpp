#include "scenes/rides/WheelObjects.h"

#include "platform/scene/XOpenGL.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/RideParts.h"

#include <array>
#include <vector>

namespace {

const TColorVector InnerGrey{0.7f, 0.7f, 0.7f, 1};

struct TStripVertex {
  TAffineVector Point;
  float S = 0, T = 0;
};

// Two vertices of a triangle strip under one normal. Drawn reversed, the pair swaps and the
// normal turns round, so the same strip shows its other side.
struct TStripPair {
  TStripVertex A, B;
  TAffineVector Normal;
};

void EmitVertex(const TStripVertex &V, bool Textured)
{
  if (Textured)
    xgl::TexCoord2f(V.S, V.T);
  xgl::Vertex3(V.Point);
}

void EmitPairStrip(const std::vector<TStripPair> &Pairs, bool Reversed, bool Textured)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (const TStripPair &P : Pairs) {
    xgl::Normal3(Reversed ? VectorScale(P.Normal, -1) : P.Normal);
    EmitVertex(Reversed ? P.B : P.A, Textured);
    EmitVertex(Reversed ? P.A : P.B, Textured);
  }
  xgl::End();
}

// The strips of a part, the outer ones in the node's material, then all of them reversed in
// grey 0.7 with every attribute saved.
void EmitBothSides(const std::vector<std::vector<TStripPair>> &Strips, bool Textured)
{
  for (const auto &Strip : Strips)
    EmitPairStrip(Strip, false, Textured);
  const TColourFaces Inner(InnerGrey, GL_ALL_ATTRIB_BITS, Textured);
  for (const auto &Strip : Strips)
    EmitPairStrip(Strip, true, Textured);
}

struct TPoint2 {
  float X, Y;
};

// TChair's end-plate profile: the inner edge runs P8, P7 .. P1, the outer edge P9, P10 .. P15, P0.
const std::array<TPoint2, 16> ChairProfile{{{1.15f, 0},
                                            {1, 0},
                                            {0.85f, -1.2f},
                                            {0.4f, -1.2f},
                                            {0.3f, -1.5f},
                                            {-0.3f, -1.5f},
                                            {-0.4f, -1.2f},
                                            {-0.85f, -1.2f},
                                            {-1, 0},
                                            {-1.15f, 0},
                                            {-1, -1.4f},
                                            {-0.5f, -1.4f},
                                            {-0.4f, -1.7f},
                                            {0.4f, -1.7f},
                                            {0.5f, -1.4f},
                                            {1, -1.4f}}};
const float ChairFront = 0.5f;

TStripVertex ChairPoint(int i, float Z)
{
  return {AffineVectorMake(ChairProfile[i].X, ChairProfile[i].Y, Z)};
}

// The end plates as pairs of (inner edge, outer edge) points.
std::vector<TStripPair> ChairPlate(float Z, bool Front)
{
  const int Inner[8] = {8, 7, 6, 5, 4, 3, 2, 1};
  const int Outer[8] = {9, 10, 11, 12, 13, 14, 15, 0};
  std::vector<TStripPair> Plate;
  for (int k = 0; k < 8; ++k) {
    const TStripPair Pair{ChairPoint(Inner[k], Z), ChairPoint(Outer[k], Z), AffineVectorMake(0, 0, 1)};
    Plate.push_back(Front ? Pair : TStripPair{Pair.B, Pair.A, AffineVectorMake(0, 0, -1)});
  }
  return Plate;
}

std::vector<TStripPair> ChairBottom()
{
  const TAffineVector Down = AffineVectorMake(0, -1, 0);
  const std::pair<int, TAffineVector> Skin[] = {{10, Down},
                                                {11, Down},
                                                {12, AffineVectorMake(-0.949f, -0.316f, 0)},
                                                {13, Down},
                                                {14, AffineVectorMake(0.949f, -0.316f, 0)},
                                                {15, Down}};
  std::vector<TStripPair> Bottom;
  for (const auto &[i, Normal] : Skin)
    Bottom.push_back({ChairPoint(i, ChairFront), ChairPoint(i, -ChairFront), Normal});
  return Bottom;
}

// A side frame round its window: pairs of (window corner, edge point) on the right side; the
// left side is its mirror image, which takes the pairs the other way round.
std::vector<TStripPair> ChairSide(bool Right)
{
  const float m = Right ? 1.0f : -1.0f;
  // The window's lower edge lies at x 1.05 and its upper at 1.125, in the slanted wall.
  const TAffineVector Window[4] = {AffineVectorMake(1.05f * m, -1, 0.3f), AffineVectorMake(1.05f * m, -1, -0.3f),
                                   AffineVectorMake(1.125f * m, -0.2f, -0.3f),
                                   AffineVectorMake(1.125f * m, -0.2f, 0.3f)};
  const int LowEdge = Right ? 15 : 10, TopEdge = Right ? 0 : 9;
  const TStripVertex Edge[4] = {ChairPoint(LowEdge, ChairFront), ChairPoint(LowEdge, -ChairFront),
                                ChairPoint(TopEdge, -ChairFront), ChairPoint(TopEdge, ChairFront)};
  const TAffineVector Normal = AffineVectorMake(0.992f * m, -0.124f, 0);
  std::vector<TStripPair> Side;
  for (int k = 0; k <= 4; ++k) {
    const TStripVertex Corner{Window[k % 4]};
    Side.push_back(Right ? TStripPair{Corner, Edge[k % 4], Normal} : TStripPair{Edge[k % 4], Corner, Normal});
  }
  return Side;
}

// TChairRoof's gable profile and its texture mapping.
const std::array<TPoint2, 10> RoofProfile{{{1, -0.2f},
                                           {1.2f, -0.2f},
                                           {1.2f, 0},
                                           {0, 0.4f},
                                           {-1.2f, 0},
                                           {-1.2f, -0.2f},
                                           {-1, -0.2f},
                                           {-1, -0.15f},
                                           {0, 0.2f},
                                           {1, -0.15f}}};
const float RoofFront = 0.55f;
const float RoofS = 0.35714287f;  // 5/14
const float RoofVIn = 1 - 0.4f * RoofS;

float RoofU(int i)
{
  return RoofS * RoofProfile[i].X + 0.5f;
}

TStripVertex RoofPoint(int i, float Z, float S, float T)
{
  return {AffineVectorMake(RoofProfile[i].X, RoofProfile[i].Y, Z), S, T};
}

// The gables as pairs of (inner edge, outer edge) points: the front's outer edge reaches the
// top of the picture, the back stays on the row vin.
std::vector<TStripPair> RoofGable(float Z, bool Front)
{
  const int Inner[5] = {0, 9, 8, 7, 6};
  const int Outer[5] = {1, 2, 3, 4, 5};
  std::vector<TStripPair> Gable;
  for (int k = 0; k < 5; ++k) {
    const TStripVertex In = RoofPoint(Inner[k], Z, RoofU(Inner[k]), RoofVIn);
    const TStripVertex Out = RoofPoint(Outer[k], Z, RoofU(Outer[k]), Front ? 1.0f : RoofVIn);
    Gable.push_back(Front ? TStripPair{In, Out, AffineVectorMake(0, 0, 1)}
                          : TStripPair{Out, In, AffineVectorMake(0, 0, -1)});
  }
  return Gable;
}

std::vector<TStripPair> RoofSkin()
{
  const TAffineVector Right = AffineVectorMake(0.949f, 0.316f, 0);
  const std::pair<int, TAffineVector> Skin[] = {{1, AffineVectorMake(1, 0, 0)},
                                                {2, Right},
                                                {3, Right},
                                                {4, AffineVectorMake(-0.949f, 0.316f, 0)},
                                                {5, AffineVectorMake(-1, 0, 0)}};
  std::vector<TStripPair> Roof;
  for (const auto &[i, Normal] : Skin) {
    const float U = i == 1 ? 1.0f : i == 5 ? 0.0f : RoofU(i);
    Roof.push_back({RoofPoint(i, RoofFront, U, 0), RoofPoint(i, -RoofFront, U, RoofS), Normal});
  }
  return Roof;
}

}  // namespace

void TChair::BuildList(TGLRenderContext &)
{
  EmitBothSides(
      {ChairPlate(ChairFront, true), ChairPlate(-ChairFront, false), ChairBottom(), ChairSide(true), ChairSide(false)},
      false);
}

void TChairRoof::BuildList(TGLRenderContext &)
{
  EmitBothSides({RoofGable(RoofFront, true), RoofGable(-RoofFront, false), RoofSkin()}, true);
}
