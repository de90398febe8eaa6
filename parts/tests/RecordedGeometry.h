#pragma once

#include "platform/scene/GLRecorder.h"

#include <cmath>
#include <string>
#include <vector>

// Checks over what a part emitted, shared by the part tests.

inline float RadiusXY(const TAffineVector &P)
{
    return std::hypot(P.X, P.Y);
}

// Triangles lit from behind: the mean of their vertices' unit normals points away from the side
// their winding faces. Zero-area triangles (the joins of faceted strips) have no facing and are
// skipped.
inline int NormalsAgainstWinding(const TGLRecorder &Recorder)
{
    int Bad = 0;
    for (const auto &T : Recorder.Triangles()) {
        const TAffineVector Edge1 = VectorSubtract(T[1].Position, T[0].Position);
        const TAffineVector Edge2 = VectorSubtract(T[2].Position, T[0].Position);
        if (VectorLength(VectorCrossProduct(Edge1, Edge2)) < 1e-9f)
            continue;
        const TAffineVector Facing = CalcPlaneNormal(T[0].Position, T[1].Position, T[2].Position);
        TAffineVector Lit{};
        for (const auto &V : T)
            Lit = VectorAdd(Lit, VectorNormalize(V.Normal));
        if (VectorLength(Lit) > 0.0f && VectorDotProduct(Facing, Lit) <= 0.0f)
            ++Bad;
    }
    return Bad;
}

// The primitive modes in emission order, as letters: Q quad strip, S triangle strip, F fan,
// T triangles, U quads.
inline std::string ModeSequence(const TGLRecorder &Recorder)
{
    std::string Modes;
    for (const auto &P : Recorder.Primitives()) {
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
