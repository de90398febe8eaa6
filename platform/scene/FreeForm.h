#pragma once

#include "platform/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One mesh of a model: indexed triangles, counter-clockwise seen from the front.
struct TMeshObject {
  std::vector<TAffineVector> Positions;
  std::vector<TAffineVector> Normals;
  std::vector<std::array<float, 2>> TexCoords;  // empty when the file has none
  std::vector<uint32_t> Indices;                // three per triangle
};
using TSharedMeshes = std::shared_ptr<const std::vector<TMeshObject>>;

// A model: its meshes as the model loader (platform/sceneload) fills them from a .3ds file. It
// draws with the node's own material; the file's materials are ignored. The children are drawn
// whether or not a model is loaded.
class TGLFreeForm : public TGLSceneObject {
public:
  const std::vector<TMeshObject> &MeshObjects() const { return FMeshObjects; }
  // Replaces the model, with no coarser cuts.
  void SetMeshObjects(std::vector<TMeshObject> meshes);
  // The model cut for detail levels 1, 2 and so on (ViewDetail.h), shared with the other copies
  // of the model, whose meshes are cut in full for the closest view of the thing they make. A view
  // that shows it on fewer pixels draws the level its pixels allow, the last one given at most.
  void SetCoarserMeshes(std::vector<TSharedMeshes> levels);
  const std::vector<TSharedMeshes> &CoarserMeshes() const { return FCoarser; }
  bool IsEmpty() const { return FMeshObjects.empty(); }
  void Clear();
  void BuildList(TGLRenderContext &rci) override;

protected:
  float FullDetailPixels() const override;

private:
  std::vector<TMeshObject> FMeshObjects;
  std::vector<TSharedMeshes> FCoarser;
  float FSize = 0;  // the largest side of the model's box
};
