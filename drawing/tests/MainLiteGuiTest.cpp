/*
 * Drives the drawing editor's main form through simulated mouse, wheel and key events and checks
 * the shapes, selection, zoom, rulers, palette and enabled commands that result. TEditor builds
 * one shown form per case with scripted prompts and records pop-up menus instead of opening them.
 * Px turns millimetres into pixels at a zoom index, one pixel off so that snapping is visible.
 * Some tests call the form's free helpers (ZoomScale, RulerMarks, PaletteCellAt, NodeFollowers)
 * directly, with no window. Each case makes its own TEditor, so no state carries over between
 * cases.
 */
#include "drawing/MainLite.h"

#include "drawing/DrawErrors.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/Text.h"
#include "drawing/ZqPanels.h"
#include "drawing/tests/support/DrawingFixtures.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Allowed error when comparing millimetre coordinates that have been through pixel conversion and
// snapping.
constexpr float kMMTol = 1e-4f;

// The editor on its own, large enough that Pic shows the page's width at x1 but not at x2.
class TEditor {
public:
  TEditor()
  {
    Prompts.Shown.clear();  // the test folder has no shape library
    Form.resize(1300, 900);
    Form.show();
    // Records the menu rather than running it, so a test can check which pop-up a right click
    // picks without a modal loop blocking it.
    Form.PopupMenu = [this](QMenu &Menu, QPoint) { Popped = &Menu; };
  }

  QWidget *Pic() { return Form.Pic; }
  TDrawing &Doc() { return *Form.Drawing; }
  const TPolygon &Last() { return *Doc().Shapes.back(); }

  // Moves to From before pressing so the form sees the pointer there. It then makes one
  // intermediate move straight to To, so every drag is a single move step between press and
  // release.
  void Drag(QPoint From, QPoint To, Qt::KeyboardModifiers Keys = {}, Qt::MouseButton Button = Qt::LeftButton)
  {
    QTest::mouseMove(Pic(), From);
    QTest::mousePress(Pic(), Button, Keys, From);
    Move(To, Keys, Button);
    QTest::mouseRelease(Pic(), Button, Keys, To);
  }
  // QTest moves the mouse without keys held.
  void Move(QPoint To, Qt::KeyboardModifiers Keys, Qt::MouseButton Held)
  {
    // The event carries NoButton because a move changes no button, Held as the buttons still down,
    // and Keys as the modifiers, so shift or control drags reach the handlers.
    QMouseEvent event(QEvent::MouseMove, To, Pic()->mapToGlobal(To), Qt::NoButton, Held, Keys);
    QApplication::sendEvent(Pic(), &event);
  }
  void Click(QPoint At, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Keys = {})
  {
    QTest::mouseMove(Pic(), At);
    QTest::mouseClick(Pic(), Button, Keys, At);
  }
  // Zoom item Index with the page's top-left corner at Pic's.
  void Zoom(int Index) { Form.ZoomAt(0, 0, Index); }

  // Declared before Form so it is built first and outlives it, because Form keeps the address
  // passed to its constructor.
  TScriptedPrompts Prompts;
  TMainDrawFrm Form{nullptr, &Prompts};
  // Stays null until the form asks to pop up a menu, so a test can reset it and tell whether a
  // later right click popped anything.
  QMenu *Popped = nullptr;
};

// Compares all four edges of the shape's millimetre bounds, each within kMMTol.
void ExpectBox(const TPolygon &Shape, const TMMRect &Want)
{
  EXPECT_NEAR(Shape.MMBounds.Left, Want.Left, kMMTol);
  EXPECT_NEAR(Shape.MMBounds.Top, Want.Top, kMMTol);
  EXPECT_NEAR(Shape.MMBounds.Right, Want.Right, kMMTol);
  EXPECT_NEAR(Shape.MMBounds.Bottom, Want.Bottom, kMMTol);
}

void ExpectPoint(const TMMPoint &Got, const TMMPoint &Want)
{
  EXPECT_NEAR(Got.X, Want.X, kMMTol);
  EXPECT_NEAR(Got.Y, Want.Y, kMMTol);
}

// A pixel of zoom Index for a point in millimetres, a little off the grid so that snapping shows.
QPoint Px(int Index, float X, float Y)
{
  // At index 1 the scale is 4, so Px(1, 10, 10) gives (41, 41), which is 10.25 mm. Snapping must
  // bring that back to 10 for the boxes below to match.
  const float s = ZoomScale(Index);
  return QPoint(int(X * s) + 1, int(Y * s) + 1);
}

TEST(MainDrawFrm, RectangleToolsLayOutTheirShapeInSnappedMillimetresAtEveryZoom)
{
  struct TCase {
    // Pointer to the form's action member for the tool, triggered through e.Form.*Button.
    QAction *TMainDrawFrm::*Button;
    int32_t Kind;
  };
  const TCase cases[] = {
      {&TMainDrawFrm::SqBtn, skRectangle},   {&TMainDrawFrm::CircleBtn, skEllipse},
      {&TMainDrawFrm::SineBtn, skOpenChain}, {&TMainDrawFrm::BendTubeBtn, skTubeBend},
      {&TMainDrawFrm::StTubeBtn, skTubeH},   {&TMainDrawFrm::GraphBtn, skGraphPaper},
  };
  for (int zoom : {1, 2}) {
    for (const TCase &c : cases) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << " kind " << c.Kind);
      TEditor e;
      // Zoom is set before the tool is chosen, so the drag is converted at that scale. Index 2
      // doubles the pixels of index 1.
      e.Zoom(zoom);
      (e.Form.*c.Button)->trigger();
      e.Drag(Px(zoom, 10, 10), Px(zoom, 40, 25));
      ASSERT_EQ(e.Doc().ShapeCount(), 1);
      EXPECT_EQ(e.Last().Kind, c.Kind);
      ExpectBox(e.Last(), {10, 10, 40, 25});
      EXPECT_EQ(e.Doc().SelectedCount(), 1);
      EXPECT_EQ(e.Form.HotShape, 0);
      // The tool stays active after drawing, equal to the action's data value, except graph paper,
      // which hands back to the select tool.
      EXPECT_EQ(e.Doc().Tool, c.Kind == skGraphPaper ? tlSelect : (e.Form.*c.Button)->data().toInt());
    }
  }
}

TEST(MainDrawFrm, ShiftDrawsSquaresAndAClickDrawsNothing)
{
  TEditor e;
  e.Form.SqBtn->trigger();
  // A 20 by 5 mm drag with Shift held becomes a 20 by 20 mm square on the wider side.
  e.Drag(Px(1, 10, 10), Px(1, 30, 15), Qt::ShiftModifier);
  ExpectBox(e.Last(), {10, 10, 30, 30});
  e.Form.CircleBtn->trigger();
  // A press and release at one point, with the ellipse and then the line tool, must add no shape
  // and must leave the mouse state idle.
  e.Click(Px(1, 50, 50));
  e.Form.LineBtn->trigger();
  e.Click(Px(1, 50, 50));
  EXPECT_EQ(e.Doc().ShapeCount(), 1);
  EXPECT_EQ(e.Form.MouseState, msIdle);
}

TEST(MainDrawFrm, LinesArrowsAndCurvesRunFromPressToRelease)
{
  for (int zoom : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    TEditor e;
    e.Zoom(zoom);
    e.Form.LineBtn->trigger();
    e.Drag(Px(zoom, 10, 10), Px(zoom, 40, 25));
    EXPECT_EQ(e.Last().Kind, skLine);
    EXPECT_EQ(e.Last().LineEnd, leNone);
    e.Form.ArrowBtn->trigger();
    e.Drag(Px(zoom, 10, 30), Px(zoom, 40, 30));
    EXPECT_EQ(e.Last().LineEnd, leArrowThreeQuarter);
    ExpectPoint(e.Last().Points[1], {40, 30});
    e.Form.CurveBtn->trigger();
    // A 30 by 30 mm drag makes a curve whose two inner control points sit at one third and two
    // thirds of the way, (20, 50) and (30, 60).
    e.Drag(Px(zoom, 10, 40), Px(zoom, 40, 70));
    ASSERT_EQ(e.Last().Kind, skCurve);
    ASSERT_EQ(e.Last().PointCount(), 4);
    ExpectPoint(e.Last().Points[0], {10, 40});
    ExpectPoint(e.Last().Points[1], {20, 50});
    ExpectPoint(e.Last().Points[2], {30, 60});
    ExpectPoint(e.Last().Points[3], {40, 70});
    EXPECT_EQ(e.Doc().ShapeCount(), 3);
  }
}

TEST(MainDrawFrm, PolygonsTakeAPointAClickAndEndWithTheRightButtonsPoint)
{
  for (QAction *TMainDrawFrm::*button : {&TMainDrawFrm::PolyBtn, &TMainDrawFrm::PolylineBtn}) {
    TEditor e;
    (e.Form.*button)->trigger();
    // Each left click adds a point and keeps the polygon open. The right click adds its own point
    // and closes, giving three points in all.
    e.Click(Px(1, 10, 10));
    e.Click(Px(1, 40, 10));
    EXPECT_EQ(e.Form.MouseState, msPolygon);
    EXPECT_EQ(QWidget::mouseGrabber(), e.Pic()) << "the pointer stays on the drawing";
    e.Click(Px(1, 40, 30), Qt::RightButton);
    EXPECT_EQ(e.Form.MouseState, msIdle);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    ASSERT_EQ(e.Doc().ShapeCount(), 1);
    EXPECT_EQ(e.Last().Kind, button == &TMainDrawFrm::PolyBtn ? skPolygon : skPolyline);
    ASSERT_EQ(e.Last().PointCount(), 3);
    ExpectPoint(e.Last().Points[2], {40, 30});
    EXPECT_EQ(e.Last().Brush.Style(), TBrushStyle::bsClear) << "new shapes are unfilled";
  }
}

TEST(MainDrawFrm, TheTextToolPlacesTheDialogsTextAndGoesBackToSelect)
{
  TEditor e;
  int shown = 0;
  // Stands in for the modal text dialog. It fills the memo and returns true as though the user
  // pressed OK.
  e.Prompts.Modal = [&](QDialog &Dialog) {
    ++shown;
    EXPECT_EQ(&Dialog, e.Form.TextFrm);
    e.Form.TextFrm->Memo->setPlainText("Big wheel");
    return true;
  };
  e.Form.TextBtn->trigger();
  e.Click(Px(1, 20, 30));
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(e.Doc().ShapeCount(), 1);
  EXPECT_EQ(e.Last().Kind, skText);
  EXPECT_EQ(e.Last().Text, "Big wheel");
  // Px(1, 20, 30) is pixel 81 at scale 4, so an unsnapped text lands at 81 / 4 = 20.25 mm rather
  // than at 20.
  EXPECT_NEAR(e.Last().Points[0].X, 81 / 4.0f, kMMTol) << "texts are placed where clicked, unsnapped";
  EXPECT_EQ(e.Doc().Tool, tlSelect);
  EXPECT_TRUE(e.Form.SelectBtn->isChecked());
}

// However many digits are typed into the size, the text keeps to the dialog's largest size, and
// a text of that size still draws at the largest zoom.
TEST(MainDrawFrm, TypedTextSizesStopAtTheLargestThatDraws)
{
  TEditor e;
  e.Prompts.Modal = [&e](QDialog &) {
    e.Form.TextFrm->Memo->setPlainText("W");
    e.Form.TextFrm->SizeEdit->clear();
    // Typing digits one by one lets the edit clamp as it goes, so "5000" ends as kMaxTextSize.
    QTest::keyClicks(e.Form.TextFrm->SizeEdit, "5000");
    EXPECT_EQ(e.Form.TextFrm->SizeEdit->text(), QString::number(kMaxTextSize));
    return true;
  };
  e.Form.TextBtn->trigger();
  e.Click(Px(1, 1, 1));
  ASSERT_EQ(e.Doc().ShapeCount(), 1);
  EXPECT_EQ(e.Last().Font.Size(), kMaxTextSize + 2);
  // Goes to the last zoom index and counts dark pixels in the rendered canvas, to show the largest
  // text still puts ink on screen.
  e.Zoom(kZoomCount - 1);
  const QImage &shown = e.Form.PicCanvas;
  int ink = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      ink += qGray(shown.pixel(x, y)) < 100;
  EXPECT_GT(ink, 1000);
}

TEST(MainDrawFrm, SelectToolMovesWithSnappingAndOneSnapshotADrag)
{
  TEditor e;
  e.Form.SqBtn->trigger();
  e.Drag(Px(1, 10, 10), Px(1, 30, 20));
  e.Form.SelectBtn->trigger();
  // Clears the selection and the undo history left by drawing, so the count below holds only the
  // move's own snapshot.
  e.Doc().ClearSelection();
  e.Doc().ClearUndo();
  // The pointer snaps to (40, 48), (52, 56) and (64, 60): 6 mm right and 3 mm down in two steps.
  QTest::mouseMove(e.Pic(), {42, 50});
  QTest::mousePress(e.Pic(), Qt::LeftButton, {}, {42, 50});
  e.Move({52, 55}, {}, Qt::LeftButton);
  e.Move({63, 61}, {}, Qt::LeftButton);
  QTest::mouseRelease(e.Pic(), Qt::LeftButton, {}, {63, 61});
  // The 20 by 10 mm rectangle moved 6 mm right and 3 mm down, and two move events still made one
  // undo snapshot.
  ExpectBox(e.Last(), {16, 13, 36, 23});
  EXPECT_EQ(e.Doc().UndoStack.size(), 1u);
  EXPECT_EQ(e.Form.MouseState, msIdle);
}

TEST(MainDrawFrm, HandlesResizeAndShiftKeepsTheAspectInsideTheOppositeCorner)
{
  struct TCase {
    QPoint To;
    bool Shift;
    TMMRect Want;
  };
  // A 20 x 10 mm rectangle at (10, 10), dragged by its bottom-right handle.
  const TCase cases[] = {
      {{161, 81}, false, {10, 10, 40, 20}},  // free
      {{161, 121}, true, {10, 10, 40, 25}},  // aspect 2: 30 mm across, 15 down
      {{21, 121}, true, {5, 10, 10, 30}},    // past the opposite corner: free again
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.To.x() << "," << c.To.y());
    TEditor e;
    e.Form.SqBtn->trigger();
    e.Drag(Px(1, 10, 10), Px(1, 30, 20));
    e.Form.SelectBtn->trigger();
    // The handle's pixel rectangle as laid out for the selected shape. The drag starts from its
    // centre.
    const TRect handle = e.Last().Handles[hBottomRight];
    // At scale 4 the bottom-right corner is pixel (120, 80). Targets (161, 81) and (161, 121) snap
    // to 40 mm by 20 or 30 mm, and (21, 121) snaps to 5 mm, left of the fixed corner at 10 mm.
    const QPoint grip((handle.Left + handle.Right) / 2, (handle.Top + handle.Bottom) / 2);
    e.Drag(grip, c.To, c.Shift ? Qt::ShiftModifier : Qt::NoModifier);
    ExpectBox(e.Last(), c.Want);
  }
}

TEST(MainDrawFrm, CtrlTogglesAndARubberBandSelectsWhatItMeets)
{
  TEditor e;
  e.Form.SqBtn->trigger();
  e.Drag(Px(1, 10, 10), Px(1, 30, 20));
  e.Form.CircleBtn->trigger();
  e.Drag(Px(1, 50, 10), Px(1, 70, 30));
  e.Form.SelectBtn->trigger();
  // Clicking inside the rectangle selects it alone. A control click on the ellipse adds it, and a
  // second control click removes it again.
  e.Click(Px(1, 20, 15));
  EXPECT_EQ(e.Doc().SelectedCount(), 1);
  e.Click(Px(1, 60, 20), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(e.Doc().SelectedCount(), 2);
  e.Click(Px(1, 60, 20), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(e.Doc().SelectedCount(), 1);
  // A drag of zero length on empty page acts as a press on nothing.
  e.Drag(Px(1, 100, 100), Px(1, 100, 100));
  EXPECT_EQ(e.Doc().SelectedCount(), 0) << "a press on nothing clears the selection";
  // The band from (5, 5) to (55, 25) mm covers all of the rectangle but only part of the ellipse
  // (50 to 70 by 10 to 30), and both are selected.
  e.Drag(Px(1, 5, 5), Px(1, 55, 25));
  EXPECT_EQ(e.Doc().SelectedCount(), 2);
  // A right click on a selected shape pops the conversion menu.
  e.Click(Px(1, 60, 20), Qt::RightButton);
  EXPECT_EQ(e.Popped, e.Form.ConvertPUM);
}

TEST(MainDrawFrm, NodeToolMovesOnlyTheDraggedNode)
{
  for (int zoom : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    TEditor e;
    e.Zoom(zoom);
    e.Form.CurveBtn->trigger();
    e.Drag(Px(zoom, 10, 40), Px(zoom, 40, 70));
    TPolygon &curve = *e.Doc().Shapes.back();
    // The inner point is moved off the grid so that a tool re-snapping every node would show up in
    // the check below.
    curve.Points[1] = {20.3f, 50.3f};  // off the pixel grid
    e.Form.NodeBtn->trigger();
    // The exact pixel of the curve's end point at this zoom. Grabbing it drags point 3 alone.
    const QPoint node(int(40 * ZoomScale(zoom)), int(70 * ZoomScale(zoom)));
    e.Drag(node, Px(zoom, 45, 60));
    EXPECT_EQ(e.Form.MouseState, msIdle);
    ExpectPoint(curve.Points[3], {45, 60});
    ExpectPoint(curve.Points[1], {20.3f, 50.3f});
    ExpectPoint(curve.Points[0], {10, 40});
  }
}

TEST(MainDrawFrm, NodeFollowersKeepClosedOutlinesClosed)
{
  // The lists are the other points that move with the dragged one, for example the closing copy of
  // an ellipse's first point. A false result means that point cannot be dragged. An empty list
  // means it drags alone.
  EXPECT_EQ(NodeFollowers(skEllipse, 0, 13), std::vector<int>{12});
  EXPECT_EQ(NodeFollowers(skTubeBend, 0, 13), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(NodeFollowers(skTubeBend, 3, 13), (std::vector<int>{4, 5}));
  EXPECT_FALSE(NodeFollowers(skTubeBend, 4, 13)) << "the straight pieces' copies cannot be dragged";
  EXPECT_EQ(NodeFollowers(skClosedChainConverted, 6, 7), std::vector<int>{0});
  EXPECT_FALSE(NodeFollowers(skCurve, 1, 3));
  EXPECT_EQ(NodeFollowers(skPolygon, 2, 5), std::vector<int>{});
}

TEST(MainDrawFrm, TheNodePopUpEditsLoadedChainsAndForgetsTheShapeItRemoved)
{
  TEditor e;
  e.Form.LineBtn->trigger();
  e.Drag(Px(1, 10, 10), Px(1, 40, 10));
  // Kinds are changed after drawing to get the kinds a file or a conversion yields, which the
  // drawing tools do not make.
  e.Doc().Shapes.back()->Kind = skOpenPolygon;  // a polyline converted from a polygon
  e.Form.SineBtn->trigger();
  e.Drag(Px(1, 10, 40), Px(1, 46, 60));
  e.Doc().Shapes.back()->Kind = skFilledOpenChain;  // a sine read back from a file
  e.Form.NodeBtn->trigger();
  const TPointArray nodes = e.Doc().GetShapePixels(1);
  // The left click picks the node and the right click on it opens the node menu. Adding a node
  // there puts three points into the sine.
  e.Click({nodes[3].X, nodes[3].Y});
  e.Click({nodes[3].X, nodes[3].Y}, Qt::RightButton);
  ASSERT_EQ(e.Popped, e.Form.DeletePUM);
  const int before = e.Doc().Shapes[1]->PointCount();
  e.Form.Addnode1->trigger();
  EXPECT_EQ(e.Doc().Shapes[1]->PointCount(), before + 3);

  e.Popped = nullptr;
  const TPointArray ends = e.Doc().GetShapePixels(0);
  // Node 1 is the line's second end. Deleting it leaves one point, so the whole shape goes and
  // index 0 becomes the sine.
  e.Click({ends[1].X, ends[1].Y});
  e.Click({ends[1].X, ends[1].Y}, Qt::RightButton);
  ASSERT_EQ(e.Popped, e.Form.DeletePUM);
  e.Form.DeleteNode1->trigger();
  EXPECT_EQ(e.Doc().ShapeCount(), 1) << "a two-point open polygon goes whole";
  // The hot shape is reset to -1, so the second delete below has no shape to act on and cannot hit
  // the sine now at index 0.
  EXPECT_EQ(e.Form.HotShape, -1);
  e.Form.DeleteNode1->trigger();
  EXPECT_EQ(e.Doc().ShapeCount(), 1) << "the index of the removed shape is not reused";
}

TEST(MainDrawFrm, ZoomAtKeepsThePointUnderThePointer)
{
  TEditor e;
  const QPoint at(300, 200);
  const TMMPoint before = e.Doc().PixelToMM(at.x(), at.y());
  e.Form.ZoomAt(at.x(), at.y(), 3);
  EXPECT_EQ(e.Form.ZoomCombo->currentIndex(), 3);
  // Index 3 is scale 12, so one pixel is 1 / 12 mm. That pixel is the tolerance for the point
  // under the pointer.
  EXPECT_FLOAT_EQ(e.Doc().Scale, 12);
  const TMMPoint after = e.Doc().PixelToMM(at.x(), at.y());
  EXPECT_NEAR(after.X, before.X, 1 / 12.0f);
  EXPECT_NEAR(after.Y, before.Y, 1 / 12.0f);
  EXPECT_EQ(e.Doc().ScrollX, e.Form.XHsb->value());

  e.Form.ZoomAt(0, 0, 0);
  // Index 0 (scale 2) makes the page narrower than the view, so the horizontal bar hides and the
  // scroll resets to 0.
  EXPECT_FALSE(e.Form.XHsb->isVisibleTo(e.Form.PicWin)) << "the page is narrower than the view";
  EXPECT_EQ(e.Doc().ScrollX, 0);
  // Zooming to index 10 about the bottom-right pixel scrolls the page, and the drawing's ScrollX
  // must match the bar.
  e.Form.ZoomAt(e.Form.Pic->width() - 1, e.Form.Pic->height() - 1, 10);
  EXPECT_TRUE(e.Form.XHsb->isVisibleTo(e.Form.PicWin));
  EXPECT_EQ(e.Doc().ScrollX, e.Form.XHsb->value());
}

TEST(MainDrawFrm, TheWheelStepsBetweenHalfAndTen)
{
  TEditor e;
  const auto wheel = [&](int delta, int times) {
    for (int i = 0; i < times; ++i) {
      // One notch is a vertical delta of 120. Fifteen notches each way is more than the ten steps
      // between index 0 and 10, so the zoom must clamp at both ends.
      QWheelEvent event(QPointF(100, 100), e.Pic()->mapToGlobal(QPointF(100, 100)), {}, {0, delta}, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(e.Pic(), &event);
    }
  };
  wheel(120, 15);
  EXPECT_EQ(e.Form.ZoomCombo->currentIndex(), 10);
  EXPECT_FLOAT_EQ(e.Doc().Scale, 40);
  wheel(-120, 15);
  EXPECT_EQ(e.Form.ZoomCombo->currentIndex(), 0);
  EXPECT_FLOAT_EQ(e.Doc().Scale, 2);
  // Sets the tool on the drawing directly, so no button is triggered. A left click steps the zoom
  // in by one index and a right click steps it out.
  e.Form.Drawing->Tool = tlZoom;
  e.Click({50, 50});
  EXPECT_EQ(e.Form.ZoomCombo->currentIndex(), 1) << "the zoom tool's left click";
  e.Click({50, 50}, Qt::RightButton);
  EXPECT_EQ(e.Form.ZoomCombo->currentIndex(), 0);
}

TEST(MainDrawFrm, ZoomTableAndItsInverse)
{
  const std::pair<int, float> rows[] = {{0, 2}, {1, 4}, {2, 8}, {5, 20}, {10, 40}};
  for (const auto &[index, scale] : rows) {
    EXPECT_FLOAT_EQ(ZoomScale(index), scale) << index;
    EXPECT_EQ(ZoomIndex(scale), index) << index;
  }
  // A scale between two entries maps to the lower index, and a scale past the top maps to the last
  // index, 10.
  EXPECT_EQ(ZoomIndex(3.9f), 0);
  EXPECT_EQ(ZoomIndex(100), 10);
}

TEST(MainDrawFrm, RulersNumberCentimetresAndTickMillimetresFromTwoUp)
{
  struct TCase {
    float Scale;
    int32_t Offset;
    std::vector<TRulerMark> Head;
  };
  const TCase cases[] = {
      {4, 0, {{40, 1}, {80, 2}, {120, 3}}},
      {2, 0, {{20, 1}, {40, 2}}},
      {4, 100, {{20, 3}, {60, 4}}},  // 2.5 cm scrolled off
      {8, 0, {{0, -1}, {8, -1}, {16, -1}}},
      {8,
       100,
       {{-20, -1}, {-12, -1}, {-4, -1}, {4, -1}, {12, -1}, {20, -1}, {28, -1}, {36, -1}, {44, -1}, {52, -1}, {60, 2}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.Scale << " offset " << c.Offset);
    const std::vector<TRulerMark> marks = RulerMarks(c.Scale, c.Offset, 400);
    ASSERT_GE(marks.size(), c.Head.size());
    EXPECT_EQ(std::vector<TRulerMark>(marks.begin(), marks.begin() + std::ptrdiff_t(c.Head.size())), c.Head);
  }
  const std::vector<TRulerMark> x2 = RulerMarks(8, 0, 400);
  // At scale 8 the eleventh mark is at 80 pixels, 10 mm, numbered 1.
  EXPECT_EQ(x2[10], (TRulerMark{80, 1}));
  const std::vector<TRulerMark> x1 = RulerMarks(4, 0, 400);
  EXPECT_TRUE(std::none_of(x1.begin(), x1.end(), [](const TRulerMark &m) { return m.Number < 0; })) << "no ticks at x1";
}

TEST(MainDrawFrm, AppIdleEnablesTheCommandsTheSelectionAllows)
{
  struct TCase {
    const char *Name;
    std::function<void(TEditor &)> Setup;
    std::vector<QAction * TMainDrawFrm::*> Enabled;
  };
  using F = TMainDrawFrm;
  // Commands that need any selection. The order commands, Group, UnGroup, Paste, Save and Undo
  // each depend on other conditions, which the cases below set up.
  const std::vector<QAction *F::*> onSelection = {
      &F::CopyBtn,     &F::CutBtn,      &F::HMirrorBtn,     &F::VMirrorBtn,    &F::RotateBtn,
      &F::RotateCWBtn, &F::ApplyRotBtn, &F::ApplyToCopyBtn, &F::ApplyScaleBtn, &F::ApplyScaleCopyBtn};
  const std::vector<QAction *F::*> order = {&F::ToFrontBtn, &F::ToBackBtn, &F::MoveUpBtn, &F::MoveBackBtn};
  const std::vector<QAction *F::*> all = [&] {
    std::vector<QAction *F::*> v = onSelection;
    v.insert(v.end(), order.begin(), order.end());
    v.insert(v.end(), {&F::GroupBtn, &F::UnGroupBtn, &F::PasteBtn, &F::SaveBtn, &F::UndoBtn});
    return v;
  }();
  const auto plus = [](std::vector<QAction * F::*> a, const std::vector<QAction * F::*> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const auto addTwo = [](TEditor &e) {
    e.Form.SqBtn->trigger();
    e.Drag(Px(1, 10, 10), Px(1, 30, 20));
    e.Form.LineBtn->trigger();
    e.Drag(Px(1, 10, 40), Px(1, 30, 40));
  };
  const TCase cases[] = {
      {"empty", [](TEditor &) {}, {}},
      {"one of two selected, changed", [&](TEditor &e) { addTwo(e); },
       plus(plus(onSelection, order), {&F::SaveBtn, &F::UndoBtn})},
      {"two selected and copied",
       [&](TEditor &e) {
         addTwo(e);
         e.Doc().SelectAll();
         e.Doc().CopySelection();
         // Emptying the undo history and marking the drawing saved leaves Group and Paste as the
         // only extras beyond the selection commands.
         e.Doc().ClearUndo();
         PutInState(e.Doc(), dsSaved);
       },
       plus(plus(onSelection, order), {&F::GroupBtn, &F::PasteBtn})},
      {"a group alone",
       [&](TEditor &e) {
         addTwo(e);
         e.Doc().SelectAll();
         e.Doc().GroupSelection();
       },
       plus(onSelection, {&F::UnGroupBtn, &F::SaveBtn, &F::UndoBtn})},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TEditor e;
    c.Setup(e);
    bool done = false;
    // AppIdle updates the enabled state of each command and must set done to true.
    e.Form.AppIdle(done);
    EXPECT_TRUE(done);
    for (QAction *F::*item : all) {
      const bool want = std::find(c.Enabled.begin(), c.Enabled.end(), item) != c.Enabled.end();
      EXPECT_EQ((e.Form.*item)->isEnabled(), want) << (e.Form.*item)->toolTip().toStdString();
    }
  }
  TEditor e;
  addTwo(e);
  bool done = false;
  e.Form.AppIdle(done);
  // The selection holds the line drawn last, so the line end and line style buttons are on.
  EXPECT_TRUE(e.Form.LineEndBtn->isEnabled()) << "the selection holds a line";
  EXPECT_TRUE(e.Form.LineStyleBtn->isEnabled());
}

TEST(MainDrawFrm, PaletteCellsAndWhatTheButtonsSet)
{
  const std::tuple<int, int, int> cells[] = {{5, 5, 0},
                                             {5, 28, 1},
                                             {20, 12, 49},
                                             {20, 27, 49},
                                             {20, 28, 50},
                                             {20, 12 + 16 * 48 + 1, 97},
                                             {5, 12 + 16 * 49 + 1, 49}};
  for (const auto &[x, y, want] : cells)
    EXPECT_EQ(PaletteCellAt(x, y), want) << x << "," << y;
  EXPECT_EQ(PaletteCellAt(20, 12 + 16 * 49), -1) << "beyond cell 97";
  EXPECT_EQ(PaletteColor(12), RGB(0x00, 0x8F, 0xDF));
  EXPECT_EQ(PaletteColor(0), clNone);

  TEditor e;
  e.Form.SqBtn->trigger();
  e.Drag(Px(1, 10, 10), Px(1, 30, 20));
  // A left click on a palette cell fills the selected shape with a solid brush, and a right click
  // on the cell below (cell 2) sets its pen colour.
  e.Form.PalPicMouseDown(Qt::LeftButton, 5, 28);
  EXPECT_EQ(e.Last().Brush.Color(), PaletteColor(1));
  EXPECT_EQ(e.Last().Brush.Style(), TBrushStyle::bsSolid);
  e.Form.PalPicMouseDown(Qt::RightButton, 5, 28 + 16);
  EXPECT_EQ(e.Last().Pen.Color, PaletteColor(2));
  // Cell 0 carries no colour. A left click on it clears the brush and a right click clears the
  // pen.
  e.Form.PalPicMouseDown(Qt::LeftButton, 5, 5);
  EXPECT_EQ(e.Last().Brush.Style(), TBrushStyle::bsClear) << "cell 0 clears the fill";
  e.Form.PalPicMouseDown(Qt::RightButton, 5, 5);
  EXPECT_EQ(e.Last().Pen.Style, TPenStyle::psClear);
}

TEST(MainDrawFrm, TheDropperTakesThePixelsColour)
{
  TEditor e;
  e.Form.SqBtn->trigger();
  e.Drag(Px(1, 10, 10), Px(1, 30, 20));
  // The first rectangle is filled with cell 63 before the second one is drawn. The second is the
  // one selected when the dropper runs.
  e.Form.PalPicMouseDown(Qt::LeftButton, 20, 12 + 16 * 14);  // cell 63
  e.Form.SqBtn->trigger();
  e.Drag(Px(1, 50, 10), Px(1, 70, 20));
  e.Form.DropperBtn->trigger();
  // The dropper reads the colour under the first rectangle and puts it on the selected second one.
  // The left button sets the fill and the right button sets the pen.
  e.Click(Px(1, 20, 15));
  EXPECT_EQ(e.Last().Brush.Color(), PaletteColor(63));
  e.Click(Px(1, 20, 15), Qt::RightButton);
  EXPECT_EQ(e.Last().Pen.Color, PaletteColor(63));
}

TEST(MainDrawFrm, KeysMoveTheSelectionWithASnapshotEach)
{
  TEditor e;
  e.Form.SqBtn->trigger();
  e.Drag(Px(1, 10, 10), Px(1, 30, 20));
  e.Doc().ClearUndo();
  struct TCase {
    int Key;
    Qt::KeyboardModifiers Shift;
    float DX, DY;
  };
  const TCase cases[] = {{Qt::Key_Right, Qt::NoModifier, 0.25f, 0},
                         {Qt::Key_Down, Qt::ShiftModifier, 0, 1.25f},
                         {Qt::Key_Left, Qt::ControlModifier, -0.25f, 0}};  // no picture: the shape moves
  float left = 10, top = 10;
  size_t snapshots = 0;
  for (const TCase &c : cases) {
    int key = c.Key;
    // Arrow keys move the selection 0.25 mm, or 1.25 mm with Shift, and take one undo snapshot
    // each. A handled key is set to 0 so it goes no further.
    e.Form.ArrowKeyMove(key, c.Shift);
    EXPECT_EQ(key, 0);
    left += c.DX;
    top += c.DY;
    EXPECT_NEAR(e.Last().MMBounds.Left, left, kMMTol);
    EXPECT_NEAR(e.Last().MMBounds.Top, top, kMMTol);
    EXPECT_EQ(e.Doc().UndoStack.size(), ++snapshots);
  }
  int other = Qt::Key_A;
  // A key that is not an arrow is left unchanged for other handlers.
  e.Form.ArrowKeyMove(other, Qt::NoModifier);
  EXPECT_EQ(other, Qt::Key_A);

  // Keypad 6 moves the selection right by 1.25 mm, the same step as Shift with an arrow key.
  QTest::keyClick(e.Pic(), Qt::Key_6, Qt::KeypadModifier);
  EXPECT_NEAR(e.Last().MMBounds.Left, left + 1.25f, kMMTol);
  QTest::keyClick(e.Pic(), Qt::Key_Delete);
  EXPECT_EQ(e.Doc().ShapeCount(), 0);
}

TEST(MainDrawFrm, ToolsShowTheirCursorsAndHints)
{
  TEditor e;
  e.Form.SqBtn->trigger();
  EXPECT_EQ(e.Pic()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(e.Pic()->statusTip(), "Click and drag to draw a rectangle.");
  // With custom cursors off, drawing tools fall back to the cross cursor, but the node tool keeps
  // its bitmap one.
  e.Form.UseCursors = false;
  e.Form.CircleBtn->trigger();
  EXPECT_EQ(e.Pic()->cursor().shape(), Qt::CrossCursor);
  e.Form.NodeBtn->trigger();
  EXPECT_EQ(e.Pic()->cursor().shape(), Qt::BitmapCursor) << "the node tool always has its own";
  EXPECT_EQ(e.Doc().NodeMode, 1);
  e.Form.SelectBtn->trigger();
  EXPECT_EQ(e.Pic()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(ToolHint(tlDropper), ToolHint(tlSelect));
  EXPECT_EQ(ToolHint(tlZoom), "Left click to zoom in; right click to zoom out.");
  QTest::mouseMove(e.Pic(), {80, 40});
  // At scale 4 the pixel (80, 40) is 20 by 10 mm, and the label shows 2 and 1.
  EXPECT_EQ(e.Form.XYLabel->text().toStdString(), "x = 2.000000 y=1.000000");
}

TEST(MainDrawFrm, GridAndSnapSwitchesStayAlike)
{
  TEditor e;
  // The grid toolbar button and the Grid1 menu item change the same ShowGrid flag and are kept
  // checked alike. The snap pair works the same way.
  e.Form.GridBtn->trigger();
  EXPECT_FALSE(e.Doc().ShowGrid);
  EXPECT_FALSE(e.Form.Grid1->isChecked());
  e.Form.Grid1->trigger();
  EXPECT_TRUE(e.Doc().ShowGrid);
  EXPECT_TRUE(e.Form.GridBtn->isChecked());
  e.Form.SnapToGrid1->trigger();
  EXPECT_FALSE(e.Form.SnapBtn->isChecked());
  e.Form.SqBtn->trigger();
  // With snapping off, the corners stay at the raw pixel divided by 4, for example 41 / 4 = 10.25
  // mm.
  e.Drag({41, 42}, {121, 83});
  ExpectBox(e.Last(), {41 / 4.0f, 42 / 4.0f, 121 / 4.0f, 83 / 4.0f});
}

// A shape whose drawing fails.
class TFailingShape : public TPolygon {
public:
  // Reports an error instead of drawing, so the form's error handling runs every time the shape is
  // painted.
  void Draw(TCanvas &, double, int32_t, int32_t) override { ReportDrawError("Cannot draw"); }
};

TEST(MainDrawFrm, DrawingErrorsAreShownOnceAfterTheDrawingAndNeverWhilePainting)
{
  TEditor e;
  e.Doc().Shapes.push_back(std::make_unique<TFailingShape>());
  e.Form.Redraw();
  // The error is shown as a prompt once the drawing is done. A second Redraw and a forced repaint
  // add no further prompt.
  EXPECT_EQ(e.Prompts.Shown, QStringList{"Cannot draw"});
  e.Form.Redraw();
  e.Form.Pic->repaint();
  EXPECT_EQ(e.Prompts.Shown.size(), 1);
}

}  // namespace
