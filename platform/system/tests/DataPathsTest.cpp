/*
 * Tests path resolution under a temporary data root that holds HTML/Images/Wheel.PNG. Each
 * component matches regardless of letter case and separator, and missing components keep their
 * case as written. Parent components and empty paths resolve to nothing, and a file name is cut to
 * its last component.
 */
#include "platform/system/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataPathsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(FRoot.isValid());
    // The folders and the empty file get mixed-case names, so a lowercase lookup can only succeed
    // by ignoring case.
    QDir(FRoot.path()).mkpath("HTML/Images");
    QFile file(FRoot.path() + "/HTML/Images/Wheel.PNG");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QString Root() const { return FRoot.path(); }

  QTemporaryDir FRoot;
};

TEST_F(DataPathsTest, ResolvesEachComponentWithoutRegardToCase)
{
  const QString expected = Root() + "/HTML/Images/Wheel.PNG";
  struct Case {
    const char *relative;
  } cases[] = {
      {"HTML/Images/Wheel.PNG"},         {"html\\images\\wheel.png"},     {"/HTML/IMAGES/WHEEL.png"},
      {"\\html\\./Images\\\\wheel.png"}, {"C:\\Html\\Images\\Wheel.png"}, {" html/images/ wheel.png "},
  };
  // Every spelling must reach the one file on disk: backslashes, a leading slash or drive letter,
  // '.' or doubled separators, and spaces around components are all ignored.
  for (const auto &c : cases)
    EXPECT_EQ(ResolveDataPath(Root(), c.relative), expected) << c.relative;
}

TEST_F(DataPathsTest, KeepsMissingComponentsAsWritten)
{
  // The existing HTML keeps its on-disk case, while the absent New and Pic.gif keep the case they
  // were given.
  EXPECT_EQ(ResolveDataPath(Root(), "html/New/Pic.gif"), Root() + "/HTML/New/Pic.gif");
}

TEST_F(DataPathsTest, ParentComponentsAndEmptyPathsGiveNothing)
{
  for (const char *relative : {"../etc/passwd", "HTML/../../x", "HTML\\..\\Images", "", "/", "."})
    EXPECT_TRUE(ResolveDataPath(Root(), relative).isEmpty()) << relative;
}

TEST_F(DataPathsTest, SafeFileNameKeepsOnlyTheLastComponent)
{
  struct Case {
    const char *name;
    const char *expected;
  } cases[] = {
      {"pic.jpg", "pic.jpg"},
      {"..\\..\\windows\\win.ini", "win.ini"},
      {"/etc/passwd", "passwd"},
      {"C:pic.jpg", "pic.jpg"},
      {"  spaced.gif  ", "spaced.gif"},
      {"..", ""},
      {"dir/", ""},
      {"C:", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SafeFileName(c.name), QString(c.expected)) << c.name;
}

TEST_F(DataPathsTest, ResolveDataFileStaysInItsFolder)
{
  const QString folder = Root() + "/HTML/Images";
  EXPECT_EQ(ResolveDataFile(folder, "..\\Images\\WHEEL.png"), folder + "/Wheel.PNG");
  // Parent components in a file name are dropped rather than followed, so the result stays in the
  // folder even when the name would climb out.
  EXPECT_EQ(ResolveDataFile(folder, "../../secret"), folder + "/secret");
  EXPECT_TRUE(ResolveDataFile(folder, "..").isEmpty());
}

}  // namespace
