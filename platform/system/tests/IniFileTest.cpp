#include "platform/system/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString WriteIni(const QTemporaryDir &dir, const QByteArray &text)
{
  const QString path = dir.path() + "/Whrln.ini";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  return path;
}

TEST(IniFileTest, WindowsRules)
{
  QTemporaryDir dir;
  const TIniFile ini(WriteIni(dir, "; comment\r\n"
                                   "garbage line without equals\n"
                                   "=no key\n"
                                   "[Test]\r\n"
                                   "  File = C:\\Data\\test.qz  \r\n"
                                   "Count=12\n"
                                   "Hex=0x1F\n"
                                   "Bad=12abc\n"
                                   "Quoted=\"  spaced  \"\n"
                                   "count=99\n"
                                   "[broken\n"
                                   "Orphan=1\n"
                                   "[Projector]\n"
                                   "On=1\n"));
  EXPECT_EQ(ini.ReadString("test", "FILE", ""), "C:\\Data\\test.qz");
  EXPECT_EQ(ini.ReadInteger("TEST", "count", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Test", "Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Test", "Bad", 7), 7);
  EXPECT_EQ(ini.ReadString("Test", "Quoted", ""), "  spaced  ");
  EXPECT_EQ(ini.ReadString("Test", "Missing", "dflt"), "dflt");
  EXPECT_FALSE(ini.ValueExists("Test", "Orphan"));
  EXPECT_TRUE(ini.ReadBool("projector", "on", false));
  EXPECT_EQ(ini.ReadSection("Test"), (QStringList{"File", "Count", "Hex", "Bad", "Quoted"}));
}

TEST(IniFileTest, MissingOrBinaryFileReadsAsEmpty)
{
  QTemporaryDir dir;
  EXPECT_TRUE(TIniFile(dir.path() + "/none.ini").ReadSection("test").isEmpty());
  const TIniFile binary(WriteIni(dir, QByteArray("\x00\xff[\x01\n\x00=\x00", 9)));
  EXPECT_EQ(binary.ReadInteger("test", "x", 5), 5);
}

}  // namespace
