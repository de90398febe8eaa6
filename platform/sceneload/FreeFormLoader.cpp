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

// Larger files are not models of ours.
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

// What a file may make the model hold: a node may place a mesh many times over.
constexpr size_t kMaxModelPoints = 4'000'000;

TAffineVector Affine(const aiVector3D &v) { return AffineVectorMake(v.x, v.y, v.z); }

// The mesh as the node with the transform places it. The normal takes the inverse transpose and
// is made unit length again, as the importer leaves it scaled by an object matrix that scales.
TMeshObject MeshOf(const aiMesh &mesh, const aiMatrix4x4 &transform)
{
  aiMatrix3x3 normalTransform(transform);
  normalTransform.Inverse().Transpose();
  TMeshObject result;
  for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
    result.Positions.push_back(Affine(transform * mesh.mVertices[i]));
    if (mesh.HasNormals())
      result.Normals.push_back(VectorNormalize(Affine(normalTransform * mesh.mNormals[i])));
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

// Every mesh where the nodes below the root place it. The root's own transform is the
// importer's turn to Y-up, which the models are not written for; a file without a keyframer
// section has identity nodes, and one with it holds each mesh in its own frame, placed by its
// node. Empty when the file places more points than a model may have.
std::vector<TMeshObject> PlacedMeshes(const aiScene &scene)
{
  std::vector<TMeshObject> meshes;
  size_t points = 0;
  std::vector<std::pair<const aiNode *, aiMatrix4x4>> pending = {{scene.mRootNode, aiMatrix4x4()}};
  while (!pending.empty()) {
    const auto [node, above] = pending.back();
    pending.pop_back();
    const aiMatrix4x4 transform = node == scene.mRootNode ? above : above * node->mTransformation;
    for (unsigned i = 0; i < node->mNumMeshes; ++i) {
      if (node->mMeshes[i] >= scene.mNumMeshes)
        return {};
      const aiMesh &mesh = *scene.mMeshes[node->mMeshes[i]];
      points += mesh.mNumVertices;
      if (points > kMaxModelPoints)
        return {};
      meshes.push_back(MeshOf(mesh, transform));
    }
    for (unsigned i = 0; i < node->mNumChildren; ++i)
      pending.push_back({node->mChildren[i], transform});
  }
  return meshes;
}

} // namespace

bool LoadFreeFormFromFile(TGLFreeForm &node, const QString &path)
{
  node.Clear();
  const QFileInfo info(path);
  if (!info.isFile())
    return false;
  QByteArray data;
  try {
    data = ReadWholeFile(path, kMaxModelBytes);
  } catch (const EReadError &) {
    return false;
  }
  if (!LooksLike3ds(data))
    return false;
  Assimp::Importer importer;
  const aiScene *scene = importer.ReadFileFromMemory(data.constData(), size_t(data.size()), 0, "3ds");
  if (!scene || !scene->mRootNode)
    return false;
  std::vector<TMeshObject> meshes = PlacedMeshes(*scene);
  for (const TMeshObject &mesh : meshes)
    for (uint32_t index : mesh.Indices)
      if (index >= mesh.Positions.size())
        return false;
  node.SetMeshObjects(std::move(meshes));
  return !node.IsEmpty();
}
