/*
 * Writes .3ds files in memory for tests. Every piece is a chunk, built by running a lambda on a
 * fresh TBinaryWriter and wrapping its bytes in ThreeDsChunk's header, so nesting chunks is
 * nesting calls. ThreeDsMesh gathers points, optional texture coordinates, faces and the object
 * matrix into a mesh chunk. It then wraps that under the name "Mesh" in three enclosing chunks and
 * appends Keyframer's section when asked. The same name written in Keyframer's node ties that node
 * to the object.
 */
#include "ThreeDsFile.h"

#include "platform/system/BinaryReader.h"

#include <functional>

namespace {

// The body is written first so that its length is known when the header is made.
QByteArray Chunk(uint16_t id, const std::function<void(TBinaryWriter &)> &body)
{
  TBinaryWriter content;
  body(content);
  return ThreeDsChunk(id, content.Data());
}

void WriteVector(TBinaryWriter &w, const TAffineVector &v)
{
  for (float f : {v.X, v.Y, v.Z})
    w.WriteSingle(f);
}

// A track of one key at frame 0: the track's flags and range, the key count, then the key's
// frame, its (empty) spline flags and value.
QByteArray Track(uint16_t id, const std::function<void(TBinaryWriter &)> &value)
{
  return Chunk(id, [&](TBinaryWriter &w) {
    w.WriteUInt16(0);
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(1);
    w.WriteInt32(0);
    w.WriteUInt16(0);
    value(w);
  });
}

// The keyframer section: one object node, no parent, placing "Mesh" by the matrix.
QByteArray Keyframer(const TObjectMatrix &matrix)
{
  const QByteArray node = Chunk(0xB002, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0xB030, [](TBinaryWriter &n) { n.WriteUInt16(0); }));
    w.WriteBytes(Chunk(0xB010, [](TBinaryWriter &n) {
      // The length 5 takes the terminating zero after "Mesh" into the name, as in the object
      // chunk.
      n.WriteBytes(QByteArray("Mesh", 5));
      n.WriteUInt16(0);
      n.WriteUInt16(0);
      n.WriteUInt16(0xFFFF);
    }));
    w.WriteBytes(Chunk(0xB013, [](TBinaryWriter &n) { WriteVector(n, {}); }));
    w.WriteBytes(Track(0xB020, [&](TBinaryWriter &k) { WriteVector(k, matrix.Shift); }));
    // Only the first and last tracks carry the matrix; this one's value is fixed.
    w.WriteBytes(Track(0xB021, [](TBinaryWriter &k) {
      k.WriteSingle(0);
      WriteVector(k, {0, 0, 1});
    }));
    w.WriteBytes(Track(0xB022, [&](TBinaryWriter &k) { WriteVector(k, matrix.Scale); }));
  });
  return Chunk(0xB000, [&](TBinaryWriter &w) {
    w.WriteBytes(Chunk(0xB00A, [](TBinaryWriter &h) {
      h.WriteUInt16(5);
      h.WriteByte(0);
      h.WriteInt32(100);
    }));
    w.WriteBytes(Chunk(0xB008, [](TBinaryWriter &h) {
      h.WriteInt32(0);
      h.WriteInt32(100);
    }));
    w.WriteBytes(Chunk(0xB009, [](TBinaryWriter &h) { h.WriteInt32(0); }));
    w.WriteBytes(node);
  });
}

}  // namespace

QByteArray ThreeDsMesh(const std::vector<TAffineVector> &points, const std::vector<std::array<uint16_t, 3>> &faces,
                       const std::vector<std::array<float, 2>> &texCoords, const TObjectMatrix &matrix, bool keyframer)
{
  QByteArray mesh = Chunk(0x4110, [&](TBinaryWriter &w) {
    // Counts are cast to 16 bits, so more than 65535 points, texture coordinates or faces keep
    // only the low bits.
    w.WriteUInt16(uint16_t(points.size()));
    for (const TAffineVector &p : points)
      for (float f : {p.X, p.Y, p.Z})
        w.WriteSingle(f);
  });
  // Written only when given, between the points and the faces.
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
    // Nested in the face chunk after the face list: one value 1 per face, which the header calls
    // smoothing group 1.
    w.WriteBytes(Chunk(0x4150, [&](TBinaryWriter &s) {
      for (size_t i = 0; i < faces.size(); ++i)
        s.WriteInt32(1);
    }));
  });
  mesh += Chunk(0x4160, [&](TBinaryWriter &w) {
    // Three axis rows with the scale only on the diagonal, then the shift; the points above are
    // written untransformed.
    WriteVector(w, {matrix.Scale.X, 0, 0});
    WriteVector(w, {0, matrix.Scale.Y, 0});
    WriteVector(w, {0, 0, matrix.Scale.Z});
    WriteVector(w, matrix.Shift);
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
    if (keyframer)
      w.WriteBytes(Keyframer(matrix));
  });
}

QByteArray ThreeDsChunk(uint16_t id, const QByteArray &body)
{
  TBinaryWriter chunk;
  chunk.WriteUInt16(id);
  // The length counts the 2-byte id and 4-byte length too: a 10-byte body gives 16.
  chunk.WriteInt32(int32_t(6 + body.size()));
  chunk.WriteBytes(body);
  return chunk.Data();
}
