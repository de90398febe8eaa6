/*
 * Tests the galleon ride that BuildGalleon puts under a root: the node tree, poses after
 * AnimateGalleon, platform and belt resizing by SetGalleonRatio, visibility through
 * ShowGalleonAssembly, the dispatch row, and the wave-track mesh of TGalleonBase. TGalleonScene
 * builds under a plain root and reaches the platform, cars, arms, pulleys and belt through index
 * constants. Poses are read in drawn coordinates with DrawnPoint. In the cases shown, the third
 * argument of AnimateGalleon scales the phase into the platform's turn, while the motor pulley
 * turns by -Phase and the belt angle follows Phase.
 */
#include "scenes/rides/Galleon.h"
#include "scenes/rides/GalleonObjects.h"

#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "parts/tests/support/PartChecks.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneDispatch.h"
#include "support/RideChecks.h"
#include "support/ShippedSceneFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Looser than the other files' 1e-4, since the poses are read through several nested transforms.
constexpr float kTol = 1e-3f;
constexpr float Pi = std::numbers::pi_v<float>;

struct TGalleonScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  // Ratio 4 is the default, matching the build that NodeTreeAtTheDefaults checks.
  explicit TGalleonScene(float Ratio = 4) { BuildGalleon(Root, MatLib, Ratio); }
  TGLBaseObject &Platform() { return *Root.Children(GalleonPlatform); }
  // Car 0 and arm 0 are real nodes; the later cars and arms are proxies of them.
  TGLBaseObject &Car(int i) { return *Platform().Children(GalleonFirstCar + i); }
  TGLBaseObject &Arm(int i) { return *Platform().Children(GalleonFirstArm + i); }
  TGLRevolutionSolid &PlatformPulley()
  {
    return dynamic_cast<TGLRevolutionSolid &>(*Platform().Children(GalleonPlatformPulley));
  }
  TBelt &Belt() { return dynamic_cast<TBelt &>(*Root.Children(GalleonBelt)); }
};

// Takes the largest x among the revolution's profile points as the pulley's radius; an empty
// profile gives 0.
float OuterRadius(const TGLRevolutionSolid &Pulley)
{
  float R = 0;
  for (const TAffineVector &P : Pulley.Nodes().Points())
    R = std::max(R, P.X);
  return R;
}

TEST(Galleon, NodeTreeAtTheDefaults)
{
  TGalleonScene Scene;
  // All three counts are asserted because the later lookups by index depend on them.
  ASSERT_EQ(Scene.Root.Count(), 23);
  ASSERT_EQ(Scene.Platform().Count(), 21);
  ASSERT_EQ(Scene.Car(0).Count(), 11);
  EXPECT_EQ(typeid(*Scene.Root.Children(GalleonMotorPulley)), typeid(TGLRevolutionSolid));
  EXPECT_EQ(typeid(*Scene.Root.Children(GalleonCoverFrom)), typeid(TGalleonBase));
  EXPECT_EQ(typeid(*Scene.Root.Children(14)), typeid(TCanopy));
  EXPECT_EQ(typeid(*Scene.Car(0).Children(GalleonCarCoverFrom)), typeid(TGLFreeForm));
  for (int i = 1; i < GalleonCars; ++i) {
    auto &Car = dynamic_cast<TGLProxyObject &>(Scene.Car(i));
    EXPECT_EQ(Car.MasterObject(), &Scene.Car(0));
    EXPECT_EQ(Car.ProxyOptions(), TGLProxyObjectOptions({pooObjects}));
    EXPECT_EQ(dynamic_cast<TGLProxyObject &>(Scene.Arm(i)).MasterObject(), &Scene.Arm(0));
  }
  EXPECT_NEAR(WaveHeight, 0.52094f, 1e-4f);
  // At ratio 4 the platform pulley is 4 × the 0.4 motor pulley, giving 1.6.
  EXPECT_NEAR(OuterRadius(Scene.PlatformPulley()), 1.6f, kTol);
  EXPECT_FLOAT_EQ(Scene.Belt().DrivenRadius, 1.6f);
  EXPECT_FLOAT_EQ(Scene.Belt().DriveRadius, 0.4f);
  // The belt's drive end (+x in its plane) lies on the motor pulley's axis.
  const TAffineVector Drive = DrawnPoint(Scene.Belt(), {2.4f, 0, 0});
  const TAffineVector Motor = DrawnPoint(*Scene.Root.Children(GalleonMotorPulley), {0, 0, 0});
  EXPECT_NEAR(VectorDistance(Drive, Motor), 0, kTol);
  EXPECT_NEAR(VectorLength(DrawnPoint(Scene.Belt(), {-2.4f, 0, 0})), 0, kTol);
}

// At phase 0 (and so after the build) the cars and arms stand as the track's waves put them.
TEST(Galleon, PoseAtPhaseZero)
{
  TGalleonScene Built;
  TGalleonScene Animated;
  AnimateGalleon(Animated.Root, 0, 0.25f);
  // Cars stand 60° apart and the track has two waves, so the pattern repeats every three cars:
  // heights 1.1, 1.1 + 0.52094 × 0.866 ≈ 1.551 and 1.1 - 0.4 × 0.866 ≈ 0.754. The car in the
  // trough stays above the lower track.
  const float s120 = std::sin(120 * Pi / 180);
  const float Heights[] = {1.1f, 1.1f + 0.52094f * s120, 1.1f - 0.4f * s120,
                           1.1f, 1.1f + 0.52094f * s120, 1.1f - 0.4f * s120};
  // For the rising car, 8.66025 is 10 × sin 120°.
  const float ArmRolls[] = {0, 8.66025f, -6.63574f, 0, 8.66025f, -6.63574f};
  for (TGalleonScene *Scene : {&Built, &Animated})
    for (int i = 0; i < GalleonCars; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(Scene->Car(i).Position().Y(), Heights[i], kTol);
      EXPECT_NEAR(Scene->Arm(i).RollAngle(), ArmRolls[i], kTol);
      EXPECT_NEAR(Scene->Car(i).TurnAngle(), 60 * i, kTol);
    }
  // Pitch is -0.45 × atan of the track slope factor WaveHeight × cos 2θ. Car 0 has cos 0 = 1, so
  // -0.45 × atan(0.52094) ≈ -0.45 × 27.51° = -12.38; car 1 has cos 240° = -0.5.
  EXPECT_NEAR(Built.Car(0).PitchAngle(), -12.38f, 0.01f);
  EXPECT_NEAR(Built.Car(1).PitchAngle(), -0.45f * std::atan(0.52094f * -0.5f) * 180 / Pi, kTol);
  EXPECT_TRUE(SamePose(Pose(Built.Root), Pose(Animated.Root), 1e-4f));
}

// Over the whole range each car rides the track's wave where it stands: on the rises its wheels
// (0.33 below its origin, 0.03 into the track) follow the surface, in the troughs it stays above
// the track; and its bow dips where the track falls ahead of it.
TEST(Galleon, CarsRideTheWaveTrack)
{
  TGalleonScene Scene;
  // The base's track height of 0.7 (checked in WaveTrackGeometry) plus an offset of 0.1.
  const float TrackY = 0.1f + 0.7f;
  for (float Phase = 0; Phase <= 1440; Phase += 37) {
    AnimateGalleon(Scene.Root, Phase, 0.25f);
    for (int i = 0; i < GalleonCars; ++i) {
      SCOPED_TRACE(testing::Message() << "phase " << Phase << " car " << i);
      const TAffineVector At = DrawnPoint(Scene.Car(i), {0, 0, 0});
      // The same angle convention that WaveTrackGeometry uses for the track surface.
      const float Angle = std::atan2(-At.Z, At.X);
      EXPECT_NEAR(std::hypot(At.X, At.Z), 4.8f, kTol);
      const float Track = TrackY + WaveHeight * std::sin(2 * Angle);
      // 0.3 is the wheels' 0.33 below the origin less their 0.03 into the track.
      const float Gap = At.Y - 0.3f - Track;
      if (std::sin(2 * Angle) >= 0) {
        EXPECT_NEAR(Gap, 0, kTol);
      } else {
        EXPECT_GE(Gap, -kTol);
        EXPECT_LT(Gap, 0.13f);
      }
      // Travel is towards falling angles; the track ahead falls where cos 2 Angle > 0.
      const TAffineVector Bow = VectorSubtract(DrawnPoint(Scene.Car(i), {0, 0, 1}), At);
      // Near flat spots, where |cos 2θ| ≤ 0.05, the bow's sign is not checked.
      if (std::fabs(std::cos(2 * Angle)) > 0.05f) {
        EXPECT_EQ(Bow.Y<0, std::cos(2 * Angle)> 0);
      }
      // The arm's outer pin rises and falls with its car.
      EXPECT_NEAR(DrawnPoint(Scene.Arm(i), {3, 0, 0}).Y, At.Y, 0.01f);
    }
  }
}

TEST(Galleon, PlatformTurnsWithTheRatio)
{
  const struct {
    float Ratio, Phase, Turn;
  } Rows[] = {{4, 1440, -360}, {4, 720, -180}, {2, 720, -360}, {1, 90, -90}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Ratio);
    TGalleonScene Scene(Row.Ratio);
    AnimateGalleon(Scene.Root, Row.Phase, 1 / Row.Ratio);
    EXPECT_NEAR(Scene.Platform().TurnAngle(), Row.Turn, kTol);
    EXPECT_NEAR(Scene.Root.Children(GalleonMotorPulley)->TurnAngle(), -Row.Phase, kTol);
    EXPECT_FLOAT_EQ(Scene.Belt().Angle(), Row.Phase);
  }
}

// The ratio resizes the platform pulley and the belt (clamped to 1..4); at ratio 1 the two
// pulleys have the same profile.
TEST(Galleon, RatioResizesPulleyAndBelt)
{
  const struct {
    float Ratio, Outer;
  } Rows[] = {{1, 0.4f}, {2, 0.8f}, {3, 1.2f}, {4, 1.6f}, {0, 0.4f}, {-3, 0.4f}, {9, 1.6f}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Ratio);
    TGalleonScene Scene;
    SetGalleonRatio(Scene.Root, Row.Ratio);
    EXPECT_NEAR(OuterRadius(Scene.PlatformPulley()), Row.Outer, kTol);
    EXPECT_FLOAT_EQ(Scene.Belt().DrivenRadius, Row.Outer);
    EXPECT_FLOAT_EQ(Scene.Belt().DriveRadius, 0.4f);
    // After resizing, the belt is marked as needing its display list rebuilt.
    EXPECT_TRUE(Scene.Belt().ListDirty());
    // Resizing after the build yields the same profile as building at that ratio.
    TGalleonScene Built(Row.Ratio);
    EXPECT_EQ(Built.PlatformPulley().Nodes().Points(), Scene.PlatformPulley().Nodes().Points());
  }
  TGalleonScene Equal(1);
  EXPECT_EQ(Equal.PlatformPulley().Nodes().Points(),
            dynamic_cast<TGLRevolutionSolid &>(*Equal.Root.Children(GalleonMotorPulley)).Nodes().Points());
}

TEST(Galleon, AssemblyHidesTheCarsSuperstructureAndTheCovers)
{
  TGalleonScene Scene;
  for (bool Show : {false, true}) {
    SCOPED_TRACE(Show);
    ShowGalleonAssembly(Scene.Root, Show);
    for (int k = 0; k < Scene.Root.Count(); ++k)
      EXPECT_EQ(Scene.Root.Children(k)->Visible(), Show || k < GalleonCoverFrom) << "root child " << k;
    for (int k = 0; k < Scene.Platform().Count(); ++k)
      EXPECT_TRUE(Scene.Platform().Children(k)->Visible()) << "platform child " << k;
    for (int k = 0; k < Scene.Car(0).Count(); ++k)
      EXPECT_EQ(Scene.Car(0).Children(k)->Visible(), Show || k < GalleonCarCoverFrom) << "car child " << k;
  }
}

// A root of another scene, or one whose belt and pulley are of other kinds, is left alone.
TEST(Galleon, ForeignRootsAreLeftAlone)
{
  TGLDummyCube Short;
  auto *Only = Short.AddNewChild<TGLDummyCube>();
  // A root holding one plain child is not touched by any of the three calls.
  AnimateGalleon(Short, 100, 0.25f);
  SetGalleonRatio(Short, 2);
  ShowGalleonAssembly(Short, false);
  EXPECT_EQ(Only->TurnAngle(), 0);
  EXPECT_TRUE(Only->Visible());

  TGalleonScene Scene;
  // Once the belt is removed, the ratio and animation still resize the platform pulley (ratio 2
  // gives 0.8) and turn the platform (100 × 0.5 gives -50).
  Scene.Root.Remove(Scene.Root.Children(GalleonBelt));
  Scene.Root.Children(GalleonBelt)->SetTurnAngle(5);
  SetGalleonRatio(Scene.Root, 2);
  AnimateGalleon(Scene.Root, 100, 0.5f);
  EXPECT_NEAR(Scene.Platform().TurnAngle(), -50, kTol);
  EXPECT_NEAR(OuterRadius(Scene.PlatformPulley()), 0.8f, kTol);
}

TEST(Galleon, ModelAndPictureWhenTheyExist)
{
  for (bool Files : {true, false}) {
    SCOPED_TRACE(Files);
    // Held in an optional so the files exist only during the iteration that builds with them.
    std::optional<TShippedSceneFiles> Shipped;
    if (Files)
      Shipped.emplace();
    TGalleonScene Scene;
    auto &Model = dynamic_cast<TGLFreeForm &>(*Scene.Car(0).Children(GalleonCarCoverFrom));
    // Without the files, the model is empty and untextured, but the node counts stay the same.
    EXPECT_EQ(Model.IsEmpty(), !Files);
    EXPECT_EQ(Model.Material().Texture.Enabled, Files);
    EXPECT_EQ(Scene.Root.Count(), 23);
    EXPECT_EQ(Scene.Car(0).Count(), 11);
  }
}

TEST(Galleon, DispatchRow)
{
  const TMechDispatch &Row = MechDispatch(13);
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .Ratio = 2, .SpinUp = 1};
  Row.Build(Args);
  // The row passes Ratio 2 to the build, so the driven radius is 0.8. An advance of 720 then turns
  // the platform by -720 / 2 = -360.
  EXPECT_FLOAT_EQ(dynamic_cast<TBelt &>(*Root.Children(GalleonBelt)).DrivenRadius, 0.8f);
  Row.Animate(Args, 720);
  EXPECT_NEAR(Root.Children(GalleonPlatform)->TurnAngle(), -360, kTol);
}

// The base's track follows two waves round the circle, its faces lit from the front.
TEST(GalleonBase, WaveTrackGeometry)
{
  TGalleonBase Base;
  TGLRecorder Recorder;
  Record(Recorder, Base);
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_TRUE(AllFinite(Recorder));
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  int TrackPoints = 0;
  for (const TRecordedVertex &V : Recorder.Vertices()) {
    const float R = std::hypot(V.World.X, V.World.Z);
    // Keeps only vertices on the inner-radius circle that lie no lower than 0.05 below the wave's
    // trough.
    if (std::fabs(R - Base.InnerRadius) > kTol || V.World.Y < 0.7f - Base.Wave - 0.05f)
      continue;
    EXPECT_NEAR(V.World.Y, 0.7f + Base.Wave * std::sin(2 * std::atan2(-V.World.Z, V.World.X)), kTol);
    ++TrackPoints;
  }
  // The track must be sampled at least twice per segment.
  EXPECT_GE(TrackPoints, 2 * Base.Segments);
  const TBounds B = WorldBounds(Recorder);
  EXPECT_NEAR(B.Max.X, Base.Radius, kTol);
  EXPECT_NEAR(B.Min.Y, -Base.Depth, kTol);
  // Zero or negative segments and a zero radius record no primitives, and begin and end stay
  // balanced.
  for (const auto &[Segments, Radius] : {std::pair{0, 5.0f}, std::pair{-3, 5.0f}, std::pair{32, 0.0f}}) {
    TGalleonBase Bad;
    Bad.Segments = Segments;
    Bad.Radius = Radius;
    Record(Recorder, Bad);
    EXPECT_TRUE(Recorder.Primitives().empty());
    EXPECT_TRUE(Balanced(Recorder));
  }
}

}  // namespace
