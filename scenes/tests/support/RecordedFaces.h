#pragma once

#include "platform/scene/GLRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

// Checks on the faces a part drawing emits, taken from the recorder.

using TRecordedTriangle = std::array<TRecordedVertex, 3>;

// The face normal by the winding, in object coordinates: counter-clockwise faces it.
inline TAffineVector WindingNormal(const TRecordedTriangle &T)
{
  return VectorCrossProduct(VectorSubtract(T[1].Position, T[0].Position), VectorSubtract(T[2].Position, T[0].Position));
}

inline float TriangleArea(const TRecordedTriangle &T)
{
  return VectorLength(WindingNormal(T)) / 2;
}

// Every face of some size winds counter-clockwise towards the mean of the normals given with
// its vertices (a vertex on a ridge may carry the other slope's normal), so that it is lit on
// the side it is seen from and culling keeps that side.
inline void ExpectWindingFollowsNormals(const std::vector<TRecordedTriangle> &Triangles)
{
  for (size_t i = 0; i < Triangles.size(); ++i) {
    const TRecordedTriangle &T = Triangles[i];
    if (TriangleArea(T) < 1e-6f)
      continue;
    const TAffineVector Given = VectorAdd(VectorAdd(T[0].Normal, T[1].Normal), T[2].Normal);
    EXPECT_GT(VectorDotProduct(VectorNormalize(WindingNormal(T)), VectorNormalize(Given)), 0.1f)
        << "triangle " << i << " at " << T[0].Position.X << ", " << T[0].Position.Y << ", " << T[0].Position.Z;
  }
}

// The sum of the faces' areas, each along the way it faces.
inline TAffineVector AreaVector(const std::vector<TRecordedTriangle> &Triangles)
{
  TAffineVector Sum;
  for (const TRecordedTriangle &T : Triangles)
    Sum = VectorAdd(Sum, VectorScale(WindingNormal(T), 0.5f));
  return Sum;
}

// Nothing emitted is NaN or infinite.
inline void ExpectFinite(const std::vector<TRecordedVertex> &Vertices)
{
  for (const TRecordedVertex &V : Vertices)
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(std::isfinite(V.Position[i]));
      ASSERT_TRUE(std::isfinite(V.Normal[i]));
    }
}
