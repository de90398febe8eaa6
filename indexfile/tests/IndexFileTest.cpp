/*
 * Tests the index file format through IndexFileBytes and ReadIndexFile. It checks exact bytes for
 * the newest version, sizes and round trips for all three versions, and a table of damaged inputs.
 * Read presets Title to "Before", so a title still "Before" afterwards shows the reader stopped
 * before the title or never looks for one. Summary reduces the headings to caption and link count
 * for compact comparisons.
 */
#include "indexfile/IndexFile.h"

#include "platform/system/BinaryReader.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Gears is 93 bytes when written. Reserved, caption, two empty pictures and link count take 4 + 9
// + 4 + 4 + 4 = 25, and its two links take 31 and 37.
const TIndexHeading Gears{7, "Gears", "", "", {{"Two cogs", "/TWOCOG.HTM", ""}, {"Worm", "/WORMGEAR.HTM", "worm.png"}}};
// Rides is 75 bytes: 4 + 9 + 9 + 9 + 4 = 35 for the heading fields, and 13 + 18 + 9 = 40 for its
// link.
const TIndexHeading Rides{0, "Rides", "c.png", "o.png", {{"Big wheel", "/BIG_WHEEL.HTM", "w.png"}}};

// Headings as "caption:number of links", in order.
QString Summary(const TIndexFile &Index)
{
  QStringList parts;
  for (const TIndexHeading &heading : Index.Headings)
    parts << heading.Caption + ":" + QString::number(heading.Links.size());
  return parts.join(',');
}

// Reads Bytes into an index with a title of its own; false when the reading raised.
bool Read(const QByteArray &Bytes, TIndexFile &Index)
{
  Index.Title = "Before";
  TBinaryReader stream(Bytes);
  try {
    ReadIndexFile(stream, Index);
  } catch (const EReadError &) {
    return false;
  }
  return true;
}

// A small complete index: version 105122, all bold, one heading "Rides" with one link, title
// "Topics", no style sheet; 110 bytes.
TEST(IndexFile, TheNewestVersionHoldsBoldTitleAndStyleSheet)
{
  const TIndexFile index{IndexVersionTitled,
                         true,
                         {{0, "Rides", "closed.png", "open.png", {{"Big wheel", "/BIG_WHEEL.HTM", "wheel.png"}}}},
                         "Topics",
                         ""};
  const QByteArray expected = QByteArray::fromHex("a29a0100"
                                                  "01"
                                                  "01000000"
                                                  "00000000"
                                                  "05000000"
                                                  "5269646573"
                                                  "0a000000"
                                                  "636c6f7365642e706e67"
                                                  "08000000"
                                                  "6f70656e2e706e67"
                                                  "01000000"
                                                  "09000000"
                                                  "42696720776865656c"
                                                  "0e000000"
                                                  "2f4249475f574845454c2e48544d"
                                                  "09000000"
                                                  "776865656c2e706e67"
                                                  "06000000"
                                                  "546f70696373"
                                                  "00000000");
  // Writing must give exactly these bytes, and reading them must give the index back.
  EXPECT_EQ(IndexFileBytes(index).toHex(), expected.toHex());

  TIndexFile read;
  ASSERT_TRUE(Read(expected, read));
  EXPECT_EQ(read.Version, IndexVersionTitled);
  EXPECT_TRUE(read.Bold);
  EXPECT_EQ(Summary(read), "Rides:1");
  const TIndexHeading &rides = read.Headings[0];
  EXPECT_EQ(rides.ClosedPicture, "closed.png");
  EXPECT_EQ(rides.OpenPicture, "open.png");
  EXPECT_EQ(rides.Links[0].Caption, "Big wheel");
  EXPECT_EQ(rides.Links[0].Link, "/BIG_WHEEL.HTM");
  EXPECT_EQ(rides.Links[0].Picture, "wheel.png");
  EXPECT_EQ(read.Title, "Topics");
  EXPECT_TRUE(read.StyleSheet.isEmpty());
}

// The older versions lack the bold byte and the title and style sheet: what they lack keeps its
// value on reading and is not written.
TEST(IndexFile, OlderVersionsHoldLess)
{
  // Version, heading count and the headings; then the bold byte, or the bold byte, the title
  // "Contents" and the style sheet "index.css".
  const qsizetype plain = 4 + 4 + 93 + 75;
  struct TCase {
    int32_t Version;
    qsizetype Size;
    bool Bold;
    const char *Title;
  } cases[] = {
      {IndexVersionPlain, plain, false, "Before"},
      {IndexVersionBold, plain + 1, true, "Before"},
      {IndexVersionTitled, plain + 1 + 12 + 13, true, "Contents"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Version);
    // Every case writes the same index; the layout chosen by Version decides whether Bold and the
    // title are written.
    const QByteArray bytes = IndexFileBytes({c.Version, true, {Gears, Rides}, "Contents", "index.css"});
    EXPECT_EQ(bytes.size(), c.Size);
    TIndexFile read;
    ASSERT_TRUE(Read(bytes, read));
    EXPECT_EQ(Summary(read), "Gears:2,Rides:1");
    EXPECT_EQ(read.Headings[0].Reserved, 7);
    EXPECT_EQ(read.Headings[0].Links[1].Picture, "worm.png");
    // The plain file has no bold byte, so Bold keeps its default of false although true was
    // written.
    EXPECT_EQ(read.Bold, c.Bold);
    // Only the titled layout carries the title; the others leave the preset "Before".
    EXPECT_EQ(read.Title, c.Title);
  }
}

TEST(IndexFile, DamagedFilesGiveWhatWasReadWithoutLargeAllocations)
{
  // Two headings, then the title "Topics" and an empty style sheet.
  const QByteArray full = IndexFileBytes({IndexVersionTitled, false, {Gears, Rides}, "Topics", ""});
  // The last 14 bytes are the title "Topics" (4 + 6) and the empty style sheet (4), so this is the
  // end of Rides. In all, full is 4 + 1 + 4 + 93 + 75 + 14 = 191 bytes.
  const qsizetype afterRides = full.size() - 14;
  // Rides is 75 bytes, so this is the end of Gears.
  const qsizetype afterGears = afterRides - 75;

  // One heading, Rides, whose link count is given, followed by exactly one link.
  auto withLinkCount = [](int32_t count) {
    TBinaryWriter out;
    out.WriteInt32(IndexVersionBold);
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
  // Overwrites the int32 at offset at. Offset 0 is the version, and offset 5 is the heading count,
  // after the version and the bold byte.
  auto replaced = [](QByteArray bytes, qsizetype at, int32_t value) {
    TBinaryWriter out;
    out.WriteInt32(value);
    return bytes.replace(at, 4, out.Data());
  };
  // Version, bold byte, heading count and reserved take 13 bytes; then comes a caption length of
  // 0x7fffffff with only five bytes behind it.
  QByteArray hugeCaption = full.left(13);
  hugeCaption.append("\xff\xff\xff\x7f"
                     "Gears",
                     9);

  struct TCase {
    const char *What;
    QByteArray Bytes;
    bool Whole;
    const char *Headings;
    const char *Title;
  } cases[] = {
      {"empty file", QByteArray(), false, "", "Before"},
      {"inside the version", full.left(3), false, "", "Before"},
      {"inside the second heading's link", full.left(afterRides - 3), false, "Gears:2,Rides:0", "Before"},
      {"after the first heading", full.left(afterGears), false, "Gears:2", "Before"},
      {"inside the first heading's caption", full.left(20), false, "", "Before"},
      {"inside the style sheet name", full.left(full.size() - 1), false, "Gears:2,Rides:1", "Topics"},
      {"huge heading count", replaced(full.left(afterGears), 5, 0x7fffffff), false, "Gears:2", "Before"},
      {"negative heading count", replaced(full, 5, -1), true, "", "Before"},
      {"huge link count", withLinkCount(0x7fffffff), false, "Rides:1", "Before"},
      {"negative link count", withLinkCount(-5), false, "Rides:0", "Before"},
      {"huge caption length", hugeCaption, false, "", "Before"},
      {"version 0", replaced(full, 0, 0), true, "", "Before"},
      {"version 105119", replaced(full, 0, 105119), true, "", "Before"},
      {"version 105123", replaced(full, 0, 105123), true, "", "Before"},
      {"version -1", replaced(full, 0, -1), true, "", "Before"},
      {"text file", QByteArray("heading: Rides\n"), true, "", "Before"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    TIndexFile read;
    EXPECT_EQ(Read(c.Bytes, read), c.Whole);
    // A cut 3 bytes before the end of Rides falls inside its only link, so Rides is kept with 0
    // links, because a link is added only after all three of its strings are read.
    EXPECT_EQ(Summary(read), c.Headings);
    // The title is read only after all the headings, so only the cut inside the style sheet gets
    // as far as "Topics".
    EXPECT_EQ(read.Title, c.Title);
  }
}

}  // namespace
