/*
 * Exercises THelpRouter and the THelpFrm window it makes, over help folders written into temporary
 * folders. HelpRouterFolderTest builds a contents page, a topic page with an anchor and a keyword
 * map in SetUp. Each test then makes a router, points it at the folder and checks the window's
 * current page, visibility, lists and search filter. HelpPaneTest nests the help folder inside
 * another folder holding an outside page, text file and picture. Its tests check that links and
 * pictures never reach those files, and that only http and https links reach the pane's OpenUrl.
 * Any error reported by the window's handlers goes to FailOnError.
 */
#include "platform/html/HelpRouter.h"

#include "platform/html/HtmlPane.h"
#include "platform/html/tests/support/LinkClick.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// An error in the help window's handlers fails the test.
void FailOnError(const QString &Message)
{
  ADD_FAILURE() << Message.toStdString();
}

// ASSERT_TRUE in a void helper returns from the helper only, so a file that cannot be opened fails
// the test while the caller runs on.
void WriteFile(const QString &path, const QByteArray &text)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Of the nine map lines, the comment line, the line without a bar, the nameless line and the
// pageless line are expected to be dropped. The later MECHSCREEN duplicate is dropped too. That
// leaves four entries sorted letter case aside: animation, mechscreen, SimpleShape, Zoom.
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
  // A leading "@" is expected to be stripped from the name and to clear Listed, while the name
  // stays findable.
  EXPECT_FALSE(keywords[2].Listed) << "a topic the program opens by name";
  EXPECT_TRUE(keywords[1].Listed);
  EXPECT_EQ(FindHelpKeyword(keywords, "simpleshape"), "SimpleShape.htm");
  EXPECT_EQ(FindHelpKeyword(keywords, "MechScreen"), "mechscreen.htm") << "the first line of a keyword holds";
  // Lookup goes by keyword, not by page file, so a page's name alone finds nothing.
  EXPECT_TRUE(FindHelpKeyword(keywords, "drawscreen").isEmpty());
}

class HelpRouterFolderTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    // The second link names a page that is never written, so the contents list holds a link whose
    // target is missing.
    WriteFile(Folder.filePath("contents.htm"), "<html><body><h1>Help</h1><a href=\"rides.htm\">The rides screen</a> <a "
                                               "href=\"missing.htm\">Gone</a></body></html>");
    WriteFile(Folder.filePath("rides.htm"),
              "<html><body><h1>Rides</h1><a name=\"speed\"></a><p>Speed</p></body></html>");
    // The map holds one unlisted keyword, one keyword with an anchor and one whose page does not
    // exist.
    WriteFile(Folder.filePath("keywords.txt"),
              "@mechscreen | rides.htm\nSpeed | rides.htm#speed\nGone | missing.htm\n");
  }

  QTemporaryDir Folder;
};

TEST_F(HelpRouterFolderTest, TopicsOpenByKeywordAndAnythingMissingShowsTheNotFoundPage)
{
  QWidget owner;
  THelpRouter router(&owner, FailOnError);
  router.SetHelpFolder(Folder.path());
  ASSERT_TRUE(router.Available());
  // The map writes "@mechscreen"; the upper-case lookup must still match it and open its page.
  router.ShowKeyword("MECHSCREEN");
  THelpFrm *window = router.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("rides.htm"));
  EXPECT_TRUE(window->Pane->toPlainText().contains("Rides"));

  router.ShowKeyword("Speed");
  // The anchor after "#" is kept in CurrentPage, so the same file with a different anchor counts
  // as a new page.
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("rides.htm") + "#speed");

  // A keyword absent from the map and a keyword whose page is missing are expected to end the same
  // way: an empty CurrentPage and the not-found text.
  for (const char *keyword : {"drawscreen", "Gone"}) {
    router.ShowKeyword(keyword);
    EXPECT_TRUE(window->CurrentPage().isEmpty()) << keyword;
    EXPECT_TRUE(window->Pane->toPlainText().contains("Topic not found")) << keyword;
  }

  router.ShowContents();
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("contents.htm"));
  // Three entries are expected from a page with one heading and two links, with the first link's
  // text in the second entry.
  ASSERT_EQ(window->ContentsList->count(), 3);
  EXPECT_EQ(window->ContentsList->item(1)->text(), "The rides screen");
}

// Without a window manager the window has no title bar to close it by.
TEST_F(HelpRouterFolderTest, EscapeOrCloseHidesTheWindowAndHelpBringsItBack)
{
  QWidget owner;
  THelpRouter router(&owner, FailOnError);
  router.SetHelpFolder(Folder.path());
  router.ShowContents();
  THelpFrm *window = router.Window();
  ASSERT_NE(window, nullptr);
  // Escape is tried with each of the two focusable children. ShowContents after each press makes
  // the window visible again, so the next pass starts from a shown window.
  for (QWidget *focus : {static_cast<QWidget *>(window->Pane), static_cast<QWidget *>(window->ContentsList)}) {
    ASSERT_TRUE(window->isVisible());
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << focus->metaObject()->className();
    router.ShowContents();
  }
  // The close action is expected to hide the window, not destroy it, since the same pointer is
  // shown again by the next keyword.
  window->CloseAction->trigger();
  EXPECT_FALSE(window->isVisible());
  router.ShowKeyword("Speed");
  EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpRouterFolderTest, SearchFiltersTheKeywordIndex)
{
  QWidget owner;
  THelpRouter router(&owner, FailOnError);
  router.SetHelpFolder(Folder.path());
  router.ShowSearch();
  THelpFrm *window = router.Window();
  ASSERT_NE(window, nullptr);
  // Filtering hides list items instead of removing them, so only items not hidden count as shown.
  auto shown = [window] {
    QStringList texts;
    for (int i = 0; i < window->KeywordList->count(); ++i) {
      if (!window->KeywordList->item(i)->isHidden())
        texts << window->KeywordList->item(i)->text();
    }
    return texts;
  };
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("contents.htm")) << "the index opens beside the contents";
  // mechscreen is missing because its map line starts with "@"; the two listed keywords come out
  // sorted.
  EXPECT_EQ(shown(), QStringList({"Gone", "Speed"})) << "the program's own topic names are not listed";
  // setText alone must refilter the list; "sp" keeps Speed only, letter case aside.
  window->SearchEdit->setText("sp");
  EXPECT_EQ(shown(), QStringList({"Speed"}));
  // Return with one keyword left shown is expected to open that keyword's page, anchor included.
  Q_EMIT window->SearchEdit->returnPressed();
  EXPECT_EQ(window->CurrentPage(), Folder.filePath("rides.htm") + "#speed");
}

// A pipe in the map's place is no map: reading it would hold the program's start up for good.
TEST_F(HelpRouterFolderTest, WithoutItsKeywordMapTheFolderGivesNoHelp)
{
  const QString map = Folder.filePath("keywords.txt");
  QFile::remove(map);
  // The first pass runs with no map at all; the second puts a named pipe where the map was.
  for (const bool pipe : {false, true}) {
    if (pipe) {
      // The pipe stays in the temporary folder until the fixture's QTemporaryDir removes the
      // folder.
      ASSERT_EQ(::mkfifo(QFile::encodeName(map).constData(), 0600), 0);
    }
    QWidget owner;
    THelpRouter router(&owner, FailOnError);
    router.SetHelpFolder(Folder.path());
    EXPECT_FALSE(router.Available()) << pipe;
    router.ShowContents();
    router.ShowKeyword("mechscreen");
    // Show calls on a folder without a map are expected to create no window at all.
    EXPECT_EQ(router.Window(), nullptr) << pipe;
  }
}

// A help folder inside a folder that holds what its pages must not reach.
class HelpPaneTest : public ::testing::Test {
protected:
  // Help sits inside Dir, so "../" from a help page names Dir, where the outside files are.
  void SetUp() override
  {
    Help = Dir.filePath("Help");
    ASSERT_TRUE(QDir().mkpath(Help));
    WriteFile(Dir.filePath("outside.htm"), "<html><body>Outside page</body></html>");
    WriteFile(Dir.filePath("secret.txt"), "Outside text");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The outside and inside pictures have the same size, so size alone cannot tell them apart.
    // The refused pictures are checked for the crossed box instead.
    ASSERT_TRUE(picture.save(Dir.filePath("outside.png")));
    ASSERT_TRUE(picture.save(Help + "/inside.png"));
    WriteFile(Help + "/rides.htm", "<html><body><h1>Rides</h1><a name=\"speed\"></a><p>Speed</p></body></html>");
    WriteFile(Help + "/keywords.txt", "Speed | rides.htm#speed\n");
  }

  // Shows the contents page made of body and returns the window.
  THelpFrm *ShowContents(const QString &body)
  {
    // The page is rewritten before SetHelpFolder so the router reads the body of this call.
    WriteFile(Help + "/contents.htm", "<html><body>" + body.toUtf8() + "</body></html>");
    Router.SetHelpFolder(Help);
    Router.ShowContents();
    THelpFrm *window = Router.Window();
    // The window is assumed to exist here. Replacing OpenUrl records web links in Opened instead
    // of starting a browser.
    window->Pane->OpenUrl = [this](const QUrl &url) { Opened << url; };
    return window;
  }

  QTemporaryDir Dir;
  QString Help;
  QWidget Owner;
  // Members are built in declaration order, so Owner exists before the router made with it and
  // outlives it.
  THelpRouter Router{&Owner, FailOnError};
  QList<QUrl> Opened;
};

TEST_F(HelpPaneTest, LinksShowOnlyHelpPagesAndOnlyWebAddressesGoToTheBrowser)
{
  // Each entry tries another way out: a parent path, an absolute path, a file URL, percent-encoded
  // dots or slash, a non-page file outside or inside, a missing page and schemes other than http
  // and https.
  const QString refused[] = {"../outside.htm",
                             Dir.filePath("outside.htm"),
                             "file://" + Dir.filePath("outside.htm"),
                             "%2e%2e/outside.htm",
                             "..%2Foutside.htm",
                             "../secret.txt",
                             "keywords.txt",
                             "missing.htm",
                             "mailto:someone@example.org",
                             "ftp://example.org/rides.htm",
                             "foo-handler://run",
                             "javascript:alert(1)"};
  QString body;
  for (const QString &href : refused)
    body += "<p><a href=\"" + href.toHtmlEscaped() + "\">link</a></p>";
  body += "<p><a href=\"http://example.org/a\">web</a> <a href=\"HTTPS://example.org/b\">safe web</a></p>"
          "<p><a href=\"rides.htm#speed\">speed</a></p>";
  THelpFrm *window = ShowContents(body);
  const QString contents = Help + "/contents.htm";
  for (const QString &href : refused) {
    ClickLink(*window->Pane, href);
    EXPECT_EQ(window->CurrentPage(), contents) << href.toStdString();
    EXPECT_FALSE(window->Pane->toPlainText().contains("Outside")) << href.toStdString();
  }
  // Google Test evaluates the streamed message only on failure, so Opened.first() runs only when
  // Opened is not empty.
  EXPECT_TRUE(Opened.isEmpty()) << Opened.first().toString().toStdString();
  ClickLink(*window->Pane, "http://example.org/a");
  ClickLink(*window->Pane, "HTTPS://example.org/b");
  // QUrl lower-cases the scheme, so the upper-case "HTTPS" link is expected to arrive as "https".
  EXPECT_EQ(Opened, QList<QUrl>({QUrl("http://example.org/a"), QUrl("https://example.org/b")}));
  EXPECT_EQ(window->CurrentPage(), contents);
  ClickLink(*window->Pane, "rides.htm#speed");
  EXPECT_EQ(window->CurrentPage().toStdString(), (Help + "/rides.htm#speed").toStdString());
}

// One click on a web link calls the browser once: the Contents button and a click beside the link
// after it call it no more.
TEST_F(HelpPaneTest, AWebLinkCallsTheBrowserOnceAClick)
{
  // The words after the link give the later click at 80 pixels to the right plain text to land on.
  THelpFrm *window = ShowContents("<p><a href=\"http://example.org/a\">web</a> and more words</p>");
  window->show();
  // Mouse clicks need the window laid out and on screen for the link's position to be where the
  // click goes.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  THelpPane &pane = *window->Pane;
  const QPoint link = LinkPosition(pane, "http://example.org/a");
  QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, link);
  EXPECT_EQ(Opened.size(), 1);
  QToolButton *contents = nullptr;
  for (QToolButton *button : window->findChildren<QToolButton *>())
    if (button->text() == "Contents")
      contents = button;
  ASSERT_TRUE(contents);
  // Clicking Contents and then beside the link must not replay the earlier link click, so the
  // browser count stays at one.
  QTest::mouseClick(contents, Qt::LeftButton);
  QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, link + QPoint(80, 0));
  EXPECT_EQ(Opened.size(), 1);
}

TEST_F(HelpPaneTest, PicturesComeOnlyFromInsideTheFolder)
{
  const QString refused[] = {"../outside.png", Dir.filePath("outside.png"), "file://" + Dir.filePath("outside.png"),
                             "%2e%2e/outside.png"};
  QString body = "<p><img src=\"inside.png\"></p>";
  for (const QString &src : refused)
    body += "<p><img src=\"" + src.toHtmlEscaped() + "\"></p>";
  THelpFrm *window = ShowContents(body);
  const auto picture = [window](const QString &src) {
    // resource() asks the pane's loadResource for a name the document has not cached.
    return window->Pane->document()->resource(QTextDocument::ImageResource, QUrl(src));
  };
  EXPECT_EQ(picture("inside.png").value<QImage>().size(), QSize(20, 10));
  for (const QString &src : refused)
    EXPECT_TRUE(IsMissingPicture(picture(src))) << src.toStdString();
}

}  // namespace
