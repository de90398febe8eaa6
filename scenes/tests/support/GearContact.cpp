/*
 * Measures how far two cogs' teeth reach into each other, each cog drawn under its own frame. Each
 * square-tooth outline at pitch and root radius is sampled at eight points per edge and mapped to
 * world. The points are then taken into the other cog's local frame through its inverse. Points
 * inside that outline count by their distance to its nearest edge.
 */
#include "scenes/tests/support/GearContact.h"

#include "parts/GLGearCogs.h"
#include "parts/PartConventions.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TAffineVector> LocalOutline(const TCog &Cog)
{
  const float R = Cog.PitchRadius();
  return SquareToothOutline(Cog.Teeth, R, R - Cog.Depth, 0, 0);
}

std::vector<TAffineVector> WorldOutline(const TCog &Cog, const TMatrix4f &Frame)
{
  const auto Local = LocalOutline(Cog);
  std::vector<TAffineVector> Points;
  for (size_t i = 0; i < Local.size(); ++i) {
    const TAffineVector &A = Local[i], &B = Local[(i + 1) % Local.size()];
    for (int s = 0; s < 8; ++s)
      Points.push_back(TransformPoint(Frame, VectorAdd(A, VectorScale(VectorSubtract(B, A), float(s) / 8))));
  }
  return Points;
}

// Deepest point of World inside Other's polygon, taken in Other's local XY plane.
float Penetration(const std::vector<TAffineVector> &World, const TMatrix4f &Inverse,
                  const std::vector<TAffineVector> &Other)
{
  float Deepest = 0;
  for (const TAffineVector &W : World) {
    const TAffineVector P = TransformPoint(Inverse, W);
    bool Inside = false;
    float Nearest = 1e9f;
    // Even-odd crossing test on a ray towards +X. Because j trails i, the closing edge is checked
    // too.
    for (size_t i = 0, j = Other.size() - 1; i < Other.size(); j = i++) {
      const TAffineVector &A = Other[j], &B = Other[i];
      if ((A.Y > P.Y) != (B.Y > P.Y) && P.X < A.X + (P.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y))
        Inside = !Inside;
      const TAffineVector AB = VectorSubtract(B, A), AP = VectorSubtract(P, A);
      // T is the clamped projection of P on edge AB, which gives the nearest point on the segment.
      const float T = std::clamp(VectorDotProduct(AP, AB) / VectorDotProduct(AB, AB), 0.0f, 1.0f);
      Nearest = std::min(Nearest, VectorLength(VectorSubtract(AP, VectorScale(AB, T))));
    }
    if (Inside)
      Deepest = std::max(Deepest, Nearest);
  }
  return Deepest;
}

}  // namespace

float ToothOverlap(const TCog &CogA, const TMatrix4f &FrameA, const TCog &CogB, const TMatrix4f &FrameB)
{
  // The check runs both ways, since a tip of one cog can lie inside the other without the reverse.
  return std::max(Penetration(WorldOutline(CogA, FrameA), Invert(FrameB), LocalOutline(CogB)),
                  Penetration(WorldOutline(CogB, FrameB), Invert(FrameA), LocalOutline(CogA)));
}
