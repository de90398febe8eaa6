#include "drawing/PolyLib.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/ShapeRecord.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/CodePage.h"
#include "platform/system/ReadFile.h"

#include <QListWidget>
#include <QRegularExpression>

namespace {

// Far beyond any shape library of ours; a larger file is not one.
constexpr qint64 MaxLibraryBytes = 64 * 1024 * 1024;

// The string list's text form: one name a line, lines ended by CR LF (a lone CR or LF also
// ends one), the last end optional.
QStringList CategoryLines(const QByteArray &text)
{
  QStringList lines = AnsiToUnicode(text).split(QRegularExpression("\r\n|\r|\n"));
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  return lines;
}

}  // namespace

void TLibShape::LoadFromStream(TBinaryReader &Stream)
{
  Category = Stream.ReadInt32();
  Name = Stream.ReadString();
  ::LoadFromStream(*Shape, Stream);
}

TPolyLib::TPolyLib(std::function<void(const QString &)> Box) : ErrorBox(std::move(Box)) {}

void TPolyLib::Clear()
{
  Shapes.clear();
}

void TPolyLib::ReadLibrary(const QByteArray &data)
{
  TBinaryReader stream(data);
  try {
    if (stream.ReadInt32() != kMagic)
      throw EBadLib();
    Clear();
    Categories = CategoryLines(stream.ReadBytes(stream.ReadCount(1)));
    // An entry is at least its category, its name's length and a shape record.
    const int32_t count = stream.ReadCount(8 + kMinShapeRecordSize);
    for (int32_t i = 0; i < count; ++i) {
      auto entry = std::make_unique<TLibShape>();
      entry->LoadFromStream(stream);
      entry->Shape->UpdateBounds(BaseScale);
      if (entry->Shape->Kind == skGroup)
        entry->Shape->UpdateChildBounds(false, BaseScale);
      Shapes.push_back(std::move(entry));
    }
  } catch (const EReadError &) {
    throw EReadError(kStreamReadError);
  }
}

void TPolyLib::LoadFromFile(const QString &FileName)
{
  try {
    ReadLibrary(ReadWholeFile(FileName, MaxLibraryBytes));
  } catch (const EFileReadError &error) {
    ErrorBox("Can't load library\r" + QString::fromLocal8Bit(error.what()));
  } catch (const std::exception &error) {
    ErrorBox(QString::fromLocal8Bit(error.what()));
  }
}

void TPolyLib::FillList(int32_t Category)
{
  if (!ListBox)
    return;
  ListBox->clear();
  for (const auto &entry : Shapes) {
    if (entry->Category != Category)
      continue;
    auto *item = new QListWidgetItem(entry->Name, ListBox);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(entry.get())));
  }
}

TLibShape *LibShapeOf(const QListWidgetItem *Item)
{
  return Item ? static_cast<TLibShape *>(Item->data(Qt::UserRole).value<void *>()) : nullptr;
}
