/*
 * Checks the speedway ride's scene: BuildSpeedway fills a dummy-cube root and a material library,
 * AnimateSpeedway poses the tree for a phase in degrees, and ShowSpeedwayAssembly switches which
 * nodes show. The TSpeedwayScene fixture builds a fresh default tree for each test. It reaches the
 * car ring and the drive through named child indices under the root. The tests check the tree's
 * shape, where cars, wheels, the guide pin and tyres stand, gear angles after one lap and across a
 * phase wrap, visibility in assembly mode, the worm's mesh with its wheel, and the walls' recorded
 * triangles.
 */
#include "scenes/rides/Speedway.h"
#include "scenes/rides/SpeedwayObjects.h"

#include "parts/WhrlnObjects.h"
#include "parts/WormGears.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneDispatch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One absolute tolerance shared by the position, angle and matrix-element checks below.
constexpr float kTol = 1e-3f;

// Building in the constructor gives every test the default tree. Ring and Drive dereference root
// children with no null check, so they rely on BuildSpeedway having made those children.
struct TSpeedwayScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TSpeedwayScene() { BuildSpeedway(Root, MatLib); }
  TGLBaseObject &Ring() { return *Root.Children(SpeedwayRing); }
  TGLBaseObject &Drive() { return *Root.Children(SpeedwayDrive); }
};

// Angles compared as orientations: two nodes turned alike have equal absolute matrices.
void ExpectSameMatrix(const TMatrix4f &A, const TMatrix4f &B, const char *What)
{
  // Compares all 16 elements of the two 4x4 matrices one at a time and names the failing element.
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(A.m[i], B.m[i], kTol) << What << " element " << i;
}

// Wraps an angle into [0, 360) using floor, so negative values wrap upwards: -10 gives -10 - 360 *
// (-1) = 350, and 720 gives 0.
float Mod360(float A)
{
  return A - 360 * std::floor(A / 360);
}

TEST(Speedway, TreeAtTheDefaults)
{
  TSpeedwayScene Scene;
  // ASSERT stops the test here if the counts differ, which keeps the index lookups below in range.
  ASSERT_EQ(Scene.Root.Count(), 10);
  ASSERT_EQ(Scene.Ring().Count(), 24);
  ASSERT_EQ(Scene.Drive().Count(), 9);
  // The drive is built hidden.
  EXPECT_FALSE(Scene.Drive().Visible());
  EXPECT_NE(dynamic_cast<TGLAnnulus *>(Scene.Root.Children(SpeedwayInnerTrack)), nullptr);
  EXPECT_NE(dynamic_cast<TRoundaboutBase *>(Scene.Root.Children(SpeedwayBase)), nullptr);
  EXPECT_NE(dynamic_cast<TShed *>(Scene.Root.Children(SpeedwayShed)), nullptr);
  EXPECT_NE(dynamic_cast<TShedDoor *>(Scene.Root.Children(SpeedwayDoor)), nullptr);
  EXPECT_NE(dynamic_cast<TGLCube *>(Scene.Root.Children(SpeedwayRoof)), nullptr);
  EXPECT_NE(dynamic_cast<TWormWheel *>(Scene.Drive().Children(SpeedwayWormWheel)), nullptr);
  EXPECT_NE(dynamic_cast<TWorm *>(Scene.Drive().Children(SpeedwayWorm)), nullptr);
  for (int k = 0; k < SpeedwayCarCount; ++k) {
    auto *Car = dynamic_cast<TGLFreeForm *>(Scene.Ring().Children(k));
    ASSERT_NE(Car, nullptr) << "car " << k;
    // No model folder: every car is in place, empty and plain.
    EXPECT_TRUE(Car->IsEmpty());
    EXPECT_FALSE(Car->Material().Texture.Enabled);
    // Only car 3 carries a child; every other car has none.
    EXPECT_EQ(Car->Count(), k == 3 ? 1 : 0) << "car " << k;
  }
  // Ring children 7 to 11 are proxies of the wheel set, and 20 to 23 are proxies of the first
  // coupling.
  for (int i = 7; i <= 11; ++i)
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Ring().Children(i)).MasterObject(),
              Scene.Ring().Children(SpeedwayWheelSet));
  for (int i = 20; i <= 23; ++i)
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(*Scene.Ring().Children(i)).MasterObject(),
              Scene.Ring().Children(SpeedwayFirstCoupling));
  auto &Outer = dynamic_cast<TGLProxyObject &>(*Scene.Root.Children(SpeedwayOuterTrack));
  EXPECT_EQ(Outer.MasterObject(), Scene.Root.Children(SpeedwayInnerTrack));
  // The outer track is the inner annulus scaled by 9.95 / 9.65, about 1.0311.
  EXPECT_NEAR(Outer.Scale().X(), 9.95f / 9.65f, 1e-5f);
}

TEST(Speedway, CarsStandOnTheTrack)
{
  TSpeedwayScene Scene;
  struct Row {
    int Car;
    float X, Z, Turn;
  };
  // Each expected position lies on a circle of radius 9.75 in the XZ plane. For car 1,
  // sqrt(5.0962^2 + 8.3121^2) is about 9.75, and atan2(5.0962, 8.3121) gives its turn of 31.51
  // degrees. For car 5, atan2(3.7212, -9.0119) gives 157.56 degrees.
  for (const Row R : {Row{0, 0, 9.75f, 0}, Row{1, 5.0962f, 8.3121f, 31.5127f}, Row{5, 3.7212f, -9.0119f, 157.5634f}}) {
    TGLBaseObject &Car = *Scene.Ring().Children(R.Car);
    EXPECT_NEAR(Car.Position().X(), R.X, kTol) << "car " << R.Car;
    EXPECT_NEAR(Car.Position().Y(), 0, kTol) << "car " << R.Car;
    EXPECT_NEAR(Car.Position().Z(), R.Z, kTol) << "car " << R.Car;
    EXPECT_NEAR(Car.TurnAngle(), R.Turn, kTol) << "car " << R.Car;
  }
  // Each car's wheels and steering come with it: the copies stand where the car stands.
  TGLBaseObject &WheelSet = *Scene.Ring().Children(SpeedwayWheelSet);
  for (int i = 1; i < SpeedwayCarCount; ++i) {
    const TMatrix4f Car = Scene.Ring().Children(i)->AbsoluteMatrix();
    auto &Wheels = dynamic_cast<TGLProxyObject &>(*Scene.Ring().Children(SpeedwayWheelSet + i));
    // Each wheel copy's absolute matrix, multiplied by the master wheel set's local matrix, must
    // equal the car's absolute matrix.
    ExpectSameMatrix(Multiply(Wheels.AbsoluteMatrix(), WheelSet.LocalMatrix()), Car, "wheels");
    // Car 1's steering node is the reference. For car 1 its absolute matrix is compared directly.
    // For later cars, their own steering node's absolute matrix is multiplied by car 1's steering
    // local matrix.
    TGLBaseObject &Steering = *Scene.Ring().Children(SpeedwaySteering + 1);
    const TMatrix4f Steers =
        i == 1 ? Steering.AbsoluteMatrix()
               : Multiply(Scene.Ring().Children(SpeedwaySteering + i)->AbsoluteMatrix(), Steering.LocalMatrix());
    ExpectSameMatrix(Steers, Car, "steering");
  }
  // The guide pin fills the slot between the track rings, below the cars' floor.
  TGLBaseObject &Pin = *WheelSet.Children(SpeedwayWheelCount);
  // The pin's foot is the point 0.175 below its origin. Its Z, plus or minus 0.1, must meet the
  // slot edges: the inner radius 9.65 and the outer edge 9.55 * 9.95 / 9.65, about 9.847.
  const TVector4f Foot = Pin.LocalToAbsolute({0, -0.175f, 0, 1});
  EXPECT_NEAR(Foot.Y, -0.35f, kTol);
  const float SlotInner = 9.65f, SlotOuter = 9.55f * 9.95f / 9.65f;
  EXPECT_NEAR(Foot.Z - 0.1f, SlotInner, 0.005f);
  EXPECT_NEAR(Foot.Z + 0.1f, SlotOuter, 0.005f);
  // The tyres touch the base's top.
  TGLBaseObject &Tyre = *WheelSet.Children(0);
  // The tyre's bottom is its centre height less 0.35 and 0.15. The base top is the base's Y plus
  // 0.05. The two may differ by up to 0.06.
  const float Bottom = Tyre.AbsolutePosition().Y - 0.35f - 0.15f;
  const float BaseTop = Scene.Root.Children(SpeedwayBase)->Position().Y() + 0.05f;
  EXPECT_NEAR(Bottom, BaseTop, 0.06f);
}

TEST(Speedway, PoseAtOneLap)
{
  TSpeedwayScene Scene;
  // At phase 360 the ring turns a whole lap and the drive turns with it. The worm wheel and every
  // road wheel roll 360 * 9.75 / (0.35 * 2π), about 1596.1 degrees. The worm pitches ten times
  // that amount the other way.
  AnimateSpeedway(Scene.Root, 360);
  EXPECT_NEAR(Mod360(Scene.Ring().TurnAngle()), 0, kTol);
  EXPECT_EQ(Scene.Drive().TurnAngle(), Scene.Ring().TurnAngle());
  EXPECT_NEAR(Scene.Drive().Children(SpeedwayWormWheel)->RollAngle(), 1596.0967f, 0.01f);
  EXPECT_NEAR(Scene.Drive().Children(SpeedwayWorm)->PitchAngle(), -15960.967f, 0.1f);
  for (int i = 0; i < SpeedwayWheelCount; ++i)
    EXPECT_NEAR(Scene.Ring().Children(SpeedwayWheelSet)->Children(i)->RollAngle(), 1596.0967f, 0.01f);
  // The drive stays under car 0 wherever the train is.
  AnimateSpeedway(Scene.Root, 123);
  ExpectSameMatrix(Scene.Drive().AbsoluteMatrix(), Scene.Ring().AbsoluteMatrix(), "drive");
}

// The wheels roll the way the cars run: the foot of a tyre moves back against the car's motion.
TEST(Speedway, WheelsRollTheWayTheCarsRun)
{
  TSpeedwayScene Scene;
  TGLBaseObject &Tyre = *Scene.Ring().Children(SpeedwayWheelSet)->Children(0);
  AnimateSpeedway(Scene.Root, 10);
  // The foot is one fixed local point 0.35 below the tyre's centre. Following it over a
  // half-degree step splits its motion into the centre's travel (Run) and the motion relative to
  // the centre (Slip).
  const TVector4f Local = Tyre.AbsoluteToLocal(Tyre.LocalToAbsolute({0, -0.35f, 0, 1}));
  const TVector4f Foot = Tyre.LocalToAbsolute(Local), Centre = Tyre.AbsolutePosition();
  AnimateSpeedway(Scene.Root, 10.5f);
  const TVector4f FootAfter = Tyre.LocalToAbsolute(Local), CentreAfter = Tyre.AbsolutePosition();
  const TAffineVector Run = VectorSubtract(AffineOf(CentreAfter), AffineOf(Centre));
  const TAffineVector Slip = VectorSubtract(VectorSubtract(AffineOf(FootAfter), AffineOf(Foot)), Run);
  // A negative dot product means the contact point moves against the run, as a rolling wheel's
  // does.
  EXPECT_LT(VectorDotProduct(Slip, Run), 0);
}

// At each wrap the viewer carries the lap's roll over: the wheels and the worm go on as if the
// phase had not wrapped.
TEST(Speedway, DriveGoesOnAcrossTheWrap)
{
  TSpeedwayScene Scene;
  // Row 10 of the mechanism dispatch supplies the WrapCarry hook used below.
  const TMechDispatch &Row = MechDispatch(10);
  TGLBaseObject &Wheel = *Scene.Drive().Children(SpeedwayWormWheel);
  TGLBaseObject &Worm = *Scene.Drive().Children(SpeedwayWorm);
  for (int Lap = 0; Lap < 3; ++Lap) {
    AnimateSpeedway(Scene.Root, 359.5f);
    const float Roll = Wheel.RollAngle(), Pitch = Worm.PitchAngle();
    // WrapCarry(360) runs between phases 359.5 and 0.5, so the next AnimateSpeedway continues from
    // the carried roll instead of starting again.
    Row.WrapCarry(360);
    AnimateSpeedway(Scene.Root, 0.5f);
    // Step is the wheel's roll per degree of phase: 9.75 / (0.35 * 2π) ≈ 4.434. Going from 359.5
    // to 0.5 across the wrap is one degree, so the wheel gains Step and the worm loses 10 * Step,
    // both checked modulo 360.
    const float Step = 9.75f / (0.35f * 6.2831855f);
    EXPECT_NEAR(Mod360(Wheel.RollAngle() - Roll), Step, 0.01f) << "lap " << Lap;
    EXPECT_NEAR(Mod360(Worm.PitchAngle() - Pitch + 10 * Step), 0, 0.1f) << "lap " << Lap;
  }
  // Building a new scene puts the global SpeedwayRoll back to zero.
  TSpeedwayScene Rebuilt;
  EXPECT_EQ(SpeedwayRoll, 0.0f);
}

TEST(Speedway, AssemblyShowsTheDriveInTheFirstCarsPlace)
{
  TSpeedwayScene Scene;
  // Records the visibility of root children and then ring children, in order, so the whole state
  // can be compared after toggling back.
  const auto Visibility = [&] {
    std::vector<bool> V;
    for (int i = 0; i < Scene.Root.Count(); ++i)
      V.push_back(Scene.Root.Children(i)->Visible());
    for (int i = 0; i < Scene.Ring().Count(); ++i)
      V.push_back(Scene.Ring().Children(i)->Visible());
    return V;
  };
  const std::vector<bool> Built = Visibility();
  // With assembly off, only root children before SpeedwayBase stay visible. Every ring child shows
  // except the first car, the driver and the steering.
  ShowSpeedwayAssembly(Scene.Root, false);
  for (int i = 0; i < Scene.Root.Count(); ++i)
    EXPECT_EQ(Scene.Root.Children(i)->Visible(), i < SpeedwayBase) << "root child " << i;
  for (int i = 0; i < Scene.Ring().Count(); ++i)
    EXPECT_EQ(Scene.Ring().Children(i)->Visible(),
              i != SpeedwayFirstCar && i != SpeedwayDriver && i != SpeedwaySteering)
        << "ring child " << i;
  ShowSpeedwayAssembly(Scene.Root, true);
  // Switching assembly back on restores exactly the visibility the build produced.
  EXPECT_EQ(Visibility(), Built);
}

// The worm's crest reaches just above the worm wheel's roots, and the motor stands on the
// worm's axis.
TEST(Speedway, WormMeshesWithTheWheel)
{
  TSpeedwayScene Scene;
  auto &Wheel = dynamic_cast<TWormWheel &>(*Scene.Drive().Children(SpeedwayWormWheel));
  auto &Worm = dynamic_cast<TWorm &>(*Scene.Drive().Children(SpeedwayWorm));
  // Tip is the wheel's tooth count times its pitch over 2π, the radius of that circumference.
  const float Tip = Wheel.Teeth * Wheel.Pitch / 6.2831855f;
  const float Gap = Worm.Position().Y() - Wheel.Position().Y();
  // The distance between the two axes, less the worm's outer radius (core plus thread depth), must
  // equal Tip less the wheel's depth plus 0.005.
  EXPECT_NEAR(Gap - (Worm.CoreRadius + Worm.ThreadDepth), Tip - Wheel.Depth + 0.005f, 1e-5f);
  EXPECT_NEAR(Wheel.HelixAngle, -0.155807f, 1e-5f);
  // The worm sits 0.075 from the wheel in X, and the motor shares the worm's height.
  EXPECT_NEAR(Worm.Position().X(), Wheel.Position().X() + 0.075f, 1e-5f);
  EXPECT_NEAR(Scene.Drive().Children(SpeedwayMotor)->Position().Y(), Worm.Position().Y(), 1e-6f);
}

TEST(Speedway, RoutinesLeaveAForeignRootAlone)
{
  // A one-child root and an empty root are trees BuildSpeedway did not make.
  TGLDummyCube Root;
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  AnimateSpeedway(Root, 90);
  ShowSpeedwayAssembly(Root, false);
  // The animator still turns the lone child, to -90 at phase 90, but showing the assembly leaves
  // it visible.
  EXPECT_EQ(Only->TurnAngle(), -90);
  EXPECT_TRUE(Only->Visible());
  TGLDummyCube Empty;
  AnimateSpeedway(Empty, 90);
  ShowSpeedwayAssembly(Empty, true);
  // The empty root gains no children.
  EXPECT_EQ(Empty.Count(), 0);
}

// Half the Z of the cross product of two edges is the signed area of the triangle projected on XY.
// It is positive when the triangle is wound counter-clockwise as seen from +Z. For (0,0), (1,0),
// (0,1) it gives 0.5.
float Area(const std::array<TRecordedVertex, 3> &T)
{
  const TAffineVector N =
      VectorCrossProduct(VectorSubtract(T[1].Position, T[0].Position), VectorSubtract(T[2].Position, T[0].Position));
  return 0.5f * N.Z;
}

// Each wall's front faces +Z over the wall less its openings, textured across the wall; its back
// covers the same area facing -Z, untextured in the wall colour, inside a saved attribute set.
TEST(SpeedwayObjects, WallsCoverTheWallLessItsOpenings)
{
  struct Row {
    const char *Name;
    float Area;
  };
  TShed Shed;
  TShedDoor Door;
  // Shed: 4 * 5.6 = 22.4 less 2 * 1.4 * 2 = 5.6, giving 16.8. Door: 22.4 less 2 * 5 = 10, giving
  // 12.4.
  const std::pair<TGLSceneObject *, Row> Walls[] = {{&Shed, {"shed", 4 * 5.6f - 2 * 1.4f * 2}},
                                                    {&Door, {"door", 4 * 5.6f - 2 * 5}}};
  for (const auto &[Wall, R] : Walls) {
    SCOPED_TRACE(R.Name);
    TGLRecorder Recorder;
    TGLRenderContext rci;
    // The live TGLRecorder captures BuildList. Faces with normal +Z add to Front. Back faces are
    // wound the other way in XY, so their area adds up negative.
    Wall->BuildList(rci);
    float Front = 0, Back = 0;
    for (const auto &T : Recorder.Triangles()) {
      const float A = Area(T);
      (T[0].Normal.Z > 0 ? Front : Back) += A;
      EXPECT_GE(A * T[0].Normal.Z, -1e-6f) << "wound against its normal";
      for (const TRecordedVertex &V : T) {
        EXPECT_EQ(V.HasTexCoord, T[0].Normal.Z > 0);
        if (V.HasTexCoord) {
          // Front texture runs from X = -2 and Y = 0 over 5.6 units, so a vertex at (1.6, 2.8)
          // reads S 0.642857 and T 0.5.
          EXPECT_NEAR(V.S, (V.Position.X + 2) / 5.6f, 1e-5f);
          EXPECT_NEAR(V.T, V.Position.Y / 5.6f, 1e-5f);
        }
      }
    }
    EXPECT_NEAR(Front, R.Area, 1e-4f);
    EXPECT_NEAR(Back, -R.Area, 1e-4f);
    // The saved attribute set has been popped, and the recorded calls are balanced.
    EXPECT_EQ(Recorder.AttribDepth(), 0);
    EXPECT_FALSE(Recorder.Unbalanced());
  }
}

}  // namespace
