/*
 * Tests the belt drive: BuildPulleys(Root, MatLib, R1, R2, Markers) makes three children, two
 * TVPulley and one TBelt. AnimatePulleys(Root, Phase, R1, R2) rolls pulley 2 by Phase, rolls
 * pulley 1 by Phase·R2/R1 and sets the belt's angle to Phase. TPulleysScene runs the builder and
 * adds typed accessors; their reference casts throw if a child has the wrong type. The tests find
 * the belt's moving mark by recording the vertices BuildList emits and compare it with points on
 * the rims. Marker visibility must change in place, and a root without the built layout must be
 * left untouched.
 */
#include "scenes/mechanisms/Pulleys.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kTol = 1e-4f;
// Turns the degree phases into radians for the arc lengths below.
constexpr float DegToRad = std::numbers::pi_v<float> / 180;

struct TPulleysScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TPulleysScene(float R1, float R2, bool Markers) { BuildPulleys(Root, MatLib, R1, R2, Markers); }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(PulleysBelt)); }
  TVPulley &Pulley(int Index) { return dynamic_cast<TVPulley &>(*Root.Children(Index)); }
  // Each pulley holds its direction marker at index PulleysMarker.
  TGLBaseObject &Marker(int Index) { return *Root.Children(Index)->Children(PulleysMarker); }
};

TEST(Pulleys, Composition)
{
  struct Row {
    float R1, R2, D;
  };
  // Both rows have D = R1 + R2 + 0.5: 0.3 + 0.6 + 0.5 = 1.4 and 1 + 1 + 0.5 = 2.5.
  for (const Row R : {Row{0.3f, 0.6f, 1.4f}, Row{1, 1, 2.5f}}) {
    SCOPED_TRACE(R.R1);
    TPulleysScene Scene(R.R1, R.R2, true);
    ASSERT_EQ(Scene.Root.Count(), 3);
    const TBelt &Belt = Scene.Belt();
    EXPECT_FLOAT_EQ(Belt.DrivenRadius, R.R1);
    EXPECT_FLOAT_EQ(Belt.DriveRadius, R.R2);
    EXPECT_NEAR(Belt.CentreDistance, R.D, kTol);
    EXPECT_FLOAT_EQ(Belt.Width, 0.15f);
    EXPECT_FLOAT_EQ(Belt.Inset, 0.1f);
    const struct {
      int Index;
      float Radius, X;
    } Pulleys[] = {{PulleysPulley1, R.R1, -R.D / 2}, {PulleysPulley2, R.R2, R.D / 2}};
    for (const auto &P : Pulleys) {
      TVPulley &Pulley = Scene.Pulley(P.Index);
      EXPECT_NEAR(Pulley.Position().X(), P.X, kTol);
      EXPECT_FLOAT_EQ(Pulley.OuterRadius, P.Radius);
      // The groove lies 0.1 inside the rim, the same depth as the belt's Inset checked below.
      EXPECT_NEAR(Pulley.GrooveRadius, P.Radius - 0.1f, kTol);
      EXPECT_EQ(Pulley.Option, 31);
      EXPECT_EQ(Pulley.Colour, (TColorVector{0.71f, 0.6f, 0.3f, 1}));
      EXPECT_EQ(Pulley.Material().LibMaterialName, "Brass");
      ASSERT_EQ(Pulley.Count(), 2);
      EXPECT_TRUE(Scene.Marker(P.Index).Visible());
    }
    // The belt's outer face runs on the rims, its inner face in the grooves.
    EXPECT_NEAR(Scene.Pulley(PulleysPulley2).OuterRadius - Belt.Inset, Scene.Pulley(PulleysPulley2).GrooveRadius, kTol);

    // Pulley 1 holds the master axle; pulley 2's axle is a proxy of it that copies only its
    // objects.
    auto &Axle = dynamic_cast<TGLExtrusionSolid &>(*Scene.Pulley(PulleysPulley1).Children(PulleysAxle));
    EXPECT_EQ(Axle.Contours().Items(0).Nodes().Count(), 19);
    EXPECT_FLOAT_EQ(Axle.Height(), 0.4f);
    EXPECT_FLOAT_EQ(Axle.Position().Z(), -0.2f);
    ASSERT_EQ(Axle.Count(), 3);
    // The axle's third child repeats its second one through a proxy.
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Axle.Children(2)).MasterObject(), Axle.Children(1));
    auto &Copy = dynamic_cast<TGLProxyObject &>(*Scene.Pulley(PulleysPulley2).Children(PulleysAxle));
    EXPECT_EQ(Copy.MasterObject(), &Axle);
    EXPECT_EQ(Copy.ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
  }
}

TEST(Pulleys, SmallPulleyTurnsFaster)
{
  TPulleysScene Scene(0.3f, 0.6f, false);
  // With R1 0.3 and R2 0.6, phase 90 turns pulley 2 by 90 and pulley 1 by 90·0.6/0.3 = 180.
  AnimatePulleys(Scene.Root, 90, 0.3f, 0.6f);
  EXPECT_FLOAT_EQ(Scene.Pulley(PulleysPulley2).RollAngle(), 90);
  EXPECT_FLOAT_EQ(Scene.Pulley(PulleysPulley1).RollAngle(), 180);
  EXPECT_FLOAT_EQ(Scene.Belt().Angle(), 90);

  TPulleysScene Equal(1, 1, false);
  // With equal radii the ratio is 1, so both pulleys follow the phase, here 250.
  AnimatePulleys(Equal.Root, 250, 1, 1);
  EXPECT_FLOAT_EQ(Equal.Pulley(PulleysPulley1).RollAngle(), 250);
  EXPECT_FLOAT_EQ(Equal.Pulley(PulleysPulley2).RollAngle(), 250);
}

// Where the belt's moving mark is: the outer front corner of its first section, the second
// vertex drawn in the mark's colour.
TAffineVector OuterMarkAt(TBelt &Belt)
{
  // The recorder captures the vertices that BuildList emits while it is alive, which is how the
  // belt's geometry becomes readable here.
  TGLRecorder Recorder;
  TGLRenderContext rci;
  Belt.BuildList(rci);
  // Counts vertices in the mark's colour and returns the second one; if fewer than two appear it
  // returns the zero vector, so the caller's comparisons fail.
  int Seen = 0;
  for (const TRecordedVertex &V : Recorder.Vertices())
    if (V.Color == BeltMarkColour && ++Seen == 2)
      return V.Position;
  return {};
}

TAffineVector RimPoint(const TGLBaseObject &Pulley, float Radius)
{
  // Local (Radius, 0, 0) turns with the pulley's roll, so this follows one fixed point on the rim.
  return AffineOf(Pulley.LocalToAbsolute(VectorMake(Radius, 0, 0)));
}

// The belt moves with both rims: on the drive pulley its mark stays on the same rim point, and
// along the straight it covers what either rim covers, in the direction they turn.
TEST(Pulleys, BeltMovesWithTheRims)
{
  struct Row {
    float R1, R2;
  };
  // The rows cover a larger drive pulley, equal pulleys and two cases where the drive pulley is
  // the smaller one.
  for (const Row R : {Row{0.3f, 0.6f}, Row{1, 1}, Row{0.6f, 0.3f}, Row{1, 0.3f}}) {
    SCOPED_TRACE(testing::Message() << R.R1 << " / " << R.R2);
    TPulleysScene Scene(R.R1, R.R2, false);
    TBelt &Belt = Scene.Belt();
    // At these small phases the mark is still wrapped round pulley 2, so it must coincide with
    // that pulley's rim point.
    for (float Phase : {0.0f, 25.0f, 60.0f}) {
      AnimatePulleys(Scene.Root, Phase, R.R1, R.R2);
      const TAffineVector Mark = OuterMarkAt(Belt), Rim = RimPoint(Scene.Pulley(PulleysPulley2), R.R2);
      // Only X and Y are compared; Z is not checked.
      EXPECT_NEAR(Mark.X, Rim.X, kTol) << "phase " << Phase;
      EXPECT_NEAR(Mark.Y, Rim.Y, kTol) << "phase " << Phase;
    }

    const TBeltPath Path = Belt.Path();
    // The drive wrap's arc R2·Beta plus half the straight gives the belt length to the middle of a
    // run; dividing by R2 turns it into radians of pulley 2, and dividing by DegToRad turns that
    // into a phase in degrees.
    const float OnStraight = (R.R2 * Path.Beta() + Path.StraightLength() / 2) / R.R2 / DegToRad;
    const float Step = 0.5f;
    AnimatePulleys(Scene.Root, OnStraight, R.R1, R.R2);
    const TAffineVector Mark0 = OuterMarkAt(Belt);
    const TAffineVector Rim10 = RimPoint(Scene.Pulley(PulleysPulley1), R.R1);
    const TAffineVector Rim20 = RimPoint(Scene.Pulley(PulleysPulley2), R.R2);
    AnimatePulleys(Scene.Root, OnStraight + Step, R.R1, R.R2);
    const float Moved = VectorDistance(OuterMarkAt(Belt), Mark0);
    // The rim moves R2 times the step angle, e.g. 0.6 · 0.5 · π/180 ≈ 0.005236 for R2 = 0.6.
    // Pulley 1 turns Step·R2/R1, so its rim moves the same distance.
    const float RimSpeed = R.R2 * Step * DegToRad;
    // Over half a degree the chord and the arc differ by far less than 1e-5, so the straight-line
    // distance stands in for the path length.
    EXPECT_NEAR(Moved, RimSpeed, 1e-5f);
    EXPECT_NEAR(VectorDistance(RimPoint(Scene.Pulley(PulleysPulley1), R.R1), Rim10), RimSpeed, 1e-5f);
    EXPECT_NEAR(VectorDistance(RimPoint(Scene.Pulley(PulleysPulley2), R.R2), Rim20), RimSpeed, 1e-5f);
    // The upper run goes from the drive pulley on the right to the left one, as their tops turn.
    EXPECT_GT(Mark0.Y, 0);
    // Along the upper run the mark moves towards -x.
    EXPECT_LT(OuterMarkAt(Belt).X, Mark0.X);
  }
}

TEST(Pulleys, MarkersShowAndHideWithoutRebuild)
{
  TPulleysScene Scene(0.3f, 0.6f, false);
  // The pointer is kept to show that the toggle changes the existing marker node instead of
  // replacing it.
  TGLBaseObject *Arrow1 = &Scene.Marker(PulleysPulley1);
  EXPECT_FALSE(Arrow1->Visible());
  EXPECT_FALSE(Scene.Marker(PulleysPulley2).Visible());
  ShowPulleysMarkers(Scene.Root, true);
  EXPECT_EQ(&Scene.Marker(PulleysPulley1), Arrow1);
  EXPECT_TRUE(Arrow1->Visible());
  EXPECT_TRUE(Scene.Marker(PulleysPulley2).Visible());
  ShowPulleysMarkers(Scene.Root, false);
  EXPECT_FALSE(Scene.Marker(PulleysPulley2).Visible());
}

// The root has two children, and the second has two children of its own, unlike the built
// three-child layout; neither the animator nor the marker toggle may touch them.
TEST(Pulleys, ShortRootIsLeftAlone)
{
  TGLDummyCube Root;
  auto *First = Root.AddNewChild<TGLDummyCube>();
  auto *Second = Root.AddNewChild<TGLDummyCube>();
  auto *Inner = Second->AddNewChild<TGLDummyCube>();
  Second->AddNewChild<TGLDummyCube>();
  AnimatePulleys(Root, 45, 0.3f, 0.6f);
  ShowPulleysMarkers(Root, false);
  EXPECT_EQ(First->RollAngle(), 0);
  EXPECT_EQ(Second->RollAngle(), 0);
  EXPECT_TRUE(Inner->Visible());
  EXPECT_TRUE(Second->Children(1)->Visible());
}

// The viewer's row: spin values count tenths, and the node it advances at each wrap is the belt.
TEST(Pulleys, DispatchRow)
{
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  // Teeth1 and Teeth2 carry the radii in tenths here, so 3 and 6 give 0.3 and 0.6.
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1, .Teeth1 = 3, .Teeth2 = 6};
  const TMechDispatch &Row = MechDispatch(20);
  Row.Build(Args);
  ASSERT_EQ(Root.Count(), 3);
  EXPECT_FLOAT_EQ(dynamic_cast<TVPulley &>(*Root.Children(PulleysPulley1)).OuterRadius, 0.3f);
  // The markers start hidden because Markers is left at its default.
  EXPECT_FALSE(Root.Children(PulleysPulley1)->Children(PulleysMarker)->Visible());
  Row.Animate(Args, 30);
  // Phase 30 turns pulley 1 by 30·0.6/0.3 = 60.
  EXPECT_FLOAT_EQ(Root.Children(PulleysPulley1)->RollAngle(), 60);
  // The row's WrapBelt index must point at the TBelt child.
  EXPECT_NE(dynamic_cast<TBelt *>(Root.Children(Row.WrapBelt)), nullptr);
}

}  // namespace
