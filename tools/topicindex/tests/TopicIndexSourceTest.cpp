/*
 * Tests the topic index source parser three ways. Parsed output is compared byte for byte with a
 * hand-built TIndexFile. Defaults are checked when optional keys and fields are left out. A table
 * of mistakes must each throw with the exact message and line.
 */
#include "tools/topicindex/TopicIndexSource.h"

#include <gtest/gtest.h>

namespace {

TEST(TopicIndexSourceTest, ReadsTheIndexTheSourceDescribes)
{
  const TIndexFile index = ParseTopicIndexSource("# the format's example\n"
                                                 "title: Topics\n"
                                                 "bold: yes\n"
                                                 "\n"
                                                 "heading: Rides | closed.png | open.png\n"
                                                 "  link: Big wheel | /BIG_WHEEL.HTM | wheel.png\n");
  // The layout of these bytes is the index file's own test; this one checks what the source says.
  const TIndexFile expected{IndexVersionTitled,
                            true,
                            {{0, "Rides", "closed.png", "open.png", {{"Big wheel", "/BIG_WHEEL.HTM", "wheel.png"}}}},
                            "Topics",
                            ""};
  // Compares written bytes rather than the structures, so every field that reaches the file is
  // checked.
  EXPECT_EQ(IndexFileBytes(index), IndexFileBytes(expected));
}

TEST(TopicIndexSourceTest, OptionalFieldsAndDefaults)
{
  // "style-sheet:" with nothing after it is accepted because that key takes zero or one field.
  const TIndexFile index = ParseTopicIndexSource("heading: Gears\nlink: Two cogs | /TWOCOG.HTM\nstyle-sheet:\n");
  EXPECT_EQ(index.Title, "Index");
  EXPECT_FALSE(index.Bold);
  EXPECT_TRUE(index.StyleSheet.isEmpty());
  ASSERT_EQ(index.Headings.size(), 1u);
  EXPECT_TRUE(index.Headings[0].ClosedPicture.isEmpty());
  ASSERT_EQ(index.Headings[0].Links.size(), 1u);
  EXPECT_TRUE(index.Headings[0].Links[0].Picture.isEmpty());
}

TEST(TopicIndexSourceTest, MistakesNameTheirLine)
{
  struct TCase {
    const char *Source;
    const char *Message;
  } cases[] = {
      {"link: Big wheel | /BIG_WHEEL.HTM", "line 1: a link before the first heading"},
      {"heading: Rides\nlink: Big wheel", "line 2: \"link\" is missing field 2"},
      {"heading: Rides\n\nlink: a | b | c | d", "line 3: \"link\" takes at most 3 fields"},
      {"heading: | open.png", "line 1: \"heading\" is missing field 1"},
      {"title: A\ntitle: B", "line 2: \"title\" given twice"},
      {"bold: maybe", "line 1: bold is \"yes\" or \"no\""},
      {"headline: Rides", "line 1: unknown key \"headline\""},
      {"Rides", "line 1: expected \"key: value\""},
      {"heading: Gears \xe2\x86\x92 wheels", "line 1: a character the index file's code page cannot hold"},
  };
  for (const TCase &c : cases) {
    try {
      ParseTopicIndexSource(QString::fromUtf8(c.Source));
      ADD_FAILURE() << c.Source;
    } catch (const ETopicIndexSourceError &error) {
      EXPECT_STREQ(error.what(), c.Message) << c.Source;
    }
  }
}

}  // namespace
