#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Solids.h"

#include <memory>
#include <vector>

// One closed outline of an extrusion, in the local XY plane (z is ignored).
class TGLContour {
public:
  explicit TGLContour(TGLBaseObject *owner) : FNodes(owner) {}
  TGLPathNodes &Nodes() { return FNodes; }
  const TGLPathNodes &Nodes() const { return FNodes; }

private:
  TGLPathNodes FNodes;
};

// The contours of an extrusion; adding or clearing them rebuilds the owner.
class TGLContours {
public:
  explicit TGLContours(TGLBaseObject *owner) : FOwner(owner) {}
  TGLContour &Add();
  int Count() const { return int(FItems.size()); }
  // std::out_of_range past Count.
  TGLContour &Items(int index);
  const TGLContour &Items(int index) const;
  void Clear();

private:
  TGLBaseObject *FOwner;
  std::vector<std::unique_ptr<TGLContour>> FItems;
};

enum TExtrusionSolidPart { espOutside, espStartPolygon, espStopPolygon };
using TExtrusionSolidParts = TSet<TExtrusionSolidPart>;

// Contours in the local XY plane at z = 0 extruded along +Z by Height. The first contour is the
// outline and the others are holes; any of them may wind either way: the caps are filled by the
// odd winding rule and every wall faces away from the material (a hole's walls into the hole),
// by nesting, not by winding. espStartPolygon is the cap at z = 0 facing -Z, espStopPolygon the
// cap at z = Height facing +Z.
class TGLExtrusionSolid : public TGLSceneObject {
public:
  TGLContours &Contours() { return FContours; }
  const TGLContours &Contours() const { return FContours; }
  float Height() const { return FHeight; }
  void SetHeight(float value);
  TExtrusionSolidParts Parts() const { return FParts; }
  void SetParts(TExtrusionSolidParts value);
  // nsFlat (the default): one normal per wall facet. nsSmooth: at each node whose two edges
  // meet at an angle of at least MinSmoothAngle degrees (180 when they run straight on), the
  // walls share one normal; sharper nodes keep a crease. So 0 smooths every node.
  TNormalSmoothing Normals() const { return FNormals; }
  void SetNormals(TNormalSmoothing value);
  float MinSmoothAngle() const { return FMinSmoothAngle; }
  void SetMinSmoothAngle(float value);
  void BuildList(TGLRenderContext &rci) override;
  // The triangles BuildList emits.
  TTriangleMesh BuildMesh() const;

private:
  TTriangleMesh Walls(const std::vector<TAffineVector> &outline) const;

  TGLContours FContours{this};
  float FHeight = 1;
  TExtrusionSolidParts FParts{espOutside, espStartPolygon, espStopPolygon};
  TNormalSmoothing FNormals = nsFlat;
  float FMinSmoothAngle = 5;
};
