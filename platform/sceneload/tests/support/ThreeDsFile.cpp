#include "ThreeDsFile.h"

#include "platform/system/BinaryReader.h"

#include <functional>

namespace {

// A chunk: id, length including the six-byte header, then the body.
QByteArray Chunk(uint16_t id, const std::function<void(TBinaryWriter &)> &body)
{
  TBinaryWriter content;
  body(content);
  TBinaryWriter chunk;
  chunk.WriteUInt16(id);
  chunk.WriteInt32(int32_t(6 + content.Data().size()));
  chunk.WriteBytes(content.Data());
  return chunk.Data();
}

} // namespace

QByteArray ThreeDsMesh(const std::vector<TAffineVector> &points, const std::vector<std::array<uint16_t, 3>> &faces,
                       const std::vector<std::array<float, 2>> &texCoords, float matrixShiftX)
{
  QByteArray mesh = Chunk(0x4110, [&](TBinaryWriter &w) {
    w.WriteUInt16(uint16_t(points.size()));
    for (const TAffineVector &p : points)
      for (float f : {p.X, p.Y, p.Z})
        w.WriteSingle(f);
  });
  if (!texCoords.empty())
    mesh += Chunk(0x4140, [&](TBinaryWriter &w) {
      w.WriteUInt16(uint16_t(texCoords.size()));
      for (const auto &uv : texCoords)
        for (float f : uv)
          w.WriteSingle(f);
    });
  mesh += Chunk(0x4120, [&](TBinaryWriter &w) {
    w.WriteUInt16(uint16_t(faces.size()));
    for (const auto &face : faces) {
      for (uint16_t v : face)
        w.WriteUInt16(v);
      w.WriteUInt16(7);  // edge flags
    }
    w.WriteBytes(Chunk(0x4150, [&](TBinaryWriter &s) {
      for (size_t i = 0; i < faces.size(); ++i)
        s.WriteInt32(1);
    }));
  });
  mesh += Chunk(0x4160, [&](TBinaryWriter &w) {
    for (float f : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, matrixShiftX, 0.f, 0.f})
      w.WriteSingle(f);
  });
  const QByteArray object = Chunk(0x4000, [&](TBinaryWriter &w) {
    w.WriteBytes(QByteArray("Mesh", 5));
    w.WriteBytes(Chunk(0x4100, [&](TBinaryWriter &m) { m.WriteBytes(mesh); }));
  });
  const QByteArray editor = Chunk(0x3D3D, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0x3D3E, [](TBinaryWriter &v) { v.WriteInt32(3); }));
    w.WriteBytes(object);
  });
  return Chunk(0x4D4D, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0x0002, [](TBinaryWriter &v) { v.WriteInt32(3); }));
    w.WriteBytes(editor);
  });
}
