#include "platform/html/HelpRouter.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString &path, const QByteArray &text)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(HelpRouterGuiTest, KeywordMapSkipsCommentsAndBrokenLinesAndIsSortedLetterCaseAside)
{
  const THelpKeywords keywords = ParseHelpKeywords("# comment | not.htm\n"
                                                   "mechscreen | mechscreen.htm\r\n"
                                                   "  Zoom|drawscreen.htm#zoom  \n"
                                                   "no bar here\n"
                                                   " | nameless.htm\n"
                                                   "Pageless | \n"
                                                   "animation | mechscreen.htm#animation\n"
                                                   "@ SimpleShape | SimpleShape.htm\n"
                                                   "MECHSCREEN | second.htm\n");
  ASSERT_EQ(keywords.size(), 4);
  EXPECT_EQ(keywords[0].Name, "animation");
  EXPECT_EQ(keywords[1].Name, "mechscreen");
  EXPECT_EQ(keywords[2].Name, "SimpleShape");
  EXPECT_EQ(keywords[3].Name, "Zoom");
  EXPECT_EQ(keywords[3].Page, "drawscreen.htm#zoom");
  EXPECT_FALSE(keywords[2].Listed) << "a topic the program opens by name";
  EXPECT_TRUE(keywords[1].Listed);
  EXPECT_EQ(FindHelpKeyword(keywords, "simpleshape"), "SimpleShape.htm");
  EXPECT_EQ(FindHelpKeyword(keywords, "MechScreen"), "mechscreen.htm") << "the first line of a keyword holds";
  EXPECT_TRUE(FindHelpKeyword(keywords, "drawscreen").isEmpty());
}

class HelpRouterFolderTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    WriteFile(Folder.filePath("contents.htm"), "<html><body><h1>Help</h1><a href=\"rides.htm\">The rides screen</a> <a "
                                               "href=\"missing.htm\">Gone</a></body></html>");
    WriteFile(Folder.filePath("rides.htm"),
              "<html><body><h1>Rides</h1><a name=\"speed\"></a><p>Speed</p></body></html>");
    WriteFile(Folder.filePath("keywords.txt"),
              "@mechscreen | rides.htm\nSpeed | rides.htm#speed\nGone | missing.htm\n");
  }

  QTemporaryDir Folder;
};

TEST_F(HelpRouterFolderTest, TopicsOpenByKeywordAndAnythingMissingShowsTheNotFoundPage)
{
  QWidget owner;
  THelpRouter router(&owner);
  router.SetHelpFolder(Folder.path());
  ASSERT_TRUE(router.Available());
  router.ShowKeyword("MECHSCREEN");
  THelpFrm *window = router.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("rides.htm"));
  EXPECT_TRUE(window->Pane->toPlainText().contains("Rides"));

  router.ShowKeyword("Speed");
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("rides.htm") + "#speed");

  for (const char *keyword : {"drawscreen", "Gone"}) {
    router.ShowKeyword(keyword);
    EXPECT_TRUE(window->CurrentPage().isEmpty()) << keyword;
    EXPECT_TRUE(window->Pane->toPlainText().contains("Topic not found")) << keyword;
  }

  router.ShowContents();
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("contents.htm"));
  ASSERT_EQ(window->ContentsList->count(), 3);
  EXPECT_EQ(window->ContentsList->item(1)->text(), "The rides screen");
}

TEST_F(HelpRouterFolderTest, SearchFiltersTheKeywordIndex)
{
  QWidget owner;
  THelpRouter router(&owner);
  router.SetHelpFolder(Folder.path());
  router.ShowSearch();
  THelpFrm *window = router.Window();
  ASSERT_NE(window, nullptr);
  auto shown = [window] {
    QStringList texts;
    for (int i = 0; i < window->KeywordList->count(); ++i) {
      if (!window->KeywordList->item(i)->isHidden())
        texts << window->KeywordList->item(i)->text();
    }
    return texts;
  };
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("contents.htm")) << "the index opens beside the contents";
  EXPECT_EQ(shown(), QStringList({"Gone", "Speed"})) << "the program's own topic names are not listed";
  window->SearchEdit->setText("sp");
  EXPECT_EQ(shown(), QStringList({"Speed"}));
  Q_EMIT window->SearchEdit->returnPressed();
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("rides.htm") + "#speed");
}

TEST_F(HelpRouterFolderTest, WithoutItsKeywordMapTheFolderGivesNoHelp)
{
  QFile::remove(Folder.filePath("keywords.txt"));
  QWidget owner;
  THelpRouter router(&owner);
  router.SetHelpFolder(Folder.path());
  EXPECT_FALSE(router.Available());
  router.ShowContents();
  router.ShowKeyword("mechscreen");
  EXPECT_EQ(router.Window(), nullptr);
}

}  // namespace
