#pragma once

#include "platform/scene/SceneObject.h"

#include <QString>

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

// A model loaded from a .3ds file: the meshes' points where the file places them (no axis
// change, centring or scaling), unit normals from the file's smoothing groups and texture
// coordinates as stored (t upwards). It draws with the node's own material; the file's
// materials are ignored. The children are drawn whether or not a model is loaded.
class TGLFreeForm : public TGLSceneObject {
public:
  // Replaces the model. A missing file, or one that is not a readable .3ds file, leaves the
  // node empty and returns false, without a message.
  bool LoadFromFile(const QString &path);
  const std::vector<TMeshObject> &MeshObjects() const { return FMeshObjects; }
  bool IsEmpty() const { return FMeshObjects.empty(); }
  void Clear();
  void BuildList(TGLRenderContext &rci) override;

private:
  std::vector<TMeshObject> FMeshObjects;
};
