#pragma once

#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

// Mesh checks over recorded triangles, for the ride parts and the head.

using TTriangle = std::array<TRecordedVertex, 3>;
using TTriangles = std::vector<TTriangle>;

inline TAffineVector Corner(const TTriangle& T, int i, bool World)
{
    return World ? T[i].World : T[i].Position;
}

inline float Area(const TTriangle& T, bool World = false)
{
    const TAffineVector A = Corner(T, 0, World);
    return VectorLength(VectorCrossProduct(VectorSubtract(Corner(T, 1, World), A),
                                           VectorSubtract(Corner(T, 2, World), A))) / 2.0f;
}

// Without the zero-area triangles that joins and repeated points leave.
inline TTriangles Solid(const TTriangles& All)
{
    TTriangles Kept;
    std::copy_if(All.begin(), All.end(), std::back_inserter(Kept),
                 [](const TTriangle& T) { return Area(T) > 1e-7f; });
    return Kept;
}

inline TTriangles Select(const TTriangles& All, const std::function<bool(const TTriangle&)>& Keep)
{
    TTriangles Kept;
    std::copy_if(All.begin(), All.end(), std::back_inserter(Kept), Keep);
    return Kept;
}

// Sum of the tetrahedra from the origin, in world coordinates: the enclosed volume of a closed
// mesh, positive when its faces face away from the material.
inline double SignedVolume(const TTriangles& Triangles)
{
    double Volume = 0;
    for (const TTriangle& T : Triangles)
        Volume += VectorDotProduct(T[0].World, VectorCrossProduct(T[1].World, T[2].World)) / 6.0;
    return Volume;
}

using TPointKey = std::tuple<long, long, long>;

inline TPointKey Key(const TAffineVector& P)
{
    constexpr float Grid = 1e4f;
    return {std::lround(P.X * Grid), std::lround(P.Y * Grid), std::lround(P.Z * Grid)};
}

// Every edge runs once in each direction as often: the mesh is closed and consistently wound.
// Returns the number of directed edges without a partner.
inline int OpenEdges(const TTriangles& Triangles)
{
    std::map<std::pair<TPointKey, TPointKey>, int> Edges;
    for (const TTriangle& T : Triangles)
        for (int i = 0; i < 3; ++i) {
            const TPointKey A = Key(T[i].World);
            const TPointKey B = Key(T[(i + 1) % 3].World);
            if (A == B)
                continue;
            ++Edges[{A, B}];
            --Edges[{B, A}];
        }
    int Open = 0;
    for (const auto& [Edge, Balance] : Edges)
        Open += Balance > 0 ? Balance : 0;
    return Open;
}

// The corners as keys, turned round so the smallest comes first (winding kept).
inline std::array<TPointKey, 3> Canonical(const TTriangle& T, bool Reversed)
{
    std::array<TPointKey, 3> K{Key(T[0].Position), Key(T[1].Position), Key(T[2].Position)};
    if (Reversed)
        std::swap(K[1], K[2]);
    std::rotate(K.begin(), std::min_element(K.begin(), K.end()), K.end());
    return K;
}

// Each of Back is the reversal of one of Front, one for one.
inline bool ReversedTwins(const TTriangles& Front, const TTriangles& Back)
{
    std::vector<std::array<TPointKey, 3>> A, B;
    for (const TTriangle& T : Front)
        A.push_back(Canonical(T, true));
    for (const TTriangle& T : Back)
        B.push_back(Canonical(T, false));
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    return !A.empty() && A == B;
}

struct TRange {
    float Min = 1e30f, Max = -1e30f;
    void Add(float V)
    {
        Min = std::min(Min, V);
        Max = std::max(Max, V);
    }
};

struct TTexRange {
    TRange S, T;
};

inline TTexRange TexRange(const std::vector<TRecordedVertex>& Vertices)
{
    TTexRange R;
    for (const TRecordedVertex& V : Vertices) {
        R.S.Add(V.S);
        R.T.Add(V.T);
    }
    return R;
}

inline bool AllTextured(const std::vector<TRecordedVertex>& Vertices, bool Textured)
{
    return std::all_of(Vertices.begin(), Vertices.end(),
                       [&](const TRecordedVertex& V) { return V.HasTexCoord == Textured; });
}

// Draws the part's geometry into a fresh recorder and expects the state stacks balanced after it.
template <class TPart>
void Record(TPart& Part, TGLRecorder& Recorder)
{
    TGLRenderContext rci;
    Part.BuildList(rci);
    EXPECT_EQ(Recorder.AttribDepth(), 0);
    EXPECT_EQ(Recorder.MatrixDepth(), 0);
    EXPECT_FALSE(Recorder.Unbalanced());
}
