/*
 * Drives THtmlHistory directly: newest-first entries with an index into them, refusal of a
 * repeated current page, and trimming to MaxCount.
 */
#include "platform/html/HtmlHistory.h"

#include <gtest/gtest.h>

namespace {

// Copies the entries in index order, newest first.
QStringList Entries(const THtmlHistory &history)
{
  QStringList entries;
  for (int i = 0; i < history.Count(); ++i)
    entries << history.Entry(i);
  return entries;
}

TEST(HtmlHistoryTest, NewestFirstAndVisitingFromAnOlderEntryDropsTheNewerOnes)
{
  THtmlHistory history;
  EXPECT_EQ(history.Index(), 0);
  EXPECT_TRUE(history.Visit("a"));
  EXPECT_TRUE(history.Visit("b"));
  EXPECT_TRUE(history.Visit("c"));
  EXPECT_EQ(Entries(history), QStringList({"c", "b", "a"}));
  EXPECT_FALSE(history.Visit("c")) << "the page on show is not entered twice";

  EXPECT_TRUE(history.SetIndex(2));
  EXPECT_EQ(history.Current(), "a");
  EXPECT_FALSE(history.SetIndex(3));
  EXPECT_FALSE(history.SetIndex(-1));
  EXPECT_EQ(history.Index(), 2);

  // Visiting from index 1 is expected to drop "c", the entry newer than the index, then put "d" in
  // front and reset the index to 0.
  EXPECT_TRUE(history.SetIndex(1));
  EXPECT_TRUE(history.Visit("d"));
  EXPECT_EQ(Entries(history), QStringList({"d", "b", "a"}));
  EXPECT_EQ(history.Index(), 0);

  EXPECT_TRUE(history.Clear());
  EXPECT_FALSE(history.Clear());
  EXPECT_EQ(history.Count(), 0);
}

TEST(HtmlHistoryTest, KeepsAtMostMaxCountEntriesDroppingTheOldest)
{
  THtmlHistory history;
  EXPECT_EQ(history.MaxCount(), 20);
  // Of 25 visits, 20 are kept: "24" at index 0 down to "5" at index 19.
  for (int i = 0; i < 25; ++i)
    history.Visit(QString::number(i));
  EXPECT_EQ(history.Count(), 20);
  EXPECT_EQ(history.Entry(0), "24");
  EXPECT_EQ(history.Entry(19), "5");

  history.SetIndex(19);
  // Shrinking to three keeps the three newest, and the index of 19 is expected to fall to 2, the
  // oldest kept.
  history.SetMaxCount(3);
  EXPECT_EQ(Entries(history), QStringList({"24", "23", "22"}));
  EXPECT_EQ(history.Index(), 2) << "the index stays on an entry that exists";

  history.SetMaxCount(0);
  EXPECT_EQ(history.Count(), 0);
  EXPECT_FALSE(history.Visit("x")) << "a pane without history keeps none";
}

}  // namespace
