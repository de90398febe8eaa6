#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Raised by TBinaryReader when the data ends early or holds a value that cannot be right; each
// file reader turns it into its own error.
class EReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads the little-endian integers and int32-counted 8-bit strings of the file formats from a
// block of bytes, checking every count and length against the bytes left before using it.
class TBinaryReader {
public:
  explicit TBinaryReader(QByteArray data) : FData(std::move(data)) {}

  qsizetype Position() const { return FPosition; }
  qsizetype Remaining() const { return FData.size() - FPosition; }
  bool AtEnd() const { return Remaining() == 0; }

  int32_t ReadInt32();
  uint16_t ReadUInt16();
  uint8_t ReadByte();
  bool ReadBool();
  double ReadDouble();
  float ReadSingle();
  QByteArray ReadBytes(qsizetype count);
  // A count read from the data: not negative and, with itemSize bytes an item, no more items than
  // the bytes left can hold.
  int32_t ReadCount(qsizetype itemSize);
  // An int32 byte count, then that many Windows-1252 bytes.
  QString ReadString();

private:
  void Require(qsizetype count) const;

  QByteArray FData;
  qsizetype FPosition = 0;
};

// The writing side of the same conventions.
class TBinaryWriter {
public:
  const QByteArray &Data() const { return FData; }

  void WriteInt32(int32_t value);
  void WriteUInt16(uint16_t value);
  void WriteByte(uint8_t value);
  void WriteBool(bool value);
  void WriteDouble(double value);
  void WriteSingle(float value);
  void WriteBytes(const QByteArray &bytes);
  void WriteString(const QString &text);

private:
  QByteArray FData;
};
