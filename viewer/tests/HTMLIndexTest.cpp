#include "viewer/HTMLIndex.h"

#include "platform/system/BinaryReader.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TLinkSpec {
  QString Caption, Link, Image;
};

struct THeadingSpec {
  QString Caption, Closed, Open;
  std::vector<TLinkSpec> Links;
  int32_t Reserved = 0;
};

void WriteHeading(TBinaryWriter &out, const THeadingSpec &heading)
{
  out.WriteInt32(heading.Reserved);
  out.WriteString(heading.Caption);
  out.WriteString(heading.Closed);
  out.WriteString(heading.Open);
  out.WriteInt32(static_cast<int32_t>(heading.Links.size()));
  for (const TLinkSpec &link : heading.Links) {
    out.WriteString(link.Caption);
    out.WriteString(link.Link);
    out.WriteString(link.Image);
  }
}

// A small complete index: version 105122, all bold, one heading "Rides" with one
// link, title "Topics", no style sheet; 110 bytes.
const QByteArray RidesIndex = QByteArray::fromHex(
    "a29a0100" "01" "01000000"
    "00000000" "05000000" "5269646573" "0a000000" "636c6f7365642e706e67" "08000000" "6f70656e2e706e67"
    "01000000" "09000000" "42696720776865656c" "0e000000" "2f4249475f574845454c2e48544d" "09000000"
    "776865656c2e706e67"
    "06000000" "546f70696373" "00000000");

const THeadingSpec Gears{"Gears", "", "", {{"Two cogs", "/TWOCOG.HTM", ""}, {"Worm", "/WORMGEAR.HTM", "worm.png"}}, 7};
const THeadingSpec Rides{"Rides", "c.png", "o.png", {{"Big wheel", "/BIG_WHEEL.HTM", "w.png"}}};

// Headings as "caption:number of links", in order.
QString Summary(const THTMLIndex &index)
{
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
    const QString name = Dir.path() + "/WLIndex.ix";
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    Index.LoadFromFile(name);
  }

  QTemporaryDir Dir;
  THTMLIndex Index{nullptr};
};

TEST_F(HTMLIndexTest, ReadsEveryVersionIntoItsHeadings)
{
  ASSERT_EQ(RidesIndex.size(), 110);
  Load(RidesIndex);
  ASSERT_EQ(Index.Headings.size(), 1u);
  const THeading &rides = Index.Headings[0];
  EXPECT_EQ(rides.Caption, "Rides");
  EXPECT_EQ(rides.ImageClosed, "closed.png");
  EXPECT_EQ(rides.ImageOpen, "open.png");
  EXPECT_TRUE(rides.Bold);
  EXPECT_FALSE(rides.Expanded);
  EXPECT_EQ(rides.FontColor, "\"#000000\"");
  ASSERT_EQ(rides.Children.size(), 1u);
  EXPECT_EQ(rides.Children[0].Caption, "Big wheel");
  EXPECT_EQ(rides.Children[0].Link, "/BIG_WHEEL.HTM");
  EXPECT_EQ(rides.Children[0].Image, "wheel.png");
  EXPECT_EQ(Index.Title, "Topics");
  EXPECT_TRUE(Index.StyleSheet.isEmpty());
  EXPECT_FALSE(UseStyleSheet);
  EXPECT_EQ(Index.BaseDir, Dir.path());

  TBinaryWriter plain;
  plain.WriteInt32(THTMLIndex::VersionPlain);
  plain.WriteInt32(2);
  WriteHeading(plain, Gears);
  WriteHeading(plain, Rides);
  Index = THTMLIndex(nullptr);
  Load(plain.Data());
  EXPECT_EQ(Summary(Index), "Gears:2,Rides:1");
  EXPECT_EQ(Index.Headings[0].Reserved, 7);
  EXPECT_EQ(Index.Headings[0].Children[1].Image, "worm.png");
  EXPECT_FALSE(Index.AllBold);
  EXPECT_FALSE(Index.Headings[1].Bold);
  EXPECT_EQ(Index.Title, "Index") << "no title before the third version";

  TBinaryWriter bold;
  bold.WriteInt32(THTMLIndex::VersionBold);
  bold.WriteBool(true);
  bold.WriteInt32(1);
  WriteHeading(bold, Gears);
  Load(bold.Data());
  EXPECT_EQ(Summary(Index), "Gears:2");
  EXPECT_TRUE(Index.Headings[0].Bold);
  EXPECT_EQ(Index.Title, "Index");

  TBinaryWriter styled;
  styled.WriteInt32(THTMLIndex::VersionTitled);
  styled.WriteBool(false);
  styled.WriteInt32(0);
  styled.WriteString("Contents");
  styled.WriteString("index.css");
  Load(styled.Data());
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
  EXPECT_EQ(Index.IndexHtml(), header +
                                   "<tr><td><a href=\"*0\"><img src=\"/images/closed.png\" align=\"middle\" "
                                   "border=\"0\"> &nbsp;<b><font color=\"#000000\">Rides</font></a></b></td></tr>"
                                   "</table></body></html>");

  Index.ToggleHeading(0);
  const QString open = "<tr><td><a href=\"*0\"><img src=\"/images/open.png \" align=\"middle\" border=\"0\"> "
                       "&nbsp;<b><font color=\"#000000\">Rides</font></a></b></td></tr>";
  EXPECT_EQ(Index.IndexHtml(), header + open +
                                   "<tr><td><blockquote><p><img src=\"/images/wheel.png\" align=\"middle\" ><a "
                                   "href=\"/BIG_WHEEL.HTM\"> &nbsp;Big wheel</a></p></blockquote></td></tr>"
                                   "</table></body></html>");

  Index.MarkCurrentPage("/BIG_WHEEL.HTM");
  EXPECT_EQ(Index.IndexHtml(), header + open +
                                   "<tr><td><blockquote><p><img src=\"/images/Select.png\" align=\"middle\" ><a "
                                   "href=\"/BIG_WHEEL.HTM\"> &nbsp;Big wheel</a></p></blockquote></td></tr>"
                                   "</table></body></html>");
}

TEST_F(HTMLIndexTest, StyleSheetPageWithPlainHeadingsAndLinksWithoutPictures)
{
  TBinaryWriter out;
  out.WriteInt32(THTMLIndex::VersionTitled);
  out.WriteBool(false);
  out.WriteInt32(2);
  WriteHeading(out, Gears);
  WriteHeading(out, Rides);
  out.WriteString("Topics");
  out.WriteString("index.css");
  Load(out.Data());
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
  TBinaryWriter out;
  out.WriteInt32(THTMLIndex::VersionPlain);
  out.WriteInt32(3);
  for (const THeadingSpec &heading : {Gears, Rides, Gears})
    WriteHeading(out, heading);
  Load(out.Data());
  auto expanded = [&] {
    QString flags;
    for (const THeading &heading : Index.Headings)
      flags += heading.Expanded ? '1' : '0';
    return flags;
  };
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
  TBinaryWriter out;
  out.WriteInt32(THTMLIndex::VersionPlain);
  out.WriteInt32(1);
  WriteHeading(out, {"Wheels", "", "", {{"a", "/BIG_WHEEL.HTM", "p"}, {"b", "BIG_WHEEL.HTM", "p"}, {"c", "/big_wheel.htm", "p"}}});
  Load(out.Data());
  Index.MarkCurrentPage("/BIG_WHEEL.HTM");
  const auto &links = Index.Headings[0].Children;
  EXPECT_TRUE(links[0].Current);
  EXPECT_FALSE(links[1].Current);
  EXPECT_FALSE(links[2].Current);
  Index.MarkCurrentPage("/MINI_WHEEL.HTM");
  EXPECT_FALSE(links[0].Current);
}

TEST_F(HTMLIndexTest, DamagedFilesGiveWhatWasReadWithoutLargeAllocations)
{
  TBinaryWriter good;
  good.WriteInt32(THTMLIndex::VersionTitled);
  good.WriteBool(false);
  good.WriteInt32(2);
  WriteHeading(good, Gears);
  const qsizetype afterGears = good.Data().size();
  WriteHeading(good, Rides);
  const qsizetype afterRides = good.Data().size();
  good.WriteString("Topics");
  good.WriteString("");
  const QByteArray full = good.Data();

  // Version, bold byte and heading count, then one heading whose link count is replaced.
  auto withLinkCount = [](int32_t count) {
    TBinaryWriter out;
    out.WriteInt32(THTMLIndex::VersionBold);
    out.WriteBool(true);
    out.WriteInt32(1);
    out.WriteInt32(0);
    out.WriteString("Rides");
    out.WriteString("");
    out.WriteString("");
    out.WriteInt32(count);
    out.WriteString("Big wheel");
    out.WriteString("/BIG_WHEEL.HTM");
    out.WriteString("");
    return out.Data();
  };
  auto withVersion = [&](int32_t version) {
    QByteArray bytes = full;
    TBinaryWriter out;
    out.WriteInt32(version);
    return bytes.replace(0, 4, out.Data());
  };
  auto withHeadingCount = [&](int32_t count) {
    QByteArray bytes = full.left(afterGears);
    TBinaryWriter out;
    out.WriteInt32(count);
    return bytes.replace(5, 4, out.Data());
  };
  QByteArray hugeCaption = full.left(13);
  hugeCaption.append("\xff\xff\xff\x7f" "Gears", 9);

  struct TCase {
    const char *What;
    QByteArray Bytes;
    const char *Headings;
    const char *Title;
  } cases[] = {
      {"empty file", QByteArray(), "", "Index"},
      {"inside the version", full.left(3), "", "Index"},
      {"inside the second heading's link", full.left(afterRides - 3), "Gears:2,Rides:0", "Index"},
      {"after the first heading", full.left(afterGears), "Gears:2", "Index"},
      {"inside the first heading's caption", full.left(20), "", "Index"},
      {"inside the style sheet name", full.left(full.size() - 1), "Gears:2,Rides:1", "Topics"},
      {"huge heading count", withHeadingCount(0x7fffffff), "Gears:2", "Index"},
      {"negative heading count", withHeadingCount(-1), "", "Index"},
      {"huge link count", withLinkCount(0x7fffffff), "Rides:1", "Index"},
      {"negative link count", withLinkCount(-5), "Rides:0", "Index"},
      {"huge caption length", hugeCaption, "", "Index"},
      {"version 0", withVersion(0), "", "Index"},
      {"version 105119", withVersion(105119), "", "Index"},
      {"version 105123", withVersion(105123), "", "Index"},
      {"version -1", withVersion(-1), "", "Index"},
      {"text file", QByteArray("heading: Rides\n"), "", "Index"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    Index = THTMLIndex(nullptr);
    Load(c.Bytes);
    EXPECT_EQ(Summary(Index), c.Headings);
    EXPECT_EQ(Index.Title, c.Title);
  }
}

TEST_F(HTMLIndexTest, MissingFileShowsTheHeaderAndAnEmptyTable)
{
  Index.LoadFromFile(Dir.path() + "/none.ix");
  EXPECT_TRUE(Index.Headings.empty());
  EXPECT_TRUE(Index.IndexHtml().endsWith("</table><table border=\"0\" width=\"100%\"></table></body></html>"));
  EXPECT_TRUE(Index.IndexHtml().startsWith("<html><body ><table border=\"0\""));
}

TEST(HTMLIndexShippedTest, ListsEveryModelPageOnceUnderAServerRootLink)
{
  THTMLIndex index{nullptr};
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
  EXPECT_EQ(pages.size(), 28);
  EXPECT_TRUE(pages.contains("/START.HTM"));
}

}  // namespace
