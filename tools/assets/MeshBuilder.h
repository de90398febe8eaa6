#pragma once

#include "tools/assets/ThreeDsWriter.h"

#include "platform/scene/VectorGeometry.h"

#include <vector>

// The part of a texture atlas that a surface uses, in texture coordinates (v upwards).
struct TUVRect {
  float U0 = 0, V0 = 0, U1 = 1, V1 = 1;
};

// A closed cross-section of a loft: its points in order round the loft's axis.
using TSection = std::vector<TAffineVector>;

// The ellipse centre + a cos t + b sin t, sides points from t = 0.
TSection EllipseSection(const TAffineVector &centre, const TAffineVector &a, const TAffineVector &b, int sides);

// What a round section of this many sides is widened by so that its width, averaged over the
// directions it is seen from, is that of its circle: few sides then keep the round shape's size.
float RoundWidening(int sides);

// Builds one mesh from simple surfaces. Every point passes through the current transform as it
// is added, so the mesh holds the final places. Smooth surfaces share normals over their own
// faces only: each surface gets a smoothing group that no surface touching it has, and flat
// faces get one each, so that edges between surfaces stay sharp.
class TMeshBuilder {
public:
  // A cut for a view farther out: no shape is cut for more than mostPixels a unit of the finished
  // mesh (0 for no such limit), whatever screen scale it is given.
  explicit TMeshBuilder(float mostPixels = 0) : FMostPixels(mostPixels) {}
  void SetTransform(const TMatrix4f &transform) { FTransform = transform; }
  void ResetTransform() { FTransform = TMatrix4f::Identity(); }
  // The most screen pixels a unit of the shapes given from here on spans where the model is seen
  // (0, the default, for no limit): a model that stays small on the screen needs fewer faces.
  void SetScreenScale(float pixelsPerUnit) { FScreenScale = pixelsPerUnit; }
  // The sides a round section of this radius needs at the screen scale for its edges to stay
  // within a pixel of the circle; at most the sides asked for, and at least three.
  int RoundSides(int sides, float radius) const;
  // Whether two lengths differ by less than the screen shows.
  bool LooksEqual(float a, float b) const;

  // A smooth surface through the sections (all of one size): u runs round each section, v from
  // the first section to the last, at spacing[i] of the way for section i (evenly spaced without
  // spacing); the faces are turned to face away from the sections' centres. Flat caps close the
  // ends asked for.
  void AddLoft(const std::vector<TSection> &sections, const TUVRect &uv, bool capStart = true, bool capEnd = true,
               const std::vector<float> &spacing = {});
  // A smooth tube along the path with an elliptic section of radii (width, height) at each node:
  // width across the path in the horizontal, height in the plane of the path and the vertical;
  // its sides are what its largest radius needs at the screen scale, widened to keep its size.
  // Nodes that a straight run between their neighbours follows on the screen are left out,
  // keeping the texture's place along the tube, and a tapering end too thin to show comes to a
  // point.
  void AddTube(const std::vector<TAffineVector> &path, const std::vector<std::array<float, 2>> &radii, int sides,
               const TUVRect &uv, bool capStart = true, bool capEnd = true);
  // A grid of points rows[i][j]; its front is where (rows[i][j + 1] - rows[i][j]) x (rows[i + 1][j] -
  // rows[i][j]) points. A two-sided sheet gets a back of its own.
  void AddSheet(const std::vector<std::vector<TAffineVector>> &rows, const TUVRect &uv, bool smooth, bool twoSided);
  // A flat polygon, star-shaped about its centroid, counter-clockwise seen from its front.
  void AddPolygon(const std::vector<TAffineVector> &points, const TUVRect &uv);
  // A flat-sided prism: the outline (counter-clockwise seen from where depth points) and its
  // copy moved by depth, joined by flat walls.
  void AddPrism(const std::vector<TAffineVector> &outline, const TAffineVector &depth, const TUVRect &uv);
  void AddBox(const TAffineVector &centre, const TAffineVector &size, const TUVRect &uv);

  size_t FaceCount() const { return FFaces.size(); }
  // The largest side of the box round the points added so far.
  float LargestSide() const;
  TThreeDsObject Object(const QString &name) const;

private:
  struct TFace {
    std::array<uint32_t, 3> Points;
    int Surface;
  };
  uint32_t AddPoint(const TAffineVector &p, float u, float v);
  void AddFace(uint32_t a, uint32_t b, uint32_t c, int surface);
  void AddFan(const TSection &ring, const TAffineVector &centre, const TAffineVector &facing, const TUVRect &uv);
  // The nodes of a tube's path that AddTube keeps.
  std::vector<size_t> KeptNodes(const std::vector<TAffineVector> &path,
                                const std::vector<std::array<float, 2>> &radii) const;
  int NewSurface() { return FSurfaces++; }
  // The screen scale the shapes added now are cut for, within the limit of the cut.
  float ScreenScale() const;
  std::vector<uint32_t> SmoothingGroups() const;

  TMatrix4f FTransform;
  std::vector<TAffineVector> FPoints;
  std::vector<std::array<float, 2>> FTexCoords;
  std::vector<TFace> FFaces;
  int FSurfaces = 0;
  float FMostPixels;
  float FScreenScale = 0;
};

// The points of a run of count points that a mesh keeps: the ends, and each point after which the
// run from the last one kept, taken as straight, would no longer pass those between it and the
// next, as straightBetween(first, last) tells.
template <class F> std::vector<size_t> KeptPoints(size_t count, F straightBetween)
{
  std::vector<size_t> kept = {0};
  for (size_t next = 1; next < count; ++next)
    if (next + 1 == count || !straightBetween(kept.back(), next + 1))
      kept.push_back(next);
  return kept;
}
