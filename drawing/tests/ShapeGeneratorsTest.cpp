/*
 * Tests TDrawing's pattern generators: a tabbed regular polygon, a roundabout top net, and a plain
 * regular polygon. Each generator appends one shape, which the tests read back from the end of the
 * drawing's shape list. The geometry checks use distances and midpoints in double precision
 * against kTol. One test fixes exact coordinates for worked examples. Others check tabs and faces
 * for every side count, and check that each generator yields one undoable, selected edit.
 */
#include "drawing/Drawing.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/tests/support/DrawingFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr float kTol = 2e-3f;  // millimetres; the patterns are computed in single precision

double Distance(const TMMPoint &a, const TMMPoint &b)
{
  return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
}

TMMPoint Middle(const TMMPoint &a, const TMMPoint &b)
{
  return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

// The generators append their shape, so the newest one is the one under test.
const TPolygon &Added(const TDrawing &d)
{
  return *d.Shapes.back();
}

void ExpectPoint(const TMMPoint &got, const TMMPoint &want, const std::string &what)
{
  EXPECT_NEAR(got.X, want.X, kTol) << what;
  EXPECT_NEAR(got.Y, want.Y, kTol) << what;
}

// The worked examples: a hexagon of radius 50 with 10 mm tabs, and the six-sided top of 20 mm
// sides with 10 mm tabs, whose faces have 20 mm slant height and so 22.36 mm edges.
TEST(ShapeGenerators, WorkedExamples)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  // Radius 50 about (100, 100) puts corner 0 at (100 + 50 cos 30°, 100 - 25), which is (143.30127,
  // 75). The first tab starts at corner 1 and stands 10 mm further out than the side.
  d.AddTabbedPolygon(6, 100, 100, 50, 10);
  const TPolygon &tabbed = Added(d);
  // Face 0 has its apex at the centre and a 20 mm base on x = 120. The flap's middle point is
  // 22.36 mm from the apex, matching the face edge length.
  d.AddRoundaboutTop(6, clRed, 100, 100, 20, 10, clYellow, false);
  const TPolygon &top = Added(d);
  const struct {
    const char *Name;
    TMMArray Got;
    TMMArray Want;
  } rows[] = {
      {"hexagon corners 0 and 1",
       {tabbed.Children[0]->Points[0], tabbed.Children[0]->Points[1]},
       {{143.30127f, 75}, {143.30127f, 125}}},
      {"first tab",
       tabbed.Children[1]->Points,
       {{143.30127f, 125}, {153.30127f, 125}, {153.30127f, 75}, {143.30127f, 75}}},
      {"face 0", top.Children[0]->Points, {{100, 100}, {120, 90}, {120, 110}}},
      {"tab of face 0", top.Children[1]->Points, {{120, 90}, {130, 90}, {130, 110}, {120, 110}}},
      {"flap", top.Children.back()->Points, {{100, 100}, {113.41641f, 82.11146f}, {120, 90}}},
  };
  for (const auto &row : rows) {
    ASSERT_EQ(row.Got.size(), row.Want.size()) << row.Name;
    for (size_t i = 0; i < row.Got.size(); ++i)
      ExpectPoint(row.Got[i], row.Want[i], row.Name + std::string(" point ") + std::to_string(i));
  }
  // A hexagon's base radius equals its side, 20 mm.
  EXPECT_EQ(QString::asprintf("Base radius %f mm", RoundaboutBaseRadius(6, 20)), "Base radius 20.000000 mm");
}

// Every side count the toolbars offer: each tab stands outwards on the side from corner r to
// corner r + 1, T deep.
TEST(ShapeGenerators, TabsStandOnEverySide)
{
  // Child 0 holds the n corners, then one four-point tab per side. The tab runs from corner r + 1
  // out and back to corner r. Its outer edge's middle must be farther from the centre than its
  // base's middle.
  for (int n = 6; n <= 16; ++n) {
    TFixtureDrawing f;
    f.Drawing.AddTabbedPolygon(n, 100, 100, 60, 12);
    const TPolygon &group = Added(f.Drawing);
    ASSERT_EQ(group.Kind, skGroup);
    ASSERT_EQ(group.ChildCount(), n + 1) << n;
    const TMMArray &corners = group.Children[0]->Points;
    ASSERT_EQ(int(corners.size()), n);
    const TMMPoint c{100, 100};
    for (int r = 0; r < n; ++r) {
      const std::string what = std::to_string(n) + " sides, tab " + std::to_string(r);
      EXPECT_NEAR(Distance(corners[size_t(r)], c), 60, kTol) << what;
      const TMMArray &tab = group.Children[size_t(r) + 1]->Points;
      ASSERT_EQ(tab.size(), 4u) << what;
      // Taking the index modulo n sends the last side's tab back to corner 0.
      ExpectPoint(tab[0], corners[size_t(r + 1) % size_t(n)], what + " corner 0");
      ExpectPoint(tab[3], corners[size_t(r)], what + " corner 3");
      EXPECT_NEAR(Distance(tab[0], tab[1]), 12, kTol) << what;
      EXPECT_NEAR(Distance(tab[3], tab[2]), 12, kTol) << what;
      EXPECT_GT(Distance(Middle(tab[1], tab[2]), c), Distance(Middle(tab[0], tab[3]), c)) << what;
    }
  }
}

// The net folds into the roof: isosceles faces of base S meeting edge to edge, whose height is the
// base polygon's apothem over cos 30 degrees; colours alternate and tabs follow their face.
TEST(ShapeGenerators, RoundaboutTopFoldsIntoItsRoof)
{
  // Even counts only. Children alternate face and tab and end with one polyline, 2n + 1 in all.
  for (const bool colourTabs : {false, true}) {
    for (int n = 6; n <= 16; n += 2) {
      const float side = 35;
      TFixtureDrawing f;
      f.Drawing.AddRoundaboutTop(n, clRed, 100, 100, side, 10, clYellow, colourTabs);
      const TPolygon &group = Added(f.Drawing);
      ASSERT_EQ(group.ChildCount(), 2 * n + 1) << n;
      const double apothem = RoundaboutBaseRadius(n, side) * std::cos(M_PI / n);
      for (int i = 0; i < n; ++i) {
        const std::string what = std::to_string(n) + " faces, face " + std::to_string(i);
        const TPolygon &face = *group.Children[size_t(2 * i)];
        const TPolygon &tab = *group.Children[size_t(2 * i + 1)];
        ASSERT_EQ(face.PointCount(), 3) << what;
        ExpectPoint(face.Points[0], {100, 100}, what + " apex");
        EXPECT_NEAR(Distance(face.Points[1], face.Points[2]), side, kTol) << what;
        EXPECT_NEAR(Distance(face.Points[0], face.Points[1]), Distance(face.Points[0], face.Points[2]), kTol) << what;
        // Slant height is the apothem over cos 30°. In the hexagon example this is 17.32 / 0.866 =
        // 20 mm.
        EXPECT_NEAR(Distance(face.Points[0], Middle(face.Points[1], face.Points[2])), apothem / std::cos(M_PI / 6),
                    kTol)
            << what;
        // Neighbouring faces share an edge: face i's third point is face i + 1's second. The last
        // face is skipped, since it has no successor in the list.
        if (i + 1 < n)
          ExpectPoint(face.Points[2], group.Children[size_t(2 * i + 2)]->Points[1], what + " shared edge");
        const TColor colour = i % 2 == 0 ? clRed : clYellow;
        EXPECT_EQ(face.Brush.Style(), TBrushStyle::bsSolid) << what;
        EXPECT_EQ(face.Brush.Color(), colour) << what;
        ExpectPoint(tab.Points[0], face.Points[1], what + " tab");
        ExpectPoint(tab.Points[3], face.Points[2], what + " tab");
        // Tabs get a solid brush in their face's colour only when colourTabs is set; otherwise
        // their brush is clear.
        EXPECT_EQ(tab.Brush.Style(), colourTabs ? TBrushStyle::bsSolid : TBrushStyle::bsClear) << what;
        if (colourTabs) {
          EXPECT_EQ(tab.Brush.Color(), colour) << what;
        }
      }
      EXPECT_EQ(group.Children.back()->Kind, skPolyline);
    }
  }
}

// Each pattern is one edit on top of the drawing, selected alone; only the polygons move the
// rotation centre.
TEST(ShapeGenerators, EachPatternIsOneEditSelectedAlone)
{
  // Each generator runs on a drawing that has two fixture shapes selected and its rotation centre
  // at (30, 40). Afterwards only the new shape is selected and there is one undo step. The centre
  // moves to (120, 90) for the two polygon kinds but stays put for the roundabout top. Undo takes
  // the shape away again.
  const struct {
    const char *Name;
    std::function<void(TDrawing &)> Add;
    int32_t Kind;
    bool MovesCentre;
  } rows[] = {
      {"polygon", [](TDrawing &d) { d.AddRegularPolygon(8, 120, 90, 40); }, skPolygon, true},
      {"tabbed polygon", [](TDrawing &d) { d.AddTabbedPolygon(8, 120, 90, 40, 5); }, skGroup, true},
      {"roundabout top", [](TDrawing &d) { d.AddRoundaboutTop(8, clRed, 120, 90, 20, 5, clBlue, true); }, skGroup,
       false},
  };
  for (const auto &row : rows) {
    TFixtureDrawing f;
    TDrawing &d = f.Drawing;
    f.Select({fxRectangle, fxEllipse});
    d.CentreX = 30;
    d.CentreY = 40;
    const int before = d.ShapeCount();
    row.Add(d);
    ASSERT_EQ(d.ShapeCount(), before + 1) << row.Name;
    EXPECT_EQ(Added(d).Kind, row.Kind) << row.Name;
    ASSERT_EQ(d.SelectedCount(), 1) << row.Name;
    EXPECT_EQ(d.Selection[0], d.Shapes.back().get()) << row.Name;
    EXPECT_EQ(d.UndoStack.size(), 1u) << row.Name;
    EXPECT_EQ(d.UndoCaption(), "Undo add object") << row.Name;
    EXPECT_EQ(d.DrawingState(), dsSavedChanged) << row.Name;
    EXPECT_FALSE(IsRectEmpty(Added(d).Bounds)) << row.Name;
    EXPECT_EQ(d.CentreX, row.MovesCentre ? 120 : 30) << row.Name;
    EXPECT_EQ(d.CentreY, row.MovesCentre ? 90 : 40) << row.Name;
    d.Undo();
    EXPECT_EQ(d.ShapeCount(), before) << row.Name;
  }
}

}  // namespace
