#include "platform/scene/FreeForm.h"

#include "platform/scene/XOpenGL.h"

#include <utility>

namespace {

void EmitMesh(const TMeshObject &mesh)
{
  const bool normals = mesh.Normals.size() == mesh.Positions.size();
  const bool texCoords = mesh.TexCoords.size() == mesh.Positions.size();
  xgl::Begin(GL_TRIANGLES);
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

}  // namespace

void TGLFreeForm::SetMeshObjects(std::vector<TMeshObject> meshes)
{
  FMeshObjects = std::move(meshes);
  StructureChanged();
}

void TGLFreeForm::Clear()
{
  FMeshObjects.clear();
  StructureChanged();
}

void TGLFreeForm::BuildList(TGLRenderContext &)
{
  for (const TMeshObject &mesh : FMeshObjects)
    if (!mesh.Indices.empty())
      EmitMesh(mesh);
}
