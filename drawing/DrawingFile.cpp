/*
 * Turns a list of shapes into file bytes and back, and moves those bytes to and from disk. Saving
 * writes a 32-bit shape count, then each shape's record, through one TBinaryWriter. Loading reads
 * the count and then that many records, rebuilding each shape's boxes and handles at the caller's
 * scale. Errors gain context on the way out: the parser names either the count or the failing
 * shape, and LoadDrawingFile puts the file name in front.
 */
#include "drawing/DrawingFile.h"

#include "drawing/ShapeRecord.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QFileInfo>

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
  int32_t count = 0;
  try {
    count = stream.ReadCount(kMinShapeRecordSize);
  } catch (const EReadError &Error) {
    throw EReadError(std::string(kStreamReadError) + ": " + Error.what() + " in the number of shapes");
  }
  try {
    for (int32_t i = 0; i < count; ++i) {
      auto shape = std::make_unique<TPolygon>();
      LoadFromStream(*shape, stream);
      shape->UpdateBounds(Scale);
      shape->UpdateHandles();
      if (shape->Kind == skGroup)
        shape->UpdateChildBounds(false, Scale);
      shapes.push_back(std::move(shape));
    }
  } catch (const EReadError &Error) {
    // A shape is pushed only once it has loaded fully, so shapes.size() + 1 is the shape that
    // failed. A fault in the third of five records reads "in shape 3 of 5".
    throw EReadError(std::string(kStreamReadError) + ": " + Error.what() + " in shape " +
                     std::to_string(shapes.size() + 1) + " of " + std::to_string(count));
  }
  return shapes;
}

void WriteEditorFile(const QString &FileName, const QByteArray &Data)
{
  try {
    WriteFileAtomically(FileName, Data);
  } catch (const EWriteError &Error) {
    throw EWriteError(("Cannot create file \"" + FileName + "\". ").toStdString() + Error.what());
  }
}

void SaveDrawingFile(const QString &FileName, const TShapeList &Shapes)
{
  WriteEditorFile(FileName, DrawingFileBytes(Shapes));
}

TShapeList LoadDrawingFile(const QString &FileName, double Scale)
{
  const QByteArray data = ReadWholeFile(FileName, MaxDrawingBytes);
  try {
    return ShapesFromDrawingBytes(data, Scale);
  } catch (const EReadError &Error) {
    throw EReadError((QFileInfo(FileName).fileName() + "\r\n").toStdString() + Error.what());
  }
}
