#include "scenes/mechanisms/ScissorObjects.h"

#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

namespace {

struct TCountingCard : TCard {
  int Notifications = 0;
  void StructureChanged() override
  {
    ++Notifications;
    TCard::StructureChanged();
  }
};

TEST(ScissorObjects, SetSizeCentresTheSheetWithItsCutLineInTheMiddle)
{
  TCountingCard Card;
  EXPECT_EQ(Card.Points[4], (TAffineVector{-0.75f, 0, 0.5f}));
  Card.SetSize(1.4f, 0.2f);
  const TAffineVector Want[6] = {{0.7f, 0, 0.1f}, {0.7f, 0, -0.1f}, {0, 0, 0.1f},
                                 {0, 0, -0.1f},   {-0.7f, 0, 0.1f}, {-0.7f, 0, -0.1f}};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Card.Points[i], Want[i]) << i;
  EXPECT_EQ(Card.Notifications, 0);
  EXPECT_EQ(Card.Whole, 1);
}

// A cut inside the sheet, at its left edge and beyond either edge.
TEST(ScissorObjects, CutMovesTheCutLineAndDropsTheRightEdgeOnlyOnTheSheet)
{
  struct TCase {
    float X;
    bool Cuts;
  };
  for (const TCase &Case : {TCase{0.3f, true}, {-0.7f, true}, {-0.71f, false}, {0.71f, false}}) {
    SCOPED_TRACE(Case.X);
    TCountingCard Card;
    Card.SetSize(1.4f, 0.2f);
    Card.Cut(Case.X, -0.05f);
    EXPECT_EQ(Card.Notifications, Case.Cuts ? 1 : 0);
    EXPECT_EQ(Card.Whole, Case.Cuts ? 0 : 1);
    EXPECT_FLOAT_EQ(Card.Points[2].X, Case.Cuts ? Case.X : 0);
    EXPECT_FLOAT_EQ(Card.Points[3].X, Case.Cuts ? Case.X : 0);
    EXPECT_FLOAT_EQ(Card.Points[0].Y, Case.Cuts ? -0.05f : 0);
    EXPECT_FLOAT_EQ(Card.Points[1].Y, Case.Cuts ? -0.05f : 0);
    EXPECT_FLOAT_EQ(Card.Points[4].Y, 0);
  }
}

// The animation cuts every frame; once the blade stands still the card keeps its display list,
// and only a cut elsewhere or a different sag changes it again.
TEST(ScissorObjects, CutWhereTheLastOneWasChangesNothing)
{
  TCountingCard Card;
  Card.SetSize(1.4f, 0.2f);
  const struct {
    float X, Drop;
    int Notifications;
  } Cuts[] = {{0.3f, -0.05f, 1}, {0.3f, -0.05f, 1}, {0.3f, -0.06f, 2}, {0.2f, -0.06f, 3}, {0.2f, -0.06f, 3}};
  for (const auto &Cut : Cuts) {
    Card.Cut(Cut.X, Cut.Drop);
    EXPECT_EQ(Card.Notifications, Cut.Notifications) << Cut.X << " " << Cut.Drop;
  }
}

// Top, bottom a thickness lower and three edges, each facing the way it is lit, also when the
// cut-off part sags.
TEST(ScissorObjects, CardFacesLookOutwards)
{
  TCard Card;
  Card.SetSize(1.4f, 0.2f);
  Card.Cut(0.2f, -0.03f);
  const TRecordedTriangles Triangles = BuildTriangles(Card);
  EXPECT_EQ(AgainstWinding(Triangles), 0);
  EXPECT_EQ(NonFinite(Triangles), 0);
  EXPECT_NEAR(AreaFacing(Triangles, {0, -1, 0}), 0.9f * 0.2f, 1e-4f);
  EXPECT_NEAR(AreaFacing(Triangles, {1, 0, 0}), 0.2f * 0.005f, 1e-6f);
  float Lowest = 0;
  for (const auto &T : Triangles)
    for (const auto &V : T)
      Lowest = std::min(Lowest, V.Position.Y);
  EXPECT_FLOAT_EQ(Lowest, -0.035f);

  TPaper Paper;
  EXPECT_EQ(BuildTriangles(Paper).size(), 8u);
}

}  // namespace
