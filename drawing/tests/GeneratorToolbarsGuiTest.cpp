/*
 * GUI tests that drive the main drawing form's polygon and roundabout-top toolbars through their
 * widgets and actions, then check the shape each button adds last to the drawing. Each test gets a
 * fresh form wired to scripted prompts, so it can check that rejected input showed no prompt.
 * Direct text edits test the radius rules, while key and mouse events test what the fields accept
 * while typing.
 */
#include "drawing/MainLite.h"

#include "drawing/DrawingGlobals.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GeneratorToolbars : public ::testing::Test {
protected:
  // Members are built before this body runs, so any prompts the form raised while being
  // constructed are dropped here.
  GeneratorToolbars() { Prompts.Shown.clear(); }  // the test folder has no shape library

  TScriptedPrompts Prompts;
  // The form keeps the address of Prompts, which is declared first so it is built before the form
  // and destroyed after it.
  TMainDrawFrm Form{nullptr, &Prompts};

  // Callers must first assert that at least one shape was added.
  const TPolygon &Added() const { return *Form.Drawing->Shapes.back(); }
};

TEST_F(GeneratorToolbars, PolygonButtonReadsTheToolbar)
{
  Form.PolySides->setValue(8);
  Form.PolyRadius->setText("40");
  Form.CreatePolyBtn->trigger();
  ASSERT_EQ(Form.Drawing->ShapeCount(), 1);
  EXPECT_EQ(Added().Kind, skPolygon);
  EXPECT_EQ(Added().PointCount(), 8);
  // Eight sides put the first corner at angle pi/8, so its X is 100 + 40 * 0.92388, about 136.955.
  EXPECT_NEAR(Added().Points[0].X, 100 + 40 * std::cos(M_PI / 8), 1e-3);

  Form.AddPolygonTabs->setChecked(true);
  Form.PolyTabLength->setValue(15);
  Form.CreatePolyBtn->trigger();
  ASSERT_EQ(Form.Drawing->ShapeCount(), 2);
  ASSERT_EQ(Added().ChildCount(), 9);
  // The second child's first edge runs along X for the tab length of 15.
  EXPECT_NEAR(Added().Children[1]->Points[1].X - Added().Children[1]->Points[0].X, 15, 1e-3);

  // A radius that is not a number adds no shape and shows no prompt.
  Form.PolyRadius->setText("forty");
  Form.CreatePolyBtn->trigger();
  EXPECT_EQ(Form.Drawing->ShapeCount(), 2);
  EXPECT_TRUE(Prompts.Shown.isEmpty());
}

// Typed radii outside 10 to 200, or not numbers, go back to the last one kept.
TEST_F(GeneratorToolbars, RadiusKeepsOnlyAcceptedTexts)
{
  const struct {
    const char *Typed;
    const char *Kept;
  } rows[] = {{"120", "120"}, {"9.5", "120"}, {"200", "200"}, {"201", "200"}, {"10", "10"}, {"abc", "10"}};
  for (const auto &row : rows) {
    Form.PolyRadius->setText(row.Typed);
    Q_EMIT Form.PolyRadius->editingFinished();
    EXPECT_EQ(Form.PolyRadius->text(), row.Kept) << row.Typed;
  }
}

// The radius takes only number keys, and a radius still being typed is checked before the button
// uses it; the spins take no typing at all.
TEST_F(GeneratorToolbars, RadiusTakesNumberKeysAndIsCheckedBeforeTheButtonUsesIt)
{
  Form.show();
  Form.Polygon1->trigger();
  ASSERT_TRUE(Form.PolygonToolbar->isVisible());
  QLineEdit *radius = Form.PolyRadius;
  radius->setFocus();
  radius->selectAll();
  // Letters are dropped, so only the digits 1, 2 and 0 replace the selection.
  QTest::keyClicks(radius, "a1b2x0");
  EXPECT_EQ(radius->text(), "120");
  Q_EMIT radius->editingFinished();

  radius->selectAll();
  QTest::keyClicks(radius, "300");
  // The first click turns the unaccepted 300 back into 120 and adds nothing; only the second click
  // adds a shape.
  QTest::mouseClick(Form.PolygonToolbar->widgetForAction(Form.CreatePolyBtn), Qt::LeftButton);
  EXPECT_EQ(Form.Drawing->ShapeCount(), 0);
  EXPECT_EQ(radius->text(), "120");
  QTest::mouseClick(Form.PolygonToolbar->widgetForAction(Form.CreatePolyBtn), Qt::LeftButton);
  ASSERT_EQ(Form.Drawing->ShapeCount(), 1);
  // pi/6 matches the form's starting six sides with the kept radius of 120.
  EXPECT_NEAR(Added().Points[0].X, 100 + 120 * std::cos(M_PI / 6), 1e-3);

  for (QSpinBox *spin : {Form.PolySides, Form.PolyTabLength, Form.SideLength, Form.TabLength}) {
    const int value = spin->value();  // never 12, which each would take
    spin->selectAll();
    QTest::keyClicks(spin, "12");
    EXPECT_EQ(spin->value(), value) << spin->toolTip().toStdString();
    // Typing is ignored, but the arrow key still steps the value by one.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), value + 1) << spin->toolTip().toStdString();
  }
}

TEST_F(GeneratorToolbars, RoundaboutTopButtonReadsTheToolbar)
{
  EXPECT_EQ(Form.RadiusLabel->text(), "Base radius 20.000000 mm");
  Form.TentSidesCB->setCurrentIndex(1);  // "8 sides"
  Form.SideLength->setValue(30);
  // The base radius is half the side over sin(pi/n): 15 / 0.38268 is about 39.197 mm.
  EXPECT_EQ(Form.RadiusLabel->text(), QString::asprintf("Base radius %f mm", 15 / std::sin(M_PI / 8)));
  const QList<QAction *> colours = Form.Color2->menu()->actions();
  ASSERT_FALSE(colours.isEmpty());
  colours.front()->trigger();  // black
  EXPECT_EQ(Form.ColorPal2, clBlack);
  Form.ColorTabs->setChecked(true);
  Form.TentBtn->trigger();
  ASSERT_EQ(Form.Drawing->ShapeCount(), 1);
  const TPolygon &top = Added();
  ASSERT_EQ(top.ChildCount(), 17);
  EXPECT_EQ(top.Children[0]->Brush.Color(), clRed);
  EXPECT_EQ(top.Children[1]->Brush.Color(), clRed);
  EXPECT_EQ(top.Children[2]->Brush.Color(), clBlack);
  // The first child's edge from point 1 to point 2 is as long as the side length of 30.
  EXPECT_NEAR(std::hypot(top.Children[0]->Points[1].X - top.Children[0]->Points[2].X,
                         top.Children[0]->Points[1].Y - top.Children[0]->Points[2].Y),
              30, 1e-3);
}

}  // namespace
