/*
 * Covers the shared part helpers. PitchRadius sizes a gear. SquareToothOutline lays out four
 * points per tooth around the Z axis. EmitFacetedStrip joins a front and a back outline into one
 * quad strip, which TGLRecorder captures. SetStructureField changes a field and notifies the
 * owning object only when the value actually differs.
 */
#include "parts/PartConventions.h"

#include "parts/tests/support/PartChecks.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kTol = 1e-5f;

TEST(PartConventions, SquareToothOutline)
{
  // 10 teeth × 0.15 = 1.5 of circumference, and 1.5 / 2π ≈ 0.2387.
  const float Tip = PitchRadius(10, 0.15f);
  EXPECT_NEAR(Tip, 0.2387324f, kTol);
  const auto Points = SquareToothOutline(10, Tip, Tip - 0.075f, 0.1f, -0.1f);
  ASSERT_EQ(Points.size(), 40u);
  for (size_t i = 0; i < Points.size(); ++i) {
    // Each tooth takes four points at steps of π/20 (2π over 40). The first two sit on the tip
    // radius at the front Z, and the last two sit on the root radius at the back Z.
    const bool TipPoint = i % 4 < 2;
    EXPECT_NEAR(RadiusXY(Points[i]), TipPoint ? Tip : Tip - 0.075f, kTol) << i;
    EXPECT_FLOAT_EQ(Points[i].Z, TipPoint ? 0.1f : -0.1f) << i;
    const double A = i * std::numbers::pi / 20;
    EXPECT_NEAR(Points[i].X, RadiusXY(Points[i]) * std::cos(A), kTol) << i;
    EXPECT_NEAR(Points[i].Y, RadiusXY(Points[i]) * std::sin(A), kTol) << i;
  }
  EXPECT_NEAR(Points[0].X, Tip, kTol);
  EXPECT_NEAR(Points[0].Y, 0.0f, kTol);

  // The optional last argument turns the whole outline, so point 0 starts at angle 0.25 instead of
  // 0.
  const auto Turned = SquareToothOutline(10, 1, 0.5f, 0, 0, 0.25f);
  EXPECT_NEAR(std::atan2(Turned[0].Y, Turned[0].X), 0.25f, kTol);
}

TEST(PartConventions, NoTeethNoOutline)
{
  EXPECT_EQ(PitchRadius(0, 0.15f), 0.0f);
  EXPECT_TRUE(SquareToothOutline(0, 1, 0.5f, 0, 0).empty());
  // A negative tooth count is treated like zero and gives no points.
  EXPECT_TRUE(SquareToothOutline(-3, 1, 0.5f, 0, 0).empty());
  TGLRecorder Recorder;
  // With empty outlines, nothing may be drawn, not even an empty strip.
  EmitFacetedStrip({}, {});
  EXPECT_TRUE(Recorder.Primitives().empty());
}

TEST(PartConventions, FacetedStripClosesWithOwnNormals)
{
  const auto Front = SquareToothOutline(3, 1, 0.6f, 0.2f, 0.2f);
  const auto Back = AtHeight(Front, -0.2f);
  TGLRecorder Recorder;
  EmitFacetedStrip(Front, Back);
  ASSERT_EQ(Recorder.Primitives().size(), 1u);
  const auto &Strip = Recorder.Primitives()[0];
  EXPECT_EQ(Strip.Mode, GLenum(GL_QUAD_STRIP));
  // Each outline point gets four strip vertices, so neighbouring facets repeat their shared
  // corners with their own normals instead of averaging them.
  ASSERT_EQ(Strip.Vertices.size(), 4 * Front.size());
  // The last facet joins point 4N - 1 back to point 0.
  const auto &Last = Strip.Vertices.back();
  EXPECT_FLOAT_EQ(Last.Position.X, Back[0].X);
  EXPECT_FLOAT_EQ(Last.Position.Z, -0.2f);
  for (const auto &T : Recorder.Triangles()) {
    const TAffineVector Plane = CalcPlaneNormal(T[0].Position, T[1].Position, T[2].Position);
    if (VectorLength(Plane) == 0.0f)
      continue;  // the zero-area joins between facets
    for (const auto &V : T)
      EXPECT_GT(VectorDotProduct(Plane, V.Normal), 0.99f);
    // Every side normal of this outline points away from the axis.
    EXPECT_GT(Plane.X * T[0].Position.X + Plane.Y * T[0].Position.Y, 0.0f);
  }
  // Every begin has a matching end.
  EXPECT_FALSE(Recorder.Unbalanced());
}

TEST(PartConventions, SetterNotifiesOnlyOnChange)
{
  struct TCounter : TGLSceneObject {
    int Changes = 0;
    void StructureChanged() override { ++Changes; }
  } Counter;
  float Angle = 10.0f;
  // Setting the value already held returns false and does not notify.
  EXPECT_FALSE(SetStructureField(Counter, Angle, 10.0f));
  EXPECT_EQ(Counter.Changes, 0);
  EXPECT_TRUE(SetStructureField(Counter, Angle, 12.5f));
  EXPECT_EQ(Angle, 12.5f);
  EXPECT_EQ(Counter.Changes, 1);
  // Colour vectors are compared the same way as floats.
  TColorVector Colour = Grey60;
  EXPECT_FALSE(SetStructureField(Counter, Colour, Grey60));
  EXPECT_TRUE(SetStructureField(Counter, Colour, Grey30));
  EXPECT_EQ(Counter.Changes, 2);
}

}  // namespace
