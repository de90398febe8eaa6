/*
 * Tests the grid dialog's mapping between values and radio items, and the text dialog's sizes,
 * styles, apply button and face list. Commands turns any error raised in a handler into a test
 * failure.
 */
#include "drawing/GridDlg.h"
#include "drawing/Text.h"
#include "platform/ui/Commands.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// An error in a dialog's handler fails the test.
const TCommandRunner Commands([](const QString &Message) { ADD_FAILURE() << Message.toStdString(); });

TEST(GridFrm, SpacingAndMajorLinesMapToTheirItemsBothWays)
{
  // Each case gives the value set, the item expected and the value read back. Spacings not on the
  // list fall to the last item, 10, and major-line counts not on the list fall to item 0.
  struct TCase {
    int Value, Item, Back;
  };
  const TCase spacings[] = {{1, 0, 1}, {2, 1, 2}, {5, 2, 5}, {10, 3, 10}, {3, 3, 10}, {0, 3, 10}};
  const TCase majors[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {7, 0, 0}, {-1, 0, 0}};
  TGridFrm dialog(Commands);
  EXPECT_EQ(dialog.windowTitle(), "Graph paper settings");
  for (const TCase &c : spacings) {
    dialog.FSetSquareSize(c.Value);
    EXPECT_EQ(dialog.GridSqRG->ItemIndex(), c.Item) << c.Value;
    EXPECT_EQ(dialog.FGetSquareSize(), c.Back) << c.Value;
  }
  for (const TCase &c : majors) {
    dialog.FSetMajorLines(c.Value);
    EXPECT_EQ(dialog.MajorLineRG->ItemIndex(), c.Item) << c.Value;
    EXPECT_EQ(dialog.FGetMajorLines(), c.Back) << c.Value;
  }
  dialog.SpeedButton1->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Loaded to check the two points the dialog takes off: 12 shows as 10.
TFont TwelvePointBold()
{
  TFont font;
  font.SetName("Liberation Serif");
  font.SetSize(12);
  font.SetStyle(TFontStyle::fsBold, true);
  return font;
}

TEST(TextFrm, ShowsTwoPointsLessThanTheShapeKeeps)
{
  TTextFrm dialog(Commands);
  dialog.LoadTextAndFont(TwelvePointBold(), "Sea shells");
  EXPECT_EQ(dialog.MemoText(), "Sea shells");
  EXPECT_EQ(dialog.SizeEdit->text(), "10");
  EXPECT_EQ(dialog.SizeListbox->currentItem()->text(), "10");
  EXPECT_EQ(dialog.MemoFont().Size(), 10);
  EXPECT_TRUE(dialog.MemoFont().HasStyle(TFontStyle::fsBold));
  EXPECT_TRUE(dialog.BoldBtn->isChecked());
  EXPECT_FALSE(dialog.ItalicBtn->isChecked());
  // The face is checked only when the list has a current item.
  if (const QListWidgetItem *face = dialog.FontListbox->currentItem()) {
    EXPECT_EQ(face->text(), "Liberation Serif");
  }
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
}

TEST(TextFrm, SizesTypedOrPickedAndTheStyleButtons)
{
  TTextFrm dialog(Commands);
  // Row 13 of the size list holds 36.
  dialog.SizeListbox->setCurrentRow(13);
  dialog.SizeListboxClick();
  EXPECT_EQ(dialog.SizeEdit->text(), "36");
  EXPECT_EQ(dialog.MemoFont().Size(), 36);

  dialog.SizeEdit->clear();
  // Each accepted keystroke runs SizeEditChange: "1" sets 1 point, the validator drops "x", then
  // "13" sets 13.
  QTest::keyClicks(dialog.SizeEdit, "1x3");
  EXPECT_EQ(dialog.SizeEdit->text(), "13") << "only digits reach the edit";
  EXPECT_EQ(dialog.MemoFont().Size(), 13);
  EXPECT_EQ(dialog.SizeListbox->currentRow(), 13) << "13 is not listed: the list stays";

  dialog.ItalicBtn->click();
  dialog.UnderLineBtn->click();
  EXPECT_TRUE(dialog.MemoFont().HasStyle(TFontStyle::fsItalic));
  EXPECT_TRUE(dialog.MemoFont().HasStyle(TFontStyle::fsUnderline));
  dialog.ItalicBtn->click();
  EXPECT_FALSE(dialog.MemoFont().HasStyle(TFontStyle::fsItalic));

  // Index 15 is the last of the sixteen sizes; 16 and -1 fall to 10.
  EXPECT_EQ(SizeOfListIndex(15), 72);
  EXPECT_EQ(SizeOfListIndex(16), 10);
  EXPECT_EQ(SizeOfListIndex(-1), 10);
}

TEST(TextFrm, ApplyNeedsATextAndTheListHoldsScalableFacesSorted)
{
  TTextFrm dialog(Commands);
  // A fresh dialog's memo is empty, so apply starts off.
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  dialog.Memo->setPlainText("x");
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  dialog.Memo->clear();
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  QStringList faces;
  for (int i = 0; i < dialog.FontListbox->count(); ++i)
    faces << dialog.FontListbox->item(i)->text();
  QStringList sorted = faces;
  sorted.sort();
  EXPECT_EQ(faces, sorted);
  for (const QString &face : faces) {
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(face)) << face.toStdString();
    EXPECT_FALSE(face.contains('[')) << face.toStdString();
  }
  EXPECT_EQ(faces.removeDuplicates(), 0);
}

TEST(TextFrm, FamilyNamesDropTheFoundryAndListAFamilyOnce)
{
  // Both C059 entries become one, and the tagged Nimbus Sans merges with the bare one.
  EXPECT_EQ(FamilyNames({"C059 [urw]", "Arial", "C059 [UKWN]", "Nimbus Sans [UKWN]", "Nimbus Sans"}),
            (QStringList{"Arial", "C059", "Nimbus Sans"}));
}

}  // namespace
