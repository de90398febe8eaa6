/*
 * Tests that what TBinaryWriter writes reads back value for value through TBinaryReader. Also
 * tests that the reader throws EReadError on a short field, on a string length that is negative,
 * huge or past the end, and on a count the bytes left cannot hold.
 */
#include "platform/system/BinaryReader.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryReaderTest, WriterAndReaderAgree)
{
  TBinaryWriter writer;
  writer.WriteInt32(-2);
  writer.WriteString(QString::fromUtf8("caf\u00e9"));
  writer.WriteDouble(2.5);
  writer.WriteSingle(-1.25f);
  writer.WriteBool(true);
  // Checking the leading bytes pins the stored layout itself, so a writer and a reader that change
  // together in the same way still fail here.
  EXPECT_EQ(writer.Data().left(8), QByteArray("\xfe\xff\xff\xff\x04\x00\x00\x00", 8));

  TBinaryReader reader(writer.Data());
  EXPECT_EQ(reader.ReadInt32(), -2);
  EXPECT_EQ(reader.ReadString(), QString::fromUtf8("caf\u00e9"));
  EXPECT_EQ(reader.ReadDouble(), 2.5);
  EXPECT_EQ(reader.ReadSingle(), -1.25f);
  EXPECT_TRUE(reader.ReadBool());
  // AtEnd confirms that the five reads used up every byte the writer produced.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryReaderTest, BadCountsAndShortDataRaise)
{
  struct Case {
    QByteArray data;
  } cases[] = {
      {QByteArray("\x01\x00", 2)},          // short integer
      {QByteArray("\xff\xff\xff\xff", 4)},  // negative length
      {QByteArray("\x05\x00\x00\x00"
                  "abc",
                  7)},  // length past the end
      {QByteArray("\xff\xff\xff\x7f"
                  "a",
                  5)},  // huge length
  };
  for (const auto &c : cases) {
    TBinaryReader reader(c.data);
    EXPECT_THROW(reader.ReadString(), EReadError);
  }
  TBinaryReader counts(QByteArray("\x03\x00\x00\x00"
                                  "12345678",
                                  12));
  // ReadCount must raise here, where the stored count is followed by only eight bytes.
  EXPECT_THROW(counts.ReadCount(4), EReadError);
}

}  // namespace
