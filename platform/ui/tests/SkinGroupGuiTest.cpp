/*
 * Checks that the skin group fills the menu with one item per skin name, in order, checks the
 * applied skin, applies and announces a skin whose item is triggered, and moves its check to a
 * skin applied elsewhere once the menu is about to show.
 */
#include "platform/ui/SkinGroup.h"

#include "platform/ui/Commands.h"
#include "platform/ui/Skins.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(SkinGroupGuiTest, PickingASkinAppliesItAndTheMarkFollowsTheSkinApplied)
{
  ApplySkin(DefaultSkinName);
  QMenu menu;
  // Any message the runner reports fails the test.
  TSkinGroupItem group(&menu, TCommandRunner([](const QString &Message) { ADD_FAILURE() << Message.toStdString(); }));
  QStringList captions;
  for (QAction *item : menu.actions())
    captions << item->text();
  EXPECT_EQ(captions, SkinNames());
  ASSERT_NE(group.Group()->checkedAction(), nullptr);
  EXPECT_EQ(group.Group()->checkedAction()->text(), DefaultSkinName);

  QStringList changes;
  QObject::connect(&group, &TSkinGroupItem::SkinChange, [&changes](const QString &name) { changes << name; });
  menu.actions().at(2)->trigger();
  EXPECT_EQ(CurrentSkin(), SkinNames().at(2));
  EXPECT_EQ(changes, QStringList({SkinNames().at(2)}));

  ApplySkin("Office 2003");
  Q_EMIT menu.aboutToShow();
  EXPECT_EQ(group.Group()->checkedAction()->text(), "Office 2003");
  ApplySkin(DefaultSkinName);
}

}  // namespace
