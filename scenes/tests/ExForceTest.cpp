#include "scenes/rides/ExForce.h"
#include "scenes/rides/ExForceObjects.h"

#include "parts/GLGearCogs.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Material.h"
#include "platform/scene/Proxy.h"
#include "scenes/tests/support/GearContact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kTol = 1e-3f;

struct TExForceScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TExForceScene() { BuildExForce(Root, MatLib); }
  TGLBaseObject &Arm() { return *Root.Children(ExForceArmAssembly); }
};

TEST(ExForce, TreeAtTheDefaults)
{
  TExForceScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 8);
  ASSERT_EQ(Scene.Arm().Count(), ExForceArmChildren);
  EXPECT_NE(dynamic_cast<TCog *>(Scene.Root.Children(ExForcePinion)), nullptr);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Scene.Root.Children(ExForceTower)), nullptr);
  EXPECT_NE(dynamic_cast<TExForceArm *>(Scene.Arm().Children(ExForceArm)), nullptr);
  EXPECT_NE(dynamic_cast<TRoundaboutBase *>(Scene.Arm().Children(ExForceHub)), nullptr);
  TGLBaseObject &Seat = *Scene.Arm().Children(ExForceSeatGroup);
  EXPECT_EQ(Seat.Count(), 6);
  for (int i = ExForceSeatGroup + 1; i <= ExForceLastSeat; ++i) {
    auto &Copy = dynamic_cast<TGLProxyObject &>(*Scene.Arm().Children(i));
    EXPECT_EQ(Copy.MasterObject(), &Seat) << i;
    EXPECT_EQ(Copy.ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
  }
  // The riders, each in one seat and copied into another.
  struct Row {
    int Seat, Copy;
  };
  for (const Row R : {Row{6, 9}, Row{12, 20}, Row{17, 14}}) {
    TGLBaseObject &Holder = *Scene.Arm().Children(R.Seat);
    ASSERT_EQ(Holder.Count(), 1) << R.Seat;
    ASSERT_EQ(Scene.Arm().Children(R.Copy)->Count(), 1) << R.Copy;
    auto &Copy = dynamic_cast<TGLProxyObject &>(*Scene.Arm().Children(R.Copy)->Children(0));
    EXPECT_EQ(Copy.MasterObject(), Holder.Children(0));
    EXPECT_FLOAT_EQ(Copy.Scale().X(), 0.527f);
  }
  auto &Letter = dynamic_cast<TGLExtrusionSolid &>(*Scene.Arm().Children(ExForceFirstLetter));
  EXPECT_EQ(Letter.Contours().Count(), 2);  // the R has its hole
}

// The seats of the gondola hang 10 below the axis at 240 to 300 degrees on both faces of the arm,
// and each rider's hips sit over its seat's pan.
TEST(ExForce, SeatsAndRidersAlongTheGondola)
{
  TExForceScene Scene;
  const TMatrix4f SeatLocal = Scene.Arm().Children(ExForceSeatGroup)->Children(ExForceSeat)->LocalMatrix();
  std::vector<float> Angles;
  for (int i = ExForceSeatGroup; i <= ExForceLastSeat; ++i) {
    // A copy draws the seat group's children under its own matrix, as the group does.
    TGLBaseObject &Group = *Scene.Arm().Children(i);
    const TMatrix4f Seat = Multiply(Group.AbsoluteMatrix(), SeatLocal);
    const TAffineVector Foot = TransformPoint(Seat, {0, 0, 0.4f});     // where back and pan meet
    const TAffineVector Pan = TransformPoint(Seat, {-0.7f, 0, 0.4f});  // the middle of the pan
    Angles.push_back(std::round(std::atan2(Foot.Y, Foot.X) * 57.29578f + 360));
    EXPECT_NEAR(std::hypot(Foot.X, Foot.Y), 10, kTol) << i;
    EXPECT_TRUE(std::fabs(Foot.Z - 0.6f) < kTol || std::fabs(Foot.Z - 1.7f) < kTol) << i;
    if (Group.Count() == 1) {
      const TVector4f Hips = Group.Children(0)->AbsolutePosition();
      EXPECT_LT(VectorDistance(AffineOf(Hips), Pan), 0.15f) << "rider in seat " << i;
    }
  }
  std::sort(Angles.begin(), Angles.end());
  EXPECT_EQ(Angles,
            (std::vector<float>{240, 240, 250, 250, 260, 260, 270, 270, 270, 270, 280, 280, 290, 290, 300, 300}));
}

TEST(ExForce, ArmAngle)
{
  struct Row {
    float Phase, Angle;
  };
  const Row Rows[] = {{0, 0},         {270, -135}, {360, 0}, {450, 180},  {450.5f, 179.99f}, {451, 180.03f},
                      {495, 232.72f}, {630, 180},  {720, 0}, {810, -135}, {990, 45},         {1080, 0}};
  for (const Row R : Rows)
    EXPECT_NEAR(ExForceArmAngle(R.Phase), R.Angle, 0.01f) << "phase " << R.Phase;
  // The pieces meet without a jump (at 540 modulo a full turn).
  for (const float At : {360.0f, 450.0f, 540.0f, 720.0f}) {
    const float Step = std::remainder(ExForceArmAngle(At + 1.01f) - ExForceArmAngle(At - 0.01f), 360.0f);
    EXPECT_LT(std::fabs(Step), 4.0f) << "at " << At;
  }
}

// The pinion turns five times as far as the arm, the other way, and their teeth never pass
// through each other.
TEST(ExForce, PinionDrivesTheArm)
{
  TExForceScene Scene;
  auto &Gear = dynamic_cast<TCog &>(*Scene.Arm().Children(ExForceArmGear));
  auto &Pinion = dynamic_cast<TCog &>(*Scene.Root.Children(ExForcePinion));
  // Square teeth graze a little as they roll; a tooth out of step digs in by 0.025 or more.
  constexpr float kGraze = 0.016f;
  for (float Phase = 0; Phase <= 1080; Phase += 37.3f) {
    AnimateExForce(Scene.Root, Phase);
    const float a = ExForceArmAngle(Phase);
    EXPECT_FLOAT_EQ(Scene.Arm().RollAngle(), a);
    EXPECT_FLOAT_EQ(Pinion.RollAngle(), -5 * a);
    EXPECT_LT(ToothOverlap(Gear, Gear.AbsoluteMatrix(), Pinion, Pinion.AbsoluteMatrix()), kGraze) << "phase " << Phase;
  }
  // The motor's shaft reaches through the pinion.
  TGLBaseObject &Shaft = *Scene.Root.Children(ExForceMotor)->Children(2);
  const TVector4f Tip = Shaft.LocalToAbsolute({0, 0.2f, 0, 1});
  EXPECT_GT(Tip.Z, Pinion.Position().Z());
  EXPECT_NEAR(Tip.X, Pinion.Position().X(), kTol);
}

TEST(ExForce, AnimatorLeavesAForeignRootAlone)
{
  TGLDummyCube Root;
  AnimateExForce(Root, 270);
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  AnimateExForce(Root, 270);
  EXPECT_FLOAT_EQ(Only->RollAngle(), -135);
  EXPECT_EQ(Root.Count(), 1);
}

// The arm's front is textured over the whole plate and faces +Z; its back and edges are drawn
// in Colour with texturing off, in a saved attribute set, and the narrow lower end stays open.
TEST(ExForceObjects, ArmPlate)
{
  TExForceArm Arm;
  Arm.Colour = {0.748f, 0.9f, 0.78f, 1};
  TGLRecorder Recorder;
  TGLRenderContext rci;
  Arm.BuildList(rci);
  EXPECT_EQ(Recorder.AttribDepth(), 0);
  EXPECT_FALSE(Recorder.Unbalanced());
  const auto &P = Recorder.Primitives();
  ASSERT_EQ(P.size(), 3u);
  EXPECT_EQ(P[0].Vertices.size(), 12u);
  EXPECT_EQ(P[1].Vertices.size(), 12u);
  EXPECT_EQ(P[2].Vertices.size(), 44u);
  for (const TRecordedVertex &V : P[0].Vertices) {
    EXPECT_TRUE(V.HasTexCoord);
    EXPECT_NEAR(V.S, V.Position.X / 16.2f + 0.5f, 1e-5f);
    EXPECT_NEAR(V.T, (V.Position.Y + 7.4f) / 16.2f, 1e-5f);
  }
  for (int k = 1; k <= 2; ++k)
    for (const TRecordedVertex &V : P[k].Vertices) {
      EXPECT_FALSE(V.HasTexCoord);
      EXPECT_NEAR(V.Color.X, 0.748f, 1e-6f);
    }
  // Every facet is wound towards its normal.
  for (const auto &T : Recorder.Triangles()) {
    const TAffineVector N =
        VectorCrossProduct(VectorSubtract(T[1].Position, T[0].Position), VectorSubtract(T[2].Position, T[0].Position));
    if (VectorLength(N) > 1e-6f) {
      EXPECT_GT(VectorDotProduct(N, T[2].Normal), 0);
    }
  }
}

}  // namespace
