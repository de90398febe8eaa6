/*
 * Tests TIniFile against hand-written files. Section and key names match regardless of case, and
 * values are trimmed and unquoted. Hex numbers read, while malformed ones give the default. A
 * missing, binary or non-regular file reads as empty.
 */
#include "platform/system/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The bytes are written exactly as given, so each test controls line endings, NUL bytes and
// malformed lines.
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
  // The spaces around the value are trimmed, while the backslashes inside it are kept.
  EXPECT_EQ(ini.ReadString("test", "FILE", ""), "C:\\Data\\test.qz");
  // The later count=99 in the same section does not replace the first value.
  EXPECT_EQ(ini.ReadInteger("TEST", "count", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Test", "Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Test", "Bad", 7), 7);
  EXPECT_EQ(ini.ReadString("Test", "Quoted", ""), "  spaced  ");
  EXPECT_EQ(ini.ReadString("Test", "Missing", "dflt"), "dflt");
  // Orphan comes after the unclosed '[broken' line, and it is not counted as a key of Test.
  EXPECT_FALSE(ini.ValueExists("Test", "Orphan"));
  EXPECT_TRUE(ini.ReadBool("projector", "on", false));
  // Lines without '=' or with an empty key are skipped, and the key repeated in another case is
  // listed once, in its first spelling.
  EXPECT_EQ(ini.ReadSection("Test"), (QStringList{"File", "Count", "Hex", "Bad", "Quoted"}));
}

// A pipe in the ini file's place would hold the program's start up for good, waiting for a writer,
// and a device would read without end: both read as no file.
TEST(IniFileTest, MissingBinaryOrIrregularFileReadsAsEmpty)
{
  QTemporaryDir dir;
  EXPECT_TRUE(TIniFile(dir.path() + "/none.ini").ReadSection("test").isEmpty());
  const TIniFile binary(WriteIni(dir, QByteArray("\x00\xff[\x01\n\x00=\x00", 9)));
  EXPECT_EQ(binary.ReadInteger("test", "x", 5), 5);
  const QString pipe = dir.path() + "/ tinkw.ini";
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Each of the pipe, an endless device and a directory must give back the default rather than
  // block, read forever or fail.
  for (const QString &path : {pipe, QString("/dev/zero"), dir.path()})
    EXPECT_EQ(TIniFile(path).ReadString("qedit", "caption", "default"), "default") << path.toStdString();
}

}  // namespace
