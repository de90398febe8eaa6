#include "platform/system/SafeSave.h"

#include "platform/system/BinaryReader.h"
#include "platform/system/tests/support/FullDisk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SafeSave, WholeFileReadStopsAtTheNamedSize)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("ten.bin");
  const QByteArray data("0123456789");
  WriteFileAtomically(path, data);
  EXPECT_EQ(ReadWholeFile(path, data.size()), data);
  EXPECT_THROW(ReadWholeFile(path, data.size() - 1), EReadError);
  EXPECT_THROW(ReadWholeFile(dir.filePath("missing.bin"), data.size()), EReadError);
}

TEST(SafeSave, AFailedReadNamesTheFileAndWhatWentWrong)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath("folder.bin");
  QDir().mkpath(folder);
  WriteFileAtomically(dir.filePath("ten.bin"), "0123456789");
  const struct {
    QString Path;
    qint64 Limit;
    std::string Message;
  } rows[] = {
      {dir.filePath("missing.bin"), 10,
       "Cannot open file \"" + dir.filePath("missing.bin").toStdString() + "\". No such file or directory"},
      {dir.filePath("ten.bin"), 9,
       "Cannot read file \"" + dir.filePath("ten.bin").toStdString() + "\". The file is larger than 9 bytes."},
  };
  for (const auto &row : rows) {
    try {
      ReadWholeFile(row.Path, row.Limit);
      ADD_FAILURE() << row.Path.toStdString() << " was read";
    } catch (const EFileReadError &error) {
      EXPECT_EQ(error.what(), row.Message);
    }
  }
  try {
    ReadWholeFile(folder, 10);
    ADD_FAILURE() << "a folder was read";
  } catch (const EFileReadError &error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Cannot open file \"" + folder.toStdString() + "\". "))
        << error.what();
  }
}

class SafeSaveOnAFullDisk : public ::testing::TestWithParam<TFullDisk::TKind> {};

// Below and above the 16 KB that Qt's file device buffers: the small save is the one whose
// failure only shows in the last flush.
TEST_P(SafeSaveOnAFullDisk, ASaveIsRefusedAndTheOldFileStaysWhole)
{
  TFullDisk disk(GetParam());
  if (!disk.Ready())
    GTEST_SKIP() << disk.Why();
  const QString path = disk.Path("plan.sd");
  const QByteArray old(1000, 'o');
  WriteFileAtomically(path, old);
  disk.Fill();
  for (const qsizetype size : {qsizetype(100), qsizetype(40 * 1024)}) {
    try {
      WriteFileAtomically(path, QByteArray(size, 'n'));
      ADD_FAILURE() << size << " bytes were written on a full disk";
    } catch (const EWriteError &error) {
      EXPECT_STREQ(error.what(), "No space left on device") << size;
    }
    EXPECT_EQ(FileBytes(path), old) << size;
  }
  QStringList expected{"plan.sd"};
  if (GetParam() == TFullDisk::Tmpfs)
    expected.prepend("filler");
  EXPECT_EQ(QDir(disk.Path("")).entryList(QDir::Files), expected) << "no temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(Disks, SafeSaveOnAFullDisk, ::testing::Values(TFullDisk::Tmpfs, TFullDisk::DeviceFull),
                         [](const auto &info) { return std::string(TFullDisk::Name(info.param)); });
