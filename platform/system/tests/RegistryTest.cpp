/*
 * Tests TRegistry on one key path. Strings, integers and binary data written under an opened key
 * read back after reopening. A value of the wrong type or size reads as absent, and subkeys hold
 * their own values. Nothing is stored or read without an open key.
 */
#include "platform/system/Registry.h"

#include <gtest/gtest.h>

namespace {

const QString Key = "Software\\Vorlen\\WhirlaneRides";

TEST(RegistryTest, EachTypeRoundTripsAndSurvivesReopening)
{
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(Key, true));
    reg.WriteString("Skin", "Office 2007 Blue");
    reg.WriteInteger("FontSize", -3);
    reg.WriteBinaryData("position", QByteArray("\x00\x01\xff\x7f", 4));
  }
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Key, false));
  EXPECT_EQ(reg.ReadString("Skin"), QString("Office 2007 Blue"));
  EXPECT_EQ(reg.ReadInteger("FontSize"), -3);
  EXPECT_EQ(reg.ReadBinaryData("position"), QByteArray("\x00\x01\xff\x7f", 4));
  EXPECT_TRUE(reg.ValueExists("Skin"));
  EXPECT_FALSE(reg.ValueExists("skin-missing"));
}

TEST(RegistryTest, WrongTypeOrSizeReadsAsAbsent)
{
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Key + "\\Types", true));
  reg.WriteString("text", "12");
  reg.WriteInteger("number", 12);
  reg.WriteBinaryData("blob", QByteArray(16, 'x'));

  EXPECT_FALSE(reg.ReadInteger("text"));
  EXPECT_FALSE(reg.ReadString("number"));
  EXPECT_FALSE(reg.ReadBinaryData("number"));
  // Binary data requested at a size comes back only at its stored size: the 16-byte blob reads at
  // 16, not at 112.
  EXPECT_FALSE(reg.ReadBinaryData("blob", 112));
  EXPECT_TRUE(reg.ReadBinaryData("blob", 16));
  EXPECT_FALSE(reg.ReadString("missing"));
}

TEST(RegistryTest, SubkeysAreSeparateAndKeysMustExistUnlessCreated)
{
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\Vorlen\\Nowhere", false));
  EXPECT_FALSE(reg.KeyExists("Software\\Vorlen\\Nowhere"));
  // Opening with create set makes the subkey, which KeyExists still finds after CloseKey.
  ASSERT_TRUE(reg.OpenKey(Key + "\\MRUList", true));
  reg.WriteString("0", "a.sd");
  reg.CloseKey();
  EXPECT_TRUE(reg.KeyExists(Key + "\\MRUList"));

  ASSERT_TRUE(reg.OpenKey(Key, true));
  // The value written under MRUList is not visible from the parent key.
  EXPECT_FALSE(reg.ValueExists("0"));
  ASSERT_TRUE(reg.OpenKey(Key + "\\MRUList", false));
  EXPECT_EQ(reg.GetValueNames(), QStringList{"0"});
}

TEST(RegistryTest, NothingHappensWithoutAnOpenKey)
{
  TRegistry reg;
  // With no key opened, the write stores nothing, so the read after it finds no value.
  reg.WriteString("x", "y");
  EXPECT_FALSE(reg.ReadString("x"));
  EXPECT_FALSE(reg.OpenKey("Software", true));
}

}  // namespace
