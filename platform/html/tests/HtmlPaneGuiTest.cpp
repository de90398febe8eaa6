/*
 * Puts THtmlPane through a temporary server root whose files and folders are named in upper or
 * mixed case, while the pages write them otherwise. The fixture writes two pages that link to each
 * other, a picture and a page above the root, then shows the pane at 400 by 300. Tests click links
 * and pictures at their laid-out positions. They check HotSpotClick, following links into the
 * history, the hover colour, refusal of names outside the root, table heights and what selection
 * and copying give.
 */
#include "platform/html/HtmlPane.h"

#include "platform/html/tests/support/LinkClick.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>

#include <gtest/gtest.h>

namespace {

// Writes text as UTF-8; a failed open ends only this helper, not the test.
void WriteText(const QString &path, const QString &text)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
}

// A server root as the program ships it, with folder names in a case the pages do not use.
class HtmlPaneTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Root = Dir.path() + "/HTML";
    // The picture sits in IMAGES, and the pages later ask for it as "images", so lookups must
    // ignore letter case.
    QDir(Dir.path()).mkpath("HTML/IMAGES");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(Root + "/IMAGES/Open.png");
    WriteText(Root + "/PAGE_A.HTM", "<html><body><p>Page A</p><a href=\"PAGE_B.HTM\">to B</a></body></html>");
    // PAGE_B writes its link with a leading "/" in lower case, so it resolves from the server
    // root.
    WriteText(Root + "/PAGE_B.HTM", "<html><body><p>Page B</p><a href=\"/page_a.htm\">to A</a></body></html>");
    WriteText(Dir.path() + "/OUTSIDE.HTM", "<html><body>outside</body></html>");
    Pane.resize(400, 300);
    Pane.SetServerRoot(Root);
    Pane.show();
  }

  void ClickLink(const QString &href) { ::ClickLink(Pane, href); }

  // Finds the first image fragment whose name is the src as written and returns a point 3 pixels
  // right of its left edge and 2 above its bottom. That lands inside a picture drawn up from the
  // baseline. It returns a null point when there is no such picture.
  QPoint ImagePosition(const QString &name)
  {
    for (QTextBlock block = Pane.document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat() && it.fragment().charFormat().toImageFormat().name() == name) {
          QTextCursor cursor(Pane.document());
          cursor.setPosition(it.fragment().position());
          const QRect rect = Pane.cursorRect(cursor);
          return QPoint(rect.left() + 3, rect.bottom() - 2);
        }
    return {};
  }

  QTemporaryDir Dir;
  QString Root;
  THtmlPane Pane{nullptr, WarnOfError};
};

TEST_F(HtmlPaneTest, HotSpotGetsTheLinkAsWrittenAndHandledStopsThePane)
{
  // None of these are page names; the handler must receive each one exactly as written, spaces and
  // commas included.
  const QString links[] = {"$Big Wheel.png", "*3", "640, 480, 0, 1, ride.flv", "HTTP://Example.com/A",
                           "PAGE_A.HTM#two"};
  QString html = "<html><body>";
  for (const QString &link : links)
    html += "<p><a href=\"" + link + "\">link</a></p>";
  Pane.LoadFromString(html + "</body></html>");

  QStringList seen;
  QObject::connect(&Pane, &THtmlPane::HotSpotClick, [&](const QString &src, bool &handled) {
    seen << src;
    // Setting handled keeps the pane from following, so no file is shown and the history stays
    // empty.
    handled = true;
  });
  for (const QString &link : links)
    ClickLink(link);
  EXPECT_EQ(seen, QStringList(std::begin(links), std::end(links)));
  EXPECT_TRUE(Pane.CurrentFile().isEmpty());
  EXPECT_EQ(Pane.HistoryCount(), 0);
}

TEST_F(HtmlPaneTest, UnhandledLinksAreFollowedAfterTheHotSpotIntoTheHistory)
{
  Pane.LoadFromString("<a href=\"/page_a.htm\">A</a>");
  QStringList shownAtHotSpot;
  QObject::connect(&Pane, &THtmlPane::HotSpotClick,
                   [&](const QString &, bool &) { shownAtHotSpot << Pane.CurrentFile(); });
  QSignalSpy changes(&Pane, &THtmlPane::HistoryChange);

  ClickLink("/page_a.htm");
  EXPECT_EQ(Pane.CurrentFile(), Root + "/PAGE_A.HTM") << "server root, letter case ignored";
  ClickLink("PAGE_B.HTM");
  EXPECT_EQ(Pane.CurrentFile(), Root + "/PAGE_B.HTM");
  EXPECT_EQ(shownAtHotSpot, QStringList({QString(), Root + "/PAGE_A.HTM"}));
  // One HistoryChange per link followed, and none for LoadFromString.
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(Pane.HistoryCount(), 2);
  EXPECT_EQ(Pane.HistoryEntry(0), Root + "/PAGE_B.HTM");

  Pane.SetHistoryIndex(1);
  EXPECT_EQ(Pane.CurrentFile(), Root + "/PAGE_A.HTM");
  EXPECT_EQ(Pane.HistoryIndex(), 1);
  EXPECT_TRUE(Pane.toPlainText().contains("Page A"));
  Pane.SetHistoryIndex(2);
  // With two entries, index 2 is out of range and leaves the index at 1.
  EXPECT_EQ(Pane.HistoryIndex(), 1) << "nothing older";
  Pane.SetHistoryIndex(0);
  EXPECT_EQ(Pane.CurrentFile(), Root + "/PAGE_B.HTM");
  // Two followed links plus two index changes make four.
  EXPECT_EQ(changes.count(), 4);

  Pane.ClearHistory();
  EXPECT_EQ(Pane.HistoryCount(), 0);
  EXPECT_EQ(changes.count(), 5);
}

TEST_F(HtmlPaneTest, TheLinkUnderTheMouseTakesTheHoverColour)
{
  // The link's text runs through a bold fragment, so the hover highlight must join all fragments
  // with the same href.
  Pane.LoadFromString("<p>Go <a href=\"A.HTM\">to <b>page</b> A</a> now</p>");
  QTest::mouseMove(Pane.viewport(), LinkPosition(Pane, "A.HTM"));
  const auto selections = Pane.extraSelections();
  ASSERT_EQ(selections.size(), 1);
  EXPECT_EQ(selections[0].cursor.selectedText(), "to page A");
  EXPECT_EQ(selections[0].format.foreground().color(), QColor(Qt::red));
  // The bottom right corner is far from the one line of text, so no link is under the mouse.
  QTest::mouseMove(Pane.viewport(), QPoint(390, 290));
  EXPECT_TRUE(Pane.extraSelections().isEmpty());
}

TEST_F(HtmlPaneTest, LinksThatNameNoFileInTheFolderAreNotFollowed)
{
  // The file is asked for in lower case and found as PAGE_B.HTM, the first history entry.
  ASSERT_TRUE(Pane.LoadFromFile(Root + "/page_b.htm"));
  // A page above the root, a mail link, a missing file and a folder name are each expected to be
  // refused.
  const QString links[] = {"../OUTSIDE.HTM", "mailto:someone@example.com", "MISSING.HTM", "/IMAGES"};
  QString html;
  for (const QString &link : links)
    html += "<p><a href=\"" + link + "\">link</a></p>";
  WriteText(Root + "/PAGE_C.HTM", html);
  ASSERT_TRUE(Pane.LoadFromFile(Root + "/PAGE_C.HTM"));
  for (const QString &link : links)
    ClickLink(link);
  EXPECT_EQ(Pane.CurrentFile(), Root + "/PAGE_C.HTM");
  EXPECT_EQ(Pane.HistoryCount(), 2);
  // A missing file returns false and leaves the page and history as they were.
  EXPECT_FALSE(Pane.LoadFromFile(Root + "/NONE.HTM"));
  EXPECT_EQ(Pane.CurrentFile(), Root + "/PAGE_C.HTM");
}

TEST_F(HtmlPaneTest, PicturesComeFromTheServerRootWhateverTheirLetterCase)
{
  QDir(Root).mkpath("Html/Css");
  QImage other(5, 4, QImage::Format_RGB32);
  other.fill(Qt::green);
  other.save(Root + "/Html/Css/Sel.png");
  Pane.LoadFromString(
      "<p><img src=\"/images/open.png \"> and <img src=\"html/css/SEL.PNG\"> <img src=\"/images/none.png\"></p>", Root);

  QString name;
  const QImage rooted = Pane.ImageAt(ImagePosition("/images/open.png "), &name);
  EXPECT_EQ(rooted.size(), QSize(8, 6));
  EXPECT_EQ(name, "/images/open.png ");
  EXPECT_EQ(Pane.ImageAt(ImagePosition("html/css/SEL.PNG")).size(), QSize(5, 4));
  // A missing picture and a point with no picture both give a null image.
  EXPECT_TRUE(Pane.ImageAt(ImagePosition("/images/none.png")).isNull());
  EXPECT_TRUE(Pane.ImageAt(QPoint(390, 290)).isNull());
}

TEST_F(HtmlPaneTest, PicturesFromOutsideTheFolderAreRefusedWithoutAnyOtherLoaderTakingThem)
{
  QImage outside(7, 7, QImage::Format_RGB32);
  outside.fill(Qt::blue);
  ASSERT_TRUE(outside.save(Dir.path() + "/outside.png"));
  const QString refused[] = {"file://" + Dir.path() + "/outside.png", Dir.path() + "/outside.png", "../outside.png",
                             "%2e%2e/outside.png", "/IMAGES"};
  QString html = "<p><img src=\"/images/open.png\"></p>";
  for (const QString &src : refused)
    html += "<p><img src=\"" + src + "\"></p>";
  WriteText(Root + "/PICTURES.HTM", html);
  ASSERT_TRUE(Pane.LoadFromFile(Root + "/PICTURES.HTM"));
  EXPECT_EQ(Pane.ImageAt(ImagePosition("/images/open.png")).size(), QSize(8, 6));
  for (const QString &src : refused) {
    EXPECT_TRUE(Pane.ImageAt(ImagePosition(src)).isNull()) << src.toStdString();
    // The document's resource must be the crossed box, which shows the name never reached another
    // loader.
    EXPECT_TRUE(IsMissingPicture(Pane.document()->resource(QTextDocument::ImageResource, QUrl(src))))
        << src.toStdString();
  }
}

TEST_F(HtmlPaneTest, ATableGrowsToItsContentWhateverHeightItIsGiven)
{
  // A table given 3 pixels but holding a 40 pixel picture must be laid out at least 40 high, and
  // the next table must start below it.
  Pane.LoadFromString(
      "<table height=\"3\"><tr><td><img src=\"/images/open.png\" width=\"8\" height=\"40\"></td></tr></table>"
      "<table><tr><td>next</td></tr></table>");
  const QList<QTextFrame *> tables = Pane.document()->rootFrame()->childFrames();
  ASSERT_EQ(tables.size(), 2);
  QAbstractTextDocumentLayout *layout = Pane.document()->documentLayout();
  EXPECT_GE(layout->frameBoundingRect(tables[0]).height(), 40);
  EXPECT_GE(layout->frameBoundingRect(tables[1]).top(), layout->frameBoundingRect(tables[0]).bottom());
}

TEST_F(HtmlPaneTest, SelectedTextIsPlainTextWithLineBreaks)
{
  Pane.LoadFromString("<p>First <b>line</b></p><p>Second</p>");
  EXPECT_TRUE(Pane.SelectedText().isEmpty());
  Pane.selectAll();
  // Paragraphs are joined with "\n"; bold formatting leaves no mark in the text.
  EXPECT_EQ(Pane.SelectedText(), "First line\nSecond");
}

// A click on a picture selects it in the browser; neither it nor the pictures in a selection of
// text reach the clipboard, whichever way the copy comes.
TEST_F(HtmlPaneTest, CopyTakesTheTextWithoutPictures)
{
  Pane.LoadFromString("<p>Crown <img src=\"/images/open.png\"> wheel</p>");
  QApplication::clipboard()->setText("kept");
  // A click on the picture selects it, and SelectedText is empty. Neither Ctrl+C nor
  // CopySelectionToClipboard may then overwrite "kept".
  QTest::mouseClick(Pane.viewport(), Qt::LeftButton, {}, ImagePosition("/images/open.png"));
  EXPECT_EQ(Pane.SelectedText(), "");
  QTest::keyClick(&Pane, Qt::Key_C, Qt::ControlModifier);
  Pane.CopySelectionToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");

  Pane.selectAll();
  // The picture drops out between "Crown " and " wheel", leaving two spaces.
  EXPECT_EQ(Pane.SelectedText(), "Crown  wheel");
  QTest::keyClick(&Pane, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Crown  wheel");
  QApplication::clipboard()->setText("kept");
  Pane.CopySelectionToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), "Crown  wheel");
}

}  // namespace
