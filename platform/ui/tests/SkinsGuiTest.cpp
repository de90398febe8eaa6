/*
 * Applies every listed skin by name, expecting it back as current and each with its own window
 * colour; an unlisted name gives the default skin.
 */
#include "platform/ui/Skins.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(SkinsGuiTest, EverySkinAppliesByNameAndAnUnknownNameGivesTheDefault)
{
  ASSERT_TRUE(SkinNames().contains(DefaultSkinName));
  QSet<QRgb> windows;
  for (const QString &name : SkinNames()) {
    EXPECT_EQ(ApplySkin(name), name);
    EXPECT_EQ(CurrentSkin(), name);
    windows.insert(QApplication::palette().color(QPalette::Window).rgb());
  }
  EXPECT_EQ(windows.size(), SkinNames().size()) << "each skin has a look of its own";

  // The fallback check needs a name surely unlisted.
  ASSERT_FALSE(SkinNames().contains("Aqua"));
  EXPECT_EQ(ApplySkin("Aqua"), DefaultSkinName);
  EXPECT_EQ(CurrentSkin(), DefaultSkinName);
}

}  // namespace
