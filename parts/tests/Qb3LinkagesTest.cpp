/*
 * Checks the linkage, link axle, spoke, pear cam and battery parts by recording what each emits
 * into a TGLRecorder and then inspecting the captured primitives, their modes, vertices, bounds
 * and texture coordinates. Each test builds a part, sets a few fields, calls Record and queries
 * the recorder afterwards. Shared checks such as Balanced, IsClosedAndOriented, SignedVolume and
 * AgainstWinding confirm that GL state is restored and that solids are watertight with
 * outward-facing faces.
 */
#include "parts/Qb3GLObjects.h"

#include "parts/Qb3GLObjectsEmit.h"
#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Absolute tolerance for coordinates; the battery's lowest Z uses a looser 1e-3 instead.
constexpr float kTol = 1e-4f;

TEST(TLinkage, ExtentAndFanCentreByAlignment)
{
  // One row per alignment value: Left and Right are the centres of the two rounded ends, FanX the
  // X of the front fan's centre vertex, all for Length 1.
  struct TCase {
    std::uint8_t Alignment;
    float Left, Right, FanX;  // end centres and fan centre, Length 1
  };
  // Alignment 0 puts the ends at -1 and 0, 1 centres them on 0, 2 puts them at 0 and 1. Alignment
  // 7 is expected to draw like 2, and 3 like 1 except that the fan centre stays at 0.
  const TCase Cases[] = {
      {0, -1, 0, 0}, {1, -0.5f, 0.5f, -0.5f}, {2, 0, 1, 1}, {7, 0, 1, 1}, {3, -0.5f, 0.5f, 0},
  };
  for (const TCase &C : Cases) {
    SCOPED_TRACE(testing::Message() << "alignment " << int(C.Alignment));
    // End radius 0.1, thickness 0.05, length 1, 8 slices per end.
    TLinkage Link(CreateSized, 0.1f, 0.05f, 1.0f, 8);
    Link.Alignment = C.Alignment;
    TGLRecorder Recorder;
    Record(Recorder, Link);
    // Front fan, back fan, then one triangle strip for the edge band.
    EXPECT_EQ(ModeSequence(Recorder), "FFS");
    const TBounds B = WorldBounds(Recorder);
    // Each end is a circle of radius 0.1, so the X extent is the outer end centres widened by 0.1;
    // for alignment 0 that is -1.1 to 0.1.
    EXPECT_NEAR(B.Min.X, C.Left - 0.1f, kTol);
    EXPECT_NEAR(B.Max.X, C.Right + 0.1f, kTol);
    EXPECT_NEAR(B.Max.Y, 0.1f, kTol);
    // The front face lies at half the 0.05 thickness.
    EXPECT_NEAR(B.Max.Z, 0.025f, kTol);
    // Primitive 0 is the front fan, and its vertex 0 is the fan centre.
    EXPECT_NEAR(Recorder.Primitives()[0].Vertices[0].World.X, C.FanX, kTol);
    // 2S + 2 outline points, the first repeated to close the fan.
    EXPECT_EQ(Recorder.Primitives()[0].Vertices.size(), 1u + 18u + 1u);
  }
}

// The edge band must reach the last outline point too: a band that jumps from the second-last
// point straight back to the first leaves a slit along the top of the right end.
TEST(TLinkage, ClosedOrientedSolid)
{
  // Slice counts down to two per end must each give a watertight solid with positive volume.
  for (int Slices : {2, 3, 8, 16}) {
    SCOPED_TRACE(Slices);
    TLinkage Link(CreateSized, 0.2f, 0.1f, 1.5f, Slices);
    Link.Alignment = 1;
    TGLRecorder Recorder;
    Record(Recorder, Link);
    EXPECT_TRUE(IsClosedAndOriented(Recorder.Triangles(), TSpace::World));
    EXPECT_GT(SignedVolume(Recorder.Triangles(), TSpace::World), 0.0f);
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    EXPECT_TRUE(Balanced(Recorder));
  }
}

TEST(TLinkage, UseColorColoursOnlyTheEdgeBand)
{
  TLinkage Link(CreateSized, 0.2f, 0.1f, 1.0f, 6);
  Link.Colour = TColorVector{0.9f, 0.2f, 0.1f, 1};
  TGLRecorder Recorder;
  Record(Recorder, Link);
  // With UseColor still false, the colour is stored but no vertex may carry it.
  EXPECT_EQ(VerticesInColour(Recorder, Link.Colour), 0);

  Link.UseColor = true;
  // Recorded again into the same recorder. The checks then expect the coloured vertices to be
  // exactly those of primitive 2, the edge band, with the fans left uncoloured.
  Record(Recorder, Link);
  const auto &Band = Recorder.Primitives()[2].Vertices;
  EXPECT_EQ(VerticesInColour(Recorder, Link.Colour), int(Band.size()));
  for (const auto &V : Band)
    EXPECT_TRUE(SameColour(V.Color, Link.Colour));
  EXPECT_TRUE(Balanced(Recorder));
  // Colouring must not leave GL_COLOR_MATERIAL switched on after the part draws.
  EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
  EXPECT_TRUE(IsClosedAndOriented(Recorder.Triangles(), TSpace::World));
}

TEST(TLinkage, AssignCopiesShapeAndColourNotPlacement)
{
  // Source differs from Target in every field, so each copied value shows.
  TLinkage Source(CreateSized, 0.3f, 0.2f, 2.0f, 12);
  Source.Alignment = 1;
  Source.Offset = 0.5f;
  Source.UseColor = true;
  Source.Colour = TColorVector{0.1f, 0.2f, 0.3f, 1};
  Source.Tag = 9;
  TLinkage Target(CreateSized, 1, 1, 1, 4);
  Target.Assign(Source);
  EXPECT_EQ(Target.EndRadius, 0.3f);
  EXPECT_EQ(Target.Thickness, 0.2f);
  EXPECT_EQ(Target.Length, 2.0f);
  EXPECT_EQ(Target.SlicesPerEnd, 12);
  EXPECT_TRUE(Target.UseColor);
  EXPECT_TRUE(SameColour(Target.Colour, Source.Colour));
  // Alignment and Offset are not taken over: Target keeps 0 instead of Source's 1 and 0.5.
  EXPECT_EQ(Target.Alignment, 0);
  EXPECT_EQ(Target.Offset, 0.0f);
  EXPECT_EQ(Target.Tag, 9);

  // Assigning from a part of another type is expected to copy the shared Tag and leave the
  // linkage's Length of 2 as it was.
  TBattery Other;
  Other.Tag = 4;
  Target.Assign(Other);
  EXPECT_EQ(Target.Length, 2.0f);
  EXPECT_EQ(Target.Tag, 4);
}

TEST(TLinkAxle, CollarsReachBeyondTheEnds)
{
  for (bool NoCollars : {true, false}) {
    SCOPED_TRACE(NoCollars);
    // Length 1, radius 0.05, collar radius 0.1, collar length 0.08, 12 slices, in the field order
    // that AssignCopiesAllSixFields confirms.
    TLinkAxle Axle(CreateSized, 1.0f, 0.05f, 0.1f, 0.08f, 12, NoCollars);
    TGLRecorder Recorder;
    Record(Recorder, Axle);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const TBounds B = WorldBounds(Recorder);
    // The shaft runs along Z over ±Length/2, here ±0.5. Each collar reaches CollarLength past its
    // end, so 0.5 + 0.08 = 0.58.
    const float Reach = NoCollars ? 0.5f : 0.58f;
    EXPECT_NEAR(B.Min.Z, -Reach, kTol);
    EXPECT_NEAR(B.Max.Z, Reach, kTol);
    // Max X is the widest radius: the shaft's 0.05 alone, or the collar's 0.1.
    EXPECT_NEAR(B.Max.X, NoCollars ? 0.05f : 0.1f, kTol);
    if (NoCollars) {
      // Without collars, every vertex lies on the shaft cylinder.
      for (const auto &V : Recorder.Vertices())
        EXPECT_NEAR(std::hypot(V.World.X, V.World.Y), 0.05f, kTol);
    }
  }
}

TEST(TLinkAxle, AssignCopiesAllSixFields)
{
  TLinkAxle Source(CreateSized, 2, 0.1f, 0.2f, 0.3f, 9, true);
  TLinkAxle Target(CreateSized, 1, 1, 1, 1, 1, false);
  Target.Assign(Source);
  EXPECT_EQ(Target.Length, 2.0f);
  EXPECT_EQ(Target.Radius, 0.1f);
  EXPECT_EQ(Target.CollarRadius, 0.2f);
  EXPECT_EQ(Target.CollarLength, 0.3f);
  EXPECT_EQ(Target.Slices, 9);
  EXPECT_TRUE(Target.NoCollars);
}

TEST(TSpoke, BigWheelElement)
{
  TSpoke Spoke(CreateSized, 3.9f, 0.15f, 0.1f, 60, 20);
  TGLRecorder Recorder;
  Record(Recorder, Spoke);
  EXPECT_EQ(ModeSequence(Recorder), "FFS");
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  EXPECT_TRUE(Balanced(Recorder));

  const auto &Front = Recorder.Primitives()[0].Vertices;
  // The front fan's centre at index 0 plus 25 outline vertices.
  ASSERT_EQ(Front.size(), 26u);
  // Vertex 2 lies on the wheel radius: hypot(3.8971, 0.15) ≈ 3.9.
  EXPECT_NEAR(Front[2].World.X, 3.8971f, kTol);
  EXPECT_NEAR(Front[2].World.Y, 0.1500f, kTol);
  const TAffineVector FilletCentre = AffineVectorMake(0.6755f, 0.39f, 0.05f);
  // Vertices 3 to 23, 21 in all, lie on the fillet arc of radius 0.24 about FilletCentre.
  for (int i = 3; i <= 23; ++i)
    EXPECT_NEAR(Distance(Front[i].World, FilletCentre), 0.24f, kTol) << i;
  // Fillet normals point at the fillet centre.
  for (const auto &V : Recorder.Primitives()[2].Vertices) {
    // Only band vertices on or inside the fillet circle are checked. WithZ moves each one to the
    // centre's plane at Z 0.05, so front and back vertices are measured alike.
    if (Distance(WithZ(V.World, 0.05f), FilletCentre) > 0.24f + kTol)
      continue;
    const TAffineVector ToCentre = VectorSubtract(FilletCentre, WithZ(V.World, 0.05f));
    // A dot product above 0.999 keeps the normal within about 2.6 degrees of the direction to the
    // centre.
    EXPECT_GT(VectorDotProduct(VectorNormalize(V.Normal), VectorNormalize(ToCentre)), 0.999f);
  }
  // The two spoke tips lie on the wheel radius.
  EXPECT_NEAR(std::hypot(Front.back().World.X, Front.back().World.Y), 3.9f, kTol);
}

TEST(TPearCam, DefaultOutlineSplitsAtTheTangents)
{
  TPearCam Cam;
  TGLRecorder Recorder;
  Record(Recorder, Cam);
  EXPECT_EQ(ModeSequence(Recorder), "FFS");
  const auto &Front = Recorder.Primitives()[0].Vertices;
  // The fan centre plus 17 outline points.
  ASSERT_EQ(Front.size(), 1u + 17u);
  // Points 0 .. 10 on the large circle, 11 .. 15 on the small one, point 16 is point 0.
  for (int i = 0; i <= 10; ++i)
    EXPECT_NEAR(std::hypot(Front[1 + i].World.X, Front[1 + i].World.Y), 0.5f, kTol) << i;
  // The small circle, of radius 0.2, is centred at X -0.7, hence the +0.7 shift.
  for (int i = 11; i <= 15; ++i)
    EXPECT_NEAR(std::hypot(Front[1 + i].World.X + 0.7f, Front[1 + i].World.Y), 0.2f, kTol) << i;
  // The last outline point repeats the first, which closes the fan.
  EXPECT_LT(Distance(Front[17].World, Front[1].World), kTol);
}

TEST(TPearCam, ClosedOrientedSolids)
{
  struct TCase {
    const char *Name;
    float Big, Small, Distance;
    bool PivotAtSmallEnd;
  };
  const TCase Cases[] = {
      {"defaults", 0.5f, 0.2f, 0.7f, false},
      {"equal radii", 0.3f, 0.3f, 0.6f, false},
      {"pivot at the small end", 0.5f, 0.2f, 0.7f, true},
  };
  for (const TCase &C : Cases) {
    SCOPED_TRACE(C.Name);
    // Big radius, small radius and centre distance from the row; 0.2 and 24 stay fixed.
    TPearCam Cam(CreateSized, C.Big, C.Small, C.Distance, 0.2f, 24);
    Cam.PivotAtSmallEnd = C.PivotAtSmallEnd;
    TGLRecorder Recorder;
    Record(Recorder, Cam);
    EXPECT_TRUE(IsClosedAndOriented(Recorder.Triangles(), TSpace::World));
    EXPECT_GT(SignedVolume(Recorder.Triangles(), TSpace::World), 0.0f);
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    EXPECT_TRUE(Balanced(Recorder));
  }
}

TEST(TBattery, ExtentAndTextureBands)
{
  TBattery Battery;
  TGLRecorder Recorder;
  Record(Recorder, Battery);
  // Three strips, in order: side, top ring, bottom ring.
  EXPECT_EQ(ModeSequence(Recorder), "SSS");
  EXPECT_TRUE(Balanced(Recorder));
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  const TBounds B = WorldBounds(Recorder);
  // The battery is expected to span Y ±0.7 with radius 0.25.
  EXPECT_NEAR(B.Min.Y, -0.7f, kTol);
  EXPECT_NEAR(B.Max.Y, 0.7f, kTol);
  EXPECT_NEAR(B.Max.X, 0.25f, kTol);
  EXPECT_NEAR(B.Min.Z, -0.25f, 1e-3f);

  struct TBand {
    float MinS, MaxS, MinT, MaxT;
  };
  // Side, top ring, bottom ring.
  const TBand Expected[] = {{0, 1, 0, 0.8913f}, {0, 1, 0.9204f, 1}, {0, 1, 0, 0.0477f}};
  for (int p = 0; p < 3; ++p) {
    // Starting from inverted extremes lets the first vertex set both ends of each range.
    TBand Got{1e9f, -1e9f, 1e9f, -1e9f};
    for (const auto &V : Recorder.Primitives()[p].Vertices) {
      EXPECT_TRUE(V.HasTexCoord);
      Got = {std::min(Got.MinS, V.S), std::max(Got.MaxS, V.S), std::min(Got.MinT, V.T), std::max(Got.MaxT, V.T)};
    }
    EXPECT_NEAR(Got.MinS, Expected[p].MinS, kTol) << p;
    EXPECT_NEAR(Got.MaxS, Expected[p].MaxS, kTol) << p;
    EXPECT_NEAR(Got.MinT, Expected[p].MinT, kTol) << p;
    EXPECT_NEAR(Got.MaxT, Expected[p].MaxT, kTol) << p;
  }
}

// Counts of zero or less, and cams whose circles have no common tangent, draw nothing.
TEST(Qb3Parts, DegenerateSizesDrawNothing)
{
  TLinkage Link(CreateSized, 0.1f, 0.1f, 1, 0);
  TLinkAxle Axle(CreateSized, 1, 0.1f, 0.2f, 0.1f, -1, false);
  TSpoke Spoke(CreateSized, 3.9f, 0.15f, 0.1f, 60, 0);
  TPearCam NoSlices(CreateSized, 0.5f, 0.2f, 0.7f, 0.2f, 0);
  // Radii 0.5 and 0.1 at distance 0.3: the small circle lies wholly inside the big one (0.3 + 0.1
  // < 0.5), so the two circles share no outer tangent.
  TPearCam TooClose(CreateSized, 0.5f, 0.1f, 0.3f, 0.2f, 16);
  // Two equal circles at the same centre.
  TPearCam NoDistance(CreateSized, 0.5f, 0.5f, 0, 0.2f, 16);
  TBattery NoSlicesBattery;
  NoSlicesBattery.Slices = 0;
  TBattery NoRadius;
  NoRadius.Radius = 0;
  TGLSceneObject *Parts[] = {&Link, &Axle, &Spoke, &NoSlices, &TooClose, &NoDistance, &NoSlicesBattery, &NoRadius};
  for (size_t i = 0; i < std::size(Parts); ++i) {
    TGLRecorder Recorder;
    Record(Recorder, *Parts[i]);
    // Nothing may be emitted, yet any state that was pushed must still be popped.
    EXPECT_TRUE(Recorder.Primitives().empty()) << i;
    EXPECT_TRUE(Balanced(Recorder)) << i;
  }
}

}  // namespace
