/*
 * Tests the belt and V-pulley parts. TBeltPath gives the tangent-line loop around two pulleys by
 * arc length. TBelt draws a band with a coloured mark along that path; its angle sets where the
 * mark sits, and AdvanceBelt folds the drive's travel into the loop. TVPulley draws rim, faces,
 * bore and recesses according to option bits. The checks work on triangles captured by
 * TGLRecorder.
 */
#include "parts/Qb3GLObjects.h"

#include "parts/Qb3GLObjectsEmit.h"
#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kTol = 1e-4f;
constexpr float Pi = std::numbers::pi_v<float>;

struct TBeltCase {
  const char *Name;
  float DriveRadius, DrivenRadius, CentreDistance;
};

// The three cases make the drive larger than, equal to, and smaller than the driven pulley.
const TBeltCase BeltCases[] = {
    {"drive larger", 0.6f, 0.3f, 1.0f},
    {"equal radii", 0.4f, 0.4f, 1.2f},
    {"driven larger", 0.25f, 0.7f, 1.5f},
};

TEST(TBeltPath, DefaultBeltNumbers)
{
  const TBelt Belt;
  const TBeltPath Path = Belt.Path();
  ASSERT_TRUE(Path.Valid());
  // Beta is Alpha plus a right angle here: 17.458 + 90 = 107.458.
  EXPECT_NEAR(Path.Alpha() * 180 / Pi, 17.458f, 1e-3f);
  EXPECT_NEAR(Path.Beta() * 180 / Pi, 107.458f, 1e-3f);
  EXPECT_NEAR(Path.StraightLength(), 0.9539f, kTol);
  EXPECT_NEAR(Belt.Length(), 4.9181f, kTol);
}

TEST(TBeltPath, EqualRadiiRunsStraight)
{
  const TBeltPath Path(0.4f, 0.4f, 1.2f, 0.1f);
  EXPECT_NEAR(Path.Alpha(), 0.0f, kTol);
  EXPECT_NEAR(Path.Beta(), Pi / 2, kTol);
  // With equal radii the belt wraps half of each pulley, giving 2πr of arcs plus two straight runs
  // of the centre distance.
  EXPECT_NEAR(Path.Length(), 2 * Pi * 0.4f + 2 * 1.2f, kTol);
  // The loop starts at the right of the drive pulley. A quarter arc (r × π/2) reaches the top, and
  // a further 0.5 runs along the upper straight, where outer Y is the radius and inner Y is 0.1
  // less.
  const TBeltPoint Top = Path.At(0.4f * Pi / 2 + 0.5f);
  EXPECT_NEAR(Top.Outer.Y, 0.4f, kTol);
  EXPECT_NEAR(Top.Inner.Y, 0.3f, kTol);
}

// The loop is one closed, counter-clockwise curve whose inner face keeps the inset, and arc
// length along it is arc length on the outer face.
TEST(TBeltPath, ClosedCounterClockwiseLoop)
{
  for (const TBeltCase &C : BeltCases) {
    SCOPED_TRACE(C.Name);
    const TBeltPath Path(C.DriveRadius, C.DrivenRadius, C.CentreDistance, 0.1f);
    ASSERT_TRUE(Path.Valid());
    const float L = Path.Length();
    EXPECT_LT(Distance(Path.At(0).Outer, Path.At(L).Outer), kTol);
    EXPECT_NEAR(Path.At(0).Outer.X, C.CentreDistance / 2 + C.DriveRadius, kTol);
    constexpr int Samples = 2000;
    float Area = 0, Walked = 0, WorstStep = 0;
    for (int i = 0; i < Samples; ++i) {
      const TBeltPoint P = Path.At(L * i / Samples), Q = Path.At(L * (i + 1) / Samples);
      // This is the shoelace sum over the sampled outer curve; a positive area means
      // counter-clockwise.
      Area += (P.Outer.X * Q.Outer.Y - Q.Outer.X * P.Outer.Y) / 2;
      const float Step = Distance(P.Outer, Q.Outer);
      Walked += Step;
      WorstStep = std::max(WorstStep, Step);
      EXPECT_NEAR(Distance(P.Outer, P.Inner), 0.1f, kTol) << i;
    }
    EXPECT_GT(Area, 0.0f);
    // The summed chord lengths match Length(), so At takes arc length along the outer face.
    EXPECT_NEAR(Walked, L, 1e-3f);
    // No jump at the joins of the arcs and straight runs.
    EXPECT_LT(WorstStep, 1.01f * L / Samples);
  }
}

TEST(TBeltPath, NoTangentIsInvalid)
{
  // A radius difference of 0.8 across a distance of 0.5 has no outside tangent. A zero or NaN
  // centre distance is invalid too.
  EXPECT_FALSE(TBeltPath(0.9f, 0.1f, 0.5f, 0.1f).Valid());
  EXPECT_FALSE(TBeltPath(0.3f, 0.3f, 0.0f, 0.1f).Valid());
  EXPECT_FALSE(TBeltPath(0.3f, 0.3f, std::nanf(""), 0.1f).Valid());
}

TEST(TBelt, ClosedOrientedBandWithMovingMark)
{
  for (const TBeltCase &C : BeltCases) {
    SCOPED_TRACE(C.Name);
    TBelt Belt;
    Belt.DriveRadius = C.DriveRadius;
    Belt.DrivenRadius = C.DrivenRadius;
    Belt.CentreDistance = C.CentreDistance;
    Belt.SetAngle(37);
    TGLRecorder Recorder;
    Record(Recorder, Belt);
    // Eight primitives are expected, all of the same mode; per the later tests, index 4 is the
    // first mark band.
    EXPECT_EQ(ModeSequence(Recorder), "SSSSSSSS");
    EXPECT_TRUE(IsClosedAndOriented(Recorder.Triangles(), TSpace::World));
    EXPECT_GT(SignedVolume(Recorder.Triangles(), TSpace::World), 0.0f);
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
    // Four bands of MarkSegments + 1 sections, two vertices each.
    EXPECT_EQ(VerticesInColour(Recorder, BeltMarkColour), 4 * 2 * (Belt.MarkSegments + 1));
    const TBounds B = WorldBounds(Recorder);
    EXPECT_NEAR(B.Max.Z, Belt.Width / 2, kTol);
    // The drive pulley sits on the +X side and the driven pulley on the −X side.
    EXPECT_NEAR(B.Max.X, C.CentreDistance / 2 + C.DriveRadius, 1e-3f);
    EXPECT_NEAR(B.Min.X, -C.CentreDistance / 2 - C.DrivenRadius, 1e-3f);
  }
}

TEST(TBelt, MarkStartsWhereTheAngleCarriesIt)
{
  TBelt Belt;
  Belt.SetAngle(90);
  TGLRecorder Recorder;
  Record(Recorder, Belt);
  // At 90 degrees the mark has moved a quarter of the drive circumference, DriveRadius × π/2 along
  // the loop.
  const TBeltPoint Start = Belt.Path().At(Belt.DriveRadius * Pi / 2);
  const auto &Mark = Recorder.Primitives()[4].Vertices;
  ASSERT_FALSE(Mark.empty());
  EXPECT_TRUE(SameColour(Mark[0].Color, BeltMarkColour));
  EXPECT_LT(Distance(WithZ(Mark[0].World, 0), Start.Inner), kTol);
}

// Every step of a belt ride turns the belt; a list compiled for it would be called once.
TEST(TBelt, TurningShowsTheNewAngleWithoutCompilingAList)
{
  TBelt Belt;
  TGLRecorder Recorder;
  TGLRenderContext Rci;
  Belt.Render(Rci);
  Belt.SetAngle(90);
  // The recorder is cleared so that only the second render is checked.
  Recorder.Clear();
  Belt.Render(Rci);
  EXPECT_EQ(Recorder.ListsCompiled(), 0);
  const TBeltPoint Start = Belt.Path().At(Belt.DriveRadius * Pi / 2);
  ASSERT_EQ(Recorder.Primitives().size(), 8u);
  EXPECT_LT(Distance(WithZ(Recorder.Primitives()[4].Vertices[0].World, 0), Start.Inner), kTol);
}

TEST(TBelt, SetAngleNotifiesOnlyOnChange)
{
  TCounting<TBelt> Belt;
  // A new belt's angle is already 0, so setting 0 is no change.
  Belt.SetAngle(0);
  EXPECT_EQ(Belt.Notifications, 0);
  Belt.SetAngle(12.5f);
  EXPECT_EQ(Belt.Notifications, 1);
  EXPECT_EQ(Belt.Angle(), 12.5f);
  Belt.SetAngle(12.5f);
  EXPECT_EQ(Belt.Notifications, 1);
}

TEST(AdvanceBelt, FoldsTheDriveTravelIntoTheLoop)
{
  TCounting<TBelt> Belt;
  Belt.SetAngle(720);
  const int Before = Belt.Notifications;
  AdvanceBelt(Belt);
  // Travel stays inside one loop length (4.9181) instead of growing with the angle, and folding it
  // does not notify.
  EXPECT_NEAR(Belt.Travel, 2.6217f, kTol);
  EXPECT_EQ(Belt.Notifications, Before);
}

// After a wrap the phase starts again from a small angle; the belt must go on from where it was.
TEST(AdvanceBelt, CarriesThePatternOverAWrap)
{
  TBelt Continuous, Wrapped;
  // 730 degrees straight through must draw the same as 720, advanced, and then 10 more.
  Continuous.SetAngle(730);
  Wrapped.SetAngle(720);
  AdvanceBelt(Wrapped);
  Wrapped.SetAngle(10);

  TGLRecorder Recorder;
  Record(Recorder, Continuous);
  const auto Expected = Recorder.Vertices();
  Record(Recorder, Wrapped);
  const auto Got = Recorder.Vertices();
  ASSERT_EQ(Got.size(), Expected.size());
  for (size_t i = 0; i < Got.size(); ++i)
    ASSERT_LT(Distance(Got[i].World, Expected[i].World), 1e-3f) << i;
}

TEST(TBelt, DegenerateSettingsDrawNothingOrStayClosed)
{
  struct TCase {
    const char *Name;
    int Segments, MarkSegments;
    float DriveRadius, CentreDistance;
    bool Draws;
  };
  // Non-positive segment counts, a missing tangent, zero centre distance or zero drive radius draw
  // nothing. Mark counts that are too large or negative still draw a closed band.
  const TCase Cases[] = {
      {"no segments", 0, 3, 0.6f, 1, false},
      {"negative segments", -5, 3, 0.6f, 1, false},
      {"mark as long as the belt", 20, 20, 0.6f, 1, true},
      {"mark longer than the belt", 20, 500, 0.6f, 1, true},
      {"negative mark", 20, -2, 0.6f, 1, true},
      {"no tangent", 80, 3, 2.0f, 1, false},
      {"no centre distance", 80, 3, 0.6f, 0, false},
      {"no drive radius", 80, 3, 0.0f, 1, false},
  };
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Name);
    TBelt Belt;
    Belt.Segments = C.Segments;
    Belt.MarkSegments = C.MarkSegments;
    Belt.DriveRadius = C.DriveRadius;
    Belt.CentreDistance = C.CentreDistance;
    TGLRecorder Recorder;
    Record(Recorder, Belt);
    EXPECT_TRUE(AllFinite(Recorder));
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_EQ(!Recorder.Primitives().empty(), C.Draws);
    if (C.Draws) {
      EXPECT_TRUE(IsClosedAndOriented(Recorder.Triangles(), TSpace::World));
    }
    Belt.SetAngle(100);
    AdvanceBelt(Belt);
    // Even when nothing is drawn, advancing must not turn Travel into NaN or infinity.
    EXPECT_TRUE(std::isfinite(Belt.Travel));
  }
}

// Distance from the Z axis, which the pulley turns about.
float RadiusOf(const TAffineVector &P)
{
  return std::hypot(P.X, P.Y);
}

// Which way each recorded triangle faces in the pulley's frame, by where it lies.
struct TPulleyFacing {
  int FrontFace = 0, BackFace = 0, Bore = 0, Rim = 0, RecessColoured = 0, Wrong = 0;
};

// Sorts triangles in this order: recess (by colour), flat face (at |z| = W/2 with an axial
// normal), bore (first and third vertices on the core radius), then rim. Each one also checks a
// facing rule; triangles under 1e-8 in area are skipped.
TPulleyFacing ClassifyPulley(const TGLRecorder &Recorder, const TVPulley &P)
{
  TPulleyFacing F;
  const float W = P.Width;
  for (const auto &T : Recorder.Triangles()) {
    if (Area(T, TSpace::World) < 1e-8f)
      continue;
    const TAffineVector Facing = CalcPlaneNormal(T[0].World, T[1].World, T[2].World);
    const TAffineVector Centre = VectorScale(VectorAdd(VectorAdd(T[0].World, T[1].World), T[2].World), 1.0f / 3);
    const TAffineVector Radial = AffineVectorMake(Centre.X, Centre.Y, 0);
    const float Outward = VectorDotProduct(Facing, Radial);
    if (SameColour(T[0].Color, P.Colour)) {
      // A recess looks out of the pulley: away from its mid-plane.
      ++F.RecessColoured;
      F.Wrong += Facing.Z * Centre.Z <= 0;
    } else if (std::fabs(std::fabs(Centre.Z) - W / 2) < kTol && std::fabs(Facing.Z) > 0.99f) {
      ++(Centre.Z > 0 ? F.FrontFace : F.BackFace);
      F.Wrong += Facing.Z * Centre.Z <= 0;
    } else if (std::fabs(RadiusOf(T[0].World) - P.CoreRadius) < kTol &&
               std::fabs(RadiusOf(T[2].World) - P.CoreRadius) < kTol) {
      ++F.Bore;
      // The bore must face inward, toward the axis.
      F.Wrong += Outward >= 0;
    } else {
      ++F.Rim;
      const bool Flange = std::fabs(Facing.Z) > 0.99f;
      // The flat rim's flanges face into the groove; everything else on the rim faces out.
      F.Wrong += Flange ? Facing.Z * Centre.Z >= 0 : Outward <= 0;
    }
  }
  return F;
}

TEST(TVPulley, OptionBitsAndFacing)
{
  struct TCase {
    std::uint8_t Option;
    bool FlatRim;
  };
  for (const TCase C :
       {TCase{0, false}, TCase{31, false}, TCase{31, true}, TCase{1, false}, TCase{2 | 8, true}, TCase{16, false}}) {
    SCOPED_TRACE(testing::Message() << "option " << int(C.Option) << " flat " << C.FlatRim);
    TVPulley Pulley(CreateSized, 0.5f, 0.4f, 0.2f, 24, C.Option);
    Pulley.FlatRim = C.FlatRim;
    Pulley.Colour = TColorVector{0.2f, 0.7f, 0.3f, 1};
    // The core radius is derived by the constructor from the other sizes, since it is not passed
    // in.
    EXPECT_NEAR(Pulley.CoreRadius, 0.35f, kTol);
    TGLRecorder Recorder;
    Record(Recorder, Pulley);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_TRUE(AllFinite(Recorder));
    // Colour goes through the material, not glColor.
    EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
    const TBounds B = WorldBounds(Recorder);
    EXPECT_NEAR(B.Min.Z, -0.1f, kTol);
    EXPECT_NEAR(B.Max.Z, 0.1f, kTol);
    EXPECT_NEAR(B.Max.X, 0.5f, kTol);

    const TPulleyFacing F = ClassifyPulley(Recorder, Pulley);
    EXPECT_EQ(F.Wrong, 0);
    EXPECT_GT(F.Rim, 0);
    EXPECT_EQ(F.FrontFace > 0, (C.Option & vpFrontFace) != 0);
    EXPECT_EQ(F.BackFace > 0, (C.Option & vpBackFace) != 0);
    EXPECT_EQ(F.Bore > 0, (C.Option & vpBore) != 0);
    EXPECT_EQ(F.RecessColoured > 0, (C.Option & (vpFrontRecess | vpBackRecess)) != 0);
  }
}

TEST(TVPulley, RimTilesTheWidthInOrder)
{
  TVPulley Pulley(CreateSized, 0.5f, 0.4f, 0.2f, 16, 0);
  TGLRecorder Recorder;
  Record(Recorder, Pulley);
  // The V: radius Ro at |z| >= 0.375 W, falling to Rg on the groove bottom |z| <= 0.125 W.
  for (const auto &V : Recorder.Vertices()) {
    const float Z = std::fabs(V.World.Z), R = RadiusOf(V.World);
    // Between the two bands the radius rises with slope 2. For example, at |z| = 0.05 it is 0.4 +
    // 0.025 × 2 = 0.45.
    if (Z >= 0.075f - kTol)
      EXPECT_NEAR(R, 0.5f, kTol) << Z;
    else if (Z <= 0.025f + kTol)
      EXPECT_NEAR(R, 0.4f, kTol) << Z;
    else
      EXPECT_NEAR(R, 0.4f + (Z - 0.025f) * 2, kTol) << Z;
  }
}

TEST(TVPulley, NoSlicesDrawsNothing)
{
  // Zero slices draw nothing even when every option bit is set.
  TVPulley Pulley(CreateSized, 0.5f, 0.4f, 0.2f, 0, 31);
  TGLRecorder Recorder;
  Record(Recorder, Pulley);
  EXPECT_TRUE(Recorder.Primitives().empty());
  EXPECT_TRUE(Balanced(Recorder));
}

}  // namespace
