/*
 * Reads where scene nodes stand: a node's drawn matrix, which adds a proxy master's local matrix
 * when pooTransformation is set; points mapped through that or through the absolute matrix; and a
 * depth-first list of absolute matrices, compared by their largest entry difference.
 */
#include "scenes/tests/support/ScenePoses.h"

#include "platform/scene/Proxy.h"

#include <algorithm>
#include <cmath>
#include <limits>

TMatrix4f DrawnMatrixOf(const TGLBaseObject &Node)
{
  const auto *Copy = dynamic_cast<const TGLProxyObject *>(&Node);
  if (!Copy || !Copy->MasterObject() || !Copy->ProxyOptions().Contains(pooTransformation))
    return Node.AbsoluteMatrix();
  return Multiply(Node.AbsoluteMatrix(), Copy->MasterObject()->LocalMatrix());
}

TAffineVector DrawnPointOf(const TGLBaseObject &Node, const TAffineVector &Local)
{
  return TransformPoint(DrawnMatrixOf(Node), Local);
}

TAffineVector WorldOf(const TGLBaseObject &Node, const TAffineVector &Local)
{
  return TransformPoint(Node.AbsoluteMatrix(), Local);
}

namespace {

void Collect(const TGLBaseObject &Node, std::vector<TMatrix4f> &Pose)
{
  for (int i = 0; i < Node.Count(); ++i) {
    // Each child is listed before its descendants, so equal trees list their matrices in the same
    // order; Root's own matrix is left out.
    Pose.push_back(Node.Children(i)->AbsoluteMatrix());
    Collect(*Node.Children(i), Pose);
  }
}

}  // namespace

std::vector<TMatrix4f> PoseBelow(const TGLBaseObject &Root)
{
  std::vector<TMatrix4f> Pose;
  Collect(Root, Pose);
  return Pose;
}

float PoseDifference(const std::vector<TMatrix4f> &A, const std::vector<TMatrix4f> &B)
{
  // Lists of different sizes come from different trees, and infinity fails any tolerance.
  if (A.size() != B.size())
    return std::numeric_limits<float>::infinity();
  float Largest = 0;
  for (size_t n = 0; n < A.size(); ++n)
    for (int i = 0; i < 16; ++i)
      Largest = std::max(Largest, std::fabs(A[n].m[i] - B[n].m[i]));
  return Largest;
}
