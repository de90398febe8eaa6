/*
 * A free-form node holds full-detail mesh objects, optional coarser mesh levels and the largest
 * side of the meshes' bounding box. Replacing the meshes drops the coarser levels and measures the
 * size again. When its list is built, the node picks one level and draws its indexed triangles in
 * immediate mode. Per-vertex normals and texture coordinates are used when present; otherwise
 * facet normals and a fixed coordinate are used.
 */
#include "platform/scene/FreeForm.h"

#include "platform/scene/ViewDetail.h"
#include "platform/scene/XOpenGL.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

void EmitMesh(const TMeshObject &mesh)
{
  // Per-vertex data is used only when its array has exactly one entry per position.
  const bool normals = mesh.Normals.size() == mesh.Positions.size();
  const bool texCoords = mesh.TexCoords.size() == mesh.Positions.size();
  xgl::Begin(GL_TRIANGLES);
  // A trailing group of fewer than three indices is skipped.
  for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
    const TAffineVector facet = CalcPlaneNormal(mesh.Positions[mesh.Indices[i]], mesh.Positions[mesh.Indices[i + 1]],
                                                mesh.Positions[mesh.Indices[i + 2]]);
    for (size_t k = i; k < i + 3; ++k) {
      const uint32_t index = mesh.Indices[k];
      xgl::Normal3(normals ? mesh.Normals[index] : facet);
      // Without coordinates of its own a mesh takes one fixed corner of the picture, never the
      // coordinate something drawn before it left current.
      if (texCoords)
        xgl::TexCoord2fv(mesh.TexCoords[index].data());
      else
        xgl::TexCoord2f(0, 0);
      xgl::Vertex3(mesh.Positions[index]);
    }
  }
  xgl::End();
}

float LargestSide(const std::vector<TMeshObject> &meshes)
{
  TAffineVector low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
  // high starts at -max, so the first point sets both bounds. With no points the sides overflow to
  // -infinity and the final max returns 0.
  TAffineVector high = VectorScale(low, -1);
  for (const TMeshObject &mesh : meshes)
    for (const TAffineVector &p : mesh.Positions) {
      low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
      high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
    }
  return std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z, 0.0f});
}

}  // namespace

void TGLFreeForm::SetMeshObjects(std::vector<TMeshObject> meshes)
{
  FMeshObjects = std::move(meshes);
  // Coarser levels belong to the old meshes and are dropped.
  FCoarser.clear();
  FSize = LargestSide(FMeshObjects);
  StructureChanged();
}

void TGLFreeForm::SetCoarserMeshes(std::vector<TSharedMeshes> levels)
{
  FCoarser = std::move(levels);
  StructureChanged();
}

void TGLFreeForm::Clear()
{
  FMeshObjects.clear();
  FCoarser.clear();
  FSize = 0;
  StructureChanged();
}

float TGLFreeForm::FullDetailPixels() const
{
  // 0 when there are no coarser levels or the meshes have no extent.
  return !FCoarser.empty() && FSize > 0 ? ClosestViewPixels(FSize) : 0;
}

void TGLFreeForm::BuildList(TGLRenderContext &)
{
  // Level 0 is full detail and level k uses FCoarser[k-1]. A requested level above the number of
  // coarser levels falls back to the coarsest one.
  const int level = std::min(DetailLevel(), int(FCoarser.size()));
  for (const TMeshObject &mesh : level > 0 ? *FCoarser[size_t(level - 1)] : FMeshObjects)
    if (!mesh.Indices.empty())
      EmitMesh(mesh);
}
