#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/testing/ImageChecks.h"

#include <vector>

// Checks shared by the ride scenes' tests.

// The matrix a node's geometry is drawn under in root coordinates: a proxy's copy of its master
// (with or without the master's own transform, as its options say) or the node itself.
TMatrix4f DrawnMatrix(const TGLBaseObject &Node);
TAffineVector DrawnPoint(const TGLBaseObject &Node, const TAffineVector &Local);
// Whether the node and all its ancestors up to (not including) Root are visible.
bool ShownUnder(const TGLBaseObject &Node, const TGLBaseObject &Root);

// The absolute matrices of every node below Root, depth first: two poses compare equal when
// every part stands where it stood.
std::vector<TMatrix4f> Pose(const TGLBaseObject &Root);
bool SamePose(const std::vector<TMatrix4f> &A, const std::vector<TMatrix4f> &B, float Tolerance);

// How deep the teeth of one cog reach into the other's outline (0: they do not overlap), both
// in their drawn places, measured in the plane of the first.
float CogOverlap(const TGLBaseObject &First, const TGLBaseObject &Second);
