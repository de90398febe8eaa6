/*
 * Draws the cut paper and card from their six Points: each top is one triangle fan from the cut
 * line's far end P2, and each underside is the same fan in reverse order. Cut moves the points and
 * asks for a rebuild through StructureChanged. The card adds a copy lowered by Thickness and the
 * edge quads between the two.
 */
#include "scenes/mechanisms/ScissorObjects.h"

#include "parts/PartConventions.h"
#include "platform/scene/XOpenGL.h"

#include <initializer_list>

namespace {

void EmitFan(const TAffineVector &Normal, const std::array<TAffineVector, 6> &P, std::initializer_list<int> Order)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3(Normal);
  for (int i : Order)
    xgl::Vertex3(P[i]);
  xgl::End();
}

void EmitTop(const std::array<TAffineVector, 6> &P)
{
  // P2, P0, P1, P3, P5, P4 gives four triangles, two either side of the cut line, so the right
  // part can slope on its own.
  EmitFan({0, 1, 0}, P, {2, 0, 1, 3, 5, 4});
}

void EmitBottom(const std::array<TAffineVector, 6> &P)
{
  EmitFan({0, -1, 0}, P, {2, 4, 5, 3, 1, 0});
}

}  // namespace

TPaper::TPaper() : Points{{{0, 0, 0.5f}, {0, 0, 0}, {-0.4f, 0, 0.5f}, {-0.4f, 0, 0}, {-0.75f, 0, 0.5f}, {-0.75f, 0, 0}}}
{
}

void TPaper::SetSize(float Width, float Depth)
{
  const float a = Width / 2, b = Depth / 2;
  Points = {{{a, 0, b}, {a, 0, -b}, {0, 0, b}, {0, 0, -b}, {-a, 0, b}, {-a, 0, -b}}};
}

void TPaper::Cut(float X, float Drop)
{
  // Points[5] and Points[1] are the left and right edges, so an X lying exactly on either edge
  // still cuts.
  if (X < Points[5].X || X > Points[1].X)
    return;
  // A cut where the last one was leaves the shape, and its display list, as they are.
  if (!Whole && Points[2].X == X && Points[3].X == X && Points[0].Y == Drop && Points[1].Y == Drop)
    return;
  Points[2].X = X;
  Points[3].X = X;
  Points[0].Y = Drop;
  Points[1].Y = Drop;
  StructureChanged();
  Whole = 0;
}

void TPaper::BuildList(TGLRenderContext &)
{
  EmitTop(Points);
  EmitBottom(Points);
}

void TCard::BuildList(TGLRenderContext &)
{
  EmitTop(Points);
  std::array<TAffineVector, 6> Low = Points;
  for (TAffineVector &P : Low)
    P.Y -= Thickness;
  EmitBottom(Low);
  const auto &P = Points;
  EmitQuad({1, 0, 0}, {P[1], P[0], Low[0], Low[1]});
  EmitQuad({-1, 0, 0}, {P[4], P[5], Low[5], Low[4]});
  EmitQuad({0, 0, 1}, {P[4], Low[4], Low[2], P[2]});
  EmitQuad({0, 0, 1}, {P[2], Low[2], Low[0], P[0]});
}
