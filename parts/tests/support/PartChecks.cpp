#include "PartChecks.h"

#include <algorithm>
#include <cmath>
#include <map>

bool Balanced(const TGLRecorder& Recorder)
{
    return Recorder.AttribDepth() == 0 && Recorder.MatrixDepth() == 0 && !Recorder.Unbalanced();
}

float RadiusXY(const TAffineVector& P)
{
    return std::hypot(P.X, P.Y);
}

float Distance(const TAffineVector& A, const TAffineVector& B)
{
    return VectorLength(VectorSubtract(A, B));
}

bool SameColour(const TColorVector& A, const TColorVector& B)
{
    return std::fabs(A.X - B.X) < 1e-4f && std::fabs(A.Y - B.Y) < 1e-4f && std::fabs(A.Z - B.Z) < 1e-4f;
}

int VerticesInColour(const TGLRecorder& Recorder, const TColorVector& Colour)
{
    int Count = 0;
    for (const auto& V : Recorder.Vertices())
        Count += SameColour(V.Color, Colour);
    return Count;
}

bool AllFinite(const TGLRecorder& Recorder)
{
    for (const auto& V : Recorder.Vertices())
        for (float F : {V.World.X, V.World.Y, V.World.Z, V.Normal.X, V.Normal.Y, V.Normal.Z, V.S, V.T})
            if (!std::isfinite(F))
                return false;
    return true;
}

TBounds WorldBounds(const TGLRecorder& Recorder)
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

void TRange::Add(float V)
{
    Min = std::min(Min, V);
    Max = std::max(Max, V);
}

TTexRange TexRange(const std::vector<TRecordedVertex>& Vertices)
{
    TTexRange R;
    for (const TRecordedVertex& V : Vertices) {
        R.S.Add(V.S);
        R.T.Add(V.T);
    }
    return R;
}

bool AllTextured(const std::vector<TRecordedVertex>& Vertices, bool Textured)
{
    return std::all_of(Vertices.begin(), Vertices.end(),
                       [&](const TRecordedVertex& V) { return V.HasTexCoord == Textured; });
}

std::string ModeSequence(const TGLRecorder& Recorder)
{
    std::string Modes;
    for (const auto& P : Recorder.Primitives()) {
        switch (P.Mode) {
        case GL_QUAD_STRIP: Modes += 'Q'; break;
        case GL_TRIANGLE_STRIP: Modes += 'S'; break;
        case GL_TRIANGLE_FAN: Modes += 'F'; break;
        case GL_TRIANGLES: Modes += 'T'; break;
        case GL_QUADS: Modes += 'U'; break;
        default: Modes += '?';
        }
    }
    return Modes;
}

int NormalsAgainstWinding(const TGLRecorder& Recorder)
{
    int Bad = 0;
    for (const auto& T : Recorder.Triangles()) {
        const TAffineVector Edge1 = VectorSubtract(T[1].Position, T[0].Position);
        const TAffineVector Edge2 = VectorSubtract(T[2].Position, T[0].Position);
        if (VectorLength(VectorCrossProduct(Edge1, Edge2)) < 1e-9f)
            continue;
        const TAffineVector Facing = CalcPlaneNormal(T[0].Position, T[1].Position, T[2].Position);
        TAffineVector Lit{};
        for (const auto& V : T)
            Lit = VectorAdd(Lit, VectorNormalize(V.Normal));
        if (VectorLength(Lit) > 0.0f && VectorDotProduct(Facing, Lit) <= 0.0f)
            ++Bad;
    }
    return Bad;
}

float Area(const TTriangle& T, bool World)
{
    const auto Corner = [&](int i) { return World ? T[i].World : T[i].Position; };
    const TAffineVector A = Corner(0);
    return VectorLength(VectorCrossProduct(VectorSubtract(Corner(1), A), VectorSubtract(Corner(2), A))) / 2.0f;
}

TTriangles Solid(const TTriangles& All)
{
    return Select(All, [](const TTriangle& T) { return Area(T) > 1e-7f; });
}

TTriangles Select(const TTriangles& All, const std::function<bool(const TTriangle&)>& Keep)
{
    TTriangles Kept;
    std::copy_if(All.begin(), All.end(), std::back_inserter(Kept), Keep);
    return Kept;
}

double SignedVolume(const TTriangles& Triangles)
{
    double Volume = 0;
    for (const TTriangle& T : Triangles)
        Volume += VectorDotProduct(T[0].World, VectorCrossProduct(T[1].World, T[2].World)) / 6.0;
    return Volume;
}

TWeldedPoint Weld(const TAffineVector& P)
{
    constexpr float Grid = 1e4f;
    return {std::lround(P.X * Grid), std::lround(P.Y * Grid), std::lround(P.Z * Grid)};
}

int UnpairedEdges(const TTriangles& Triangles)
{
    std::map<TDirectedEdge, int> Edges;
    for (const TTriangle& T : Triangles)
        for (int i = 0; i < 3; ++i) {
            const TWeldedPoint A = Weld(T[i].World);
            const TWeldedPoint B = Weld(T[(i + 1) % 3].World);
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

namespace {

// How often each directed edge occurs among the triangles of non-zero area.
std::map<TDirectedEdge, int> DirectedEdges(const TGLRecorder& Recorder)
{
    std::map<TDirectedEdge, int> Edges;
    for (const auto& T : Recorder.Triangles()) {
        if (Area(T, true) < 1e-7f)
            continue;
        for (int i = 0; i < 3; ++i) {
            const TWeldedPoint A = Weld(T[i].World), B = Weld(T[(i + 1) % 3].World);
            if (A != B)
                ++Edges[{A, B}];
        }
    }
    return Edges;
}

// The corners as welded points, turned round so the smallest comes first (winding kept).
std::array<TWeldedPoint, 3> Canonical(const TTriangle& T, bool Reversed)
{
    std::array<TWeldedPoint, 3> K{Weld(T[0].Position), Weld(T[1].Position), Weld(T[2].Position)};
    if (Reversed)
        std::swap(K[1], K[2]);
    std::rotate(K.begin(), std::min_element(K.begin(), K.end()), K.end());
    return K;
}

} // namespace

std::vector<TDirectedEdge> OpenEdges(const TGLRecorder& Recorder)
{
    const auto Edges = DirectedEdges(Recorder);
    std::vector<TDirectedEdge> Open;
    for (const auto& [Edge, Count] : Edges)
        if (Count == 1 && !Edges.count({Edge.second, Edge.first}))
            Open.push_back(Edge);
    return Open;
}

bool IsClosedAndOriented(const TGLRecorder& Recorder)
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

bool ReversedTwins(const TTriangles& Front, const TTriangles& Back)
{
    std::vector<std::array<TWeldedPoint, 3>> A, B;
    for (const TTriangle& T : Front)
        A.push_back(Canonical(T, true));
    for (const TTriangle& T : Back)
        B.push_back(Canonical(T, false));
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    return !A.empty() && A == B;
}
