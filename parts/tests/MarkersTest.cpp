/*
 * Checks the arrow marker built by MakeArrow: a flat outline of seven nodes, extruded to a fixed
 * height, with outside and end-cap parts. Also checks that it takes the white marker colour, with
 * no material library and no parent.
 */
#include "parts/Markers.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-6f;

TEST(Markers, ArrowOutline)
{
  struct Row {
    float Length, HeadLength;
    std::vector<TAffineVector> Nodes;
  };
  // The shaft runs to Length − HeadLength (0.15 − 0.06 = 0.09), where the head widens before
  // closing at the tip on the X axis.
  const Row Rows[] = {
      {0.15f,
       0.06f,
       {{0, -0.008f, 0},
        {0.09f, -0.008f, 0},
        {0.09f, -0.048f, 0},
        {0.15f, 0, 0},
        {0.09f, 0.048f, 0},
        {0.09f, 0.008f, 0},
        {0, 0.008f, 0}}},
      // A head as long as the arrow leaves no shaft.
      {0.06f,
       0.06f,
       {{0, -0.008f, 0},
        {0, -0.008f, 0},
        {0, -0.048f, 0},
        {0.06f, 0, 0},
        {0, 0.048f, 0},
        {0, 0.008f, 0},
        {0, 0.008f, 0}}},
  };
  for (const Row &R : Rows) {
    SCOPED_TRACE(R.Length);
    // Only the two lengths vary between rows; the other two arguments stay fixed. Every row
    // expects a height of 0.01.
    const auto Arrow = MakeArrow(R.Length, R.HeadLength, 0.04f, 0.01f);
    EXPECT_FLOAT_EQ(Arrow->Height(), 0.01f);
    EXPECT_EQ(Arrow->Parts(), TExtrusionSolidParts({espOutside, espStartPolygon, espStopPolygon}));
    ASSERT_EQ(Arrow->Contours().Count(), 1);
    const auto &Nodes = Arrow->Contours().Items(0).Nodes();
    ASSERT_EQ(Nodes.Count(), 7);
    for (int i = 0; i < 7; ++i) {
      EXPECT_NEAR(Nodes.Node(i).X, R.Nodes[i].X, kTol) << i;
      EXPECT_NEAR(Nodes.Node(i).Y, R.Nodes[i].Y, kTol) << i;
      EXPECT_EQ(Nodes.Node(i).Z, 0.0f) << i;
    }
  }
}

TEST(Markers, ArrowTakesTheMarkerColour)
{
  EXPECT_EQ(MarkerColour, TColorVector({1, 1, 1, 1}));
  // Any size of arrow gets the shared colour directly as its ambient, not through a library
  // material.
  const auto Arrow = MakeArrow(1, 0.2f, 0.07f, 0.02f);
  EXPECT_EQ(Arrow->Material().FrontProperties.Ambient, MarkerColour);
  EXPECT_EQ(Arrow->Material().MaterialLibrary, nullptr);
  EXPECT_TRUE(Arrow->Material().LibMaterialName.isEmpty());
  EXPECT_EQ(Arrow->Parent(), nullptr);
}

}  // namespace
