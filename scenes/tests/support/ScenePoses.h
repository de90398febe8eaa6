#pragma once

#include "platform/scene/BaseObject.h"

#include <vector>

// Where the nodes of a built scene stand, for the scene tests.

// The matrix under which a node's geometry is drawn, in root coordinates: for a copy, the
// copy's absolute matrix followed by its master's own one when its options apply it; for any
// other node its absolute matrix.
TMatrix4f DrawnMatrixOf(const TGLBaseObject &Node);
// A point of the node's (or, for a copy, its master's) local frame in root coordinates.
TAffineVector DrawnPointOf(const TGLBaseObject &Node, const TAffineVector &Local);
// A point of Node's own frame in root coordinates.
TAffineVector WorldOf(const TGLBaseObject &Node, const TAffineVector &Local);

// The absolute matrices of every node below Root, depth first.
std::vector<TMatrix4f> PoseBelow(const TGLBaseObject &Root);
// The largest difference between two poses' matrix entries; infinite when their trees differ.
float PoseDifference(const std::vector<TMatrix4f> &A, const std::vector<TMatrix4f> &B);
