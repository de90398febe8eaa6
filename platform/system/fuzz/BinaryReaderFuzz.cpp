#include "platform/system/BinaryReader.h"

#include <QByteArray>

#include <cstdlib>

// The input is its own program: each step reads an operation byte, then what the operation reads.
// Whatever the data, the reader never reads past its end, and writing back what it read gives the
// bytes it consumed, strings included.
namespace {

void Step(uint8_t op, TBinaryReader &reader, TBinaryWriter &writer)
{
  switch (op % 9) {
  case 0:
    writer.WriteInt32(reader.ReadInt32());
    break;
  case 1:
    writer.WriteUInt16(reader.ReadUInt16());
    break;
  case 2:
    writer.WriteByte(reader.ReadByte());
    break;
  case 3:
    writer.WriteDouble(reader.ReadDouble());
    break;
  case 4:
    writer.WriteSingle(reader.ReadSingle());
    break;
  case 5: {
    const uint8_t count = reader.ReadByte();
    writer.WriteByte(count);
    writer.WriteBytes(reader.ReadBytes(count));
    break;
  }
  case 6: {
    // A count straight from the data: negative or beyond the end must be refused, not allocated.
    const QByteArray count = reader.ReadBytes(4);
    TBinaryReader countReader(count);
    const int32_t value = countReader.ReadInt32();
    writer.WriteBytes(count);
    writer.WriteBytes(reader.ReadBytes(value));
    break;
  }
  case 7: {
    const qsizetype itemSize = op / 9 % 8;
    const int32_t count = reader.ReadCount(itemSize);
    if (count < 0 || (itemSize > 0 && count * itemSize > reader.Remaining()))
      std::abort();
    writer.WriteInt32(count);
    break;
  }
  default:
    writer.WriteString(reader.ReadString());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  TBinaryReader reader(input);
  TBinaryWriter writer;
  qsizetype consumed = 0;
  try {
    while (!reader.AtEnd()) {
      const uint8_t op = reader.ReadByte();
      writer.WriteByte(op);
      Step(op, reader, writer);
      consumed = reader.Position();
    }
  } catch (const EReadError &) {
    // A refused read leaves the steps before it as they were.
    if (writer.Data().size() < consumed || writer.Data().left(consumed) != input.left(consumed))
      std::abort();
    return 0;
  }
  if (writer.Data() != input)
    std::abort();
  return 0;
}
