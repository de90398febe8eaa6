/*
 * Shows a 120 by 80 picture in the big-picture window and checks that the window takes exactly the
 * picture's size, that its tip offers copying with the right button, and that a left click accepts
 * and hides it.
 */
#include "viewer/BigPic.h"

#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(BigPicFrm, TheWindowIsThePicturesSizeAndAClickClosesIt)
{
  TScriptedPrompts prompts;
  TBigPicFrm window(prompts);
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  window.SetPicture(picture);
  window.show();
  EXPECT_EQ(window.size(), QSize(120, 80));
  EXPECT_EQ(window.MagPic->toolTip(), "right click to copy picture");
  QTest::mouseClick(window.MagPic, Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
