#pragma once

#include "platform/scene/GLRecorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

// Mesh checks over recorded triangles in world coordinates, for the belt, linkage, cam, switch
// and box tests.

using TWeldedPoint = std::tuple<long, long, long>;
using TDirectedEdge = std::pair<TWeldedPoint, TWeldedPoint>;

inline TWeldedPoint Weld(const TAffineVector& P)
{
    constexpr float Grid = 1e4f;
    return {std::lround(P.X * Grid), std::lround(P.Y * Grid), std::lround(P.Z * Grid)};
}

inline float TriangleArea(const std::array<TRecordedVertex, 3>& T)
{
    return VectorLength(VectorCrossProduct(VectorSubtract(T[1].World, T[0].World),
                                           VectorSubtract(T[2].World, T[0].World))) / 2;
}

// How often each directed edge occurs among the triangles of non-zero area.
inline std::map<TDirectedEdge, int> DirectedEdges(const TGLRecorder& Recorder)
{
    std::map<TDirectedEdge, int> Edges;
    for (const auto& T : Recorder.Triangles()) {
        if (TriangleArea(T) < 1e-7f)
            continue;
        for (int i = 0; i < 3; ++i) {
            const TWeldedPoint A = Weld(T[i].World), B = Weld(T[(i + 1) % 3].World);
            if (A != B)
                ++Edges[{A, B}];
        }
    }
    return Edges;
}

// Edges used once and never in the opposite sense: the rim of a surface with a hole in it.
inline std::vector<TDirectedEdge> OpenEdges(const TGLRecorder& Recorder)
{
    const auto Edges = DirectedEdges(Recorder);
    std::vector<TDirectedEdge> Open;
    for (const auto& [Edge, Count] : Edges)
        if (Count == 1 && !Edges.count({Edge.second, Edge.first}))
            Open.push_back(Edge);
    return Open;
}

// Every edge is used exactly once in each sense: no gap, no slit, no face wound the wrong way.
inline bool IsClosedAndOriented(const TGLRecorder& Recorder)
{
    const auto Edges = DirectedEdges(Recorder);
    if (Edges.empty())
        return false;
    for (const auto& [Edge, Count] : Edges) {
        const auto Reverse = Edges.find({Edge.second, Edge.first});
        if (Count != 1 || Reverse == Edges.end() || Reverse->second != 1)
            return false;
    }
    return true;
}

// Sum over the triangles of their signed volume against the origin: positive when the closed
// mesh's faces point outwards.
inline float SignedVolume(const TGLRecorder& Recorder)
{
    float Volume = 0;
    for (const auto& T : Recorder.Triangles())
        Volume += VectorDotProduct(T[0].World, VectorCrossProduct(T[1].World, T[2].World)) / 6;
    return Volume;
}

struct TBounds {
    TAffineVector Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::max()};
    TAffineVector Max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::max()};
};

inline TBounds WorldBounds(const TGLRecorder& Recorder)
{
    TBounds B;
    for (const auto& V : Recorder.Vertices()) {
        B.Min = AffineVectorMake(std::min(B.Min.X, V.World.X), std::min(B.Min.Y, V.World.Y),
                                 std::min(B.Min.Z, V.World.Z));
        B.Max = AffineVectorMake(std::max(B.Max.X, V.World.X), std::max(B.Max.Y, V.World.Y),
                                 std::max(B.Max.Z, V.World.Z));
    }
    return B;
}

inline bool AllFinite(const TGLRecorder& Recorder)
{
    for (const auto& V : Recorder.Vertices())
        for (float F : {V.World.X, V.World.Y, V.World.Z, V.Normal.X, V.Normal.Y, V.Normal.Z, V.S, V.T})
            if (!std::isfinite(F))
                return false;
    return true;
}

inline bool SameColour(const TColorVector& A, const TColorVector& B)
{
    return std::fabs(A.X - B.X) < 1e-4f && std::fabs(A.Y - B.Y) < 1e-4f && std::fabs(A.Z - B.Z) < 1e-4f;
}

inline int VerticesInColour(const TGLRecorder& Recorder, const TColorVector& Colour)
{
    int Count = 0;
    for (const auto& V : Recorder.Vertices())
        Count += SameColour(V.Color, Colour);
    return Count;
}

// The stacks are back where they were and nothing was popped or ended that was not begun.
inline bool Balanced(const TGLRecorder& Recorder)
{
    return Recorder.AttribDepth() == 0 && Recorder.MatrixDepth() == 0 && !Recorder.Unbalanced();
}
