#include "drawing/DrawingFile.h"

#include "drawing/ShapeRecord.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/SafeSave.h"

namespace {

// Far beyond any drawing of ours; a larger file is not one.
constexpr qint64 MaxDrawingBytes = 64 * 1024 * 1024;

}  // namespace

QByteArray DrawingFileBytes(const TShapeList &Shapes)
{
  TBinaryWriter stream;
  stream.WriteInt32(int32_t(Shapes.size()));
  for (const auto &shape : Shapes)
    SaveShapeToStream(*shape, stream);
  return stream.Data();
}

TShapeList ShapesFromDrawingBytes(const QByteArray &Data, double Scale)
{
  TBinaryReader stream(Data);
  TShapeList shapes;
  try {
    const int32_t count = stream.ReadCount(kMinShapeRecordSize);
    for (int32_t i = 0; i < count; ++i) {
      auto shape = std::make_unique<TPolygon>();
      LoadFromStream(*shape, stream);
      shape->UpdateBounds(Scale);
      shape->UpdateHandles();
      if (shape->Kind == skGroup)
        shape->UpdateChildBounds(false, Scale);
      shapes.push_back(std::move(shape));
    }
  } catch (const EReadError &) {
    throw EReadError(kStreamReadError);
  }
  return shapes;
}

void SaveDrawingFile(const QString &FileName, const TShapeList &Shapes)
{
  WriteFileAtomically(FileName, DrawingFileBytes(Shapes));
}

TShapeList LoadDrawingFile(const QString &FileName, double Scale)
{
  return ShapesFromDrawingBytes(ReadWholeFile(FileName, MaxDrawingBytes), Scale);
}
