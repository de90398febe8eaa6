/*
 * Builds a .3ds file in memory as nested chunks: each chunk's body is written into its own writer
 * first, so that its length is known before the header goes out. The file chunk holds a version
 * and the editor chunk. The editor holds a version, a scale of 1, the single material, then one
 * mesh object for each object given. Each mesh carries its points, texture coordinates, faces with
 * their material and smoothing groups, and a local matrix, in that order.
 */
#include "tools/assets/ThreeDsWriter.h"

#include "platform/system/BinaryReader.h"

#include <functional>
#include <stdexcept>

namespace {

// Counts are written as 16-bit values, so this is the most points or faces an object can hold.
constexpr size_t kMaxCount = 65535;
const QByteArray kMaterialName = "Livery";

// A chunk: id, length including the six-byte header, then the body.
QByteArray Chunk(uint16_t id, const std::function<void(TBinaryWriter &)> &body)
{
  TBinaryWriter content;
  body(content);
  TBinaryWriter chunk;
  chunk.WriteUInt16(id);
  // The length counts the two-byte id and the four-byte length as well, so an empty body gives 6.
  chunk.WriteInt32(int32_t(6 + content.Data().size()));
  chunk.WriteBytes(content.Data());
  return chunk.Data();
}

QByteArray ZeroTerminated(const QByteArray &text)
{
  return text + '\0';
}

QByteArray ColourChunk(uint16_t id, uint8_t grey)
{
  return Chunk(id, [&](TBinaryWriter &w) {
    // The colour's subchunk holds three equal bytes, giving a grey; 230 is used for both ambient
    // and diffuse.
    w.WriteBytes(Chunk(0x0011, [&](TBinaryWriter &c) {
      for (int i = 0; i < 3; ++i)
        c.WriteByte(grey);
    }));
  });
}

QByteArray Material(const QString &textureName)
{
  return Chunk(0xAFFF, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0xA000, [](TBinaryWriter &n) { n.WriteBytes(ZeroTerminated(kMaterialName)); }));
    w.WriteBytes(ColourChunk(0xA010, 230));
    w.WriteBytes(ColourChunk(0xA020, 230));
    w.WriteBytes(Chunk(0xA200, [&](TBinaryWriter &map) {
      // Latin-1 is used because the format stores plain one-byte strings; characters outside
      // Latin-1 do not survive.
      map.WriteBytes(Chunk(0xA300, [&](TBinaryWriter &n) { n.WriteBytes(ZeroTerminated(textureName.toLatin1())); }));
    }));
  });
}

QByteArray FaceList(const TThreeDsObject &object)
{
  return Chunk(0x4120, [&](TBinaryWriter &w) {
    w.WriteUInt16(uint16_t(object.Faces.size()));
    for (const auto &face : object.Faces) {
      for (uint16_t v : face)
        w.WriteUInt16(v);
      w.WriteUInt16(7);  // all three edges visible
    }
    w.WriteBytes(Chunk(0x4130, [&](TBinaryWriter &m) {
      m.WriteBytes(ZeroTerminated(kMaterialName));
      // Every face is listed by index under the single material, so no face is left without one.
      m.WriteUInt16(uint16_t(object.Faces.size()));
      for (size_t i = 0; i < object.Faces.size(); ++i)
        m.WriteUInt16(uint16_t(i));
    }));
    w.WriteBytes(Chunk(0x4150, [&](TBinaryWriter &s) {
      // One 32-bit group for each face, in face order; Mesh checks beforehand that the counts
      // match.
      for (uint32_t group : object.SmoothingGroups)
        s.WriteInt32(int32_t(group));
    }));
  });
}

QByteArray Mesh(const TThreeDsObject &object)
{
  // Rejects objects whose counts overflow the 16-bit fields, and those whose texture coordinates
  // or smoothing groups do not pair one-to-one with points or faces.
  if (object.Points.size() > kMaxCount || object.Faces.size() > kMaxCount ||
      object.TexCoords.size() != object.Points.size() || object.SmoothingGroups.size() != object.Faces.size())
    throw std::length_error("object " + object.Name.toStdString() + " does not fit a .3ds mesh");
  QByteArray mesh = Chunk(0x4110, [&](TBinaryWriter &w) {
    w.WriteUInt16(uint16_t(object.Points.size()));
    for (const TAffineVector &p : object.Points)
      for (float f : {p.X, p.Y, p.Z})
        w.WriteSingle(f);
  });
  mesh += Chunk(0x4140, [&](TBinaryWriter &w) {
    w.WriteUInt16(uint16_t(object.TexCoords.size()));
    for (const auto &uv : object.TexCoords)
      for (float f : uv)
        w.WriteSingle(f);
  });
  mesh += FaceList(object);
  mesh += Chunk(0x4160, [](TBinaryWriter &w) {
    // Three identity rows followed by a zero translation, so that readers take the points as they
    // are.
    for (float f : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f})
      w.WriteSingle(f);
  });
  return Chunk(0x4000, [&](TBinaryWriter &w) {
    w.WriteBytes(ZeroTerminated(object.Name.toLatin1()));
    w.WriteBytes(Chunk(0x4100, [&](TBinaryWriter &m) { m.WriteBytes(mesh); }));
  });
}

}  // namespace

QByteArray ThreeDsFileBytes(const std::vector<TThreeDsObject> &objects, const QString &textureName)
{
  const QByteArray editor = Chunk(0x3D3D, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0x3D3E, [](TBinaryWriter &v) { v.WriteInt32(3); }));
    w.WriteBytes(Chunk(0x0100, [](TBinaryWriter &v) { v.WriteSingle(1); }));
    w.WriteBytes(Material(textureName));
    for (const TThreeDsObject &object : objects)
      w.WriteBytes(Mesh(object));
  });
  return Chunk(0x4D4D, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0x0002, [](TBinaryWriter &v) { v.WriteInt32(3); }));
    w.WriteBytes(editor);
  });
}
