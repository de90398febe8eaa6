/*
 * Checks the oval base, roundabout base and panel, frustum, cube, canopy, textured pulley and
 * carousel panel by recording each into a TGLRecorder and measuring the triangles, texture
 * coordinates and colours it emitted. Helpers build configured parts and give expected volumes
 * from closed formulas, so solid shells can be compared with exact values. The frustum, cube and
 * roundabout panel draw each face as a textured outer face plus an untextured, reversed twin, and
 * the tests split the two with Textured before checking closure, volume or mirroring.
 */
#include "parts/WhrlnObjects.h"

#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr float kTol = 1e-4f;
constexpr double Pi = std::numbers::pi;
const TColorVector InnerColour{0.7729f, 0.7129f, 0.5329f, 1.0f};

// A triangle counts as textured by its first vertex alone; outer faces and their inner twins
// differ only in whether they carry texture coordinates.
bool Textured(const TTriangle &T)
{
  return T[0].HasTexCoord;
}

// Area of the regular polygon of n sides inscribed in a circle of radius r.
double PolygonArea(int n, double r)
{
  // For n 16 and r 2 this is 16·4·sin(π/8)/2 ≈ 12.246; radius 1 gives ≈ 3.061.
  return n * r * r * std::sin(2 * Pi / n) / 2;
}

struct TClosedCase {
  std::string Name;
  std::function<std::unique_ptr<TGLSceneObject>()> Make;
  double Volume;  // expected enclosed volume; 0 when only its sign is checked
};

std::unique_ptr<TGLSceneObject> OvalBase(float Length, float Height, float Bottom, float Top)
{
  auto Base = std::make_unique<TOvalBase>();
  Base->Length = Length;
  Base->Height = Height;
  Base->BottomRadius = Bottom;
  Base->TopRadius = Top;
  return Base;
}

// Radius 2 and height 0.5 are fixed; InnerRadius 0 gives a disc and a positive value gives a ring.
std::unique_ptr<TGLSceneObject> Platform(float InnerRadius)
{
  auto Base = std::make_unique<TRoundaboutBase>();
  Base->Radius = 2;
  Base->Height = 0.5f;
  Base->InnerRadius = InnerRadius;
  return Base;
}

std::unique_ptr<TGLSceneObject> Frustum(float Apex, float Height, float Width, float Depth)
{
  auto F = std::make_unique<TFrustrumEx>();
  F->SetApexHeight(Apex);
  F->SetHeight(Height);
  F->SetBaseWidth(Width);
  F->SetBaseDepth(Depth);
  return F;
}

std::unique_ptr<TGLSceneObject> Box(float Width, float Height, float Depth)
{
  auto Cube = std::make_unique<TCubeEx>();
  Cube->SetCubeWidth(Width);
  Cube->SetCubeHeight(Height);
  Cube->SetCubeDepth(Depth);
  return Cube;
}

// Frustum of a pyramid: H/3 (A1 + A2 + sqrt(A1 A2)).
double FrustumVolume(double Apex, double H, double W, double D)
{
  // k scales the base to the top. At Apex 14 and H 6 it is 8/14, so A1 = 24, A2 ≈ 7.837 and the
  // volume ≈ 2·(24 + 7.837 + 13.714) ≈ 91.10.
  const double k = (Apex - H) / Apex;
  const double A1 = W * D;
  const double A2 = A1 * k * k;
  return H / 3 * (A1 + A2 + std::sqrt(A1 * A2));
}

// The outer shell of every solid part is closed and faces away from the material: each
// triangle's normal agrees with its winding and the enclosed volume is positive. The big-wheel
// oval base is the case whose right end used to be lit from inside.
TEST(WhrlnObjects, SolidsAreClosedAndFaceOutwards)
{
  // Expected volumes: the 16-sided platform times height 0.5 gives ≈ 6.123 for the disc and ≈
  // 4.592 for the ring, and the cube is 2·1·3 = 6. Cases with 0 are checked by sign only.
  const TClosedCase Cases[] = {
      {"oval base defaults", [] { return std::make_unique<TOvalBase>(); }, 0},
      {"oval base big wheel", [] { return OvalBase(6, 0.8f, 2.5f, 2); }, 0},
      {"oval base wider top", [] { return OvalBase(1, 0.4f, 0.5f, 0.7f); }, 0},
      {"roundabout disc", [] { return Platform(0); }, PolygonArea(16, 2) * 0.5},
      {"roundabout ring", [] { return Platform(1); }, (PolygonArea(16, 2) - PolygonArea(16, 1)) * 0.5},
      {"textured pulley", [] { return std::make_unique<TTexPulley>(); }, 0},
      {"frustum", [] { return Frustum(14, 6, 6, 4); }, FrustumVolume(14, 6, 6, 4)},
      {"cube", [] { return Box(2, 1, 3); }, 6},
  };
  for (const TClosedCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Part = Case.Make();
    TGLRecorder Recorder;
    Record(Recorder, *Part);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    // Inner faces (untextured twins) of the frustum and the cube are checked apart.
    const bool HasInner = dynamic_cast<TFrustrumEx *>(Part.get()) || dynamic_cast<TCubeEx *>(Part.get());
    const TTriangles Shell = HasInner ? Select(Solid(Recorder.Triangles()), Textured) : Solid(Recorder.Triangles());
    EXPECT_EQ(OpenEdges(Shell, TSpace::World), 0);
    const double Volume = SignedVolume(Shell, TSpace::World);
    EXPECT_GT(Volume, 0);
    if (Case.Volume > 0) {
      // Relative tolerance of one part in a thousand.
      EXPECT_NEAR(Volume, Case.Volume, 1e-3 * Case.Volume);
    }
  }
}

TEST(WhrlnObjects, OvalBaseTextureBands)
{
  // Length 6, height 0.8, radii 2.5 below and 2 on top: p = 1/10, slant 0.943.
  auto Base = OvalBase(6, 0.8f, 2.5f, 2);
  TGLRecorder Recorder;
  Record(Recorder, *Base);
  EXPECT_TRUE(Balanced(Recorder));
  // Order: top fan, second fan, one strip per end, then the side quads.
  ASSERT_EQ(ModeSequence(Recorder), "FFSSU");
  const auto &P = Recorder.Primitives();

  const TTexRange Top = TexRange(P[0].Vertices);
  EXPECT_NEAR(Top.S.Min, 0, kTol);
  EXPECT_NEAR(Top.S.Max, 1, kTol);
  EXPECT_NEAR(Top.T.Min, 0, kTol);
  EXPECT_NEAR(Top.T.Max, 0.4f, kTol);
  // The second fan is expected to carry no texture.
  EXPECT_TRUE(AllTextured(P[1].Vertices, false));
  // Both end strips wrap S from 0 to 0.2π and take T from 0.5 up by the slant 0.0943.
  for (int End : {2, 3}) {
    const TTexRange R = TexRange(P[End].Vertices);
    EXPECT_NEAR(R.S.Min, 0, kTol);
    EXPECT_NEAR(R.S.Max, 0.2f * Pi, 1e-3);
    EXPECT_NEAR(R.T.Min, 0.5f, kTol);
    EXPECT_NEAR(R.T.Max, 0.5943f, 1e-3);
  }
  const auto &Sides = P[4].Vertices;
  // Eight vertices: two quads of four, one per long side.
  ASSERT_EQ(Sides.size(), 8u);
  const TTexRange First = TexRange({Sides.begin(), Sides.begin() + 4});
  const TTexRange Second = TexRange({Sides.begin() + 4, Sides.end()});
  EXPECT_NEAR(First.S.Max, 0.6f, kTol);
  // The sides continue T where the ends stop, each adding 0.0943: 0.5943 to 0.6887, then on to
  // 0.7830.
  EXPECT_NEAR(First.T.Min, 0.5943f, 1e-3);
  EXPECT_NEAR(First.T.Max, 0.6887f, 1e-3);
  EXPECT_NEAR(Second.T.Min, 0.6887f, 1e-3);
  EXPECT_NEAR(Second.T.Max, 0.7830f, 1e-3);

  auto Defaults = std::make_unique<TOvalBase>();
  TGLRecorder DefaultRecorder;
  Record(DefaultRecorder, *Defaults);
  EXPECT_TRUE(Balanced(DefaultRecorder));
  // With default sizes, the top's T band ends at 1.6/3.6 and the end strips start at 2/3.6.
  EXPECT_NEAR(TexRange(DefaultRecorder.Primitives()[0].Vertices).T.Max, 1.6f / 3.6f, kTol);
  EXPECT_NEAR(TexRange(DefaultRecorder.Primitives()[2].Vertices).T.Min, 2.0f / 3.6f, kTol);
}

// Each slanted face maps the whole picture along its bottom edge and the middle of it along
// its top edge; seen from inside it shows the same quad reversed, untextured in the inner colour.
TEST(WhrlnObjects, FrustumTexturesAndInnerFaces)
{
  auto F = Frustum(14, 6, 6, 6);
  // Only the four slanted sides, so the outer count is 4 faces times 2 triangles.
  static_cast<TFrustrumEx &>(*F).SetParts({fpFront, fpBack, fpLeft, fpRight});
  TGLRecorder Recorder;
  Record(Recorder, *F);
  EXPECT_TRUE(Balanced(Recorder));
  const TTriangles All = Recorder.Triangles();
  const TTriangles Outer = Select(All, Textured);
  const TTriangles Inner = Select(All, [](const TTriangle &T) { return !Textured(T); });
  EXPECT_EQ(Outer.size(), 8u);
  // Inner triangles must be the outer ones with their winding reversed.
  EXPECT_TRUE(ReversedTwins(Outer, Inner));
  for (const TTriangle &T : Inner)
    for (const auto &V : T)
      EXPECT_TRUE(SameColour(V.Color, InnerColour));

  // Top edge at y = 6 spans 0.5 +- (8/14 x 3) / 6.
  for (const auto &V : Recorder.Vertices()) {
    if (!V.HasTexCoord)
      continue;
    // Exact comparison: base vertices are expected at Y exactly 0 with the picture's full width,
    // so T is 0 and S is 0 or 1.
    if (V.Position.Y == 0) {
      EXPECT_EQ(V.T, 0.0f);
      EXPECT_TRUE(V.S == 0.0f || V.S == 1.0f);
    } else {
      EXPECT_EQ(V.T, 1.0f);
      EXPECT_NEAR(std::fabs(V.S - 0.5f), 4.0f / 14.0f, kTol);
    }
  }
}

TEST(WhrlnObjects, FrustumTopOnlyBelowTheApex)
{
  // Height 14 equals the apex, so the sides meet in a point and no top is drawn; height 6 leaves a
  // flat top of two triangles.
  for (float Height : {6.0f, 14.0f}) {
    SCOPED_TRACE(Height);
    auto F = Frustum(14, Height, 6, 6);
    TGLRecorder Recorder;
    Record(Recorder, *F);
    EXPECT_TRUE(Balanced(Recorder));
    // A top triangle is picked by its first normal being exactly +Y.
    const auto Tops = Select(Solid(Recorder.Triangles()), [](const TTriangle &T) { return T[0].Normal.Y == 1.0f; });
    EXPECT_EQ(Tops.size(), Height < 14 ? 2u : 0u);
  }
}

TEST(WhrlnObjects, CubeStandsOnItsBaseWithInnerFacesButUnderneath)
{
  struct {
    unsigned Parts;
    size_t OuterFaces;
    size_t InnerFaces;
  } const Cases[] = {{63, 6, 5}, {61, 5, 5}, {60, 4, 4}, {2, 1, 0}};
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Parts);
    auto Cube = Box(2, 1.5f, 1);
    static_cast<TCubeEx &>(*Cube).SetParts(TCubeParts::FromValue(Case.Parts));
    TGLRecorder Recorder;
    Record(Recorder, *Cube);
    EXPECT_TRUE(Balanced(Recorder));
    const TTriangles All = Solid(Recorder.Triangles());
    const TTriangles Outer = Select(All, Textured);
    const TTriangles Inner = Select(All, [](const TTriangle &T) { return !Textured(T); });
    EXPECT_EQ(Outer.size(), 2 * Case.OuterFaces);
    EXPECT_EQ(Inner.size(), 2 * Case.InnerFaces);
    // Outer faces facing -Y are dropped before the twin check, because the base gets no inner
    // twin.
    const TTriangles OuterAboveGround = Select(Outer, [](const TTriangle &T) { return T[0].Normal.Y != -1.0f; });
    if (Case.InnerFaces > 0) {
      EXPECT_TRUE(ReversedTwins(OuterAboveGround, Inner));
    }
    for (const auto &V : Recorder.Vertices()) {
      // The cube spans Y 0 to 1.5, and texture coordinates only take the corner values 0 or 1.
      EXPECT_TRUE(V.Position.Y == 0.0f || V.Position.Y == 1.5f);
      if (V.HasTexCoord) {
        EXPECT_TRUE((V.S == 0 || V.S == 1) && (V.T == 0 || V.T == 1));
      }
    }
  }
}

TEST(WhrlnObjects, RoundaboutBaseDiscOrRing)
{
  struct {
    float InnerRadius;
    const char *Modes;
  } const Cases[] = {{0, "FSF"}, {2.5f, "SSSS"}, {-2.5f, "SSSS"}};
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.InnerRadius);
    TRoundaboutBase Base;
    Base.InnerRadius = Case.InnerRadius;
    TGLRecorder Recorder;
    Record(Recorder, Base);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_EQ(ModeSequence(Recorder), Case.Modes);
    // The top shows the picture's inscribed circle; everything else is in Colour.
    const auto &Top = Recorder.Primitives()[0].Vertices;
    EXPECT_TRUE(AllTextured(Top, true));
    for (const auto &V : Top)
      EXPECT_LE(std::hypot(V.S - 0.5f, V.T - 0.5f), 0.5f + kTol);
    for (size_t i = 1; i < Recorder.Primitives().size(); ++i)
      for (const auto &V : Recorder.Primitives()[i].Vertices)
        EXPECT_TRUE(SameColour(V.Color, Base.Colour));
  }
}

TEST(WhrlnObjects, RoundaboutPanelOutlinesAndBack)
{
  struct {
    unsigned char Style;
    size_t Points;
  } const Cases[] = {{0, 8}, {1, 22}, {2, 8}};
  for (const auto &Case : Cases) {
    SCOPED_TRACE(int(Case.Style));
    TRoundaboutPanel Panel;
    Panel.Style = Case.Style;
    Panel.Width = 2;
    Panel.Height = 1.5f;
    TGLRecorder Recorder;
    Record(Recorder, Panel);
    EXPECT_TRUE(Balanced(Recorder));
    ASSERT_EQ(ModeSequence(Recorder), "FF");
    const auto &Front = Recorder.Primitives()[0].Vertices;
    ASSERT_EQ(Front.size(), Case.Points + 1);
    for (const auto &V : Front) {
      // The picture is mapped straight from position, S = X/2 and T = Y/2, here with Width 2.
      EXPECT_NEAR(V.S, V.Position.X / 2, kTol);
      EXPECT_NEAR(V.T, V.Position.Y / 2, kTol);
      EXPECT_GE(V.Position.Y, 0);
    }
    // The outline starts at the right edge, X 2, and ends at the left edge, X 0.
    EXPECT_NEAR(Front[1].Position.X, 2, kTol);
    EXPECT_NEAR(Front.back().Position.X, 0, kTol);
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const TTriangles All = Solid(Recorder.Triangles());
    EXPECT_TRUE(ReversedTwins(Select(All, Textured), Select(All, [](const TTriangle &T) { return !Textured(T); })));
  }
}

TEST(WhrlnObjects, CanopySegmentsAlternateColours)
{
  for (int Segments : {8, 5}) {
    SCOPED_TRACE(Segments);
    TCanopy Canopy;
    Canopy.Segments = Segments;
    TGLRecorder Recorder;
    Record(Recorder, Canopy);
    EXPECT_TRUE(Balanced(Recorder));
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const TTriangles All = Recorder.Triangles();
    // One roof triangle and one underside triangle per segment.
    ASSERT_EQ(All.size(), size_t(2 * Segments));
    const TTriangles Roof = Select(All, [](const TTriangle &T) { return T[0].Normal.Y > 0; });
    const TTriangles Under = Select(All, [](const TTriangle &T) { return T[0].Normal.Y < 0; });
    EXPECT_TRUE(ReversedTwins(Roof, Under));
    // Segment i starts at angle 360 i / Segments; even ones in Colour1, so with an odd count
    // the last segment and segment 0 share it.
    for (const TTriangle &T : Roof) {
      // Angle of the rim vertex T[1] about Y, measured from +X towards -Z.
      const double A = std::atan2(-T[1].Position.Z, T[1].Position.X);
      // Angles just below zero from rounding stay near 0 instead of wrapping to 2π, and % Segments
      // folds an index rounded up to Segments back to 0. With 8 segments, an angle of π/2 gives
      // segment 2.
      const int i = int(std::lround((A < -1e-4 ? A + 2 * Pi : A) * Segments / (2 * Pi))) % Segments;
      EXPECT_TRUE(SameColour(T[0].Color, i % 2 == 0 ? Canopy.Colour1 : Canopy.Colour2)) << i;
      // Apex at height 1, rim at radius 5.
      EXPECT_NEAR(T[0].World.Y, 1, kTol);
      EXPECT_NEAR(std::hypot(T[1].World.X, T[1].World.Z), 5, kTol);
    }
  }
}

TEST(WhrlnObjects, TexturedPulleyFacesShowTheInscribedCircle)
{
  TTexPulley Pulley;
  Pulley.OuterRadius = 2;
  Pulley.InnerRadius = 1.5f;
  TGLRecorder Recorder;
  Record(Recorder, Pulley);
  EXPECT_TRUE(Balanced(Recorder));
  // Two textured faces, then five strips; primitive 4 is the groove.
  ASSERT_EQ(ModeSequence(Recorder), "FFSSSSS");
  for (int Face : {0, 1}) {
    const auto &Vertices = Recorder.Primitives()[Face].Vertices;
    EXPECT_TRUE(AllTextured(Vertices, true));
    // The centre plus 17 rim vertices.
    ASSERT_EQ(Vertices.size(), 18u);
    for (size_t i = 1; i < Vertices.size(); ++i) {
      // Rim texture coordinates lie on the inscribed circle, and rim positions lie on OuterRadius
      // 2.
      EXPECT_NEAR(std::hypot(Vertices[i].S - 0.5f, Vertices[i].T - 0.5f), 0.5f, kTol);
      EXPECT_NEAR(std::hypot(Vertices[i].World.X, Vertices[i].World.Y), 2, kTol);
    }
  }
  TRange Groove;
  for (const auto &V : Recorder.Primitives()[4].Vertices)
    Groove.Add(std::hypot(V.World.X, V.World.Y));
  // Every groove vertex sits at InnerRadius 1.5.
  EXPECT_NEAR(Groove.Min, 1.5f, kTol);
  EXPECT_NEAR(Groove.Max, 1.5f, kTol);
}

TEST(WhrlnObjects, CarouselPanelExtentsAndBack)
{
  TCarouselPanel Panel;
  TGLRecorder Recorder;
  Record(Recorder, Panel);
  EXPECT_TRUE(Balanced(Recorder));
  TRange X, Y;
  for (const auto &V : Recorder.Vertices()) {
    X.Add(V.World.X);
    Y.Add(V.World.Y);
  }
  // The default panel is expected to span X 0 to 4 and Y -0.5/1.35 to 0.75/1.35.
  EXPECT_NEAR(X.Min, 0, kTol);
  EXPECT_NEAR(X.Max, 4, kTol);
  EXPECT_NEAR(Y.Min, -0.5f / 1.35f, kTol);
  EXPECT_NEAR(Y.Max, 0.75f / 1.35f, kTol);
  const TTexRange Tex = TexRange(Recorder.Primitives()[0].Vertices);
  EXPECT_NEAR(Tex.S.Min, 0, kTol);
  EXPECT_NEAR(Tex.S.Max, 1, kTol);
  // Texture T is expected to run from 1/3 to 0.75.
  EXPECT_NEAR(Tex.T.Min, 1.0f / 3, kTol);
  EXPECT_NEAR(Tex.T.Max, 0.75f, kTol);

  // Front and back split the strip along different diagonals, so compare what they cover.
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  const TTriangles All = Solid(Recorder.Triangles());
  double FrontArea = 0, BackArea = 0;
  for (const TTriangle &T : All)
    (Textured(T) ? FrontArea : BackArea) += Area(T, TSpace::World);
  // Above 1 ensures the front is not empty before the two areas are compared.
  EXPECT_GT(FrontArea, 1);
  EXPECT_NEAR(FrontArea, BackArea, 1e-4);
}

// A count below one or an arch too wide for its radius draws nothing rather than
// degenerate or NaN geometry.
TEST(WhrlnObjects, ImpossibleSizesDrawNothing)
{
  // Each maker changes one or two default fields into a size that cannot be drawn.
  const std::pair<std::string, std::function<std::unique_ptr<TGLSceneObject>()>> Cases[] = {
      {"oval base",
       [] {
         auto P = std::make_unique<TOvalBase>();
         P->SlicesPerEnd = 0;
         return P;
       }},
      {"roundabout base",
       [] {
         auto P = std::make_unique<TRoundaboutBase>();
         // A negative count is expected to be rejected like zero.
         P->Slices = -4;
         return P;
       }},
      {"roundabout ring",
       [] {
         auto P = std::make_unique<TRoundaboutBase>();
         P->Slices = 0;
         // A ring with zero slices.
         P->InnerRadius = 2;
         return P;
       }},
      {"panel segments",
       [] {
         auto P = std::make_unique<TRoundaboutPanel>();
         P->Segments = 0;
         return P;
       }},
      {"panel arch",
       [] {
         auto P = std::make_unique<TRoundaboutPanel>();
         P->ArcRadius = 0.4f;
         return P;
       }},
      {"panel arches",
       [] {
         auto P = std::make_unique<TRoundaboutPanel>();
         P->Style = 1;
         P->Width = 4;
         P->ArcRadius = 1;
         return P;
       }},
      {"canopy",
       [] {
         auto P = std::make_unique<TCanopy>();
         P->Segments = 0;
         return P;
       }},
      {"pulley",
       [] {
         auto P = std::make_unique<TTexPulley>();
         P->Slices = -1;
         return P;
       }},
  };
  for (const auto &[Name, Make] : Cases) {
    SCOPED_TRACE(Name);
    const auto Part = Make();
    TGLRecorder Recorder;
    Record(Recorder, *Part);
    EXPECT_TRUE(Balanced(Recorder));
    // The part must emit no primitives, yet still leave the stacks balanced.
    EXPECT_TRUE(Recorder.Primitives().empty());
  }
}

}  // namespace
