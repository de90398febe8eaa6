/*
 * Writes a shape and its children as binary records and reads them back in the same field order.
 * The order is pen, brush, font colour and font record, text, kind, points, millimetre box, line
 * end, then a child count followed by each child's record, depth first. On reading, a face name
 * must contain a terminator, every coordinate must be finite, counts pass through ReadCount, and
 * nesting may not go past kMaxShapeNesting. An open chain is read back as a filled open chain.
 */
#include "drawing/ShapeRecord.h"

#include "platform/system/BinaryReader.h"

#include <cmath>

namespace {

// The face name closes the font record.
constexpr qsizetype kFaceOffset = TLogFont::kSize - TLogFont::kFaceSize;

TLogFont ReadLogFont(TBinaryReader &stream)
{
  const QByteArray bytes = stream.ReadBytes(TLogFont::kSize);
  // The face name fills the last kFaceSize bytes of the font record; a record with no NUL there is
  // rejected before FromBytes sees it.
  if (!bytes.mid(kFaceOffset, TLogFont::kFaceSize).contains('\0'))
    throw EReadError("face name without terminator");
  return TLogFont::FromBytes(bytes);
}

float ReadCoordinate(TBinaryReader &stream)
{
  const float value = stream.ReadSingle();
  if (!std::isfinite(value))
    throw EReadError("coordinate not finite");
  return value;
}

void ReadRecord(TPolygon &shape, TBinaryReader &stream, int depth)
{
  shape.Pen.Color = stream.ReadInt32();
  shape.Pen.Style = TPenStyle(stream.ReadByte());
  shape.Pen.Width = stream.ReadInt32();
  // The colour first: giving a colour to a clear brush makes it solid, and the stored style
  // must win.
  shape.Brush.SetColor(stream.ReadInt32());
  shape.Brush.SetStyle(TBrushStyle(stream.ReadByte()));
  shape.Font.SetColor(stream.ReadInt32());
  shape.Font.SetLogFont(ReadLogFont(stream));
  shape.Text = stream.ReadString();
  const int32_t kind = stream.ReadInt32();
  shape.Kind = kind == skOpenChain ? skFilledOpenChain : kind;
  // Each point is stored as two singles, 8 bytes.
  shape.Points.resize(size_t(stream.ReadCount(8)));
  for (TMMPoint &point : shape.Points) {
    point.X = ReadCoordinate(stream);
    point.Y = ReadCoordinate(stream);
  }
  TMMRect &box = shape.MMBounds;
  for (float *edge : {&box.Left, &box.Top, &box.Right, &box.Bottom})
    *edge = ReadCoordinate(stream);
  shape.LineEnd = stream.ReadByte();
  const int32_t children = stream.ReadCount(kMinShapeRecordSize);
  // The depth limit applies only to records that have children, so a leaf may sit at the deepest
  // level.
  if (children > 0 && depth >= kMaxShapeNesting)
    throw EReadError("shapes nested too deep");
  for (int32_t i = 0; i < children; ++i) {
    auto child = std::make_unique<TPolygon>();
    ReadRecord(*child, stream, depth + 1);
    shape.Children.push_back(std::move(child));
  }
}

}  // namespace

void SaveShapeToStream(const TPolygon &Shape, TBinaryWriter &Stream)
{
  Stream.WriteInt32(Shape.Pen.Color);
  Stream.WriteByte(uint8_t(Shape.Pen.Style));
  Stream.WriteInt32(Shape.Pen.Width);
  Stream.WriteInt32(Shape.Brush.Color());
  Stream.WriteByte(uint8_t(Shape.Brush.Style()));
  Stream.WriteInt32(Shape.Font.Color());
  Stream.WriteBytes(Shape.Font.LogFont().ToBytes());
  Stream.WriteString(Shape.Text);
  Stream.WriteInt32(Shape.Kind);
  // The point count is written as an int32 just before the points, matching ReadCount on load.
  Stream.WriteInt32(int32_t(Shape.Points.size()));
  for (const TMMPoint &point : Shape.Points) {
    Stream.WriteSingle(point.X);
    Stream.WriteSingle(point.Y);
  }
  const TMMRect &box = Shape.MMBounds;
  for (const float edge : {box.Left, box.Top, box.Right, box.Bottom})
    Stream.WriteSingle(edge);
  Stream.WriteByte(Shape.LineEnd);
  // The children follow their parent immediately, each as a complete record of its own.
  Stream.WriteInt32(Shape.ChildCount());
  for (const auto &child : Shape.Children)
    SaveShapeToStream(*child, Stream);
}

void LoadFromStream(TPolygon &Shape, TBinaryReader &Stream)
{
  // The top-level shape counts as depth 1.
  ReadRecord(Shape, Stream, 1);
}
