#pragma once

#include "platform/scene/tests/support/MeshChecks.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

// Checks over what a part emitted, shared by the part tests; the mesh checks (balance, winding,
// volume, edges) are the scene library's.

using TTriangle = TRecordedTriangle;
using TTriangles = TRecordedTriangles;

// Draws the part's geometry into the recorder, emptied first.
template <class TPart> void Record(TGLRecorder &Recorder, TPart &Part)
{
  Recorder.Clear();
  TGLRenderContext rci;
  Part.BuildList(rci);
}

// A part that counts the rebuilds it is told of.
template <class TPart> struct TCounting : TPart {
  using TPart::TPart;
  int Notifications = 0;
  void StructureChanged() override
  {
    ++Notifications;
    TPart::StructureChanged();
  }
};

float RadiusXY(const TAffineVector &P);
float Distance(const TAffineVector &A, const TAffineVector &B);
bool SameColour(const TColorVector &A, const TColorVector &B);
int VerticesInColour(const TGLRecorder &Recorder, const TColorVector &Colour);
bool AllFinite(const TGLRecorder &Recorder);

struct TBounds {
  TAffineVector Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
  TAffineVector Max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                    -std::numeric_limits<float>::max()};
};

TBounds WorldBounds(const TGLRecorder &Recorder);

struct TRange {
  float Min = 1e30f, Max = -1e30f;
  void Add(float V);
};

struct TTexRange {
  TRange S, T;
};

TTexRange TexRange(const std::vector<TRecordedVertex> &Vertices);
bool AllTextured(const std::vector<TRecordedVertex> &Vertices, bool Textured);

// The primitive modes in emission order, as letters: Q quad strip, S triangle strip, F fan,
// T triangles, U quads.
std::string ModeSequence(const TGLRecorder &Recorder);

// Without the zero-area triangles that joins and repeated points leave.
TTriangles Solid(const TTriangles &All);
TTriangles Select(const TTriangles &All, const std::function<bool(const TTriangle &)> &Keep);

// Each of Back is the reversal of one of Front (in object space), one for one.
bool ReversedTwins(const TTriangles &Front, const TTriangles &Back);
