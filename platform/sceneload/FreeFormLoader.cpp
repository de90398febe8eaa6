#include "platform/sceneload/FreeFormLoader.h"

#include "platform/scene/FreeForm.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/SafeSave.h"

#include <QFileInfo>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <utility>
#include <vector>

namespace {

// Larger files are not models of ours; refusing them bounds what a bad file can allocate.
constexpr qint64 kMaxModelBytes = 64 * 1024 * 1024;
constexpr uint16_t kMainChunk = 0x4D4D;

// The file starts with the main chunk, whose length fits the file. Assimp checks the chunks
// inside; this keeps other formats from being guessed at.
bool LooksLike3ds(const QByteArray &data)
{
  if (data.size() < 6)
    return false;
  const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
  const uint16_t id = uint16_t(bytes[0] | bytes[1] << 8);
  const uint32_t length = uint32_t(bytes[2]) | uint32_t(bytes[3]) << 8 | uint32_t(bytes[4]) << 16 |
                          uint32_t(bytes[5]) << 24;
  return id == kMainChunk && length >= 6 && length <= uint32_t(data.size());
}

TAffineVector Affine(const aiVector3D &v) { return AffineVectorMake(v.x, v.y, v.z); }

// The mesh as stored: node transforms are not applied, because the importer puts its own axis
// change on the root and the mesh chunks already hold the file's coordinates.
TMeshObject MeshOf(const aiMesh &mesh)
{
  TMeshObject result;
  for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
    result.Positions.push_back(Affine(mesh.mVertices[i]));
    if (mesh.HasNormals())
      result.Normals.push_back(Affine(mesh.mNormals[i]));
    if (mesh.HasTextureCoords(0))
      result.TexCoords.push_back({mesh.mTextureCoords[0][i].x, mesh.mTextureCoords[0][i].y});
  }
  for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
    const aiFace &face = mesh.mFaces[f];
    if (face.mNumIndices != 3)
      continue;
    for (unsigned k = 0; k < 3; ++k)
      result.Indices.push_back(face.mIndices[k]);
  }
  return result;
}

} // namespace

bool LoadFreeFormFromFile(TGLFreeForm &node, const QString &path)
{
  node.Clear();
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kMaxModelBytes)
    return false;
  QByteArray data;
  try {
    data = ReadWholeFile(path);
  } catch (const EReadError &) {
    return false;
  }
  if (!LooksLike3ds(data))
    return false;
  Assimp::Importer importer;
  const aiScene *scene = importer.ReadFileFromMemory(data.constData(), size_t(data.size()), 0, "3ds");
  if (!scene)
    return false;
  std::vector<TMeshObject> meshes;
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    TMeshObject mesh = MeshOf(*scene->mMeshes[i]);
    for (uint32_t index : mesh.Indices)
      if (index >= mesh.Positions.size())
        return false;
    meshes.push_back(std::move(mesh));
  }
  node.SetMeshObjects(std::move(meshes));
  return !node.IsEmpty();
}
