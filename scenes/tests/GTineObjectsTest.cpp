/*
 * Tests three mesh parts, the end block, the slider and the blade, by recording the triangles each
 * one builds at its default fields. The tests check the recorded bounding box, finite coordinates,
 * outward winding and, where expected, no open edges. ExtentOf scans every recorded vertex to find
 * that box. A second test checks that the blade's lower edge slopes down from its leading end to
 * its trailing end.
 */
#include "scenes/mechanisms/GTineObjects.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

constexpr float kTol = 1e-4f;

// Starts inverted, so the first vertex sets both corners; with no triangles, Min stays above Max.
struct TExtent {
  TAffineVector Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
  TAffineVector Max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                    -std::numeric_limits<float>::max()};
};

TExtent ExtentOf(const TRecordedTriangles &Triangles)
{
  TExtent E;
  for (const auto &T : Triangles)
    for (const auto &V : T) {
      const TAffineVector &P = V.Position;
      E.Min = {std::min(E.Min.X, P.X), std::min(E.Min.Y, P.Y), std::min(E.Min.Z, P.Z)};
      E.Max = {std::max(E.Max.X, P.X), std::max(E.Max.Y, P.Y), std::max(E.Max.Z, P.Z)};
    }
  return E;
}

struct TPartCase {
  const char *Name;
  std::function<TRecordedTriangles()> Record;
  TAffineVector Min, Max;
  // When false, the open-edge check is skipped.
  bool Closed;  // the slider's bottom corners are drawn over the rounded edges' bottoms
};

// Each part at its defaults fills the box its fields describe, with finite coordinates and a
// skin whose faces look outwards.
TEST(GTineObjects, PartsFillTheirBoxesAndCloseOutwards)
{
  const TPartCase Cases[] = {
      {"end",
       [] {
         TGTEnd P;
         return BuildTriangles(P);
       },
       {-0.3f, -0.06f, -0.03f},
       {0.1f, 0.3f, 0.03f},
       true},
      {"slider",
       [] {
         TGTSlider P;
         return BuildTriangles(P);
       },
       {-0.09f, -0.19f, -0.12f},
       {0.09f, 0.09f, 0.12f},
       false},
      {"blade",
       [] {
         TGTBlade P;
         return BuildTriangles(P);
       },
       {-0.05f, -0.05f, 0},
       {0.05f, 0, 0.01f},
       true},
  };
  for (const TPartCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TRecordedTriangles Triangles = Case.Record();
    const TExtent E = ExtentOf(Triangles);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(E.Min[i], Case.Min[i], kTol) << i;
      EXPECT_NEAR(E.Max[i], Case.Max[i], kTol) << i;
    }
    EXPECT_EQ(NonFinite(Triangles), 0);
    // A positive signed volume means the faces point outwards.
    EXPECT_GT(SignedVolume(Triangles), 0);
    if (Case.Closed) {
      EXPECT_EQ(OpenEdges(Triangles), 0);
    }
  }
}

TEST(GTineObjects, BladeCutsWithItsLowEdgeAtTheTrailingEnd)
{
  TGTBlade Blade;
  const TRecordedTriangles Triangles = BuildTriangles(Blade);
  EXPECT_EQ(AgainstWinding(Triangles), 0);
  // Starting at 0 means only points below y 0 can lower these values.
  float LeadingLow = 0, TrailingLow = 0;
  for (const auto &T : Triangles)
    for (const auto &V : T) {
      // The blade spans x -0.05 to 0.05, so these tests pick the vertices within 0.001 of either
      // end.
      if (V.Position.X < -0.049f)
        LeadingLow = std::min(LeadingLow, V.Position.Y);
      if (V.Position.X > 0.049f)
        TrailingLow = std::min(TrailingLow, V.Position.Y);
    }
  EXPECT_NEAR(LeadingLow, -0.01f, kTol);
  // The low edge drops from -0.01 to -0.05, and -0.05 is the box's lowest y.
  EXPECT_NEAR(TrailingLow, -0.05f, kTol);
}

}  // namespace
