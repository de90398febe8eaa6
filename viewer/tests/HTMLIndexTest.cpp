/*
 * Tests THTMLIndex against index files built with IndexFileBytes. Each test writes the bytes to a
 * temporary WLIndex.ix, loads it, and checks the parsed headings and the HTML that IndexHtml
 * builds. It also checks how ToggleHeading and MarkCurrentPage change both. The file versions
 * differ in what they carry: bold flags, then a title, then a style sheet. Truncated and missing
 * files are covered, and so is the shipped index.
 */
#include "viewer/HTMLIndex.h"

#include "indexfile/IndexFile.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Version 105122, all bold, one heading "Rides" with one link, title "Topics", no style sheet.
const QByteArray RidesIndex =
    IndexFileBytes({IndexVersionTitled,
                    true,
                    {{0, "Rides", "closed.png", "open.png", {{"Big wheel", "/BIG_WHEEL.HTM", "wheel.png"}}}},
                    "Topics",
                    ""});

// Gears has a non-zero Reserved value and no heading pictures, and one of its links has no
// picture, so the style-sheet page shows the rows that leave pictures out.
const TIndexHeading Gears{7, "Gears", "", "", {{"Two cogs", "/TWOCOG.HTM", ""}, {"Worm", "/WORMGEAR.HTM", "worm.png"}}};
const TIndexHeading Rides{0, "Rides", "c.png", "o.png", {{"Big wheel", "/BIG_WHEEL.HTM", "w.png"}}};

// Headings as "caption:number of links", in order.
QString Summary(const THTMLIndex &index)
{
  // Gives a whole load's structure as one string, so a test compares headings and link counts in a
  // single check.
  QStringList parts;
  for (const THeading &heading : index.Headings)
    parts << heading.Caption + ":" + QString::number(heading.Children.size());
  return parts.join(',');
}

class HTMLIndexTest : public ::testing::Test {
protected:
  // Loads bytes written to an index file, as the viewer loads the shipped one.
  void Load(const QByteArray &bytes)
  {
    // The file lives in the temporary folder, and the test expects BaseDir to become that folder.
    const QString name = Dir.path() + "/WLIndex.ix";
    QFile file(name);
    // Truncate matters because several tests load twice into the same file, and a shorter file
    // must not keep bytes from a longer one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    Index.LoadFromFile(name);
  }

  QTemporaryDir Dir;
  // With no pane, the tests only read the index's fields and the HTML it builds.
  THTMLIndex Index{nullptr};
};

TEST_F(HTMLIndexTest, ReadsEveryVersionIntoItsHeadings)
{
  Load(RidesIndex);
  ASSERT_EQ(Index.Headings.size(), 1u);
  const THeading &rides = Index.Headings[0];
  EXPECT_EQ(rides.Caption, "Rides");
  EXPECT_EQ(rides.ImageClosed, "closed.png");
  EXPECT_EQ(rides.ImageOpen, "open.png");
  EXPECT_TRUE(rides.Bold);
  EXPECT_FALSE(rides.Expanded);
  // The default colour keeps its own quotation marks, which is why the page writes color="#000000"
  // without adding any.
  EXPECT_EQ(rides.FontColor, "\"#000000\"");
  ASSERT_EQ(rides.Children.size(), 1u);
  EXPECT_EQ(rides.Children[0].Caption, "Big wheel");
  EXPECT_EQ(rides.Children[0].Link, "/BIG_WHEEL.HTM");
  EXPECT_EQ(rides.Children[0].Image, "wheel.png");
  EXPECT_EQ(Index.Title, "Topics");
  EXPECT_TRUE(Index.StyleSheet.isEmpty());
  // UseStyleSheet is a free variable, not a member: an empty sheet name leaves it false, and a
  // name sets it, as the last load below shows.
  EXPECT_FALSE(UseStyleSheet);
  EXPECT_EQ(Index.BaseDir, Dir.path());

  // The later loads reuse this object, so Summary only ever showing the latest file proves that
  // LoadFromFile replaces the earlier headings.
  Index = THTMLIndex(nullptr);
  Load(IndexFileBytes({IndexVersionPlain, true, {Gears, Rides}, "Topics", "index.css"}));
  EXPECT_EQ(Summary(Index), "Gears:2,Rides:1");
  EXPECT_EQ(Index.Headings[0].Reserved, 7);
  EXPECT_EQ(Index.Headings[0].Children[1].Image, "worm.png");
  // The bytes say bold, but the plain version does not read that flag, so AllBold and each
  // heading's Bold stay false.
  EXPECT_FALSE(Index.AllBold);
  EXPECT_FALSE(Index.Headings[1].Bold);
  EXPECT_EQ(Index.Title, "Index") << "no title before the third version";

  Load(IndexFileBytes({IndexVersionBold, true, {Gears}, "Topics", "index.css"}));
  EXPECT_EQ(Summary(Index), "Gears:2");
  EXPECT_TRUE(Index.Headings[0].Bold);
  // The bold version reads the flag but still has no title.
  EXPECT_EQ(Index.Title, "Index");

  Load(IndexFileBytes({IndexVersionTitled, false, {}, "Contents", "index.css"}));
  EXPECT_EQ(Index.Title, "Contents");
  EXPECT_EQ(Index.StyleSheet, "index.css");
  EXPECT_TRUE(UseStyleSheet);
}

TEST_F(HTMLIndexTest, PlainPageCollapsedExpandedAndWithTheCurrentPageMarked)
{
  Load(RidesIndex);
  const QString header =
      "<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" height=\"3\"><tr><td "
      "background=\"/IMAGES/StripeLight.gif\" ><img border=\"0\" src=\"/IMAGES/HdrTitle.png\"></td></tr><tr><td><hr "
      "noshade size=\"3\" color=\"#6295C9\"></td></tr></table><table border=\"0\" width=\"100%\">";
  // A collapsed heading links to "*0", its own index, and shows its closed picture under
  // "/images/". The expected string pins the exact order of the closing tags.
  EXPECT_EQ(Index.IndexHtml(), header + "<tr><td><a href=\"*0\"><img src=\"/images/closed.png\" align=\"middle\" "
                                        "border=\"0\"> &nbsp;<b><font color=\"#000000\">Rides</font></a></b></td></tr>"
                                        "</table></body></html>");

  Index.ToggleHeading(0);
  // The open picture's src ends in a space; the test pins the output exactly as it is built.
  const QString open = "<tr><td><a href=\"*0\"><img src=\"/images/open.png \" align=\"middle\" border=\"0\"> "
                       "&nbsp;<b><font color=\"#000000\">Rides</font></a></b></td></tr>";
  EXPECT_EQ(Index.IndexHtml(), header + open +
                                   "<tr><td><blockquote><p><img src=\"/images/wheel.png\" align=\"middle\" ><a "
                                   "href=\"/BIG_WHEEL.HTM\"> &nbsp;Big wheel</a></p></blockquote></td></tr>"
                                   "</table></body></html>");

  // Marking the page swaps only that link's picture for Select.png; the rest of the row is
  // unchanged.
  Index.MarkCurrentPage("/BIG_WHEEL.HTM");
  EXPECT_EQ(Index.IndexHtml(), header + open +
                                   "<tr><td><blockquote><p><img src=\"/images/Select.png\" align=\"middle\" ><a "
                                   "href=\"/BIG_WHEEL.HTM\"> &nbsp;Big wheel</a></p></blockquote></td></tr>"
                                   "</table></body></html>");
}

TEST_F(HTMLIndexTest, StyleSheetPageWithPlainHeadingsAndLinksWithoutPictures)
{
  // With a style sheet the striped header becomes a head link and an h1 with the title, and
  // pictures move under "html/css/". A heading or link with no picture name gets no img element at
  // all.
  Load(IndexFileBytes({IndexVersionTitled, false, {Gears, Rides}, "Topics", "index.css"}));
  Index.ToggleHeading(0);
  Index.MarkCurrentPage("/TWOCOG.HTM");
  EXPECT_EQ(Index.IndexHtml(),
            "<html><body ><head><link href=\"html/css/index.css\" rel=\"stylesheet\" type=\"text/css\" />  </head>"
            "<h1><img class=\"hdrpic\" src=\"html/css/hdrtitle.png\">Topics</h1>"
            "<table border=\"0\" width=\"100%\">"
            "<tr><td><a href=\"*0\"> &nbsp; <font color=\"#000000\">Gears</font></a></td></tr>"
            "<tr><td><blockquote><p><a href=\"/TWOCOG.HTM\"> &nbsp;Two cogs</a></p></blockquote></td></tr>"
            "<tr><td><blockquote><p><img src=\"html/css/worm.png\" align=\"middle\" ><a href=\"/WORMGEAR.HTM\"> "
            "&nbsp;Worm</a></p></blockquote></td></tr>"
            "<tr><td><a href=\"*1\"><img src=\"html/css/c.png\" align=\"middle\" border=\"0\"> &nbsp;<font "
            "color=\"#000000\">Rides</font></a></td></tr>"
            "</table></body></html>");

  // The fields are set directly to check WriteRow alone, for a bold collapsed heading with no
  // pictures.
  Index.Headings[0].Bold = true;
  Index.Headings[0].Expanded = false;
  QString row;
  Index.Headings[0].WriteRow(0, row);
  EXPECT_EQ(row, "<tr><td><a href=\"*0\"> &nbsp;<b> <font color=\"#000000\">Gears</font></a></b></td></tr>");
  Index.Headings[1].Expanded = true;
  row.clear();
  Index.Headings[1].WriteRow(1, row);
  EXPECT_EQ(row, "<tr><td><a href=\"*1\"><img src=\"html/css/o.png \" align=\"middle\" border=\"0\"> &nbsp;<font "
                 "color=\"#000000\">Rides</font></a></td></tr>");
}

TEST_F(HTMLIndexTest, OpeningAHeadingClosesTheOthersAndAClickClosesItAgain)
{
  // Gears appears twice so that three headings, indexes 0 to 2, can be opened one after another.
  Load(IndexFileBytes({IndexVersionPlain, false, {Gears, Rides, Gears}}));
  auto expanded = [&] {
    QString flags;
    for (const THeading &heading : Index.Headings)
      flags += heading.Expanded ? '1' : '0';
    return flags;
  };
  // Opening a heading closes any other open one; toggling the open one closes it. The indexes 3
  // and -1 are out of range and change nothing, which leaves "010".
  Index.ToggleHeading(0);
  EXPECT_EQ(expanded(), "100");
  Index.ToggleHeading(2);
  EXPECT_EQ(expanded(), "001");
  Index.ToggleHeading(2);
  EXPECT_EQ(expanded(), "000");
  Index.ToggleHeading(1);
  Index.ToggleHeading(3);
  Index.ToggleHeading(-1);
  EXPECT_EQ(expanded(), "010");
}

TEST_F(HTMLIndexTest, OnlyLinksEqualToThePageExactlyAreMarked)
{
  Load(IndexFileBytes({IndexVersionPlain,
                       false,
                       {{0,
                         "Wheels",
                         "",
                         "",
                         {{"a", "/BIG_WHEEL.HTM", "p"}, {"b", "BIG_WHEEL.HTM", "p"}, {"c", "/big_wheel.htm", "p"}}}}}));
  // Matching is exact: a missing leading slash or a different case does not mark the link.
  Index.MarkCurrentPage("/BIG_WHEEL.HTM");
  const auto &links = Index.Headings[0].Children;
  EXPECT_TRUE(links[0].Current);
  EXPECT_FALSE(links[1].Current);
  EXPECT_FALSE(links[2].Current);
  // Marking another page clears the earlier mark.
  Index.MarkCurrentPage("/MINI_WHEEL.HTM");
  EXPECT_FALSE(links[0].Current);
}

// The file's reading stops at the damage (its cases are the index file's own tests); the index
// shows what came before.
TEST_F(HTMLIndexTest, DamagedFileShowsWhatWasReadBeforeTheDamage)
{
  const QByteArray full = IndexFileBytes({IndexVersionTitled, true, {Gears, Rides}, "Topics", ""});
  // Losing the last 20 bytes loses the last heading's link and the title, but keeps both headings
  // and the bold flag read before the damage.
  Load(full.left(full.size() - 20));
  EXPECT_EQ(Summary(Index), "Gears:2,Rides:0");
  EXPECT_TRUE(Index.Headings[1].Bold);
  EXPECT_EQ(Index.Title, "Index");
  // Losing only the final byte still leaves every link and the title read.
  Load(full.left(full.size() - 1));
  EXPECT_EQ(Summary(Index), "Gears:2,Rides:1");
  EXPECT_EQ(Index.Title, "Topics");
}

TEST_F(HTMLIndexTest, MissingFileShowsTheHeaderAndAnEmptyTable)
{
  // A missing file leaves no headings, yet IndexHtml still gives the full header and an empty
  // table.
  Index.LoadFromFile(Dir.path() + "/none.ix");
  EXPECT_TRUE(Index.Headings.empty());
  EXPECT_TRUE(Index.IndexHtml().endsWith("</table><table border=\"0\" width=\"100%\"></table></body></html>"));
  EXPECT_TRUE(Index.IndexHtml().startsWith("<html><body ><table border=\"0\""));
}

TEST(HTMLIndexShippedTest, ListsEveryModelPageOnceUnderAServerRootLink)
{
  THTMLIndex index{nullptr};
  // WHRLN_BIN_DIR points at the build's output folder, where the shipped index lies.
  index.LoadFromFile(WHRLN_BIN_DIR "/HTML/WLIndex.ix");
  QSet<QString> pages;
  int links = 0;
  for (const THeading &heading : index.Headings) {
    EXPECT_FALSE(heading.Caption.isEmpty());
    for (const TChildItem &item : heading.Children) {
      ++links;
      pages.insert(item.Link);
      EXPECT_TRUE(item.Link.startsWith('/') && item.Link.endsWith(".HTM")) << item.Link.toStdString();
    }
  }
  // The 27 model pages and the start page.
  EXPECT_EQ(links, 28);
  // 28 distinct pages for 28 links means no page is listed twice.
  EXPECT_EQ(pages.size(), 28);
  EXPECT_TRUE(pages.contains("/START.HTM"));
}

}  // namespace
