/*
 * Tests TDrawing's shape list, selection, undo stack, clipboard, background picture and file state
 * through its public operations. Each test builds a fresh TFixtureDrawing, whose shapes are
 * addressed by the fx indexes, so no state passes from one test to the next. Most tests run a
 * short sequence of operations, then compare shapes, selection order, millimetre bounds and pixel
 * boxes with numbers worked from the fixture's scale of 4 pixels a millimetre. Undo is checked
 * against deep copies made with CopyShapes and compared with SameShapes, so the whole shape tree
 * is compared, not just a count. The file tests at the end sit outside the anonymous namespace and
 * work in temporary directories.
 */
#include "drawing/Drawing.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/ShapeGeometry.h"
#include "drawing/tests/support/DrawingFixtures.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// Tolerance for millimetre values that go through floating-point work such as rotation, scaling,
// centring or text measurement, where exact equality could fail in the last bits.
constexpr float kTol = 1e-4f;

using TStep = std::function<void(TDrawing &)>;

// Setup step for rows that need nothing done before the drawing is put in its saved state.
void Nothing(TDrawing &) {}

// Every operation, from the fixture with the rectangle and the ellipse selected on a saved,
// unchanged drawing: the caption of the snapshot it takes (none: nullptr), which must hold the
// drawing as it was before, and whether it marks the drawing changed. Rows marked "mended" took no
// snapshot or left the drawing unchanged before.
TEST(Drawing, EveryOperationsSnapshotAndChange)
{
  // A default pen and brush are enough here: the rows check snapshots and change marks, not how
  // the new shapes look.
  const TPen pen;
  const TBrush brush;
  TFont font;
  font.SetSize(10);
  // A three-point shape for AddLibraryShape. It is a local that the rows' lambdas capture by
  // reference, so it must outlive the loop that runs them.
  TPolygon libraryShape;
  libraryShape.Points = {{0, 0}, {5, 0}, {5, 5}};
  // Setup runs before the drawing is marked saved and before the stack is counted. Its own changes
  // and snapshots therefore never count, and only Apply is measured.
  const struct {
    const char *Name;
    TStep Setup;
    TStep Apply;
    const char *Caption;
    bool Changed;
  } rows[] = {
      {"AddPolyShape polygon",
       [](TDrawing &d) {
         // SetNewPoint takes view pixels and a point index. Three points give AddPolyShape a
         // triangle.
         d.SetNewPoint(0, 0, 0);
         d.SetNewPoint(40, 0, 1);
         d.SetNewPoint(40, 40, 2);
       },
       [&](TDrawing &d) { d.AddPolyShape(skPolygon, brush, pen); }, "Undo create polygon", true},
      {"AddPolyShape polyline",
       [](TDrawing &d) {
         // Two points are enough for a polyline.
         d.SetNewPoint(0, 0, 0);
         d.SetNewPoint(40, 0, 1);
       },
       [&](TDrawing &d) { d.AddPolyShape(skPolyline, brush, pen); }, "Undo create polyline", true},
      {"AddRectShape rectangle", Nothing,
       [&](TDrawing &d) {
         // Each rectangle tool gets the same 40 x 20 pixel box. Only the tool decides the shape
         // and its undo caption.
         d.AddRectShape({0, 0, 40, 20}, skRectangle, pen, brush);
       },
       "Undo create rectangle", true},
      {"AddRectShape circle", Nothing,
       [&](TDrawing &d) {
         d.AddRectShape({0, 0, 40, 20}, tlCircle, pen, brush);
       },
       "Undo create circle", true},
      {"AddRectShape sine", Nothing,
       [&](TDrawing &d) {
         d.AddRectShape({0, 0, 40, 20}, tlSine, pen, brush);
       },
       "Undo create sine", true},
      {"AddRectShape tube bend", Nothing,
       [&](TDrawing &d) {
         d.AddRectShape({0, 0, 40, 20}, tlTubeBend, pen, brush);
       },
       "Undo create tube", true},
      {"AddRectShape graph paper", Nothing,
       [&](TDrawing &d) {
         // Graph paper takes the rectangle's caption, so a caption names the kind of undo, not the
         // tool that made the shape.
         d.AddRectShape({0, 0, 40, 20}, tlGraphPaper, pen, brush);
       },
       "Undo create rectangle", true},
      {"AddLine", Nothing,
       [&](TDrawing &d) {
         // The ends are view pixels, as in the other Add calls. leArrow is the line ending.
         d.AddLine(leArrow, {0, 0}, {40, 4}, pen);
       },
       "Undo create line", true},
      {"AddCurve", Nothing,
       [&](TDrawing &d) {
         d.AddCurve({0, 0}, {40, 4}, pen);
       },
       "Undo create curve", true},
      {"AddText", Nothing, [&](TDrawing &d) { d.AddText("New", font, 8, 8); }, "Undo create text", true},
      {"EditText (mended)", Nothing, [&](TDrawing &d) { d.EditText("Edited", font, fxText); }, "Undo edit text", true},
      {"AddLibraryShape", Nothing, [&](TDrawing &d) { d.AddLibraryShape(&libraryShape, 40, 40); }, "Undo add object",
       true},
      {"SetFillColour", Nothing, [](TDrawing &d) { d.SetFillColour(clRed); }, "Undo fill colour", true},
      {"SetLineColour (mended)", Nothing, [](TDrawing &d) { d.SetLineColour(clRed); }, "Undo line colour", true},
      {"SetLineStyle (mended)", Nothing, [](TDrawing &d) { d.SetLineStyle(TPenStyle::psDash); }, "Undo line style",
       true},
      {"SetLineStyleWidth (mended)", Nothing, [](TDrawing &d) { d.SetLineStyleWidth(TPenStyle::psDot, 3); },
       "Undo line style", true},
      {"SetLineEnd (mended)", Nothing, [](TDrawing &d) { d.SetLineEnd(leDot); }, "Undo line ending style", true},
      {"SetGridSpacing (mended)", Nothing, [](TDrawing &d) { d.SetGridSpacing(fxGraphPaper, 2, 1); },
       "Undo resize selection", true},
      {"GroupSelection (mended)", Nothing, [](TDrawing &d) { d.GroupSelection(); }, "Undo group selection", true},
      {"UngroupSelection",
       [](TDrawing &d) {
         // The fixture's default selection holds no group, so it is replaced with the group before
         // ungrouping.
         d.ClearSelection();
         d.ToggleSelected(fxGroup);
       },
       [](TDrawing &d) { d.UngroupSelection(); }, "Undo ungroup selection", true},
      {"DeleteSelection", Nothing, [](TDrawing &d) { d.DeleteSelection(); }, "Undo delete selection", true},
      {"RemoveLabels", [](TDrawing &d) { d.ToggleSelected(fxText); }, [](TDrawing &d) { d.RemoveLabels(); },
       "Undo remove labels", true},
      {"BringToFront", Nothing, [](TDrawing &d) { d.BringToFront(); }, "Undo move to front", true},
      {"SendToBack", Nothing, [](TDrawing &d) { d.SendToBack(); }, "Undo move to back", true},
      {"MoveForward", Nothing, [](TDrawing &d) { d.MoveForward(); }, "Undo move forward one", true},
      {"MoveBackward",
       [](TDrawing &d) {
         // The default selection, the rectangle and the ellipse, sits at positions 0 and 1, the
         // bottom of the stack, as the layer test's orders show. The line has shapes below it to
         // move past.
         d.ClearSelection();
         d.ToggleSelected(fxLine);
       },
       [](TDrawing &d) { d.MoveBackward(); }, "Undo move back one", true},
      {"CopySelection", Nothing, [](TDrawing &d) { d.CopySelection(); }, nullptr, false},
      {"Paste (mended)", [](TDrawing &d) { d.CopySelection(); }, [](TDrawing &d) { d.Paste(); }, "Undo paste", true},
      {"PasteInPlace (mended; its caller takes the snapshot)", [](TDrawing &d) { d.CopySelection(); },
       [](TDrawing &d) { d.PasteInPlace(); }, nullptr, true},
      {"Undo (mended)", [](TDrawing &d) { d.PushUndo(uaPaste); }, [](TDrawing &d) { d.Undo(); }, nullptr, true},
      {"ToggleSelected", Nothing, [](TDrawing &d) { d.ToggleSelected(fxLine); }, nullptr, true},
      {"SelectAll", Nothing, [](TDrawing &d) { d.SelectAll(); }, nullptr, true},
      {"ClearSelection", Nothing, [](TDrawing &d) { d.ClearSelection(); }, nullptr, false},
      {"SelectInRect", Nothing, [](TDrawing &d) { d.SelectInRect(0, 0, 400, 400); }, nullptr, false},
      {"SetCentre", Nothing, [](TDrawing &d) { d.SetCentre(40, 40); }, nullptr, false},
      {"SetScale", Nothing, [](TDrawing &d) { d.SetScale(8); }, nullptr, false},
      {"MoveSelection at a drag's start", [](TDrawing &d) { d.MoveUndoPending = true; },
       [](TDrawing &d) { d.MoveSelection(8, 4); }, "Undo move selection", true},
      {"MoveSelection during a drag", Nothing, [](TDrawing &d) { d.MoveSelection(8, 4); }, nullptr, true},
      {"ResizeShapeTo (mended)", Nothing,
       [](TDrawing &d) {
         d.ResizeShapeTo(fxRectangle, {40, 40, 160, 80});
       },
       "Undo resize selection", true},
      {"SetShapePixels (mended)", Nothing,
       [](TDrawing &d) {
         d.SetShapePixels(fxRectangle, {{40, 40}, {40, 80}, {130, 90}, {120, 40}});
       },
       "Undo edit node", true},
      {"DeleteNode", [](TDrawing &d) { d.SetSelectedNode(fxRectangle, 1); },
       [](TDrawing &d) { d.DeleteNode(fxRectangle); }, "Undo delete node", true},
      {"DeleteCurveNode", [](TDrawing &d) { d.SetSelectedNode(fxSine, 3); },
       [](TDrawing &d) { d.DeleteCurveNode(fxSine); }, "Undo delete node", true},
      {"InsertNode (mended)", Nothing, [](TDrawing &d) { d.InsertNode(fxRectangle, 1); }, "Undo edit node", true},
      {"InsertCurveNode (mended)", Nothing, [](TDrawing &d) { d.InsertCurveNode(fxSine, 3); }, "Undo edit node", true},
      {"CloseCurve (mended)", Nothing, [](TDrawing &d) { d.CloseCurve(fxSine); }, "Undo edit node", true},
      {"RotateSelection (mended)", Nothing, [](TDrawing &d) { d.RotateSelection(10); }, "Undo rotation", true},
      {"RotateSelectionAboutCentre (mended)", Nothing, [](TDrawing &d) { d.RotateSelectionAboutCentre(10); },
       "Undo rotation", true},
      {"RotateSelectionAboutCentre to a copy (mended)", Nothing,
       [](TDrawing &d) { d.RotateSelectionAboutCentre(10, true); }, "Undo rotation", true},
      {"MirrorSelection (mended)", Nothing, [](TDrawing &d) { d.MirrorSelection(true); }, "Undo reflection", true},
      {"ScaleSelection (mended)", Nothing, [](TDrawing &d) { d.ScaleSelection(150); }, "Undo resize selection", true},
      {"ScaleSelection to a copy (mended)", Nothing, [](TDrawing &d) { d.ScaleSelection(150, true); },
       "Undo resize selection", true},
      {"AlignSelection (mended)", Nothing, [](TDrawing &d) { d.AlignSelection(4); }, "Undo alignment", true},
      {"ConvertToPolygon (mended)", Nothing, [](TDrawing &d) { d.ConvertToPolygon(fxRectangle); },
       "Undo convert to polygon", true},
      {"ConvertToCurve closed (mended)", Nothing, [](TDrawing &d) { d.ConvertToCurve(fxRectangle, true); },
       "Undo convert to curve", true},
      {"ConvertToCurve open (mended)", Nothing, [](TDrawing &d) { d.ConvertToCurve(fxLine, false); },
       "Undo convert to curve", true},
      {"ConvertCurveToPolygon (mended)", Nothing, [](TDrawing &d) { d.ConvertCurveToPolygon(fxSine, false); },
       "Undo convert to polygon", true},
      {"ConvertToRegular (mended)", Nothing, [](TDrawing &d) { d.ConvertToRegular(fxEllipse, 6); },
       "Undo convert to polygon", true},
      {"ConvertToStar (mended)", Nothing, [](TDrawing &d) { d.ConvertToStar(fxEllipse, 12); },
       "Undo convert to polygon", true},
      {"SetShapeKind to an open polygon (mended)", Nothing,
       [](TDrawing &d) { d.SetShapeKind(fxRectangle, skOpenPolygon); }, "Undo convert to open polygon", true},
      {"SetShapeKind to an open curve (mended)", Nothing, [](TDrawing &d) { d.SetShapeKind(fxEllipse, skOpenChain); },
       "Undo convert to curve", true},
      {"SetShapeKind to a closed curve (mended)", Nothing,
       [](TDrawing &d) { d.SetShapeKind(fxEllipse, skClosedChainConverted); }, "Undo convert to curve", true},
  };
  // Each row runs on its own fixture, so nothing a row changes is seen by the next one.
  for (const auto &row : rows) {
    // Tags every failure reported in this iteration with the row's name.
    SCOPED_TRACE(row.Name);
    TFixtureDrawing f;
    f.Select({fxRectangle, fxEllipse});
    row.Setup(f.Drawing);
    // The drawing is marked saved only after Setup, so any later dsSavedChanged comes from Apply
    // alone.
    PutInState(f.Drawing, dsSaved);
    // Deep copy of the shapes before Apply. It is compared both with the snapshot Apply pushes and
    // with the shapes afterwards.
    const TShapeList before = CopyShapes(f.Drawing.Shapes);
    // Counted after Setup, because some setups push snapshots of their own: Undo's setup pushes
    // one for Undo to pop.
    const size_t snapshots = f.Drawing.UndoStack.size();
    row.Apply(f.Drawing);
    EXPECT_EQ(f.Drawing.DrawingState(), row.Changed ? dsSavedChanged : dsSaved);
    // Rows without a caption push no snapshot of their own. The stack may still shrink, as when
    // Undo pops the snapshot Setup pushed.
    if (!row.Caption) {
      EXPECT_LE(f.Drawing.UndoStack.size(), snapshots);
      continue;
    }
    // Exactly one snapshot per operation; a second one would take two undos to get back to the
    // same place.
    ASSERT_EQ(f.Drawing.UndoStack.size(), snapshots + 1);
    EXPECT_EQ(f.Drawing.UndoCaption(), row.Caption);
    // The snapshot must hold the shapes as they were before Apply changed them, so it must equal
    // the copy made earlier.
    EXPECT_TRUE(SameShapes(f.Drawing.UndoStack.back()->Shapes, before)) << "the snapshot comes first";
    // Makes sure the operation really changed the shapes, so the snapshot check above cannot pass
    // because nothing happened.
    EXPECT_FALSE(SameShapes(f.Drawing.Shapes, before)) << "the operation changed nothing";
  }
}

// MarkDrawingChanged moves each untitled or saved state to its changed form and leaves an already
// changed state as it is.
TEST(Drawing, StateMarks)
{
  const struct {
    uint8_t From, To;
  } rows[] = {{dsUntitled, dsUntitledChanged},
              {dsUntitledChanged, dsUntitledChanged},
              {dsSaved, dsSavedChanged},
              {dsSavedChanged, dsSavedChanged}};
  for (const auto &row : rows) {
    QImage view;
    TDrawing d(view);
    PutInState(d, row.From);
    d.MarkDrawingChanged();
    // The cast prints the uint8_t state as a number; a stream would print it as a character.
    EXPECT_EQ(d.DrawingState(), row.To) << int(row.From);
  }
}

// The shapes as an undo gives them back: with every box renewed at the scale.
TShapeList Rescaled(const TShapeList &shapes, float scale)
{
  // A throwaway drawing renews the boxes of a copy, so the drawing under test is not touched.
  QImage view;
  TDrawing drawing(view);
  drawing.Shapes = CopyShapes(shapes);
  // SetScale renews each Bounds from the millimetres, as an undo does, so SameShapes can also
  // match pixel boxes.
  drawing.SetScale(scale);
  // Moving the list out is fine because the throwaway drawing is destroyed right after.
  return std::move(drawing.Shapes);
}

// Eight steps are taken and then undone in reverse. After each undo the shapes are compared with
// the state saved just before that step.
TEST(Drawing, UndoOfASequenceRestoresTheExactShapes)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  const TShapeList original = CopyShapes(d.Shapes);
  f.Select({fxEllipse, fxGroup});
  // Emptied so that after the steps the stack holds exactly one snapshot per step, which the
  // assertion after the loop checks.
  d.UndoStack.clear();
  const std::vector<TStep> steps = {
      [](TDrawing &d) {
        // With the pending flag, the first move of a drag takes the snapshot and the second move
        // adds none, so the whole drag is one undo step.
        d.MoveUndoPending = true;
        d.MoveSelection(9, -3);
        d.MoveSelection(3, 3);
      },
      [](TDrawing &d) { d.RotateSelection(33); },
      [](TDrawing &d) { d.ScaleSelection(170); },
      [](TDrawing &d) {
        // Copy and paste push one snapshot between them, because CopySelection takes none.
        d.CopySelection();
        d.Paste();
      },
      [](TDrawing &d) { d.GroupSelection(); },
      [](TDrawing &d) { d.SetFillColour(clYellow); },
      [](TDrawing &d) {
        // DeleteNode removes the selected node, so node 2 of the rectangle is selected first.
        d.SetSelectedNode(fxRectangle, 2);
        d.DeleteNode(fxRectangle);
      },
      [](TDrawing &d) { d.ConvertToCurve(fxLine, false); },
  };
  std::vector<TShapeList> states;
  for (const TStep &step : steps) {
    // Saved before each step and rescaled, so its pixel boxes match what Undo gives back.
    states.push_back(Rescaled(d.Shapes, d.Scale));
    step(d);
  }
  ASSERT_EQ(d.UndoStack.size(), steps.size());
  // Counts i down from 7 to 0. The test i-- > 0 runs before the decrement, so the unsigned index
  // is never used after it would wrap.
  for (size_t i = steps.size(); i-- > 0;) {
    d.Undo();
    EXPECT_TRUE(SameShapes(d.Shapes, states[i])) << "undo of step " << i;
  }
  EXPECT_TRUE(SameShapes(d.Shapes, original));
  // Undo also restores the selection in its picked order: the ellipse first, then the group.
  ASSERT_EQ(d.SelectedCount(), 2);
  EXPECT_EQ(d.Selection[0], d.Shapes[fxEllipse].get());
  EXPECT_EQ(d.Selection[1], d.Shapes[fxGroup].get());
  EXPECT_FALSE(d.CanUndo());
  // With the stack empty, the caption falls back to the bare word.
  EXPECT_EQ(d.UndoCaption(), "Undo");
  // One more Undo on an empty stack must neither throw nor change the shapes.
  d.Undo();
  EXPECT_TRUE(SameShapes(d.Shapes, original)) << "an empty stack undoes nothing";
}

// Eleven snapshots go into a stack that keeps nine. The two oldest, actions 0 and 1, are dropped,
// which leaves action 2 at the front.
TEST(Drawing, TheStackKeepsNineSnapshots)
{
  TFixtureDrawing f;
  for (int32_t action = 0; action < 11; ++action)
    f.Drawing.PushUndo(action);
  EXPECT_EQ(f.Drawing.UndoStack.size(), 9u);
  EXPECT_EQ(f.Drawing.UndoStack.front()->Action, 2);
  // The top is action 10, the last pushed, and that action's caption is the move-selection one.
  EXPECT_EQ(f.Drawing.UndoCaption(), "Undo move selection");
  // Action numbers outside the known range, either high or negative, fall back to the bare
  // caption.
  EXPECT_EQ(UndoActionCaption(37), "Undo");
  EXPECT_EQ(UndoActionCaption(-1), "Undo");
}

TEST(Drawing, ClipboardKeepsStackingOrderAndOffset)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxEllipse, fxRectangle});  // picked top first
  d.CopySelection();
  ASSERT_EQ(d.ClipCount(), 2);
  // The clipboard keeps stacking order, not pick order: the rectangle, lower in the stack, comes
  // first although it was picked second.
  EXPECT_EQ(d.ClipList[0]->Kind, skRectangle) << "copied as they are stacked";
  // Each paste lands 2 mm right and down of the clipboard, not of the previous paste, so both
  // pastes give the same box.
  for (int paste = 0; paste < 2; ++paste) {
    d.Paste();
    ASSERT_EQ(d.ShapeCount(), fxCount + 2 * (paste + 1));
    ASSERT_EQ(d.SelectedCount(), 2);
    // The pasted shapes are the top two of the stack, the rectangle just below the ellipse.
    const TPolygon &rectangle = *d.Shapes[size_t(d.ShapeCount() - 2)];
    const TPolygon &ellipse = *d.Shapes[size_t(d.ShapeCount() - 1)];
    EXPECT_EQ(d.Selection[0], &rectangle);
    EXPECT_EQ(rectangle.MMBounds, (TMMRect{12, 12, 32, 22})) << "every paste 2 mm right and down, paste " << paste;
    EXPECT_NEAR(ellipse.MMBounds.Left, 42, kTol);
    EXPECT_NEAR(ellipse.MMBounds.Top, 12, kTol);
    // At 4 pixels a millimetre, (12, 12)-(32, 22) mm gives the box (48, 48)-(128, 88).
    EXPECT_EQ(rectangle.Bounds, (TRect{48, 48, 128, 88}));
  }

  // "Apply to copy": one undo takes away the turned copies and leaves the originals as they were.
  const TShapeList before = CopyShapes(d.Shapes);
  f.Select({fxRectangle});
  // A turn applied to a copy leaves the rectangle where it was and adds a turned copy on top, so
  // the count goes from fxCount + 4 to fxCount + 5.
  d.RotateSelectionAboutCentre(90, true);
  ASSERT_EQ(d.ShapeCount(), fxCount + 5);
  EXPECT_TRUE(SameShape(*d.Shapes[fxRectangle], *before[fxRectangle]));
  // Only the new copy is selected afterwards.
  EXPECT_EQ(d.Selection[0], d.Shapes.back().get());
  EXPECT_NE(d.Shapes.back()->Points, before[fxRectangle]->Points);
  // The clipboard now holds only the one copied shape, in place of the two pasted earlier.
  EXPECT_EQ(d.ClipCount(), 1) << "the copy goes through the clipboard";
  // A single Undo is enough: the copy, paste and turn share one snapshot.
  d.Undo();
  EXPECT_TRUE(SameShapes(d.Shapes, before));
}

TEST(Drawing, GroupingKeepsStackingOrder)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxGroup, fxEllipse, fxRectangle});
  // Kept only to check later that no shape in the list is still this object. It is never read
  // through after grouping.
  TPolygon *oldGroup = d.Shapes[fxGroup].get();
  d.GroupSelection();
  // Three selected shapes become one group, so the count falls by two.
  ASSERT_EQ(d.ShapeCount(), fxCount - 2);
  TPolygon &group = *d.Shapes.back();
  EXPECT_EQ(group.Kind, skGroup);
  // The old group's two children are merged into the new group rather than nested, which makes
  // four children.
  ASSERT_EQ(group.ChildCount(), 4) << "the old group's members joined, the old group is gone";
  // Children keep stacking order: the rectangle, the ellipse, then the old group's text and
  // rectangle.
  const int32_t kinds[] = {skRectangle, skEllipse, skText, skRectangle};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(group.Children[size_t(i)]->Kind, kinds[i]) << "child " << i;
  for (const auto &shape : d.Shapes)
    EXPECT_NE(shape.get(), oldGroup);
  ASSERT_EQ(d.SelectedCount(), 1);
  EXPECT_EQ(d.Selection[0], &group);
  EXPECT_EQ(group.MMBounds, (TMMRect{10, 10, 60, 85}));

  d.UngroupSelection();
  // Grouping gave fxCount - 2 shapes. Ungrouping takes away the one group and adds its four
  // members: fxCount - 2 - 1 + 4 = fxCount + 1.
  ASSERT_EQ(d.ShapeCount(), fxCount + 1);
  ASSERT_EQ(d.SelectedCount(), 4);
  for (int i = 0; i < 4; ++i) {
    // Members go to the top of the stack, at positions fxCount - 3 to fxCount, and the selection
    // lists them in that same order.
    EXPECT_EQ(d.Shapes[size_t(fxCount - 3 + i)]->Kind, kinds[i]) << "on top, in order: " << i;
    EXPECT_EQ(d.Selection[size_t(i)], d.Shapes[size_t(fxCount - 3 + i)].get());
  }
  // The last member, at (20, 75)-(40, 85) mm, gets the box (80, 300)-(160, 340) at 4 pixels a
  // millimetre.
  EXPECT_EQ(d.Shapes.back()->Bounds, (TRect{80, 300, 160, 340})) << "members get their boxes";
}

TEST(Drawing, LayerMovesCarryNeighboursTogether)
{
  // Each row lists, back to front, the starting index of the shape expected at each position. In
  // the first row the ellipse (1) and the line (2) move up together past index 3.
  const struct {
    const char *Name;
    std::initializer_list<int> Selected;
    TStep Apply;
    std::vector<int> Order;  // fixture indexes, back to front
  } rows[] = {
      {"forward, two side by side", {fxEllipse, fxLine}, [](TDrawing &d) { d.MoveForward(); }, {0, 3, 1, 2, 4, 5, 6}},
      {"forward, the top one stays",
       {fxGroup, fxGraphPaper},
       [](TDrawing &d) { d.MoveForward(); },
       {0, 1, 2, 3, 4, 5, 6}},
      {"backward, two side by side", {fxLine, fxSine}, [](TDrawing &d) { d.MoveBackward(); }, {0, 2, 3, 1, 4, 5, 6}},
      {"backward, apart", {fxEllipse, fxText}, [](TDrawing &d) { d.MoveBackward(); }, {1, 0, 2, 4, 3, 5, 6}},
      {"to front in the order picked",
       {fxLine, fxRectangle},
       [](TDrawing &d) { d.BringToFront(); },
       {1, 3, 4, 5, 6, 2, 0}},
      {"to back: the last picked at the very back",
       {fxLine, fxText},
       [](TDrawing &d) { d.SendToBack(); },
       {4, 2, 0, 1, 3, 5, 6}},
  };
  for (const auto &row : rows) {
    TFixtureDrawing f;
    f.Select(row.Selected);
    // Pointers are recorded before the move, so each expected position names a shape by where it
    // started.
    std::vector<TPolygon *> shapes;
    for (const auto &shape : f.Drawing.Shapes)
      shapes.push_back(shape.get());
    row.Apply(f.Drawing);
    for (size_t i = 0; i < row.Order.size(); ++i)
      EXPECT_EQ(f.Drawing.Shapes[i].get(), shapes[size_t(row.Order[i])]) << row.Name << ", position " << i;
  }
}

TEST(Drawing, AShapeIsNeverSelectedTwice)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  // The second drag covers the same area with its corners given in reverse. The count checked
  // afterwards shows no shape was added twice.
  d.SelectInRect(0, 0, 479, 399);
  d.SelectInRect(479, 399, 0, 0);
  // AddText adds the new text to the selection, hence fxCount + 1.
  d.AddText("Also", TFont(), 300, 300);
  ASSERT_EQ(d.SelectedCount(), fxCount + 1);
  // 4 pixels right at 4 pixels a millimetre is 1 mm. A shape moved twice would be at 12, not 11.
  d.MoveSelection(4, 0);
  EXPECT_EQ(f.Shape(fxRectangle).Points[0], (TMMPoint{11, 10})) << "moved once";
  d.DeleteSelection();
  EXPECT_EQ(d.ShapeCount(), 0);
}

TEST(Drawing, RemovingLabels)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Shape(fxGroup).Children.erase(f.Shape(fxGroup).Children.begin() + 1);  // a group of one text
  f.Select({fxGroup, fxText, fxRectangle});
  TPolygon *rectangle = &f.Shape(fxRectangle);
  // The group's only member is a text, so removing labels empties it and the empty group is
  // removed too. The rectangle stays as the only selected shape.
  d.RemoveLabels();
  EXPECT_EQ(d.ShapeCount(), fxCount - 2) << "the text and the group left empty are gone";
  ASSERT_EQ(d.SelectedCount(), 1);
  EXPECT_EQ(d.Selection[0], rectangle);
}

TEST(Drawing, NodeDragMovesOnlyTheDraggedNode)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  TPolygon &rectangle = f.Shape(fxRectangle);
  // Points off the pixel grid show that nodes left alone are not rounded by the trip through
  // pixels.
  rectangle.Points = {{10.13f, 10.37f}, {10.13f, 20.29f}, {30.41f, 20.29f}, {30.41f, 10.37f}};
  const TMMArray before = rectangle.Points;
  TPointArray pixels = d.GetShapePixels(fxRectangle);
  // At 4 pixels a millimetre, (150, 90) pixels is (37.5, 22.5) mm.
  pixels[2] = {150, 90};
  d.SetShapePixels(fxRectangle, pixels);
  EXPECT_EQ(rectangle.Points[2], (TMMPoint{37.5f, 22.5f}));
  for (const int i : {0, 1, 3})
    EXPECT_EQ(rectangle.Points[size_t(i)], before[size_t(i)]) << "point " << i << " kept its millimetres";
  EXPECT_EQ(rectangle.MMBounds.Right, 37.5f);
}

TEST(Drawing, EditingATurnedTextKeepsItsAngle)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxText});
  d.RotateSelection(-90);  // anticlockwise
  TPolygon &text = f.Shape(fxText);
  // Escapement is in tenths of a degree, so 900 is a quarter turn.
  ASSERT_EQ(text.Font.Escapement(), 900);
  const TMMPoint anchor = text.Points[0];
  TFont font;  // as the dialog hands it back: upright
  font.SetSize(16);
  // The dialog's font is upright, so EditText must carry the text's turned angle over to it.
  d.EditText("Edited\r\nlabel", font, fxText);
  EXPECT_EQ(text.Font.Escapement(), 900);
  EXPECT_EQ(text.Font.LogFont().Orientation, 900);
  // Size 16 is stored as 18, just as AddText stores size 10 as 12.
  EXPECT_EQ(text.Font.Size(), 18);
  EXPECT_EQ(text.Points[0], anchor);
  // The lines run from the anchor to the right, along a box turned with the text.
  EXPECT_NEAR(text.Points[1].Y, anchor.Y, kTol);
  EXPECT_GT(text.Points[1].X, anchor.X + 5);
  EXPECT_NEAR(text.Points[3].X, anchor.X, kTol);
  EXPECT_LT(text.Points[3].Y, anchor.Y - 5);
}

// The box of a text measured at x0.5 holds the text as drawn there: as many millimetres as at x1.
TEST(Drawing, TextIsMeasuredAtTheZoomItIsDrawnAt)
{
  TFont font;
  font.SetSize(10);
  float heights[2];
  const float scales[] = {2, 4};
  for (int i = 0; i < 2; ++i) {
    TFixtureDrawing f;
    f.Drawing.Scale = scales[i];
    f.Drawing.AddText("Tall\r\nlines", font, 40, 40);
    const TPolygon &text = *f.Drawing.Shapes.back();
    EXPECT_EQ(text.Font.Size(), 12);
    EXPECT_EQ(f.Drawing.Selection.back(), &text) << "added to the selection";
    // AddText takes view pixels: 40 pixels is 20 mm at scale 2 and 10 mm at scale 4.
    EXPECT_EQ(text.Points[0], (TMMPoint{40 / scales[i], 40 / scales[i]}));
    // Height of the measured box in millimetres, from the anchor to the next corner.
    heights[i] = text.Points[1].Y - text.Points[0].Y;
  }
  // Within 0.6 mm: measuring at the zoom the text is drawn at gives about the same millimetres at
  // both scales, apart from pixel rounding.
  EXPECT_NEAR(heights[0], heights[1], 0.6f);
  EXPECT_GT(heights[1], 6.f) << "two lines of 12 points";
}

TEST(Drawing, BackgroundPictures)
{
  QTemporaryDir dir;
  const QString good = dir.filePath("back.png"), bad = dir.filePath("bad.png");
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(good));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Bytes that are not a picture, so the load must fail here just as it does for a missing file.
  file.write("not a picture");
  file.close();

  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.LoadBackPicture(good);
  ASSERT_TRUE(d.HasBackPicture());
  for (const QString &name : {bad, dir.filePath("missing.png")}) {
    EXPECT_THROW(d.LoadBackPicture(name), EPictureError) << name.toStdString();
    // A failed load throws EPictureError and keeps the 30 x 20 picture loaded before it.
    EXPECT_EQ(d.BackPicture.size(), QSize(30, 20)) << "the old picture stays";
  }
  d.ClearBackPicture();
  EXPECT_FALSE(d.HasBackPicture());
}

TEST(Drawing, HitTests)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  auto down = std::make_unique<TPolygon>();
  down->Kind = skLine;
  down->Points = {{110, 10}, {110, 60}};
  d.Shapes.push_back(std::move(down));
  // Rescale gives the line pushed straight into the list its pixel box, which a hit test needs.
  d.Rescale();
  // Probes are written as unscrolled pixels and the scroll is subtracted before ShapeAt, so they
  // read as places on the drawing.
  d.ScrollX = 8;
  d.ScrollY = 4;
  const int vertical = fxCount;
  // The line across lies at y 160 from x 40 to 200, the one down at x 440 from y 40 to 240, before
  // scrolling.
  const struct {
    // A line is hit within 4 pixels on either side: 156 and 164 hit the line at y 160, while 155
    // and 165 miss.
    int X, Y, Want;
  } probes[] = {
      {100, 156, fxLine},   {100, 164, fxLine}, {100, 155, -1},           {100, 165, -1},        {436, 100, vertical},
      {444, 100, vertical}, {435, 100, -1},     {445, 100, -1},           {60, 60, fxRectangle}, {200, 80, fxEllipse},
      {162, 42, -1},  // the ellipse's corner is outside it
      {140, 300, fxGroup},  {42, 300, fxGroup}, {300, 200, fxGraphPaper},
  };
  for (const auto &probe : probes)
    EXPECT_EQ(d.ShapeAt(probe.X - d.ScrollX, probe.Y - d.ScrollY), probe.Want) << probe.X << ", " << probe.Y;

  int shape = 0;
  // NodeHit takes view pixels, so the scroll (8, 4) is subtracted. (160, 80) is the ellipse's
  // first node, and the hit shape's index is written to shape.
  EXPECT_EQ(d.NodeHit(160 - 8, 80 - 4, shape), 0) << "the ellipse's first node";
  EXPECT_EQ(shape, fxEllipse);
  // Inside the rectangle but on none of its nodes: the result is -1, yet shape is still set to the
  // rectangle.
  EXPECT_EQ(d.NodeHit(60 - 8, 60 - 4, shape), -1);
  EXPECT_EQ(shape, fxRectangle);

  // CentreHit answers only while the centre is shown; with ShowCentre false, a click on the centre
  // itself misses.
  d.ShowCentre = true;
  const TPoint c = d.MMToPixel(d.CentreX, d.CentreY);
  // A probe 5 pixels up and left of the centre returns 19. A probe 5 pixels right or 5 pixels down
  // misses.
  EXPECT_EQ(d.CentreHit(c.X - 5, c.Y - 5), 19);
  EXPECT_EQ(d.CentreHit(c.X + 5, c.Y), -1);
  EXPECT_EQ(d.CentreHit(c.X, c.Y + 5), -1);
  d.ShowCentre = false;
  EXPECT_EQ(d.CentreHit(c.X, c.Y), -1);
}

TEST(Drawing, HandleHits)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxRectangle, fxLine});
  int shape = 0;
  // Each probe gives the handle expected and the shape that owns it. The probe halfway along the
  // selected line gives -2, and empty paper gives -1 with shape set to -1.
  const struct {
    int X, Y, Want, WantShape;
  } probes[] = {
      {36, 36, hTopLeft, fxRectangle},
      {124, 60, hRight, fxRectangle},
      {80, 84, hBottom, fxRectangle},
      // The line across is at y 160 from x 40 to 200: its corner handles drag its ends.
      {36, 156, hLeft, fxLine},
      {120, 156, -2, fxLine},
      {204, 164, hRight, fxLine},
      {300, 300, -1, -1},
  };
  for (const auto &probe : probes) {
    EXPECT_EQ(d.HandleAt(probe.X, probe.Y, shape), probe.Want) << probe.X << ", " << probe.Y;
    EXPECT_EQ(shape, probe.WantShape) << probe.X << ", " << probe.Y;
  }
  f.Select({fxRectangle, fxText});
  const TRect handle = f.Shape(fxText).Handles[hTopLeft];
  EXPECT_EQ(d.HandleAt(handle.Left + 3, handle.Top + 3, shape), -1) << "a text has no live handles";
  // SelectedAt returns a position in the selection, not a shape index: 0 for the rectangle and 1
  // for the text.
  EXPECT_EQ(d.SelectedAt(80, 60), 0);
  EXPECT_EQ(d.SelectedAt(300, 50), 1);
  EXPECT_EQ(d.SelectedAt(200, 80), -1) << "the ellipse is not selected";
}

TEST(Drawing, SelectionInARectangle)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.SelectInRect(30, 150, 45, 170);  // holds the left end of the line across only
  ASSERT_EQ(d.SelectedCount(), 1);
  EXPECT_EQ(d.Selection[0], &f.Shape(fxLine));
  d.SelectInRect(230, 30, 250, 50);  // meets the ellipse's box
  ASSERT_EQ(d.SelectedCount(), 2);
  EXPECT_EQ(d.Selection[1], &f.Shape(fxEllipse));
  // Pixel union of the two selected shapes. SelectionMMBounds gives the same union in millimetres.
  EXPECT_EQ(d.SelectionRect(), (TRect{40, 40, 240, 161}));
  TMMRect box;
  ASSERT_TRUE(d.SelectionMMBounds(box));
  // The line across lies at 40 mm, its 160 pixels divided by 4, so it sets the bottom of the
  // millimetre box.
  EXPECT_EQ(box, (TMMRect{10, 10, 60, 40}));
  EXPECT_EQ(d.SelectedGroup(), -1);
  EXPECT_TRUE(d.SelectionHasLines());
  d.ClearSelection();
  // With nothing selected, SelectionMMBounds reports false.
  EXPECT_FALSE(d.SelectionMMBounds(box));
  EXPECT_EQ(d.DrawingRect(), (TRect{40, 40, 400, 340}));
}

TEST(Drawing, Coordinates)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.Scale = 8;
  d.ScrollX = 20;
  d.ScrollY = -4;
  // The scroll is added back before dividing by the scale: (60 + 20) / 8 = 10 mm and (12 - 4) / 8
  // = 1 mm.
  EXPECT_EQ(d.PixelToMM(60, 12), (TMMPoint{10, 1}));
  EXPECT_NEAR(d.PixelToCM(60, 12).X, 1, kTol);
  EXPECT_EQ(d.MMToPixel(10.0625f, 1), (TPoint{60, 12})) << "80.5 rounds to even";
  // The scroll puts the point (10, 1) mm, which is (80, 8) pixels at scale 8, at (30, 8) in the
  // view: 80 - 30 = 50 and 8 - 8 = 0.
  EXPECT_EQ(d.ScrollForPoint({10, 1}, 30, 8), (TPoint{50, 0}));
  int32_t x = 63, y = 13;
  d.SnapToGrid(x, y);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 12);
  EXPECT_EQ(d.ShapeRect(fxRectangle), (TRect{20, 44, 100, 84})) << "boxes are renewed only by a rescale";
  // SetScale renews the boxes: (10, 10)-(30, 20) mm at scale 8, less the scroll (20, -4), gives
  // (60, 84)-(220, 164).
  d.SetScale(8);
  EXPECT_EQ(d.ShapeRect(fxRectangle), (TRect{60, 84, 220, 164}));
  EXPECT_EQ(f.Shape(fxGroup).Children[1]->Bounds, (TRect{160, 600, 320, 680}));
  // An index past the end gives an empty box.
  EXPECT_EQ(d.ShapeRect(fxCount), TRect{});
}

TEST(Drawing, Creating)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  const TPen pen{clRed, TPenStyle::psSolid, 2};
  TBrush brush;
  brush.SetColor(clYellow);
  d.SetNewPoint(4, 4, 0);
  EXPECT_FALSE(d.AddPolyShape(skPolygon, brush, pen)) << "one point";
  // A line or curve whose two ends are the same point is not added, and none of these calls leaves
  // a snapshot.
  d.AddLine(leArrow, {10, 10}, {10, 10}, pen);
  d.AddCurve({10, 10}, {10, 10}, pen);
  EXPECT_EQ(d.ShapeCount(), fxCount);
  EXPECT_FALSE(d.CanUndo());

  d.SetNewPoint(40, 0, 1);
  d.SetNewPoint(40, 40, 2);
  d.SetNewPoint(80, 80, 1);  // a later click replaces the point and drops those after it
  ASSERT_TRUE(d.AddPolyShape(skPolygon, brush, pen));
  // At scale 4, the pixels (4, 4) and (80, 80) are (1, 1) and (20, 20) mm.
  EXPECT_EQ(d.Shapes.back()->Points, (TMMArray{{1, 1}, {20, 20}}));
  EXPECT_EQ(d.GetNewPoints(), (TPointArray{{4, 4}, {80, 80}}));

  d.AddRectShape({0, 0, 40, 80}, tlStraightTube, pen, brush);
  EXPECT_EQ(d.Shapes.back()->Kind, skTubeV) << "higher than wide";
  d.AddRectShape({0, 0, 80, 40}, tlStraightTube, pen, brush);
  EXPECT_EQ(d.Shapes.back()->Kind, skTubeH);
  EXPECT_EQ(d.Shapes.back()->Brush, brush);
  EXPECT_EQ(d.SelectedCount(), 1) << "rectangle tools leave the selection";

  // From (40, 40) to (101, 10) pixels. The controls sit a third and two thirds along in whole
  // pixels: 61 / 3 rounds to 20 pixels, which is 15 mm from 10.
  d.AddCurve({40, 40}, {101, 10}, pen);
  const TPolygon &curve = *d.Shapes.back();
  EXPECT_EQ(curve.Kind, skCurve);
  EXPECT_EQ(curve.Points, (TMMArray{{10, 10}, {15, 7.5f}, {20.25f, 5}, {25.25f, 2.5f}})) << "controls at thirds";
  ASSERT_EQ(d.SelectedCount(), 1);
  EXPECT_EQ(d.Selection[0], &curve);

  TPolygon library;
  library.Kind = skGroup;
  library.AddChild(std::make_unique<TPolygon>(), 4);
  library.Children[0]->Points = {{0, 0}, {4, 0}, {4, 4}};
  library.MMBounds = {0, 0, 4, 4};
  // Dropped at (40, 80) pixels, which is (10, 20) mm, so the child's point (4, 4) lands at (14,
  // 24).
  d.AddLibraryShape(&library, 40, 80);
  EXPECT_EQ(d.Shapes.back()->Children[0]->Points[2], (TMMPoint{14, 24})) << "measured from the drop point";
  // (10, 20)-(14, 24) mm at 4 pixels a millimetre gives (40, 80)-(56, 96).
  EXPECT_EQ(d.Shapes.back()->Bounds, (TRect{40, 80, 56, 96}));
}

TEST(Drawing, Properties)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxGroup, fxText, fxRectangle, fxLine});
  d.SetFillColour(clRed);
  EXPECT_EQ(f.Shape(fxGroup).Children[1]->Brush.Color(), clRed);
  EXPECT_EQ(f.Shape(fxText).Font.Color(), clRed);
  EXPECT_EQ(f.Shape(fxText).Brush.Style(), TBrushStyle::bsClear);
  EXPECT_EQ(f.Shape(fxLine).Brush.Style(), TBrushStyle::bsSolid) << "a colour makes a clear brush solid";
  // clNone clears the brushes of shapes inside groups as well as top-level shapes.
  d.SetFillColour(clNone);
  EXPECT_EQ(f.Shape(fxRectangle).Brush.Style(), TBrushStyle::bsClear);
  EXPECT_EQ(f.Shape(fxGroup).Children[1]->Brush.Style(), TBrushStyle::bsClear);

  // After psClear, setting a colour gives a solid pen of width 1, as the check below shows.
  d.SetLineStyle(TPenStyle::psClear);
  d.SetLineColour(clGreen);
  EXPECT_EQ(f.Shape(fxGroup).Children[0]->Pen, (TPen{clGreen, TPenStyle::psSolid, 1}));
  d.SetLineStyleWidth(TPenStyle::psDash, 3);
  EXPECT_EQ(f.Shape(fxGroup).Children[1]->Pen, (TPen{clGreen, TPenStyle::psDash, 3}));
  d.SetLineEnd(leDot);
  EXPECT_EQ(f.Shape(fxLine).LineEnd, leDot);
  EXPECT_EQ(f.Shape(fxGroup).Children[1]->LineEnd, leNone) << "not the children";

  int32_t spacing = 0, major = 0;
  // The fixture's graph paper has spacing 5 and no major lines.
  d.GetGridSpacing(fxGraphPaper, spacing, major);
  EXPECT_EQ(spacing, 5);
  EXPECT_EQ(major, 0);
  // Each major setting of 1, 2 and 0 is stored and read back unchanged.
  for (const int32_t want : {1, 2, 0}) {
    d.SetGridSpacing(fxGraphPaper, 2, want);
    d.GetGridSpacing(fxGraphPaper, spacing, major);
    EXPECT_EQ(spacing, 2);
    EXPECT_EQ(major, want);
  }
  // An index past the end reads back the defaults, 10 and 0.
  d.GetGridSpacing(fxCount, spacing, major);
  EXPECT_EQ(spacing, 10);
  EXPECT_EQ(major, 0);

  QString text;
  TFont font;
  ASSERT_TRUE(d.GetText(fxText, text, font));
  EXPECT_EQ(text, "Label");
  EXPECT_FALSE(d.GetText(fxCount, text, font));
}

TEST(Drawing, NodeOperationsOnShapes)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxLine, fxSine});
  // Deleting one of the line's two nodes leaves a single node. The line is then removed, and so is
  // its place in the selection.
  d.SetSelectedNode(fxLine, 0);
  d.DeleteNode(fxLine);
  EXPECT_EQ(d.ShapeCount(), fxCount - 1) << "a line without a node is gone";
  EXPECT_EQ(d.SelectedCount(), 1);
  // Shapes after the removed line move down one index.
  const int sine = fxSine - 1;
  // Closing the sine gives a closed chain of 13 points whose last point repeats its first, with no
  // node selected.
  d.CloseCurve(sine);
  const TPolygon &chain = *d.Shapes[size_t(sine)];
  EXPECT_EQ(chain.Kind, skClosedChainConverted);
  ASSERT_EQ(chain.PointCount(), 13);
  EXPECT_EQ(chain.Points.back(), chain.Points.front());
  EXPECT_EQ(chain.SelectedNode, -1);
  // Inserting at a control point adds no node, so the count stays 13.
  d.InsertCurveNode(sine, 1);
  EXPECT_EQ(chain.PointCount(), 13) << "a control point takes no node";

  auto curve = std::make_unique<TPolygon>();
  curve->Kind = skCurve;
  curve->Points = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};
  // Node 3 is the curve's end. Deleting it leaves no curve, so the shape is removed.
  curve->SelectedNode = 3;
  d.Shapes.push_back(std::move(curve));
  d.DeleteCurveNode(d.ShapeCount() - 1);
  EXPECT_EQ(d.ShapeCount(), fxCount - 1) << "a curve without an end is gone";
  EXPECT_FALSE(d.ConvertToRegular(fxRectangle, 6)) << "ellipses only";
  EXPECT_FALSE(d.ConvertToStar(fxEllipse, 2));
}

TEST(Drawing, ScalingAGroupAndARectangle)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxGroup, fxRectangle});
  d.ScaleSelection(200);  // about (25, 47.5), the centre of (10, 10)-(40, 85)
  // Every corner moves twice as far from the centre: the group's (10, 70)-(40, 85) mm becomes (-5,
  // 92.5)-(55, 122.5).
  EXPECT_EQ(f.Shape(fxGroup).MMBounds, (TMMRect{-5, 92.5f, 55, 122.5f}));
  // The group's millimetre box times 4 pixels a millimetre.
  EXPECT_EQ(f.Shape(fxGroup).Bounds, (TRect{-20, 370, 220, 490}));
  EXPECT_EQ(f.Shape(fxRectangle).MMBounds, (TMMRect{-5, -27.5f, 35, -7.5f}));
  EXPECT_EQ(f.Shape(fxGroup).Children[0]->Points[0], (TMMPoint{-5, 92.5f})) << "its text moves, not stretched";
  EXPECT_EQ(f.Shape(fxGroup).Children[0]->Points[2], (TMMPoint{5, 97.5f}));
}

TEST(Drawing, Alignment)
{
  // The rectangle (10, 10)-(30, 20) is picked first; the ellipse is (40, 10)-(60, 30), the graph
  // paper (70, 40)-(100, 70).
  const struct {
    // Modes 0 and 8 move nothing. Mode 1 centres each shape on the rectangle's centre (20, 15),
    // which puts the ellipse at (10, 5)-(30, 25).
    int32_t Mode;
    TMMRect Ellipse, Grid;
  } rows[] = {
      {0, {40, 10, 60, 30}, {70, 40, 100, 70}}, {1, {10, 5, 30, 25}, {5, 0, 35, 30}},
      {2, {10, 10, 30, 30}, {5, 40, 35, 70}},   {3, {40, 5, 60, 25}, {70, 0, 100, 30}},
      {4, {10, 10, 30, 30}, {10, 40, 40, 70}},  {5, {10, 10, 30, 30}, {0, 40, 30, 70}},
      {6, {40, 10, 60, 30}, {70, 10, 100, 40}}, {7, {40, 0, 60, 20}, {70, -10, 100, 20}},
      {8, {40, 10, 60, 30}, {70, 40, 100, 70}},
  };
  for (const auto &row : rows) {
    TFixtureDrawing f;
    f.Select({fxRectangle, fxEllipse, fxGraphPaper});
    // Set first, to show that AlignSelection clears it and still takes exactly one snapshot of its
    // own.
    f.Drawing.MoveUndoPending = true;
    f.Drawing.AlignSelection(row.Mode);
    // The first picked shape is the reference and never moves.
    EXPECT_EQ(f.Shape(fxRectangle).MMBounds, (TMMRect{10, 10, 30, 20})) << row.Mode;
    const TMMRect &e = f.Shape(fxEllipse).MMBounds;
    EXPECT_NEAR(e.Left, row.Ellipse.Left, kTol) << row.Mode;
    EXPECT_NEAR(e.Top, row.Ellipse.Top, kTol) << row.Mode;
    EXPECT_NEAR(e.Bottom, row.Ellipse.Bottom, kTol) << row.Mode;
    EXPECT_EQ(f.Shape(fxGraphPaper).MMBounds, row.Grid) << row.Mode;
    EXPECT_FALSE(f.Drawing.MoveUndoPending);
    EXPECT_EQ(f.Drawing.UndoStack.size(), 1u) << row.Mode;
  }
}

TEST(Drawing, ClearKeepsClipboardAndPicture)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  f.Select({fxRectangle});
  d.CopySelection();
  d.DeleteSelection();
  d.BackPicture = QImage(4, 4, QImage::Format_RGB32);
  d.Clear();
  EXPECT_EQ(d.ShapeCount(), 0);
  EXPECT_EQ(d.SelectedCount(), 0);
  EXPECT_FALSE(d.CanUndo());
  // Clear empties the shapes, selection and undo stack but keeps the one copied shape on the
  // clipboard.
  EXPECT_EQ(d.ClipCount(), 1);
  EXPECT_TRUE(d.HasBackPicture());
}

}  // namespace

TEST(DrawingFileCommands, ALoadReplacesTheShapesOnlyWhenTheWholeFileReads)
{
  QTemporaryDir dir;
  const QString good = dir.filePath("good.sd"), bad = dir.filePath("bad.sd");
  TFixtureDrawing saved;
  // A successful save marks the drawing saved.
  saved.Drawing.SaveToFile(good);
  EXPECT_EQ(saved.Drawing.DrawingState(), dsSaved);
  QFile damaged(bad);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray::fromHex("05000000"));  // five shapes promised, none there
  damaged.close();

  TFixtureDrawing f;
  // An empty, changed drawing with one snapshot, so it shows that a failed load leaves all three
  // as they were.
  f.Drawing.ClearShapes();
  f.Drawing.PushUndo(uaAddObject);
  f.Drawing.MarkDrawingChanged();
  // The damaged file throws, and the empty shape list, the snapshot and the changed mark all
  // survive.
  EXPECT_THROW(f.Drawing.LoadFromFile(bad), std::exception);
  EXPECT_TRUE(f.Drawing.Shapes.empty());
  EXPECT_EQ(f.Drawing.UndoStack.size(), 1u);
  EXPECT_EQ(f.Drawing.DrawingState(), dsSavedChanged);

  // A good load replaces the shapes, empties the undo stack and marks the drawing saved.
  f.Drawing.LoadFromFile(good);
  ASSERT_EQ(f.Drawing.Shapes.size(), size_t(fxCount));
  EXPECT_TRUE(SameShape(*f.Drawing.Shapes[fxRectangle], saved.Shape(fxRectangle)));
  EXPECT_TRUE(f.Drawing.UndoStack.empty());
  EXPECT_EQ(f.Drawing.DrawingState(), dsSaved);
}

// The old file is replaced whole, never written over: a second name for it still holds the old
// drawing. A save that fails leaves the drawing changed.
TEST(DrawingFileCommands, ASaveReplacesTheFileWholeAndCountsOnlyOnceDone)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("plan.sd"), second = dir.filePath("second.sd");
  constexpr qint64 kMax = 1 << 20;
  TFixtureDrawing f;
  f.Drawing.SaveToFile(path);
  const QByteArray old = ReadWholeFile(path, kMax);
  // A hard link gives the same file a second name. A save that wrote into the existing file would
  // show its new bytes under that name too.
  ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
  f.Select({fxRectangle});
  f.Drawing.DeleteSelection();
  f.Drawing.SaveToFile(path);
  EXPECT_EQ(f.Drawing.DrawingState(), dsSaved);
  EXPECT_NE(ReadWholeFile(path, kMax), old);
  // The second name still holds the old bytes, so the save replaced the file as a whole.
  EXPECT_EQ(ReadWholeFile(second, kMax), old);

  f.Select({fxEllipse});
  f.Drawing.DeleteSelection();
  // The folders in this path do not exist, so the save throws EWriteError, and the drawing stays
  // marked changed.
  EXPECT_THROW(f.Drawing.SaveToFile(dir.filePath("no/such/folder/plan.sd")), EWriteError);
  EXPECT_EQ(f.Drawing.DrawingState(), dsSavedChanged);
}
