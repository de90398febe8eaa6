#include "scenes/rides/FlyBoats.h"
#include "scenes/rides/FBoatObjects.h"

#include "parts/GLGearCogs.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneDispatch.h"
#include "scenes/tests/support/GearContact.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-3f;

struct TFlyBoatsScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TFlyBoatsScene() { BuildFlyBoats(Root, MatLib); }
  TGLBaseObject &Hub() { return *Root.Children(FlyBoatsHub); }
  TGLBaseObject &Shaft() { return *Root.Children(FlyBoatsShaft); }
  TGLBaseObject &Crank() { return *Root.Children(FlyBoatsCrank); }
};

float Mod360(float A)
{
  return A - 360 * std::floor(A / 360);
}

TEST(FlyBoats, TreeAtTheDefaults)
{
  TFlyBoatsScene Scene;
  ASSERT_EQ(Scene.Root.Count(), 8);
  ASSERT_EQ(Scene.Hub().Count(), 10);
  ASSERT_EQ(Scene.Shaft().Count(), 2);
  ASSERT_EQ(Scene.Crank().Count(), 3);
  EXPECT_NE(dynamic_cast<TGLSphere *>(&Scene.Hub()), nullptr);
  EXPECT_NE(dynamic_cast<TGLExtrusionSolid *>(Scene.Root.Children(FlyBoatsCovers)), nullptr);
  EXPECT_NE(dynamic_cast<TFBoatBase *>(Scene.Root.Children(FlyBoatsBase)), nullptr);
  TGLBaseObject &Arm = *Scene.Hub().Children(0);
  ASSERT_EQ(Arm.Count(), 3);
  EXPECT_TRUE(dynamic_cast<TGLFreeForm &>(*Arm.Children(0)).IsEmpty());
  EXPECT_TRUE(dynamic_cast<TGLFreeForm &>(*Arm.Children(1)).IsEmpty());
  EXPECT_EQ(dynamic_cast<TGLPipe &>(*Arm.Children(2)).Nodes().Count(), 12);
  for (int i = 1; i < FlyBoatsArmCount; ++i)
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Hub().Children(i)).MasterObject(), &Arm);
  auto &Pinion = dynamic_cast<TCog &>(*Scene.Hub().Children(FlyBoatsPinion));
  EXPECT_EQ(Pinion.Teeth, 10);
  EXPECT_FLOAT_EQ(Pinion.Pitch, 0.1f);
  EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Shaft().Children(FlyBoatsShaftPinion)).MasterObject(), &Pinion);
  auto &Gear = dynamic_cast<TCog &>(*Scene.Shaft().Children(FlyBoatsShaftGear));
  EXPECT_EQ(Gear.Teeth, 50);
  EXPECT_FLOAT_EQ(Gear.RollAngle(), -5.4f);
  EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Crank().Children(FlyBoatsCrankGear)).MasterObject(), &Gear);
  EXPECT_EQ(dynamic_cast<TGLPipe &>(*Scene.Crank().Children(FlyBoatsCoil)).Nodes().Count(), 83);
  EXPECT_NE(dynamic_cast<TLinkage *>(Scene.Crank().Children(FlyBoatsLever)), nullptr);
  EXPECT_NEAR(Scene.Shaft().Position().X(), 0.904930f, 1e-5f);
  EXPECT_NEAR(Scene.Crank().Position().Z(), 0.904930f, 1e-5f);
}

TEST(FlyBoats, LinkAngle)
{
  struct Row {
    float X, Length, Angle;
  };
  for (const Row R : {Row{0, 0.195830f, -1.43836f}, Row{43.2f, 0.144315f, -45.1520f}}) {
    float Length = 0, Angle = 0;
    FlyBoatLinkAngle(Length, Angle, R.X);
    EXPECT_NEAR(Length, R.Length, 1e-5f) << "X " << R.X;
    EXPECT_NEAR(Angle, R.Angle, 1e-3f) << "X " << R.X;
  }
}

// The boats swing out to 45 degrees, stay, and swing back; all four alike, each outwards from
// the hub.
TEST(FlyBoats, BoatsSwingOutAndBack)
{
  TFlyBoatsScene Scene;
  struct Row {
    float Phase, Swing;
  };
  for (const Row R :
       {Row{0, 0}, Row{90, 22.5f}, Row{180, 45}, Row{540, 45}, Row{900, 45}, Row{990, 22.5f}, Row{1080, 0}}) {
    AnimateFlyBoats(Scene.Root, R.Phase);
    for (int i = 0; i < FlyBoatsArmCount; ++i) {
      TGLBaseObject &Arm = *Scene.Hub().Children(i);
      EXPECT_FLOAT_EQ(Arm.PitchAngle(), R.Swing) << "phase " << R.Phase << " arm " << i;
      // The boat's origin (where the hanger holds it), measured from the axis.
      const TVector4f Boat = Arm.LocalToAbsolute({0, -4, 0, 1});
      const float Out = std::hypot(Boat.X, Boat.Z);
      EXPECT_NEAR(Out, 2.3f + 4 * std::sin(float(Radians(R.Swing))), kTol) << "phase " << R.Phase << " arm " << i;
    }
  }
}

// The crank rocks out to its whole swing at mid-cycle and back to its start at the end, the coil
// shortening with it; the hub and the intermediate shaft end the cycle in poses that look as they
// began.
TEST(FlyBoats, CrankRocksOutAndBackOverTheCycle)
{
  TFlyBoatsScene Scene;
  TGLBaseObject &Coil = *Scene.Crank().Children(FlyBoatsCoil);
  struct Row {
    float Phase, Crank, Stretch, CoilTurn;
  };
  for (const Row R :
       {Row{0, 0, 1, -1.43836f}, Row{270, 21.6f, 0.868098f, -21.6f}, Row{540, 43.2f, 0.736939f, -45.1520f},
        Row{810, 21.6f, 0.868098f, -21.6f}, Row{1080, 0, 1, -1.43836f}}) {
    AnimateFlyBoats(Scene.Root, R.Phase);
    EXPECT_NEAR(Scene.Crank().TurnAngle(), R.Crank, kTol) << "phase " << R.Phase;
    EXPECT_NEAR(Coil.Scale().Z(), R.Stretch, 1e-5f) << "phase " << R.Phase;
    EXPECT_NEAR(Coil.TurnAngle(), R.CoilTurn, kTol) << "phase " << R.Phase;
  }
  EXPECT_NEAR(Mod360(Scene.Hub().TurnAngle()), 0, kTol);
  EXPECT_NEAR(Scene.Shaft().TurnAngle(), -216, kTol);
}

// However the crank rocks, the coil reaches from the crank pin to the same fixed point.
TEST(FlyBoats, CoilKeepsItsFarEndFixed)
{
  TFlyBoatsScene Scene;
  auto &Coil = dynamic_cast<TGLPipe &>(*Scene.Crank().Children(FlyBoatsCoil));
  // Ten turns along, the coil has come the whole distance from the pin to its fixed point.
  const TVector4f TenTurns = VectorMake(Coil.Nodes().Node(80));
  AnimateFlyBoats(Scene.Root, 0);
  const TVector4f FixedEnd = Coil.LocalToAbsolute(TenTurns);
  for (float Phase = 0; Phase <= 1080; Phase += 37.3f) {
    AnimateFlyBoats(Scene.Root, Phase);
    const TVector4f End = Coil.LocalToAbsolute(TenTurns);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(End[c], FixedEnd[c], 2e-3f) << "phase " << Phase << " axis " << c;
  }
}

// Every gear turns against the one it meshes with, five times as fast as the larger, and their
// teeth never pass through each other: the crank gear turns on steadily while its shaft rocks.
TEST(FlyBoats, GearsMeshAtEveryPhase)
{
  TFlyBoatsScene Scene;
  auto &Pinion = dynamic_cast<TCog &>(*Scene.Hub().Children(FlyBoatsPinion));
  auto &Gear = dynamic_cast<TCog &>(*Scene.Shaft().Children(FlyBoatsShaftGear));
  TGLBaseObject &ShaftPinion = *Scene.Shaft().Children(FlyBoatsShaftPinion);
  TGLBaseObject &CrankGear = *Scene.Crank().Children(FlyBoatsCrankGear);
  // Square teeth graze by up to 0.012 as they roll; a quarter of a tooth out of step digs in
  // by 0.025, and the column pinion turning the same way as the shaft by 0.03.
  constexpr float kGraze = 0.016f;
  for (float Phase = 0; Phase <= 1080; Phase += 37.3f) {
    AnimateFlyBoats(Scene.Root, Phase);
    EXPECT_LT(ToothOverlap(Pinion, Pinion.AbsoluteMatrix(), Gear, Gear.AbsoluteMatrix()), kGraze) << "phase " << Phase;
    EXPECT_LT(ToothOverlap(Pinion, ShaftPinion.AbsoluteMatrix(), Gear, CrankGear.AbsoluteMatrix()), kGraze)
        << "phase " << Phase;
  }
  AnimateFlyBoats(Scene.Root, 100);
  EXPECT_LT(Scene.Hub().TurnAngle() * Scene.Shaft().TurnAngle(), 0);
  EXPECT_NEAR(Scene.Shaft().TurnAngle(), -0.2f * Scene.Hub().TurnAngle(), kTol);
  EXPECT_NEAR(Scene.Crank().TurnAngle() + CrankGear.RollAngle() + MeshPhase(50), -0.2f * Scene.Shaft().TurnAngle(),
              kTol);
}

TEST(FlyBoats, AnimatorLeavesAForeignRootAlone)
{
  TGLDummyCube Root;
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  AnimateFlyBoats(Root, 90);
  EXPECT_EQ(Only->Count(), 0);
  EXPECT_FLOAT_EQ(Only->TurnAngle(), 90);
}

// The drum's outer wall stands from the top down to the foot, except over the first four
// segments, where its lower edge is 0.1 higher; the ledge and skirt reach out to 3.2 and down
// to -0.775.
TEST(FBoatObjects, DrumOutline)
{
  TFBoatBase Base;
  TGLRecorder Recorder;
  TGLRenderContext rci;
  Base.BuildList(rci);
  EXPECT_EQ(Recorder.AttribDepth(), 0);
  EXPECT_EQ(Recorder.MatrixDepth(), 0);
  EXPECT_FALSE(Recorder.Unbalanced());
  const auto &Wall = Recorder.Primitives()[1];
  ASSERT_EQ(Wall.Mode, GLenum(GL_TRIANGLE_STRIP));
  EXPECT_EQ(Wall.Vertices.size(), 2u * 31 + 2);
  float Low = 0, High = 0, Reach = 0;
  for (const TRecordedVertex &V : Recorder.Vertices()) {
    Low = std::min(Low, V.World.Y);
    High = std::max(High, V.World.Y);
    Reach = std::max(Reach, std::hypot(V.World.X, V.World.Z));
    EXPECT_TRUE(std::isfinite(V.World.X) && std::isfinite(V.World.Y));
  }
  EXPECT_NEAR(Low, -0.775f, 1e-4f);
  EXPECT_NEAR(High, 0.275f, 1e-4f);
  EXPECT_NEAR(Reach, 3.2f, 1e-4f);
  // The wall's lower edge, point by point: raised over segments 0 to 4, stepping down at 4.
  std::vector<float> Edge;
  for (const TRecordedVertex &V : Wall.Vertices)
    if (V.World.Y < 0)
      Edge.push_back(V.World.Y);
  ASSERT_EQ(Edge.size(), 31u + 1);
  for (int i = 0; i <= 4; ++i)
    EXPECT_NEAR(Edge[i], -0.175f, 1e-4f) << i;
  for (size_t i = 5; i < Edge.size(); ++i)
    EXPECT_NEAR(Edge[i], -0.275f, 1e-4f) << i;

  TFBoatBase Flat;
  Flat.Slices = 0;
  Recorder.Clear();
  Flat.BuildList(rci);
  EXPECT_TRUE(Recorder.Primitives().empty());
}

}  // namespace
