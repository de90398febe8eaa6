/*
 * Checks the open box part: the primitive sequence, closure and colouring of each style, the
 * arched plate outline of style 2, which setters send change notifications, and what Assign
 * copies. Boxes are recorded into a TGLRecorder and inspected afterwards, and TCounting wraps a
 * box to count its notifications.
 */
#include "parts/Qb3GLObjects.h"

#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-4f;
const TColorVector BoxColour{0.8f, 0.3f, 0.1f, 1};

TEST(TOpenBox, StylesDrawTheirFaces)
{
  struct TCase {
    std::uint8_t Style;
    bool UseColor;
    const char *Modes;
    bool Closed;
    int ColouredVertices;
  };
  // Style 9 is expected to draw like 0. Style 2 colours 104 vertices (2·2·24 + 8) only when
  // UseColor is set, while style 3 colours 16 either way.
  const TCase Cases[] = {
      {0, false, "UQQ", true, 0},       {4, false, "UQQU", false, 0},
      {9, true, "UQQ", true, 0},        {1, false, "UQQ", true, 0},
      {3, false, "UU", true, 16},       {3, true, "UU", true, 16},
      {2, false, "FFFFSSUU", false, 0}, {2, true, "FFFFSSUU", false, 2 * 2 * 24 + 8},
  };
  for (const TCase &C : Cases) {
    SCOPED_TRACE(testing::Message() << "style " << int(C.Style) << " colour " << C.UseColor);
    TOpenBox Box(CreateSized, 2.0f, 1.0f, 1.5f, 0.1f);
    Box.SetStyle(C.Style);
    Box.SetUseColor(C.UseColor);
    Box.Colour = BoxColour;
    TGLRecorder Recorder;
    Record(Recorder, Box);
    EXPECT_EQ(ModeSequence(Recorder), C.Modes);
    EXPECT_EQ(IsClosedAndOriented(Recorder.Triangles(), TSpace::World), C.Closed);
    if (C.Closed) {
      EXPECT_GT(SignedVolume(Recorder.Triangles(), TSpace::World), 0.0f);
    }
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
    EXPECT_EQ(VerticesInColour(Recorder, BoxColour), C.ColouredVertices);
    const TBounds B = WorldBounds(Recorder);
    // Width 2, height 1 and depth 1.5 about the origin give X from -1, Y up to 0.5 and Z up to
    // 0.75.
    EXPECT_NEAR(B.Min.X, -1.0f, kTol);
    EXPECT_NEAR(B.Max.Y, 0.5f, kTol);
    EXPECT_NEAR(B.Max.Z, 0.75f, kTol);
  }
}

TEST(TOpenBox, ArchedPlateProfile)
{
  TOpenBox Box(CreateSized, 2.0f, 1.0f, 1.5f, 0.1f);
  Box.SetStyle(2);
  TGLRecorder Recorder;
  Record(Recorder, Box);
  const auto &Plate = Recorder.Primitives()[0].Vertices;
  // The fan centre plus 24 outline points.
  ASSERT_EQ(Plate.size(), 1u + 24u);
  // The default corner radius is half the height: the corner centres lie on y = 0.
  EXPECT_NEAR(Plate[2].World.X, 1.0f, kTol);
  EXPECT_NEAR(Plate[2].World.Y, 0.0f, kTol);
  // Centre of the right corner arc: X 1 − 0.5, on the front face at Z 0.75.
  const TAffineVector RightCentre = AffineVectorMake(0.5f, 0, 0.75f);
  for (int i = 2; i <= 12; ++i)
    EXPECT_NEAR(VectorLength(VectorSubtract(Plate[i].World, RightCentre)), 0.5f, kTol) << i;
  EXPECT_NEAR(Plate[12].World.Y, 0.5f, kTol);
  // Point 24 is the bottom-left corner, (-1, -0.5).
  EXPECT_NEAR(Plate[24].World.X, -1.0f, kTol);
  EXPECT_NEAR(Plate[24].World.Y, -0.5f, kTol);
}

TEST(TOpenBox, SettersNotifyOnlyOnChange)
{
  TCounting<TOpenBox> Box(CreateSized, 2.0f, 1.0f, 1.5f, 0.1f);
  EXPECT_EQ(Box.Style(), 0);
  EXPECT_EQ(Box.CornerRadius(), 0.5f);
  EXPECT_EQ(Box.Segments, 10);
  // Setting each value to what it already holds sends no notification.
  Box.SetStyle(0);
  Box.SetUseColor(false);
  Box.SetCornerRadius(0.5f);
  EXPECT_EQ(Box.Notifications, 0);
  EXPECT_EQ(Box.Style(), 0);

  Box.SetStyle(3);
  Box.SetUseColor(true);
  EXPECT_EQ(Box.Notifications, 2);
  Box.SetCornerRadius(0.25f);
  EXPECT_EQ(Box.Notifications, 3);
  // A changed corner radius is expected to switch the style to 2, here overriding the 3 set
  // earlier.
  EXPECT_EQ(Box.Style(), 2);
  EXPECT_EQ(Box.CornerRadius(), 0.25f);
}

TEST(TOpenBox, AssignKeepsTheTargetsColour)
{
  TOpenBox Source(CreateSized, 3, 2, 1, 0.2f);
  Source.SetCornerRadius(0.4f);
  Source.Segments = 6;
  Source.SetUseColor(true);
  Source.Colour = BoxColour;
  TOpenBox Target(CreateSized, 1, 1, 1, 0.1f);
  Target.Assign(Source);
  EXPECT_EQ(Target.Width, 3.0f);
  EXPECT_EQ(Target.Height, 2.0f);
  EXPECT_EQ(Target.Depth, 1.0f);
  EXPECT_EQ(Target.Wall, 0.2f);
  EXPECT_EQ(Target.CornerRadius(), 0.4f);
  EXPECT_EQ(Target.Segments, 6);
  // Source's style is 2 because its corner radius was changed.
  EXPECT_EQ(Target.Style(), 2);
  // UseColor and Colour are not taken from Source: Target keeps false and its Grey60.
  EXPECT_FALSE(Target.UseColor());
  EXPECT_TRUE(SameColour(Target.Colour, Grey60));
}

TEST(TOpenBox, NoCornerSegmentsDrawsNoArchedPlates)
{
  TOpenBox Box(CreateSized, 2.0f, 1.0f, 1.5f, 0.1f);
  Box.SetStyle(2);
  // With zero corner segments, the test expects no primitives at all, not even the flat faces that
  // style 2 otherwise draws.
  Box.Segments = 0;
  TGLRecorder Recorder;
  Record(Recorder, Box);
  EXPECT_TRUE(Recorder.Primitives().empty());
  EXPECT_TRUE(Balanced(Recorder));
}

}  // namespace
