/*
 * Geometry checks that read built rides as they draw. DrawnMatrix folds in a proxy's master
 * transform. Pose lists every drawn matrix of a subtree in pre-order, and SamePose compares two
 * such lists entry by entry. ShownUnder walks parent links looking for hidden nodes. CogOverlap
 * measures how deep two cogs' square-tooth outlines reach into each other, within each other's
 * local plane.
 */
#include "RideChecks.h"

#include "parts/GLGearCogs.h"
#include "parts/PartConventions.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Proxy.h"

#include <algorithm>
#include <cmath>

TMatrix4f DrawnMatrix(const TGLBaseObject &Node)
{
  const auto *Proxy = dynamic_cast<const TGLProxyObject *>(&Node);
  // Without a master or pooTransformation, the proxy is placed by its own world matrix alone.
  // Copies made with only pooObjects fall here.
  if (!Proxy || !Proxy->MasterObject() || !Proxy->ProxyOptions().Contains(pooTransformation))
    return Node.AbsoluteMatrix();
  // With pooTransformation, the master's local transform is applied inside the proxy's.
  return Multiply(Node.AbsoluteMatrix(), Proxy->MasterObject()->LocalMatrix());
}

TAffineVector DrawnPoint(const TGLBaseObject &Node, const TAffineVector &Local)
{
  return TransformPoint(DrawnMatrix(Node), Local);
}

bool ShownUnder(const TGLBaseObject &Node, const TGLBaseObject &Root)
{
  // Root's own flag is not checked. If Root is not an ancestor, the walk runs to the top of the
  // tree.
  for (const TGLBaseObject *N = &Node; N && N != &Root; N = N->Parent())
    if (!N->Visible())
      return false;
  return true;
}

namespace {

void CollectPose(const TGLBaseObject &Node, std::vector<TMatrix4f> &Matrices)
{
  for (int i = 0; i < Node.Count(); ++i) {
    Matrices.push_back(DrawnMatrix(*Node.Children(i)));
    CollectPose(*Node.Children(i), Matrices);
  }
}

std::vector<TAffineVector> LocalOutline(const TCog &Cog)
{
  const float R = Cog.PitchRadius();
  return SquareToothOutline(Cog.Teeth, R, R - Cog.Depth, 0, 0);
}

bool Inside(const TAffineVector &P, const std::vector<TAffineVector> &Polygon)
{
  bool In = false;
  for (size_t i = 0, j = Polygon.size() - 1; i < Polygon.size(); j = i++) {
    const TAffineVector &A = Polygon[j], &B = Polygon[i];
    if ((A.Y > P.Y) != (B.Y > P.Y) && P.X < A.X + (P.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y))
      In = !In;
  }
  return In;
}

float DistanceToOutline(const TAffineVector &P, const std::vector<TAffineVector> &Polygon)
{
  float Nearest = 1e9f;
  for (size_t i = 0, j = Polygon.size() - 1; i < Polygon.size(); j = i++) {
    const TAffineVector AB = VectorSubtract(Polygon[i], Polygon[j]), AP = VectorSubtract(P, Polygon[j]);
    const float T = std::clamp(VectorDotProduct(AP, AB) / VectorDotProduct(AB, AB), 0.0f, 1.0f);
    Nearest = std::min(Nearest, VectorLength(VectorSubtract(AP, VectorScale(AB, T))));
  }
  return Nearest;
}

// The deepest point of A's outline, sampled along its edges, inside B's.
float Penetration(const TCog &A, const TCog &B)
{
  const auto OutlineA = LocalOutline(A), OutlineB = LocalOutline(B);
  // ToB takes A's local points to world and then into B's local frame.
  const TMatrix4f ToB = Multiply(Invert(DrawnMatrix(B)), DrawnMatrix(A));
  float Deepest = 0;
  for (size_t i = 0; i < OutlineA.size(); ++i) {
    const TAffineVector &P = OutlineA[i], &Q = OutlineA[(i + 1) % OutlineA.size()];
    for (int s = 0; s < 8; ++s) {
      TAffineVector InB = TransformPoint(ToB, VectorAdd(P, VectorScale(VectorSubtract(Q, P), float(s) / 8)));
      // Z is dropped so the inside test and the depth are taken in B's XY plane.
      InB.Z = 0;
      if (Inside(InB, OutlineB))
        Deepest = std::max(Deepest, DistanceToOutline(InB, OutlineB));
    }
  }
  return Deepest;
}

}  // namespace

std::vector<TMatrix4f> Pose(const TGLBaseObject &Root)
{
  std::vector<TMatrix4f> Matrices;
  CollectPose(Root, Matrices);
  return Matrices;
}

bool SamePose(const std::vector<TMatrix4f> &A, const std::vector<TMatrix4f> &B, float Tolerance)
{
  // Trees with different node counts never match.
  if (A.size() != B.size())
    return false;
  for (size_t k = 0; k < A.size(); ++k)
    for (int i = 0; i < 16; ++i)
      if (std::fabs(A[k].m[i] - B[k].m[i]) > Tolerance)
        return false;
  return true;
}

float CogOverlap(const TGLBaseObject &First, const TGLBaseObject &Second)
{
  const auto &A = dynamic_cast<const TCog &>(First);
  const auto &B = dynamic_cast<const TCog &>(Second);
  // Both directions are checked, since either cog's tips may reach into the other alone.
  return std::max(Penetration(A, B), Penetration(B, A));
}
