/*
 * Tests the swing scene: BuildOscillation fills a dummy root with five children, and
 * AnimateOscillation pitches the swing node from a phase in degrees. Every test builds its own
 * scene, so the index constants such as OscillationSwing name fixed children of a freshly built
 * root. The checks compare drawn or world points with expected coordinates within kTol. They cover
 * the child counts, the frames' feet against the grass and the bar, the seat's path over one
 * cycle, and dispatch row 23 driving the same build and animate.
 */
#include "scenes/mechanisms/Oscillation.h"

#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Proxy.h"
#include "scenes/SceneDispatch.h"
#include "scenes/tests/support/ScenePoses.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTol = 1e-3f;

struct TOscillationScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TOscillationScene() { BuildOscillation(Root, MatLib); }
  // Dereferences the child without a check, so it relies on the constructor having built the scene
  // first.
  TGLBaseObject &Swing() { return *Root.Children(OscillationSwing); }
};

// Checks each axis separately, so a failure names the coordinate that is off.
void ExpectAt(const TAffineVector &Got, const TAffineVector &Want)
{
  EXPECT_NEAR(Got.X, Want.X, kTol);
  EXPECT_NEAR(Got.Y, Want.Y, kTol);
  EXPECT_NEAR(Got.Z, Want.Z, kTol);
}

TEST(Oscillation, Composition)
{
  TOscillationScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 5);
  ASSERT_EQ(Scene.Swing().Count(), 4);
  EXPECT_EQ(Scene.Swing().Children(3)->Count(), 8);
  // A reference dynamic_cast throws std::bad_cast if child 2 is not a proxy, which ends the test
  // with an exception instead of a failed expectation.
  auto &RopeCopy = dynamic_cast<TGLProxyObject &>(*Scene.Swing().Children(2));
  EXPECT_EQ(RopeCopy.MasterObject(), Scene.Swing().Children(1));
  ExpectAt(DrawnPointOf(RopeCopy, {0, 0, 0}), {-1, -3.5f, 0});
  auto &FrameCopy = dynamic_cast<TGLProxyObject &>(*Scene.Root.Children(OscillationOtherFrame));
  EXPECT_EQ(FrameCopy.ProxyOptions(), TGLProxyObjectOptions{pooObjects});
  EXPECT_EQ(dynamic_cast<TGLPipe &>(*Scene.Root.Children(OscillationFrame)).Nodes().Count(), 14);
}

// The frames spread their feet onto the grass and carry the bar's ends at their tops.
TEST(Oscillation, FramesStandOnTheGrassUnderTheBar)
{
  TOscillationScene Scene;
  const TGLBaseObject &Frame = *Scene.Root.Children(OscillationFrame);
  const TGLBaseObject &Copy = *Scene.Root.Children(OscillationOtherFrame);
  // The grass node's Y plus 0.05 is taken as the grass's top surface.
  const float GrassTop = Scene.Root.Children(OscillationGrass)->Position().Y() + 0.05f;
  for (float Z : {-2.0f, 2.0f}) {
    const TAffineVector Foot = DrawnPointOf(Frame, {0, -8.2f, Z});
    const TAffineVector OtherFoot = DrawnPointOf(Copy, {0, -8.2f, Z});
    EXPECT_NEAR(Foot.X, 3.424f, kTol);
    EXPECT_NEAR(OtherFoot.X, -3.424f, kTol);
    EXPECT_NEAR(Foot.Y, -8.075f, kTol);
    // Together with the next check, this puts each foot below the grass top but by less than 0.1.
    EXPECT_LT(Foot.Y, GrassTop);
    EXPECT_GT(Foot.Y + 0.1f, GrassTop);
  }
  // The frame's origin meets the bar's point at local y -2, and the copy's origin meets the point
  // at y +2.
  ExpectAt(DrawnPointOf(Frame, {0, 0, 0}), WorldOf(*Scene.Root.Children(OscillationBar), {0, -2, 0}));
  ExpectAt(DrawnPointOf(Copy, {0, 0, 0}), WorldOf(*Scene.Root.Children(OscillationBar), {0, 2, 0}));
}

// The seat swings forward, the way the child faces, at phase 90 and back at 270; the child
// stays on the seat.
TEST(Oscillation, SeatSwingsToAndFroWithTheChildOnIt)
{
  struct TCase {
    float Phase, Pitch;
    TAffineVector Seat;
  };
  // The seat hangs 7 below the pivot, so a 45 degree pitch puts it at 7 cos 45 = 4.9497 down and
  // 4.9497 along z.
  const TCase Cases[] = {{0, 0, {0, -7, 0}},
                         {90, 45, {0, -4.9497f, 4.9497f}},
                         {180, 0, {0, -7, 0}},
                         {270, -45, {0, -4.9497f, -4.9497f}},
                         {360, 0, {0, -7, 0}}};
  TOscillationScene Scene;
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Phase);
    // One scene serves all cases, so each pose is set over whatever the previous phase left.
    AnimateOscillation(Scene.Root, Case.Phase);
    EXPECT_NEAR(Scene.Swing().PitchAngle(), Case.Pitch, kTol);
    ExpectAt(WorldOf(*Scene.Swing().Children(0), {0, 0, 0}), Case.Seat);
    // The child's origin sits 0.1 above the seat's origin in the seat's frame.
    ExpectAt(WorldOf(*Scene.Swing().Children(3), {0, 0, 0}), WorldOf(*Scene.Swing().Children(0), {0, 0.1f, 0}));
  }
  // The child faces +z, towards where the seat swings at phase 90.
  const TAffineVector Facing = TransformDirection(Scene.Swing().Children(3)->AbsoluteMatrix(), {-1, 0, 0});
  EXPECT_NEAR(Facing.Z, 0.8f, kTol);
}

TEST(Oscillation, RowAndEmptyRoot)
{
  const TMechDispatch &Row = MechDispatch(23);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  // Fields not named here keep their defaults.
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  Row.Build(Args);
  EXPECT_EQ(Root.Count(), 5);
  Row.Animate(Args, 90);
  EXPECT_NEAR(Root.Children(OscillationSwing)->PitchAngle(), 45, kTol);

  TGLDummyCube Empty;
  // The animator adds nothing to an empty root.
  AnimateOscillation(Empty, 90);
  EXPECT_EQ(Empty.Count(), 0);
}

}  // namespace
