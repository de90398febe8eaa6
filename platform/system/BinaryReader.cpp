/*
 * Reads and writes little-endian binary data. The reader keeps a position into its byte array.
 * Each read first calls Require, which throws EReadError rather than read past the end, then moves
 * the position past the bytes used. The writer only appends. Strings go through the Windows-1252
 * conversion with an int32 byte count in front.
 */
#include "platform/system/BinaryReader.h"

#include "platform/system/CodePage.h"

#include <QtEndian>

#include <cstring>

void TBinaryReader::Require(qsizetype count) const
{
  // A negative count fails here too, so a corrupt length never reaches mid.
  if (count < 0 || count > Remaining())
    throw EReadError("unexpected end of data");
}

QByteArray TBinaryReader::ReadBytes(qsizetype count)
{
  Require(count);
  QByteArray bytes = FData.mid(FPosition, count);
  FPosition += count;
  return bytes;
}

int32_t TBinaryReader::ReadInt32()
{
  Require(4);
  const auto value = qFromLittleEndian<int32_t>(FData.constData() + FPosition);
  FPosition += 4;
  return value;
}

uint16_t TBinaryReader::ReadUInt16()
{
  Require(2);
  const auto value = qFromLittleEndian<uint16_t>(FData.constData() + FPosition);
  FPosition += 2;
  return value;
}

uint8_t TBinaryReader::ReadByte()
{
  Require(1);
  return static_cast<uint8_t>(FData[FPosition++]);
}

bool TBinaryReader::ReadBool()
{
  return ReadByte() != 0;
}

double TBinaryReader::ReadDouble()
{
  // The bytes are read as an integer and copied bit for bit into the double, which keeps the value
  // exact whatever the host's byte order.
  const QByteArray bytes = ReadBytes(8);
  const auto bits = qFromLittleEndian<uint64_t>(bytes.constData());
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

float TBinaryReader::ReadSingle()
{
  const QByteArray bytes = ReadBytes(4);
  const auto bits = qFromLittleEndian<uint32_t>(bytes.constData());
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

int32_t TBinaryReader::ReadCount(qsizetype itemSize)
{
  const int32_t count = ReadInt32();
  // Comparing against Remaining() / itemSize needs no multiplication. With 10 bytes left and
  // 4-byte items, a count of 2 passes and a count of 3 throws. An itemSize of 0 checks only the
  // sign.
  if (count < 0 || (itemSize > 0 && count > Remaining() / itemSize))
    throw EReadError("count out of range");
  return count;
}

QString TBinaryReader::ReadString()
{
  // ReadCount(1) limits the length to the bytes left before any of them are taken.
  return AnsiToUnicode(ReadBytes(ReadCount(1)));
}

void TBinaryWriter::WriteInt32(int32_t value)
{
  char bytes[4];
  qToLittleEndian(value, bytes);
  FData.append(bytes, 4);
}

void TBinaryWriter::WriteUInt16(uint16_t value)
{
  char bytes[2];
  qToLittleEndian(value, bytes);
  FData.append(bytes, 2);
}

void TBinaryWriter::WriteByte(uint8_t value)
{
  FData.append(static_cast<char>(value));
}

void TBinaryWriter::WriteBool(bool value)
{
  WriteByte(value ? 1 : 0);
}

void TBinaryWriter::WriteDouble(double value)
{
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  char bytes[8];
  qToLittleEndian(bits, bytes);
  FData.append(bytes, 8);
}

void TBinaryWriter::WriteSingle(float value)
{
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  char bytes[4];
  qToLittleEndian(bits, bytes);
  FData.append(bytes, 4);
}

void TBinaryWriter::WriteBytes(const QByteArray &bytes)
{
  FData.append(bytes);
}

void TBinaryWriter::WriteString(const QString &text)
{
  const QByteArray bytes = UnicodeToAnsi(text);
  // The count is of converted bytes, not characters, which is what ReadString reads back.
  WriteInt32(static_cast<int32_t>(bytes.size()));
  FData.append(bytes);
}
