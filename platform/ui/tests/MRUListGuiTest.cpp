/*
 * Checks the recent-file list through a real menu and the settings store: ordering, the ten-item
 * cap, captions with ampersands, clicks, and a save and load round trip.
 */
#include "platform/ui/MRUList.h"

#include "platform/system/Registry.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A key of its own, so the tests never touch the list the programs store.
const QString kKey = "Software\\Vorlen\\MRUListTest";

QStringList Captions(const QMenu &Menu)
{
  QStringList captions;
  for (const QAction *item : Menu.actions())
    captions << item->text();
  return captions;
}

TEST(MRUList, NewestFirstWithoutRepeatsAndAtMostTenAndEachEntryOpensItsFile)
{
  QMenu menu;
  TMRUList list(&menu);
  EXPECT_FALSE(menu.menuAction()->isEnabled());
  // Twelve adds against a cap of ten: 1 and 2 drop off, leaving 12 down to 3.
  for (int i = 1; i <= 12; ++i)
    list.Add(QString("/d/%1.sd").arg(i));
  ASSERT_EQ(list.Items().size(), 10);
  EXPECT_EQ(list.Items().front(), "/d/12.sd");
  EXPECT_EQ(list.Items().back(), "/d/3.sd");

  list.Add("/d/7.sd");
  EXPECT_EQ(list.Items().mid(0, 3), QStringList({"/d/7.sd", "/d/12.sd", "/d/11.sd"}));
  EXPECT_EQ(list.Items().size(), 10);

  // The new entry goes first, so its caption is numbered 1 and its ampersand is doubled.
  list.Add("/d/R&D.sd");
  EXPECT_TRUE(menu.menuAction()->isEnabled());
  EXPECT_EQ(Captions(menu).front(), "&1 /d/R&&D.sd");
  EXPECT_EQ(Captions(menu).size(), 10);

  QStringList opened;
  list.OnClick = [&opened](const QString &FileName) { opened << FileName; };
  // The second entry is /d/7.sd, pushed down one place by R&D.
  menu.actions().at(1)->trigger();
  EXPECT_EQ(opened, QStringList({"/d/7.sd"}));
  EXPECT_EQ(list.Items().front(), "/d/R&D.sd");  // choosing an entry does not reorder the list
}

TEST(MRUList, SurvivesARestartAndASaveReplacesWhatWasStored)
{
  {
    QMenu menu;
    TMRUList list(&menu);
    for (const char *name : {"/a.sd", "/b.sd", "/c.sd"})
      list.Add(name);
    // Stored newest first: Item1 is /c.sd and Item3 is /a.sd.
    list.SaveToRegIni(kKey, "MRUList");
  }
  QMenu menu;
  TMRUList list(&menu);
  list.LoadFromRegIni(kKey, "MRUList");
  EXPECT_EQ(list.Items(), QStringList({"/c.sd", "/b.sd", "/a.sd"}));
  EXPECT_EQ(Captions(menu), QStringList({"&1 /c.sd", "&2 /b.sd", "&3 /a.sd"}));

  QMenu shorterMenu;
  TMRUList shorter(&shorterMenu);
  shorter.Add("/z.sd");
  // Saving one item deletes Item2 and Item3 before writing Item1.
  shorter.SaveToRegIni(kKey, "MRUList");
  {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kKey + "\\MRUList", false));
    registry.WriteInteger("Item2", 5);  // not a file name
  }
  // The integer Item2 is left out, and the load replaces the three items already in the list.
  list.LoadFromRegIni(kKey, "MRUList");
  EXPECT_EQ(list.Items(), QStringList({"/z.sd"}));
}

}  // namespace
