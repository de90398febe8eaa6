#include "platform/system/SafeSave.h"

#include "platform/system/tests/support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Each save sweeps its folder for the temporary files of dead saves while the saves of other
// processes make, write and rename theirs: none of those may be taken for a dead one's.
TEST(SafeSave, SavesOfSeveralProcessesIntoOneFolderAllSucceed)
{
  constexpr int kProcesses = 4;
  constexpr int kSaves = 300;
  QTemporaryDir dir;
  const auto planOf = [&dir](int process) { return dir.filePath(QString("plan%1.sd").arg(process)); };
  const auto dataOf = [](int process) { return QByteArray(3700, char('a' + process)); };
  std::vector<pid_t> children;
  for (int process = 0; process < kProcesses; ++process) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failed = 0;
      for (int save = 0; save < kSaves; ++save) {
        try {
          WriteFileAtomically(planOf(process), dataOf(process));
        } catch (const EWriteError &) {
          ++failed;
        }
      }
      ::_exit(std::min(failed, 255));
    }
    children.push_back(child);
  }
  for (int process = 0; process < kProcesses; ++process) {
    int status = 0;
    ASSERT_EQ(::waitpid(children[size_t(process)], &status, 0), children[size_t(process)]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves of process " << process;
    EXPECT_EQ(FileBytes(planOf(process)), dataOf(process));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kProcesses) << "no temporary file stays";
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
