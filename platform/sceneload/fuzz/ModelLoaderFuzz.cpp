#include "platform/sceneload/FreeFormLoader.h"

#include "platform/scene/FreeForm.h"
#include "platform/scene/GLRecorder.h"
#include "platform/testing/FuzzSupport.h"

#include <cstdlib>

// A .3ds file as a free form loads it: refused and empty, or a model whose meshes are whole (every
// index names a point, normals and texture coordinates one a point) and that draws.
namespace {

bool Whole(const TMeshObject &mesh)
{
  const size_t points = mesh.Positions.size();
  for (uint32_t index : mesh.Indices)
    if (index >= points)
      return false;
  return (mesh.Normals.empty() || mesh.Normals.size() == points) &&
         (mesh.TexCoords.empty() || mesh.TexCoords.size() == points);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  TGLFreeForm node;
  const bool loaded = LoadFreeFormFromFile(node, WriteFuzzFile("3DS/Model.3ds", data, size));
  if (loaded == node.IsEmpty())
    std::abort();
  for (const TMeshObject &mesh : node.MeshObjects())
    if (!Whole(mesh))
      std::abort();
  TGLRecorder recorder;
  TGLRenderContext rci;
  node.BuildList(rci);
  return 0;
}
