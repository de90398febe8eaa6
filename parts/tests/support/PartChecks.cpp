/*
 * Implements the shared part-test helpers: measures over the recorder's vertices (radius,
 * distance, colour counts, finiteness, world bounds, texture ranges), the primitive-mode string,
 * triangle filtering, and the reversed-twin match of front and back faces.
 */
#include "PartChecks.h"

#include <algorithm>
#include <cmath>

float RadiusXY(const TAffineVector &P)
{
  return std::hypot(P.X, P.Y);
}

float Distance(const TAffineVector &A, const TAffineVector &B)
{
  return VectorLength(VectorSubtract(A, B));
}

bool SameColour(const TColorVector &A, const TColorVector &B)
{
  // Compares only X, Y and Z, each within 1e-4, so colours reached by different float paths still
  // match.
  return std::fabs(A.X - B.X) < 1e-4f && std::fabs(A.Y - B.Y) < 1e-4f && std::fabs(A.Z - B.Z) < 1e-4f;
}

int VerticesInColour(const TGLRecorder &Recorder, const TColorVector &Colour)
{
  int Count = 0;
  for (const auto &V : Recorder.Vertices())
    Count += SameColour(V.Color, Colour);
  return Count;
}

bool AllFinite(const TGLRecorder &Recorder)
{
  // Checks world position, normal and texture coordinates; object-space Position is not examined.
  for (const auto &V : Recorder.Vertices())
    for (float F : {V.World.X, V.World.Y, V.World.Z, V.Normal.X, V.Normal.Y, V.Normal.Z, V.S, V.T})
      if (!std::isfinite(F))
        return false;
  return true;
}

TBounds WorldBounds(const TGLRecorder &Recorder)
{
  // B starts inverted, so the first vertex sets both corners; with no vertices the result stays
  // inverted.
  TBounds B;
  for (const auto &V : Recorder.Vertices()) {
    B.Min = AffineVectorMake(std::min(B.Min.X, V.World.X), std::min(B.Min.Y, V.World.Y), std::min(B.Min.Z, V.World.Z));
    B.Max = AffineVectorMake(std::max(B.Max.X, V.World.X), std::max(B.Max.Y, V.World.Y), std::max(B.Max.Z, V.World.Z));
  }
  return B;
}

void TRange::Add(float V)
{
  // An untouched range keeps Min above Max.
  Min = std::min(Min, V);
  Max = std::max(Max, V);
}

TTexRange TexRange(const std::vector<TRecordedVertex> &Vertices)
{
  TTexRange R;
  for (const TRecordedVertex &V : Vertices) {
    R.S.Add(V.S);
    R.T.Add(V.T);
  }
  return R;
}

bool AllTextured(const std::vector<TRecordedVertex> &Vertices, bool Textured)
{
  return std::all_of(Vertices.begin(), Vertices.end(),
                     [&](const TRecordedVertex &V) { return V.HasTexCoord == Textured; });
}

std::string ModeSequence(const TGLRecorder &Recorder)
{
  std::string Modes;
  for (const auto &P : Recorder.Primitives()) {
    switch (P.Mode) {
    case GL_QUAD_STRIP:
      Modes += 'Q';
      break;
    case GL_TRIANGLE_STRIP:
      Modes += 'S';
      break;
    case GL_TRIANGLE_FAN:
      Modes += 'F';
      break;
    case GL_TRIANGLES:
      Modes += 'T';
      break;
    case GL_QUADS:
      Modes += 'U';
      break;
    default:
      // Any other mode shows as '?', so an unexpected primitive fails a string comparison instead
      // of vanishing.
      Modes += '?';
    }
  }
  return Modes;
}

TTriangles Solid(const TTriangles &All)
{
  return Select(All, [](const TTriangle &T) { return Area(T) > 1e-7f; });
}

TTriangles Select(const TTriangles &All, const std::function<bool(const TTriangle &)> &Keep)
{
  TTriangles Kept;
  std::copy_if(All.begin(), All.end(), std::back_inserter(Kept), Keep);
  return Kept;
}

namespace {

// The corners as welded points, turned round so the smallest comes first (winding kept).
std::array<TWeldedPoint, 3> Canonical(const TTriangle &T, bool Reversed)
{
  std::array<TWeldedPoint, 3> K{Weld(T[0].Position), Weld(T[1].Position), Weld(T[2].Position)};
  // Swapping the last two corners reverses the winding, so a front triangle becomes equal to its
  // back twin.
  if (Reversed)
    std::swap(K[1], K[2]);
  // Rotating the smallest point to the front keeps the cyclic order but removes the choice of
  // starting corner: ABC, BCA and CAB give one key.
  std::rotate(K.begin(), std::min_element(K.begin(), K.end()), K.end());
  return K;
}

}  // namespace

bool ReversedTwins(const TTriangles &Front, const TTriangles &Back)
{
  std::vector<std::array<TWeldedPoint, 3>> A, B;
  for (const TTriangle &T : Front)
    A.push_back(Canonical(T, true));
  for (const TTriangle &T : Back)
    B.push_back(Canonical(T, false));
  // Sorted, the lists compare as multisets, one for one whatever the emission order; an empty
  // Front answers false.
  std::sort(A.begin(), A.end());
  std::sort(B.begin(), B.end());
  return !A.empty() && A == B;
}
