#pragma once

#include "platform/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <vector>

// One mesh of a model: indexed triangles, counter-clockwise seen from the front.
struct TMeshObject {
  std::vector<TAffineVector> Positions;
  std::vector<TAffineVector> Normals;
  std::vector<std::array<float, 2>> TexCoords;  // empty when the file has none
  std::vector<uint32_t> Indices;                // three per triangle
};

// A model: its meshes as the model loader (platform/sceneload) fills them from a .3ds file. It
// draws with the node's own material; the file's materials are ignored. The children are drawn
// whether or not a model is loaded.
class TGLFreeForm : public TGLSceneObject {
public:
  const std::vector<TMeshObject> &MeshObjects() const { return FMeshObjects; }
  // Replaces the model.
  void SetMeshObjects(std::vector<TMeshObject> meshes);
  bool IsEmpty() const { return FMeshObjects.empty(); }
  void Clear();
  void BuildList(TGLRenderContext &rci) override;

private:
  std::vector<TMeshObject> FMeshObjects;
};
