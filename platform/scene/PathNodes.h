#pragma once

#include "platform/scene/VectorGeometry.h"

#include <vector>

class TGLBaseObject;

enum TGLLineSplineMode { lsmLines, lsmCubicSpline };

// The nodes of a path, an outline or a profile, in the owner's local frame. Every change tells
// the owner that its geometry must be rebuilt; between BeginUpdate and EndUpdate the notice
// waits for the outermost EndUpdate and is sent once.
class TGLPathNodes {
public:
  explicit TGLPathNodes(TGLBaseObject *owner = nullptr) : FOwner(owner) {}
  TGLPathNodes(const TGLPathNodes &) = delete;
  TGLPathNodes &operator=(const TGLPathNodes &) = delete;

  void AddNode(float x, float y, float z);
  void AddNode(const TAffineVector &node);
  int Count() const { return int(FNodes.size()); }
  // The node as a point (W = 1); std::out_of_range past Count.
  TVector4f Items(int index) const;
  TAffineVector Node(int index) const;
  // Rewrites a node in place (W is ignored); std::out_of_range past Count.
  void SetItems(int index, const TVector4f &node);
  void SetNode(int index, float x, float y, float z);
  const std::vector<TAffineVector> &Points() const { return FNodes; }
  // Copies the nodes of another list.
  void Assign(const TGLPathNodes &source);
  void Clear();
  void BeginUpdate();
  void EndUpdate();

private:
  void Changed();

  TGLBaseObject *FOwner;
  std::vector<TAffineVector> FNodes;
  int FUpdateCount = 0;
  bool FPending = false;
};

// The points of a path through the nodes: the nodes themselves in lsmLines, or a natural cubic
// spline through every node (parameter = node index, repeated nodes skipped) with `division`
// steps per span.
std::vector<TAffineVector> EvaluatePath(const std::vector<TAffineVector> &nodes, TGLLineSplineMode mode, int division);

// The nodes without runs of points closer together than a thousandth of the path's size, so
// that the geometry built on them has no zero-length edges.
std::vector<TAffineVector> WithoutRepeatedPoints(const std::vector<TAffineVector> &points);
// The same for a closed outline, whose last node joins the first: a last node repeating the
// first is dropped too.
std::vector<TAffineVector> ClosedOutline(const std::vector<TAffineVector> &points);
