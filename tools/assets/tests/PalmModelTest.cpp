#include "tools/assets/RideModels.h"
#include "tools/assets/ShapeKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Zoomed until the palm, 5.8 tall, fills half the view, no face of it is a sliver: a strip
// about a pixel across that runs on for more than a few pixels shows as a spike.
TEST(PalmModel, HasNoSliversAtTheClosestView)
{
  const float Scale = ClosestViewScale(5.8f);
  const TThreeDsObject Palm = PalmMesh().Object("Palm");
  int Slivers = 0;
  for (const auto &Face : Palm.Faces) {
    const TAffineVector &A = Palm.Points[Face[0]], &B = Palm.Points[Face[1]], &C = Palm.Points[Face[2]];
    const float Longest = std::max({VectorDistance(A, B), VectorDistance(B, C), VectorDistance(C, A)});
    const float Area = VectorLength(VectorCrossProduct(VectorSubtract(B, A), VectorSubtract(C, A))) / 2;
    const float Across = 2 * Area / Longest;
    if (Across * Scale < 1.2f && Longest * Scale > 8)
      ++Slivers;
  }
  EXPECT_EQ(Slivers, 0);
}

}  // namespace
