#pragma once

#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Checks over what a part emitted, shared by the part tests.

using TTriangle = std::array<TRecordedVertex, 3>;
using TTriangles = std::vector<TTriangle>;

// Draws the part's geometry into the recorder, emptied first.
template <class TPart>
void Record(TGLRecorder& Recorder, TPart& Part)
{
    Recorder.Clear();
    TGLRenderContext rci;
    Part.BuildList(rci);
}

// The stacks are back where they were and nothing was popped or ended that was not begun.
bool Balanced(const TGLRecorder& Recorder);

// A part that counts the rebuilds it is told of.
template <class TPart>
struct TCounting : TPart {
    using TPart::TPart;
    int Notifications = 0;
    void StructureChanged() override
    {
        ++Notifications;
        TPart::StructureChanged();
    }
};

float RadiusXY(const TAffineVector& P);
float Distance(const TAffineVector& A, const TAffineVector& B);
bool SameColour(const TColorVector& A, const TColorVector& B);
int VerticesInColour(const TGLRecorder& Recorder, const TColorVector& Colour);
bool AllFinite(const TGLRecorder& Recorder);

struct TBounds {
    TAffineVector Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::max()};
    TAffineVector Max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::max()};
};

TBounds WorldBounds(const TGLRecorder& Recorder);

struct TRange {
    float Min = 1e30f, Max = -1e30f;
    void Add(float V);
};

struct TTexRange {
    TRange S, T;
};

TTexRange TexRange(const std::vector<TRecordedVertex>& Vertices);
bool AllTextured(const std::vector<TRecordedVertex>& Vertices, bool Textured);

// The primitive modes in emission order, as letters: Q quad strip, S triangle strip, F fan,
// T triangles, U quads.
std::string ModeSequence(const TGLRecorder& Recorder);

// Triangles lit from behind: the mean of their vertices' unit normals points away from the side
// their winding faces. Zero-area triangles (the joins of faceted strips) have no facing and are
// skipped.
int NormalsAgainstWinding(const TGLRecorder& Recorder);

// Object-space area, or world-space with World.
float Area(const TTriangle& T, bool World = false);

// Without the zero-area triangles that joins and repeated points leave.
TTriangles Solid(const TTriangles& All);
TTriangles Select(const TTriangles& All, const std::function<bool(const TTriangle&)>& Keep);

// Sum of the tetrahedra from the origin, in world coordinates: the enclosed volume of a closed
// mesh, positive when its faces face away from the material.
double SignedVolume(const TTriangles& Triangles);

// A world point on a grid of 1e-4, so that corners shared by neighbouring triangles compare equal.
using TWeldedPoint = std::tuple<long, long, long>;
using TDirectedEdge = std::pair<TWeldedPoint, TWeldedPoint>;

TWeldedPoint Weld(const TAffineVector& P);

// The number of directed edges that run more often one way than the other: 0 when the mesh is
// closed and consistently wound.
int UnpairedEdges(const TTriangles& Triangles);

// Edges of the triangles of non-zero area used once and never in the opposite sense: the rim of
// a surface with a hole in it.
std::vector<TDirectedEdge> OpenEdges(const TGLRecorder& Recorder);

// Every edge is used exactly once in each sense: no gap, no slit, no face wound the wrong way.
bool IsClosedAndOriented(const TGLRecorder& Recorder);

// Each of Back is the reversal of one of Front (in object space), one for one.
bool ReversedTwins(const TTriangles& Front, const TTriangles& Back);
