/*
 * Unit tests of TPolygon that build shapes from millimetre boxes at a given pixel scale and
 * compare the resulting points, pixel boxes, handles and hit tests with values worked out by hand.
 * Points and MMBounds are in millimetres. UpdateBounds derives the pixel Bounds from them,
 * UpdateHandles derives the handle squares from Bounds, and ContainsPoint tests view pixels
 * shifted by the scroll offset. Further cases cover out-of-range point indices, copying a shape
 * onto itself, self-crossing outlines and coordinates too large for integers.
 */
#include "drawing/Polygons.h"

#include "drawing/tests/support/ShapeFixtures.h"

#include <gtest/gtest.h>

namespace {

// Points are floats, so coordinates are compared within this margin instead of exactly.
constexpr float kTol = 1e-4f;

void ExpectPoint(const TMMPoint &got, double x, double y, const char *what)
{
  EXPECT_NEAR(got.X, x, kTol) << what;
  EXPECT_NEAR(got.Y, y, kTol) << what;
}

TEST(Polygons, Defaults)
{
  TPolygon shape;
  EXPECT_EQ(shape.Kind, skPolygon);
  EXPECT_EQ(shape.Pen, TPen{});
  EXPECT_EQ(shape.Brush.Style(), TBrushStyle::bsClear);
  EXPECT_EQ(shape.Font.Name(), "arial");
  EXPECT_EQ(shape.Font.Size(), 10);
  EXPECT_EQ(shape.SelectedNode, -1);
  EXPECT_EQ(shape.LineEnd, leNone);
}

TEST(Polygons, EllipseLayout)
{
  TPolygon shape;
  shape.Kind = skEllipse;
  shape.SetFromRect({10, 20, 110, 70}, 4);
  // Points 0, 6 and 9 are the middles of the box's left, right and bottom edges, and the last
  // point repeats the first to close the outline.
  ASSERT_EQ(shape.PointCount(), 13);
  // g = 50 k and o = 100 k, k = 0.2761423749154
  ExpectPoint(shape.Points[0], 10, 45, "0");
  ExpectPoint(shape.Points[1], 10, 45 - 13.80711875, "1");
  ExpectPoint(shape.Points[2], 60 - 27.61423749, 20, "2");
  ExpectPoint(shape.Points[6], 110, 45, "6");
  ExpectPoint(shape.Points[9], 60, 70, "9");
  EXPECT_EQ(shape.Points[12], shape.Points[0]);
  EXPECT_EQ(shape.MMBounds, (TMMRect{10, 20, 110, 70}));
  // Bounds is the millimetre box times the scale: 10, 20, 110 and 70 times 4 give (40, 80, 440,
  // 280).
  EXPECT_EQ(shape.Bounds, (TRect{40, 80, 440, 280}));
}

TEST(Polygons, SineAndTubeBendLayouts)
{
  TPolygon sine;
  sine.SetSinePoints({0, 0, 100, 40}, 2);
  ASSERT_EQ(sine.PointCount(), 10);
  ExpectPoint(sine.Points[1], 14, 20 - 17, "P1");
  ExpectPoint(sine.Points[2], 20, 0, "P2");
  ExpectPoint(sine.Points[4], 42, 0, "P4");
  // Later points mirror earlier ones through the box centre (50, 20): P4 (42, 0) maps to (100 -
  // 42, 40 - 0) = (58, 40), and P1 (14, 3) to (86, 37).
  ExpectPoint(sine.Points[5], 58, 40, "P5 reflects P4");
  ExpectPoint(sine.Points[8], 86, 37, "P8 reflects P1");
  ExpectPoint(sine.Points[9], 100, 20, "P9");
  // At scale 2 the 100 by 40 mm box becomes 200 by 80 pixels.
  EXPECT_EQ(sine.Bounds, (TRect{0, 0, 200, 80}));

  TPolygon bend;
  bend.SetTubeBendPoints({0, 0, 40, 40}, 1);
  ASSERT_EQ(bend.PointCount(), 13);
  const double k = 0.5522847498308;
  ExpectPoint(bend.Points[1], 0, 40 - 40 * k, "P1");
  ExpectPoint(bend.Points[6], 40, 10, "P6: the wall is a quarter of the width");
  ExpectPoint(bend.Points[7], 40 - 30 * k, 10, "P7");
  ExpectPoint(bend.Points[8], 10, 40 - 30 * k, "P8");
  // Points 3 and 4 coincide, and point 12 repeats point 0 to close the bend.
  EXPECT_EQ(bend.Points[4], bend.Points[3]);
  EXPECT_EQ(bend.Points[12], bend.Points[0]);
}

TEST(Polygons, BoundsFromPointsOrFromMMBounds)
{
  TPolygon shape;
  shape.Points = {{1.1f, 5}, {3.3f, -2}, {2, 7.5f}};
  // With points present, MMBounds is their extent, and Bounds is that extent times 10: 1.1 gives
  // 11 and 7.5 gives 75.
  shape.UpdateBounds(10);
  EXPECT_EQ(shape.MMBounds, (TMMRect{1.1f, -2, 3.3f, 7.5f}));
  EXPECT_EQ(shape.Bounds, (TRect{11, -20, 33, 75}));

  TPolygon group;
  group.Kind = skGroup;
  group.MMBounds = {0.125f, 0.375f, 1.125f, 2};
  // A group has no points, so Bounds comes from MMBounds: 0.125 * 4 = 0.5 rounds to 0, 0.375 * 4 =
  // 1.5 to 2 and 1.125 * 4 = 4.5 to 4.
  group.UpdateBounds(4);
  EXPECT_EQ(group.Bounds, (TRect{0, 2, 4, 8})) << "0.5 and 1.5 round to even";
}

TEST(Polygons, HandlesClockwiseFromTopLeft)
{
  TPolygon shape;
  // Handles are 8-pixel squares outside the box: left and top ones end at its edge, right and
  // bottom ones start there. The middle ones centre on (10 + 51) / 2 = 30 and (20 + 60) / 2 = 40.
  // Index 8, past the last handle, gives an empty rectangle.
  shape.Bounds = {10, 20, 51, 60};
  shape.UpdateHandles();
  const TRect want[kHandleCount] = {{2, 12, 10, 20},  {26, 12, 34, 20}, {51, 12, 59, 20}, {51, 36, 59, 44},
                                    {51, 60, 59, 68}, {26, 60, 34, 68}, {2, 60, 10, 68},  {2, 36, 10, 44}};
  for (int i = 0; i < kHandleCount; ++i)
    EXPECT_EQ(shape.GetHandleRect(i), want[i]) << "handle " << i;
  EXPECT_EQ(shape.GetHandleRect(8), TRect{});
}

TEST(Polygons, ClosingAnOpenChainMovesItsLastPoint)
{
  auto chain = MakeShape(skOpenChain, {0, 0, 30, 10});
  const TMMArray before = chain->Points;
  // Only a change to a closed chain moves a point, setting the last point equal to the first.
  chain->SetKind(skFilledOpenChain);
  EXPECT_EQ(chain->Points, before) << "other kinds change no point";
  chain->SetKind(skOpenChain);
  chain->SetKind(skClosedChain);
  EXPECT_EQ(chain->Points.back(), chain->Points.front());
  EXPECT_EQ(chain->Kind, skClosedChain);
}

TEST(Polygons, PointAccessOutOfRange)
{
  TPolygon shape;
  // SetPoint ignores indices outside 0 to count - 1, GetPoint returns a zero point for them, and a
  // negative count leaves no points.
  shape.SetPointCount(2);
  shape.SetPoint(1, {3, 4});
  shape.SetPoint(2, {9, 9});
  shape.SetPoint(-1, {9, 9});
  EXPECT_EQ(shape.GetPoint(1), (TMMPoint{3, 4}));
  EXPECT_EQ(shape.GetPoint(5), TMMPoint{});
  shape.SetPointCount(-3);
  EXPECT_EQ(shape.PointCount(), 0);
}

TEST(Polygons, AssignCopiesChildrenDeeplyButNotTheSelectedNode)
{
  TPolygon group;
  group.Kind = skGroup;
  group.LineEnd = leDot;
  group.SelectedNode = 2;
  group.Children.push_back(MakeShape(skEllipse, {0, 0, 10, 10}));
  group.Children.push_back(MakeShape(skText, {0, 0, 10, 10}));

  TPolygon copy;
  copy.Children.push_back(MakeShape(skLine, {0, 0, 1, 1}));
  // Assign appends deep copies after the children already present (1 + 2 = 3) and resets
  // SelectedNode to -1; assigning a shape to itself leaves its three children.
  copy.Assign(group);
  EXPECT_EQ(copy.Kind, skGroup);
  EXPECT_EQ(copy.LineEnd, leDot);
  EXPECT_EQ(copy.SelectedNode, -1);
  ASSERT_EQ(copy.ChildCount(), 3) << "children it had stay";
  EXPECT_EQ(copy.Children[1]->Points, group.Children[0]->Points);
  EXPECT_NE(copy.Children[1].get(), group.Children[0].get());

  copy.Assign(copy);
  EXPECT_EQ(copy.ChildCount(), 3);
}

TEST(Polygons, ChildBoundsOfEllipsesAndTextsOnly)
{
  TPolygon group;
  group.Kind = skGroup;
  for (const int32_t kind : {skEllipse, skText, skRectangle}) {
    auto child = MakeShape(kind, {1, 1, 2, 2}, 1);
    child->Bounds = {};
    group.Children.push_back(std::move(child));
  }
  // With false only ellipse and text children get boxes (1 mm times 10 = 10 pixels); true also
  // covers the rectangle.
  group.UpdateChildBounds(false, 10);
  EXPECT_EQ(group.Children[0]->Bounds, (TRect{10, 10, 20, 20}));
  EXPECT_EQ(group.Children[1]->Bounds, (TRect{10, 10, 20, 20}));
  EXPECT_EQ(group.Children[2]->Bounds, TRect{});
  group.UpdateChildBounds(true, 10);
  EXPECT_EQ(group.Children[2]->Bounds, (TRect{10, 10, 20, 20}));
}

TEST(Polygons, HitTestOfEveryKind)
{
  // Box (10, 10)-(40, 30) mm at 2 px/mm, scrolled by (5, 7) px.
  const TMMRect box{10, 10, 40, 30};
  const struct {
    int32_t Kind;
    TPoint In, Out;  // pixels in the scrolled view
  } rows[] = {
      {skPolygon, {45, 45}, {22, 20}},   {skRectangle, {16, 14}, {76, 40}},  {skEllipse, {45, 33}, {17, 15}},
      {skCurve, {45, 26}, {45, 55}},     {skText, {70, 50}, {80, 50}},       {skTubeBend, {20, 45}, {70, 50}},
      {skOpenChain, {25, 17}, {70, 15}}, {skGraphPaper, {74, 52}, {75, 53}}, {skTubeH, {40, 40}, {14, 40}},
      {skTubeV, {40, 40}, {40, 53}},     {skPolyline, {45, 45}, {22, 20}},   {99, {16, 14}, {76, 40}},
  };
  // Each In point must hit and each Out point must miss; the unknown kind 99 uses the same two
  // points as the rectangle.
  for (const auto &row : rows) {
    const auto shape = MakeShape(row.Kind, box, 2);
    EXPECT_TRUE(shape->ContainsPoint(row.In.X, row.In.Y, 5, 7, 2)) << "kind " << row.Kind;
    EXPECT_FALSE(shape->ContainsPoint(row.Out.X, row.Out.Y, 5, 7, 2)) << "kind " << row.Kind;
  }
}

TEST(Polygons, HitTestOfFewPointsUsesTheScrolledBox)
{
  const auto line = MakeShape(skLine, {10, 10, 40, 30}, 2);
  EXPECT_EQ(line->Bounds, (TRect{20, 20, 80, 60}));
  EXPECT_TRUE(line->ContainsPoint(15, 13, 5, 7, 2));
  // The view point plus the scroll must land inside the box: 74 + 5 = 79 is inside, but 75 + 5 =
  // 80 meets the right edge and misses.
  EXPECT_TRUE(line->ContainsPoint(74, 52, 5, 7, 2));
  EXPECT_FALSE(line->ContainsPoint(75, 53, 5, 7, 2)) << "right and bottom edges are outside";

  TPolygon group;
  group.Kind = skGroup;
  group.Bounds = {0, 0, 10, 10};
  // A group is tested against its Bounds, whose top-left corner counts as inside.
  EXPECT_TRUE(group.ContainsPoint(0, 0, 0, 0, 1));
}

TEST(Polygons, SelfCrossingOutlineHitsByWinding)
{
  TPolygon star;
  star.Points = {{50, 5}, {76, 90}, {8, 36}, {92, 36}, {24, 90}};
  // The pentagram's centre is enclosed twice; an even-odd rule would miss it, while winding counts
  // it.
  EXPECT_TRUE(star.ContainsPoint(50, 50, 0, 0, 1)) << "the doubly wound centre";
}

TEST(Polygons, HugeCoordinatesDoNotOverflow)
{
  TPolygon shape;
  shape.Points = {{1e30f, -1e30f}, {-1e30f, 1e30f}, {3e9f, 0}};
  shape.UpdateBounds(10);
  shape.UpdateHandles();
  // Scroll offsets at the 32-bit limits and a scale of 1e10 must still give a miss; the next call
  // only has to complete.
  EXPECT_FALSE(shape.ContainsPoint(0, 0, 2147483647, -2147483647 - 1, 1e10));
  shape.GetDevicePoints(-2147483647 - 1, 2147483647, 1e10);
}

}  // namespace
