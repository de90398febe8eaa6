/*
 * Tests the functions of ShapeGeometry.h on small fixture shapes whose pixel bounds are built at 4
 * px/mm. The transforms covered are rotation, mirroring, scaling, resizing and moving, applied to
 * plain shapes, texts and groups. Texts keep their box size under scaling and get their escapement
 * changed under rotation. Further tests cover matrix construction, union of pixel bounds, group
 * flattening, polygon-to-curve conversion and back, node insertion and deletion in polygons and
 * chains, and hit testing of nodes.
 */
#include "drawing/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Millimetre tolerance for the float coordinates.
constexpr float kTol = 1e-4f;
// Pixels per millimetre, used for every Bounds and handle rect built here.
constexpr double kScale = 4;

using TPoints = std::vector<TMMPoint>;

// Makes a shape of the given kind with the given points, then fills in its pixel bounds and
// handles at kScale.
std::unique_ptr<TPolygon> Boxed(int32_t kind, TPoints points)
{
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = kind;
  shape->Points = std::move(points);
  shape->UpdateBounds(kScale);
  shape->UpdateHandles();
  return shape;
}

// The fixture: a rectangle, a text turned 90 degrees anticlockwise (its box turned with it, the
// anchor at its bottom-left on the page), and a group of an upright text and a rectangle.
std::unique_ptr<TPolygon> Rectangle()
{
  return Boxed(skRectangle, {{10, 10}, {10, 20}, {30, 20}, {30, 10}});
}

std::unique_ptr<TPolygon> TurnedText()
{
  // The anchor comes first at the bottom-left; the box is 5 mm across and 20 mm tall. Escapement
  // 900 is 90 degrees.
  auto text = Boxed(skText, {{40, 20}, {45, 20}, {45, 0}, {40, 0}});
  text->Text = "Turned";
  text->Font.SetAngle(900);
  return text;
}

std::unique_ptr<TPolygon> Group()
{
  // The children are a text boxed in (10, 30)-(20, 35) and a rectangle in (20, 35)-(40, 45), so
  // the group spans 10..40 by 30..45 mm.
  auto group = std::make_unique<TPolygon>();
  group->Kind = skGroup;
  group->AddChild(Boxed(skText, {{10, 30}, {10, 35}, {20, 35}, {20, 30}}), kScale);
  group->AddChild(Boxed(skRectangle, {{20, 35}, {20, 45}, {40, 45}, {40, 35}}), kScale);
  return group;
}

// The shape's own points, then each child's in order, so groups compare as one flat list.
TPoints AllPoints(const TPolygon &shape)
{
  TPoints points = shape.Points;
  for (const auto &child : shape.Children)
    points.insert(points.end(), child->Points.begin(), child->Points.end());
  return points;
}

// The text's own escapement, or else that of the first child. A shape with no children gives 0.
int32_t TextAngle(const TPolygon &shape)
{
  if (shape.Kind == skText)
    return shape.Font.Escapement();
  return shape.Children.empty() ? 0 : shape.Children.front()->Font.Escapement();
}

TEST(ShapeGeometry, TransformsOfTheFixture)
{
  const struct {
    const char *Name;
    std::function<std::unique_ptr<TPolygon>()> Make;
    std::function<void(TPolygon &)> Apply;
    TPoints Want;
    int32_t WantAngle;  // of the text, or of the group's text child
  } rows[] = {
      // Positive angles turn clockwise on the screen: a point right of the centre goes below it.
      {"rotate rectangle 90",
       Rectangle,
       [](TPolygon &s) { RotateShape(s, 90); },
       {{25, 5}, {15, 5}, {15, 25}, {25, 25}},
       0},
      {"mirror rectangle across",
       Rectangle,
       [](TPolygon &s) { MirrorShape(s, false, kScale); },
       {{30, 10}, {30, 20}, {10, 20}, {10, 10}},
       0},
      {"mirror rectangle up and down",
       Rectangle,
       [](TPolygon &s) { MirrorShape(s, true, kScale); },
       {{10, 20}, {10, 10}, {30, 10}, {30, 20}},
       0},
      {"scale rectangle 2 about its corner",
       Rectangle,
       [](TPolygon &s) { TransformShape(s, ScaleMatrix(2, 2, 10, 10), kScale); },
       {{10, 10}, {10, 30}, {50, 30}, {50, 10}},
       0},
      {"drag rectangle's right edge",
       Rectangle,
       [](TPolygon &s) {
         // {40, 40, 200, 80} px at scale 4 is 10..50 by 10..20 mm, so only the right edge moves,
         // from 30 to 50.
         ResizeShape(s, {40, 40, 200, 80}, 0, 0, kScale);
       },
       {{10, 10}, {10, 20}, {50, 20}, {50, 10}},
       0},
      {"move rectangle",
       Rectangle,
       [](TPolygon &s) { s.MoveBy(5, -2, kScale); },
       {{15, 8}, {15, 18}, {35, 18}, {35, 8}},
       0},
      // The escapement counts anticlockwise in tenths of a degree, so a clockwise turn lowers it.
      {"rotate turned text 90",
       TurnedText,
       [](TPolygon &s) { RotateShape(s, 90); },
       {{32.5f, 7.5f}, {32.5f, 12.5f}, {52.5f, 12.5f}, {52.5f, 7.5f}},
       0},
      {"rotate turned text -90",
       TurnedText,
       [](TPolygon &s) { RotateShape(s, -90); },
       {{52.5f, 12.5f}, {52.5f, 7.5f}, {32.5f, 7.5f}, {32.5f, 12.5f}},
       1800},
      {"scale turned text: only its anchor moves",
       TurnedText,
       [](TPolygon &s) { TransformShape(s, ScaleMatrix(2, 2, 0, 0), kScale); },
       {{80, 40}, {85, 40}, {85, 20}, {80, 20}},
       900},
      {"mirror turned text: its anchor goes across",
       TurnedText,
       [](TPolygon &s) { MirrorShape(s, false, kScale); },
       {{45, 20}, {40, 20}, {40, 0}, {45, 0}},
       900},
      {"a handle drag leaves a lone text's points",
       TurnedText,
       [](TPolygon &s) {
         // The new box, {160, 0, 400, 80} px, is 40..100 by 0..20 mm, and the text's points still
         // stay where they were.
         ResizeShape(s, {160, 0, 400, 80}, 0, 0, kScale);
       },
       {{40, 20}, {45, 20}, {45, 0}, {40, 0}},
       900},
      {"rotate group 90",
       Group,
       [](TPolygon &s) { RotateGroup(s, kScale, 90); },
       {{32.5f, 22.5f},
        {27.5f, 22.5f},
        {27.5f, 32.5f},
        {32.5f, 32.5f},
        {27.5f, 32.5f},
        {17.5f, 32.5f},
        {17.5f, 52.5f},
        {27.5f, 52.5f}},
       -900},
      {"mirror group: its text keeps reading left to right",
       Group,
       [](TPolygon &s) { MirrorShape(s, false, kScale); },
       {{30, 30}, {30, 35}, {40, 35}, {40, 30}, {30, 35}, {30, 45}, {10, 45}, {10, 35}},
       0},
      {"scale group 2: its text is not stretched",
       Group,
       [](TPolygon &s) { TransformGroup(s, ScaleMatrix(2, 2, 10, 30), kScale); },
       {{10, 30}, {10, 35}, {20, 35}, {20, 30}, {30, 40}, {30, 60}, {70, 60}, {70, 40}},
       0},
      {"drag group's right edge",
       Group,
       [](TPolygon &s) {
         // {40, 120, 200, 180} px is 10..50 by 30..45 mm. The group widens from 30 to 40 mm about
         // its left edge, so the rectangle's left x of 20 maps to 10 + 10 * 40 / 30 = 23.33. The
         // text child keeps its points.
         ResizeGroup(s, {40, 120, 200, 180}, 0, 0, kScale);
       },
       {{10, 30}, {10, 35}, {20, 35}, {20, 30}, {23.333334f, 35}, {23.333334f, 45}, {50, 45}, {50, 35}},
       0},
      {"move group",
       Group,
       [](TPolygon &s) { s.MoveGroupBy(1, 2, kScale); },
       {{11, 32}, {11, 37}, {21, 37}, {21, 32}, {21, 37}, {21, 47}, {41, 47}, {41, 37}},
       0},
  };
  // Each row builds a fresh fixture, so no transform stacks on another.
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Name);
    auto shape = row.Make();
    row.Apply(*shape);
    const TPoints got = AllPoints(*shape);
    ASSERT_EQ(got.size(), row.Want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].X, row.Want[i].X, kTol) << "point " << i;
      EXPECT_NEAR(got[i].Y, row.Want[i].Y, kTol) << "point " << i;
    }
    EXPECT_EQ(TextAngle(*shape), row.WantAngle);
  }
}

// Turning 90 clockwise lowers escapement 100 to -800, on both escapement and orientation. The
// value stays negative instead of wrapping to 2800.
TEST(ShapeGeometry, TurningATextKeepsTheRemaindersSign)
{
  auto text = TurnedText();
  text->Font.SetAngle(100);
  RotateShape(*text, 90);
  EXPECT_EQ(text->Font.LogFont().Escapement, -800);
  EXPECT_EQ(text->Font.LogFont().Orientation, -800);
  RotateShape(*text, 3000);
  EXPECT_EQ(text->Font.Escapement(), -2000);  // (-800 - 30000) mod 3600, with the sign of the dividend
}

TEST(ShapeGeometry, WhichBoxesFollowAtOnce)
{
  // A group's rotation renews the boxes of its text and ellipse children, not the others.
  auto group = Group();
  const TRect rectangleBox = group->Children[1]->Bounds;
  RotateGroup(*group, kScale, 90);
  // The text child's box already follows its turned points, while the rectangle's pixel box is
  // still the old one.
  EXPECT_EQ(group->Children[0]->MMBounds, (TMMRect{27.5f, 22.5f, 32.5f, 32.5f}));
  EXPECT_EQ(group->Children[1]->Bounds, rectangleBox);
  UpdateGroupBounds(*group, kScale);
  // The group box covers both children, 17.5..32.5 by 22.5..52.5 mm, which at scale 4 is 70..130
  // by 90..210 px.
  EXPECT_EQ(group->MMBounds, (TMMRect{17.5f, 22.5f, 32.5f, 52.5f}));
  EXPECT_EQ(group->Bounds, (TRect{70, 90, 130, 210}));

  // Mirroring keeps the box of the shape itself.
  auto rectangle = Rectangle();
  MirrorShape(*rectangle, false, kScale);
  EXPECT_EQ(rectangle->MMBounds, (TMMRect{10, 10, 30, 20}));
}

// Each row maps one point. Turning 90 about (10, 20) takes (20, 20), 10 to the right, to (10, 30),
// 10 below. The -90 turn takes it to (10, 10), above.
TEST(ShapeGeometry, Matrices)
{
  const struct {
    const char *Name;
    TAffineMatrix M;
    TMMPoint From, To;
  } rows[] = {
      {"rotation about a point", RotationMatrix(10, 20, 90), {20, 20}, {10, 30}},
      {"rotation in radians", RotationMatrixRad(10, 20, M_PI), {20, 20}, {0, 20}},
      {"rotation about a pixel", RotationAboutPoint({10, 20}, -90), {20, 20}, {10, 10}},
      {"scaling about a point", ScaleMatrix(2, 3, 10, 10), {11, 11}, {12, 13}},
      {"boxes sharing left and top scale about the top-left",
       RectMapMatrix({0, 0, 10, 10}, {0, 0, 20, 30}),
       {10, 10},
       {20, 30}},
      {"boxes sharing right and bottom scale about the bottom-right",
       RectMapMatrix({0, 0, 10, 10}, {-10, -20, 10, 10}),
       {0, 0},
       {-10, -20}},
      {"a source without width scales by the destination's width",
       RectMapMatrix({5, 0, 5, 10}, {5, 0, 25, 10}),
       {6, 0},
       {25, 0}},
  };
  for (const auto &row : rows) {
    const TMMPoint got = TransformMMPoint(row.From, row.M);
    EXPECT_NEAR(got.X, row.To.X, kTol) << row.Name;
    EXPECT_NEAR(got.Y, row.To.Y, kTol) << row.Name;
  }
  // 13 * 0.5 = 6.5 comes out as 6, not 7.
  EXPECT_EQ(TransformPoint({13, 20}, ScaleMatrix(0.5f, 0.5f, 0, 0)), (TPoint{6, 10})) << "halves to even";
}

// A horizontal line gains one pixel of height (bottom 5 becomes 6) and a vertical one a pixel of
// width (x 20 gives right 21). A lone point adds nothing. The empty rect passed in the first call
// leaves just the line.
TEST(ShapeGeometry, UnionBoundsCountsLines)
{
  TRect r;
  UnionBounds(r, {}, {0, 5, 10, 5});
  EXPECT_EQ(r, (TRect{0, 5, 10, 6}));
  UnionBounds(r, r, {20, 0, 20, 10});
  EXPECT_EQ(r, (TRect{0, 0, 21, 10}));
  UnionBounds(r, r, {50, 50, 50, 50});
  EXPECT_EQ(r, (TRect{0, 0, 21, 10})) << "a point has no area";
}

// Adding a group flattens it: its text and rectangle join the outer group beside the plain
// rectangle, three children in all. The group spans 10..40 by 10..45 mm, which is 40..160 by
// 40..180 px.
TEST(ShapeGeometry, GroupsStayOneLevelDeep)
{
  auto group = std::make_unique<TPolygon>();
  group->Kind = skGroup;
  group->AddChild(Group(), kScale);
  group->AddChild(Rectangle(), kScale);
  ASSERT_EQ(group->ChildCount(), 3);
  for (const auto &child : group->Children)
    EXPECT_NE(child->Kind, skGroup);
  EXPECT_EQ(group->Bounds, (TRect{40, 40, 160, 180}));
  EXPECT_EQ(group->MMBounds, (TMMRect{10, 10, 40, 45}));

  // Removing the text leaves the fixture group's rectangle first, starting at (20, 35).
  RemoveGroupLabels(*group);
  ASSERT_EQ(group->ChildCount(), 2);
  EXPECT_EQ(group->Children[0]->Points[0], (TMMPoint{20, 35}));
}

TEST(ShapeGeometry, AnEmptyGroupKeepsItsBox)
{
  auto group = Group();
  group->ClearChildren();
  const TMMRect box = group->MMBounds;
  UpdateGroupBounds(*group, kScale);
  EXPECT_EQ(group->MMBounds, box);
  EXPECT_EQ(group->Bounds, (TRect{40, 120, 160, 180}));
}

// Four sides of three points each, plus the repeated first point, make 13. Both control points sit
// at the side's middle, so the sides stay straight. Converting back keeps anchors 0, 3, 6, 9 and
// 12 as five points.
TEST(ShapeGeometry, Conversions)
{
  auto rectangle = Rectangle();
  ASSERT_TRUE(PolygonToCurve(*rectangle, true));
  EXPECT_EQ(rectangle->Kind, skClosedChainConverted);
  ASSERT_EQ(rectangle->PointCount(), 13);
  EXPECT_EQ(rectangle->Points[1], (TMMPoint{10, 15})) << "control points at the side's middle";
  EXPECT_EQ(rectangle->Points[2], (TMMPoint{10, 15}));
  EXPECT_EQ(rectangle->Points[12], rectangle->Points[0]);
  CurveToPolygon(*rectangle, true);
  EXPECT_EQ(rectangle->Kind, skPolygon);
  EXPECT_EQ(rectangle->Points, (TPoints{{10, 10}, {10, 20}, {30, 20}, {30, 10}, {10, 10}}));

  // A closed argument of false gives the open kinds: skFilledOpenChain, then skOpenPolygon. The
  // two-point line gets both controls at its middle, (3, 0).
  auto line = Boxed(skPolyline, {{0, 0}, {6, 0}});
  ASSERT_TRUE(PolygonToCurve(*line, false));
  EXPECT_EQ(line->Kind, skFilledOpenChain);
  EXPECT_EQ(line->Points, (TPoints{{0, 0}, {3, 0}, {3, 0}, {6, 0}}));
  CurveToPolygon(*line, false);
  EXPECT_EQ(line->Kind, skOpenPolygon);
  EXPECT_FALSE(PolygonToCurve(*Boxed(skPolygon, {{1, 1}}), true)) << "one point makes no side";

  // Points are fitted in the ellipse's box, centre (20, 10) with radii 20 and 10. A pentagon
  // starts at the right, (40, 10), and steps 72 degrees. The 10-point star alternates outer and
  // inner points, the inner ones at half the radii and 36 degrees further on.
  const struct {
    int Count;
    bool Star;
    TMMPoint First, Second;
  } polygons[] = {
      // In the box (0, 0, 40, 20): a hexagon's first corner lies 30 degrees below the right.
      {6, false, {float(20 + 20 * std::cos(M_PI / 6)), 15}, {20, 20}},
      {5, false, {40, 10}, {float(20 + 20 * std::cos(2 * M_PI / 5)), float(10 + 10 * std::sin(2 * M_PI / 5))}},
      {10, true, {40, 10}, {float(20 + 10 * std::cos(M_PI / 5)), float(10 + 5 * std::sin(M_PI / 5))}},
  };
  for (const auto &row : polygons) {
    auto ellipse = std::make_unique<TPolygon>();
    ellipse->Kind = skEllipse;
    ellipse->SetFromRect({0, 0, 40, 20}, kScale);
    row.Star ? MakeStarPolygon(*ellipse, row.Count) : MakeRegularPolygon(*ellipse, row.Count);
    EXPECT_EQ(ellipse->Kind, skPolygon);
    ASSERT_EQ(ellipse->PointCount(), row.Count);
    EXPECT_NEAR(ellipse->Points[0].X, row.First.X, kTol) << row.Count;
    EXPECT_NEAR(ellipse->Points[0].Y, row.First.Y, kTol) << row.Count;
    EXPECT_NEAR(ellipse->Points[1].X, row.Second.X, kTol) << row.Count;
    EXPECT_NEAR(ellipse->Points[1].Y, row.Second.Y, kTol) << row.Count;
  }
}

TEST(ShapeGeometry, NodeEditing)
{
  // A closed chain of three segments: anchors 0, 3, 6 and 9 (= 0).
  const TPoints chain = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 0}};
  const struct {
    const char *Name;
    int32_t Kind;
    TPoints Points;
    std::function<void(TPolygon &)> Apply;
    TPoints Want;
    int32_t WantKind;
    int WantSelected;
  } rows[] = {
      {"insert after a polygon's last point: halfway back to the first",
       skRectangle,
       {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
       [](TPolygon &s) { InsertPolyNode(s, 3); },
       {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {2, 0}},
       skPolygon,
       4},
      {"insert into a line",
       skLine,
       {{0, 0}, {4, 2}},
       [](TPolygon &s) { InsertPolyNode(s, 0); },
       {{0, 0}, {2, 1}, {4, 2}},
       skPolyline,
       1},
      {"insert after no point",
       skPolygon,
       {{0, 0}, {4, 2}, {1, 1}},
       [](TPolygon &s) { InsertPolyNode(s, 3); },
       {{0, 0}, {4, 2}, {1, 1}},
       skPolygon,
       -1},
      {"delete a rectangle's node",
       skRectangle,
       {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
       [](TPolygon &s) {
         // Deleting from a rectangle leaves a three-point polygon and no selection.
         s.SelectedNode = 1;
         DeletePolyNode(s);
       },
       {{0, 0}, {4, 4}, {4, 0}},
       skPolygon,
       -1},
      {"insert into a curve: the new anchor on the chord",
       skCurve,
       {{0, 0}, {0, 4}, {8, 4}, {8, 0}},
       [](TPolygon &s) { InsertCurveNode(s, 0); },
       {{0, 0}, {0, 4}, {2, 0}, {4, 0}, {6, 0}, {8, 4}, {8, 0}},
       skOpenChain,
       3},
      {"insert after a chain's last anchor: towards the first point",
       skOpenChain,
       {{0, 0}, {0, 4}, {8, 4}, {8, 0}},
       [](TPolygon &s) { InsertCurveNode(s, 3); },
       {{0, 0}, {0, 4}, {8, 4}, {8, 0}, {6, 0}, {6, 0}, {4, 0}},
       skOpenChain,
       6},
      {"insert at a control point",
       skOpenChain,
       {{0, 0}, {0, 4}, {8, 4}, {8, 0}},
       [](TPolygon &s) { InsertCurveNode(s, 1); },
       {{0, 0}, {0, 4}, {8, 4}, {8, 0}},
       skOpenChain,
       -1},
      {"delete a closed chain's first anchor",
       skClosedChainConverted,
       chain,
       [](TPolygon &s) {
         // Anchor 0 goes with its segment's points 0..2, and the chain closes on the next anchor,
         // (3, 0), which is now both first and last.
         s.SelectedNode = 0;
         DeleteCurveNode(s);
       },
       {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {3, 0}},
       skClosedChainConverted,
       -1},
      {"delete a closed chain's middle anchor",
       skClosedChainConverted,
       chain,
       [](TPolygon &s) {
         // Anchor 3 goes with its controls 2 and 4, so control (1, 0) now leads straight to
         // control (3, 2).
         s.SelectedNode = 3;
         DeleteCurveNode(s);
       },
       {{0, 0}, {1, 0}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 0}},
       skClosedChainConverted,
       -1},
      {"delete a closed chain's last anchor",
       skClosedChainConverted,
       chain,
       [](TPolygon &s) {
         // Points 7..9 go, and anchor (3, 3) becomes both the first and the closing point.
         s.SelectedNode = 9;
         DeleteCurveNode(s);
       },
       {{3, 3}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}},
       skClosedChainConverted,
       -1},
      {"delete a control point", skClosedChainConverted, chain,
       [](TPolygon &s) {
         // Node 4 is a control point, so nothing is deleted.
         s.SelectedNode = 4;
         DeleteCurveNode(s);
       },
       chain, skClosedChainConverted, -1},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Name);
    auto shape = Boxed(row.Kind, row.Points);
    row.Apply(*shape);
    EXPECT_EQ(shape->Points, row.Want);
    EXPECT_EQ(shape->Kind, row.WantKind);
    EXPECT_EQ(shape->SelectedNode, row.WantSelected);
  }
}

TEST(ShapeGeometry, FindingNodes)
{
  // Four view pixels are one millimetre at scale 4.
  EXPECT_TRUE(IsNearPoint({10, 10}, {11, 9}, kScale));
  // (11, 9) is 1 mm off on each axis, or 1.41 mm away, and counts as near, while 1.01 mm on one
  // axis does not. So nearness is judged per axis: a square, not a circle.
  EXPECT_FALSE(IsNearPoint({10, 10}, {11.01f, 10}, kScale));

  auto bend = std::make_unique<TPolygon>();
  bend->Kind = skTubeBend;
  // In the box 0..40, node 0 is at (0, 40), node 3 at (40, 0) and node 6 at (40, 10).
  bend->SetTubeBendPoints({0, 0, 40, 40}, kScale);
  EXPECT_EQ(NodeAt(*bend, {0, 40}, kScale), 0);
  // The duplicates answer for their originals even where these have gone.
  bend->Points[0] = bend->Points[3] = {100, 100};
  EXPECT_EQ(NodeAt(*bend, {0, 40}, kScale), 0) << "points 10 to 12 answer as 0";
  EXPECT_EQ(NodeAt(*bend, {40, 0}, kScale), 3) << "points 4 and 5 answer as 3";
  EXPECT_EQ(NodeAt(*bend, {40, 10}, kScale), 6);
  // The box centre is on no node.
  EXPECT_EQ(NodeAt(*bend, {20, 20}, kScale), -1);
}

}  // namespace
