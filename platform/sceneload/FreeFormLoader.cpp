#include "platform/sceneload/FreeFormLoader.h"

#include "platform/scene/FreeForm.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/ReadFile.h"

#include <QFile>
#include <QFileInfo>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Larger files are not models of ours.
constexpr qint64 kMaxModelBytes = 64 * 1024 * 1024;
constexpr uint16_t kMainChunk = 0x4D4D;
constexpr size_t kChunkHeader = 6;
// Far deeper than the chunks the importer reads nest; bounds the check's recursion.
constexpr int kMaxChunkDepth = 16;

uint16_t U16(const unsigned char *p)
{
  return uint16_t(p[0] | p[1] << 8);
}

uint32_t U32(const unsigned char *p)
{
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A chunk whose body starts with a count the importer reserves for before reading: where the
// count stands, how wide it is, and the fewest bytes each counted record takes.
struct TCountedChunk {
  uint16_t Id;
  size_t CountAt, CountBytes, RecordBytes;
};

constexpr TCountedChunk kCountedChunks[] = {
    {0x4110, 0, 2, 12},   // points
    {0x4120, 0, 2, 8},    // faces, followed by their own chunks
    {0x4140, 0, 2, 8},    // texture coordinates
    {0xB020, 10, 4, 18},  // position track: frame, spline flags, point
    {0xB021, 10, 4, 22},  // rotation track: frame, spline flags, angle, axis
    {0xB022, 10, 4, 18},  // scale track
    {0xB024, 10, 4, 10},  // roll track
};

// Chunks the importer reads further chunks from, each from the start of the body.
constexpr uint16_t kContainerChunks[] = {kMainChunk, 0x3D3D, 0x4100, 0xAFFF, 0xB000, 0xB001,
                                         0xB002,     0xB003, 0xB004, 0xB005, 0xB006, 0xB007};
constexpr uint16_t kNamedObjectChunk = 0x4000;
// A keyframer node's header: its object's name, then two flag words and its place in the
// hierarchy. The importer makes the node before it reads them, and loses it when they are missing.
constexpr uint16_t kNodeHeaderChunk = 0xB010;
constexpr size_t kNodeHeaderAfterName = 6;
// Lights and cameras: the importer loses those it has read when the import fails later on, and
// a free form has no use for them, so their chunks are given an id that the importer skips.
constexpr uint16_t kLightChunk = 0x4600;
constexpr uint16_t kCameraChunk = 0x4700;
constexpr uint16_t kSkippedChunk = 0x0000;

// A material's shading: one of the format's five modes (wire, flat, Gouraud, Phong, metal).
constexpr uint16_t kShadingChunk = 0xA100;
constexpr uint16_t kLastShading = 4;

// The bytes after a zero-terminated name at the start of the body; null when the name does not end.
unsigned char *AfterName(unsigned char *body, size_t size)
{
  auto *nameEnd = static_cast<unsigned char *>(std::memchr(body, 0, size));
  return nameEnd ? nameEnd + 1 : nullptr;
}

bool ChunksFit(unsigned char *begin, size_t size, int depth);

// Whether a chunk's body holds what its counts say and, where the importer reads chunks from
// it, whether those fit too.
bool BodyFits(uint16_t id, unsigned char *body, size_t size, int depth)
{
  for (const TCountedChunk &counted : kCountedChunks) {
    if (counted.Id != id)
      continue;
    const size_t after = counted.CountAt + counted.CountBytes;
    if (size < after)
      return false;
    const uint64_t count = counted.CountBytes == 2 ? U16(body + counted.CountAt) : U32(body + counted.CountAt);
    const uint64_t records = count * counted.RecordBytes;
    if (records > size - after)
      return false;
    return id != 0x4120 || ChunksFit(body + after + records, size - after - records, depth + 1);
  }
  unsigned char *const end = body + size;
  if (id == kNamedObjectChunk) {  // its chunks follow the name
    unsigned char *chunks = AfterName(body, size);
    return chunks && ChunksFit(chunks, size_t(end - chunks), depth + 1);
  }
  if (id == kNodeHeaderChunk) {
    const unsigned char *rest = AfterName(body, size);
    return rest && size_t(end - rest) >= kNodeHeaderAfterName;
  }
  if (id == kShadingChunk)
    return size >= 2 && U16(body) <= kLastShading;
  if (std::find(std::begin(kContainerChunks), std::end(kContainerChunks), id) != std::end(kContainerChunks))
    return ChunksFit(body, size, depth + 1);
  return true;
}

// Whether each chunk in the bytes lies within them and its body is consistent; fewer bytes
// than a chunk header at the end are left over, as the importer leaves them. Lights and cameras
// are made chunks the importer skips.
bool ChunksFit(unsigned char *begin, size_t size, int depth)
{
  if (depth > kMaxChunkDepth)
    return false;
  while (size >= kChunkHeader) {
    const uint16_t id = U16(begin);
    const uint32_t length = U32(begin + 2);
    if (length < kChunkHeader || length > size)
      return false;
    if (id == kLightChunk || id == kCameraChunk) {
      begin[0] = uint8_t(kSkippedChunk);
      begin[1] = uint8_t(kSkippedChunk >> 8);
    } else if (!BodyFits(id, begin + kChunkHeader, length - kChunkHeader, depth)) {
      return false;
    }
    begin += length;
    size -= length;
  }
  return true;
}

// Readies the file for the importer, which reads every chunk at the top of the file and each
// main chunk among them as a model: the file must begin with a main chunk, and each chunk must lie
// within its parent and hold what its counts say. The importer reserves memory by those counts, so
// this bounds what a file can make it reserve by the file's size. Node headers must hold their
// fixed fields, which the importer loses memory on when they are missing, and shading values
// must be the format's, which the importer keeps in an enumeration that holds no others; lights
// and cameras are hidden from it. It also keeps other formats from being guessed at.
bool PrepareFor3dsImport(QByteArray &data)
{
  auto *bytes = reinterpret_cast<unsigned char *>(data.data());
  return data.size() >= qsizetype(kChunkHeader) && U16(bytes) == kMainChunk && ChunksFit(bytes, size_t(data.size()), 0);
}

// What a file may make the model hold: a node may place a mesh many times over.
constexpr size_t kMaxModelPoints = 4'000'000;

TAffineVector Affine(const aiVector3D &v)
{
  return AffineVectorMake(v.x, v.y, v.z);
}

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

// The meshes of a file's bytes; empty when they are not a readable model.
std::vector<TMeshObject> ReadModel(QByteArray data)
{
  if (!PrepareFor3dsImport(data))
    return {};
  Assimp::Importer importer;
  const aiScene *scene = importer.ReadFileFromMemory(data.constData(), size_t(data.size()), 0, "3ds");
  if (!scene || !scene->mRootNode)
    return {};
  std::vector<TMeshObject> meshes = PlacedMeshes(*scene);
  for (const TMeshObject &mesh : meshes)
    for (uint32_t index : mesh.Indices)
      if (index >= mesh.Positions.size())
        return {};
  return meshes;
}

// Models read so far, by path, with the bytes they were read from: a scene places the same few
// files many times over and is built again on every switch to it, and reading a file's bytes
// costs little beside making its meshes. A file whose bytes changed is read again.
struct TCachedModel {
  QByteArray Bytes;
  TSharedMeshes Meshes;
};

std::unordered_map<std::string, TCachedModel> &ModelCache()
{
  static std::unordered_map<std::string, TCachedModel> cache;
  return cache;
}

}  // namespace

TSharedMeshes LoadModelMeshes(const QString &path)
{
  if (!QFileInfo(path).isFile())
    return nullptr;
  QByteArray data;
  try {
    data = ReadWholeFile(path, kMaxModelBytes);
  } catch (const EReadError &) {
    return nullptr;
  }
  const std::string key = QFile::encodeName(path).toStdString();
  auto &cache = ModelCache();
  auto cached = cache.find(key);
  if (cached == cache.end() || cached->second.Bytes != data) {
    if (cached != cache.end())
      cache.erase(cached);
    std::vector<TMeshObject> meshes = ReadModel(data);
    if (meshes.empty())
      return nullptr;
    cached = cache.emplace(key, TCachedModel{data, std::make_shared<const std::vector<TMeshObject>>(std::move(meshes))})
                 .first;
  }
  return cached->second.Meshes;
}

bool LoadFreeFormFromFile(TGLFreeForm &node, const QString &path)
{
  node.Clear();
  const TSharedMeshes meshes = LoadModelMeshes(path);
  if (!meshes)
    return false;
  node.SetMeshObjects(*meshes);
  return !node.IsEmpty();
}
