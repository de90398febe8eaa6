#include "platform/system/SafeSave.h"

#include "platform/system/BinaryReader.h"
#include "platform/system/tests/support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
}

// A pipe without a writer would block the open, and a device would read without end (its size
// being 0): each is refused before a byte is read.
TEST(SafeSave, OnlyARegularFileIsRead)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath("folder.bin");
  QDir().mkpath(folder);
  const QString fifo = dir.filePath("fifo.bin");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString linked = dir.filePath("linked.bin");
  ASSERT_TRUE(QFile::link(fifo, linked));
  for (const QString &path : {folder, fifo, linked, QString("/dev/zero")}) {
    try {
      ReadWholeFile(path, std::numeric_limits<qint64>::max());
      ADD_FAILURE() << path.toStdString() << " was read";
    } catch (const EFileReadError &error) {
      EXPECT_EQ(error.what(), "Cannot open file \"" + path.toStdString() + "\". It is not a regular file.");
    }
  }
}

// The save of a child process killed half way through its write leaves its temporary file; the
// next save into the folder removes it, and only the temporary files of saves no longer running.
TEST(SafeSave, TheTemporaryFileOfAKilledSaveGoesWithTheNextSaveIntoItsFolder)
{
  QTemporaryDir dir;
  const QString plan = dir.filePath("plan.sd");
  WriteFileAtomically(plan, "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetSaveWriter([](int descriptor, const char *data, size_t) {
      if (::write(descriptor, data, 1) == 1)
        ::raise(SIGKILL);
      return -1L;
    });
    WriteFileAtomically(plan, "new");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
  EXPECT_TRUE(left.contains("plan.sd"));
  EXPECT_TRUE(
      left.filter(QRegularExpression("^" + QRegularExpression::escape(SaveTempName("plan.sd")) + ".{6}$")).size() == 1)
      << left.join(' ').toStdString();
  EXPECT_EQ(FileBytes(plan), "old");

  // A save still running holds its file; a file of another naming is not ours.
  const QString running = dir.filePath(SaveTempName("other.sd") + "Ab12Cd");
  QFile held(running);
  ASSERT_TRUE(held.open(QIODevice::WriteOnly));
  ASSERT_EQ(::flock(int(held.handle()), LOCK_EX), 0);
  const QString foreign = dir.filePath("plan.sd.Ab12Cd");
  WriteFileAtomically(foreign, "not ours");
  WriteFileAtomically(dir.filePath("later.sd"), "later");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QFileInfo(running).fileName(), "later.sd", "plan.sd", "plan.sd.Ab12Cd"}));
}

// The new file takes the old one's permissions, and a link to the file stays a link.
TEST(SafeSave, ASaveKeepsThePermissionsAndTheLinkOfTheFileItReplaces)
{
  QTemporaryDir dir;
  const QString plan = dir.filePath("plan.sd");
  WriteFileAtomically(plan, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0640), 0);
  const QString link = dir.filePath("link.sd");
  ASSERT_TRUE(QFile::link(plan, link));
  WriteFileAtomically(link, "new");
  EXPECT_EQ(FileBytes(plan), "new");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(plan).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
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
  EXPECT_EQ(QDir(disk.Path("")).entryList(QDir::Files | QDir::Hidden), expected) << "no temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(Disks, SafeSaveOnAFullDisk,
                         ::testing::Values(TFullDisk::Tmpfs, TFullDisk::DeviceFull, TFullDisk::PartWay),
                         [](const auto &info) { return std::string(TFullDisk::Name(info.param)); });
