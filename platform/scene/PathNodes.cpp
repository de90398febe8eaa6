/*
 * Keeps a path's nodes and tells the owner after each edit, holding the notice while an update is
 * open. It also turns node lists into drawable points. EvaluatePath drops repeated nodes, then
 * fits a separate natural cubic spline for each axis over the node index: SplineMoments solves for
 * the second derivatives and SplineValue samples each span. ClosedOutline uses the same repeat
 * rule and also drops a last node that repeats the first.
 */
#include "platform/scene/PathNodes.h"

#include "platform/scene/BaseObject.h"

#include <algorithm>
#include <stdexcept>

namespace {

void CheckIndex(int index, int count)
{
  if (index < 0 || index >= count)
    throw std::out_of_range("path node index out of range");
}

// Second derivatives of the natural cubic spline through values at 0, 1, ..., n - 1.
std::vector<double> SplineMoments(const std::vector<double> &values)
{
  const int n = int(values.size());
  std::vector<double> moments(n, 0.0);
  if (n < 3)
    return moments;
  // Tridiagonal system 1 4 1 (times 1/6) with zero end moments, by the Thomas algorithm.
  std::vector<double> upper(n, 0.0);
  std::vector<double> rhs(n, 0.0);
  // Natural-spline equations with unit spacing: M[i-1] + 4 M[i] + M[i+1] = 6 (y[i+1] - 2 y[i] +
  // y[i-1]). upper[0] and rhs[0] stay zero because M[0] is zero. Each pivot stays between about
  // 3.73 and 4, so the division is never by zero.
  for (int i = 1; i < n - 1; ++i) {
    const double d = 6 * (values[i + 1] - 2 * values[i] + values[i - 1]);
    const double pivot = 4 - upper[i - 1];
    upper[i] = 1 / pivot;
    rhs[i] = (d - rhs[i - 1]) / pivot;
  }
  // Back substitution from moments[n - 1] = 0. Example: values 0, 1, 0 give d = -12, pivot 4 and
  // rhs[1] = -3, so the moments are 0, -3, 0.
  for (int i = n - 2; i >= 1; --i)
    moments[i] = rhs[i] - upper[i] * moments[i + 1];
  return moments;
}

// Linear blend of the span's end values plus a moment term that is zero at u = 0 and u = 1, so the
// curve passes through every node. Continuing the example, span 0 at u = 0.5 gives 0.5 + 1.125 / 6
// = 0.6875.
double SplineValue(const std::vector<double> &values, const std::vector<double> &moments, int span, double u)
{
  const double a = 1 - u;
  return a * values[span] + u * values[span + 1] +
         ((a * a * a - a) * moments[span] + (u * u * u - u) * moments[span + 1]) / 6;
}

}  // namespace

void TGLPathNodes::AddNode(float x, float y, float z)
{
  AddNode(AffineVectorMake(x, y, z));
}

void TGLPathNodes::AddNode(const TAffineVector &node)
{
  FNodes.push_back(node);
  Changed();
}

TVector4f TGLPathNodes::Items(int index) const
{
  return VectorMake(Node(index), 1);
}

TAffineVector TGLPathNodes::Node(int index) const
{
  CheckIndex(index, Count());
  return FNodes[index];
}

void TGLPathNodes::SetItems(int index, const TVector4f &node)
{
  SetNode(index, node.X, node.Y, node.Z);
}

void TGLPathNodes::SetNode(int index, float x, float y, float z)
{
  CheckIndex(index, Count());
  FNodes[index] = AffineVectorMake(x, y, z);
  Changed();
}

void TGLPathNodes::Assign(const TGLPathNodes &source)
{
  FNodes = source.FNodes;
  Changed();
}

void TGLPathNodes::Clear()
{
  FNodes.clear();
  Changed();
}

void TGLPathNodes::BeginUpdate()
{
  ++FUpdateCount;
}

void TGLPathNodes::EndUpdate()
{
  // An EndUpdate with no matching BeginUpdate is ignored, so the count never goes negative.
  if (FUpdateCount == 0)
    return;
  if (--FUpdateCount == 0 && FPending) {
    FPending = false;
    Changed();
  }
}

// While an update is open only the pending flag is set, so many edits give one StructureChanged.
// With no owner the notice is dropped.
void TGLPathNodes::Changed()
{
  if (FUpdateCount > 0)
    FPending = true;
  else if (FOwner)
    FOwner->StructureChanged();
}

std::vector<TAffineVector> EvaluatePath(const std::vector<TAffineVector> &path, TGLLineSplineMode mode, int division)
{
  if (mode != lsmCubicSpline || division < 2)
    return path;
  // A repeated node would make the spline loop out and back between the two copies.
  const std::vector<TAffineVector> nodes = WithoutRepeatedPoints(path);
  const int n = int(nodes.size());
  if (n < 3)
    return nodes;
  std::vector<double> values[3];
  std::vector<double> moments[3];
  for (int axis = 0; axis < 3; ++axis) {
    for (const TAffineVector &node : nodes)
      values[axis].push_back(node[axis]);
    moments[axis] = SplineMoments(values[axis]);
  }
  std::vector<TAffineVector> points;
  // Each span adds its start node and division - 1 inner samples, and the last node closes the
  // list: 3 nodes with division 10 give 21 points.
  points.reserve((n - 1) * division + 1);
  for (int span = 0; span < n - 1; ++span) {
    points.push_back(nodes[span]);
    for (int step = 1; step < division; ++step) {
      const double u = double(step) / division;
      points.push_back(AffineVectorMake(float(SplineValue(values[0], moments[0], span, u)),
                                        float(SplineValue(values[1], moments[1], span, u)),
                                        float(SplineValue(values[2], moments[2], span, u))));
    }
  }
  points.push_back(nodes.back());
  return points;
}

namespace {

// The greatest distance of any point from the first, times 0.001. A path reaching 10 units from
// its start gets 0.01; a path whose points all coincide gets 0.
float RepeatTolerance(const std::vector<TAffineVector> &points)
{
  float size = 0;
  for (const TAffineVector &p : points)
    size = std::max(size, VectorDistance(p, points.front()));
  return size * 1e-3f;
}

}  // namespace

std::vector<TAffineVector> WithoutRepeatedPoints(const std::vector<TAffineVector> &points)
{
  if (points.empty())
    return {};
  const float tolerance = RepeatTolerance(points);
  std::vector<TAffineVector> result;
  // Each point is compared with the last point kept, not with its neighbour, so a run of tiny
  // steps is kept once their sum passes the tolerance.
  for (const TAffineVector &p : points)
    if (result.empty() || VectorDistance(p, result.back()) > tolerance)
      result.push_back(p);
  return result;
}

std::vector<TAffineVector> ClosedOutline(const std::vector<TAffineVector> &points)
{
  std::vector<TAffineVector> outline = WithoutRepeatedPoints(points);
  if (outline.size() > 1 && VectorDistance(outline.back(), outline.front()) <= RepeatTolerance(points))
    outline.pop_back();
  return outline;
}
