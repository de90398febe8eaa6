/*
 * Checks the cog classes through recorded drawing calls. It covers mesh phases per tooth count,
 * constructor defaults and pitch radii, the primitives each kind emits and their winding, and the
 * toothed side's radii. It also covers crown-wheel faces and back discs, a face wider than the
 * radius, and pinion cones. Geometry is read back from the recorder in the order it was emitted.
 */
#include "parts/GLGearCogs.h"

#include "parts/PartConventions.h"
#include "parts/tests/support/PartChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr float kTol = 1e-4f;

TEST(GLGearCogs, MeshPhases)
{
  struct Row {
    int Teeth;
    float Spur, Bevel;
  };
  // Zero teeth must give zero for both phases.
  const Row Rows[] = {{10, 27, 99}, {15, 6, 108}, {16, 16.875f, 95.625f}, {20, 13.5f, 94.5f}, {0, 0, 0}};
  for (const Row &R : Rows) {
    EXPECT_NEAR(MeshPhase(R.Teeth), R.Spur, kTol) << R.Teeth;
    EXPECT_NEAR(BevelMeshPhase(R.Teeth), R.Bevel, kTol) << R.Teeth;
  }
}

TEST(GLGearCogs, CogConstructors)
{
  const TCog Plain;
  EXPECT_EQ(Plain.Teeth, 10);
  // The pitch radius is Teeth * Pitch / (2 pi): for the sized cog, 20 * 0.4 / 6.2832 = 1.2732.
  EXPECT_NEAR(Plain.PitchRadius(), 0.2387f, kTol);
  EXPECT_EQ(Plain.Faces, 3);
  // The default hole radius is negative, which draws no bore.
  EXPECT_EQ(Plain.HoleRadius, -1.0f);

  const TCog Sized(CreateSized, 20, 0.4f, 0.2f, 0.5f, 0.8732f);
  EXPECT_EQ(Sized.Faces, 0);
  EXPECT_EQ(Sized.Thickness, 0.5f);
  EXPECT_EQ(Sized.Depth, 0.2f);
  EXPECT_NEAR(Sized.PitchRadius(), 1.2732f, kTol);
}

// What each kind of cog emits, in order, and whether its geometry faces the way it is lit.
TEST(GLGearCogs, CogPrimitives)
{
  struct Row {
    const char *Name;
    std::function<std::unique_ptr<TCog>()> Make;
    const char *Modes;
  };
  // All sized cogs here have 10 teeth; Faces bit 1 is the front face, bit 2 the back, and 3 both.
  auto Sized = [](float Hole, uint8_t Faces) {
    return [=] {
      auto Cog = std::make_unique<TCog>(CreateSized, 10, 0.15f, 0.075f, 0.2f, Hole);
      Cog->Faces = Faces;
      return Cog;
    };
  };
  // With a bore, each face is drawn as a strip and the bore adds one strip of its own; without a
  // bore, each face is a fan.
  const Row Rows[] = {
      {"defaults: both fans", [] { return std::make_unique<TCog>(); }, "QFF"},
      {"sized, no faces, no bore", Sized(0, 0), "Q"},
      {"sized, no faces, bore", Sized(0.05f, 0), "QS"},
      {"bore, both faces", Sized(0.05f, 3), "QSSS"},
      {"bore, front face", Sized(0.05f, 1), "QSS"},
      {"no bore, back face", Sized(-1, 2), "QF"},
  };
  for (const Row &R : Rows) {
    SCOPED_TRACE(R.Name);
    auto Cog = R.Make();
    TGLRecorder Recorder;
    Record(Recorder, *Cog);
    EXPECT_EQ(ModeSequence(Recorder), R.Modes);
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    EXPECT_EQ(Recorder.AttribDepth(), 0);
    EXPECT_FALSE(Recorder.Unbalanced());
  }
}

TEST(GLGearCogs, CogToothedSide)
{
  TCog Cog;
  TGLRecorder Recorder;
  Record(Recorder, Cog);
  const auto &Side = Recorder.Primitives().at(0).Vertices;
  // 10 teeth times four outline points give the 40 facets.
  ASSERT_EQ(Side.size(), 160u);  // 40 facets of four vertices, the closing one included
  for (size_t k = 0; k < 40; ++k) {
    const auto &Front = Side[4 * k];
    const auto &Back = Side[4 * k + 1];
    // Outline points alternate, two at the tip radius 0.2387 and two at the root, 0.2387 - 0.075.
    EXPECT_NEAR(RadiusXY(Front.Position), k % 4 < 2 ? 0.2387f : 0.1637f, kTol) << k;
    EXPECT_FLOAT_EQ(Front.Position.Z, 0.1f);
    EXPECT_FLOAT_EQ(Back.Position.Z, -0.1f);
    // A non-negative dot product with the radial direction means the side normals point outwards.
    EXPECT_GT(Front.Normal.X * Front.Position.X + Front.Normal.Y * Front.Position.Y, -kTol) << k;
  }
  // Point 0 on +X at the tip; the closing facet ends on it.
  EXPECT_NEAR(Side[0].Position.X, 0.2387f, kTol);
  EXPECT_NEAR(Side[0].Position.Y, 0.0f, kTol);
  EXPECT_NEAR(Side.back().Position.X, Side[1].Position.X, kTol);
  EXPECT_NEAR(Side.back().Position.Y, Side[1].Position.Y, kTol);
  // The front fan is centred on the axis.
  const auto &Fan = Recorder.Primitives().at(1).Vertices;
  // The fan holds the centre, the 40 outline points and the repeated first point.
  EXPECT_EQ(Fan.size(), 42u);
  EXPECT_NEAR(RadiusXY(Fan[0].Position), 0.0f, kTol);
}

TEST(GLGearCogs, NoTeethDrawNothing)
{
  TCog Cog(CreateSized, 0, 0.15f, 0.075f, 0.2f, 0.05f);
  Cog.Faces = 3;
  TBevelCog Crown(CreateSized, 0, 0.4f, 0.2f, 1, 25);
  TBevelCogEx Pinion(CreateSized, -2, 0.4f, 0.2f, 25);
  // The recorder also captures these direct BuildList calls; zero and negative tooth counts must
  // emit nothing.
  TGLRecorder Recorder;
  TGLRenderContext Rci;
  Cog.BuildList(Rci);
  Crown.BuildList(Rci);
  Pinion.BuildList(Rci);
  EXPECT_TRUE(Recorder.Primitives().empty());
  EXPECT_EQ(Cog.PitchRadius(), 0.0f);
}

TEST(GLGearCogs, CrownWheel)
{
  TBevelCog Crown(CreateSized, 60, 0.4f, 0.2f, 1.0f, 25);
  EXPECT_EQ(Crown.FaceWidth, 0.1f);
  EXPECT_EQ(Crown.FaceParts, 4);
  EXPECT_FALSE(Crown.UseBackColour);
  Crown.FaceWidth = 0.6f;
  const float R = Crown.PitchRadius();
  // 60 * 0.4 / (2 pi) = 3.8197.
  EXPECT_NEAR(R, 3.8197f, kTol);

  TGLRecorder Recorder;
  Record(Recorder, Crown);
  EXPECT_EQ(ModeSequence(Recorder), "QSSSTT");
  EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
  // S is how far the face drops along -Z across its width: 0.6 * sin 25° ≈ 0.2536.
  const float S = 0.6f * std::sin(25 * 3.14159265f / 180);
  const auto &Face = Recorder.Primitives().at(0).Vertices;
  for (size_t k = 0; k < Face.size(); k += 4) {
    const auto &Inner = Face[k];
    const auto &Outer = Face[k + 1];
    // Facets 0 and 1 of every four are tips, at z = 0 on the inner edge; roots sit Depth, 0.2,
    // lower.
    const bool Tip = (k / 4) % 4 < 2;
    EXPECT_NEAR(RadiusXY(Inner.Position), R - 0.6f, kTol);
    EXPECT_NEAR(RadiusXY(Outer.Position), R, kTol);
    EXPECT_NEAR(Inner.Position.Z, Tip ? 0.0f : -0.2f, kTol);
    EXPECT_NEAR(Outer.Position.Z, Tip ? -S : -(S + 0.2f), kTol);
    EXPECT_GT(Inner.Normal.Z, 0.0f) << "the toothed face looks towards +Z";
  }
}

TEST(GLGearCogs, CrownBackDiscs)
{
  auto Build = [](bool UseColour, uint8_t FaceParts) {
    TBevelCog Crown(CreateSized, 20, 0.4f, 0.2f, 1.0f, 25);
    Crown.UseBackColour = UseColour;
    Crown.BackColour = {0.71f, 0.6f, 0.3f, 1};
    Crown.FaceParts = FaceParts;
    TGLRenderContext Rci;
    Crown.BuildList(Rci);
  };
  {
    TGLRecorder Recorder;
    Build(true, 4);
    EXPECT_EQ(ModeSequence(Recorder), "QSSSTT");
    const auto &Disc = Recorder.Primitives().at(4).Vertices;
    EXPECT_NEAR(Disc[0].Color.X, 0.71f, kTol);
    // Each disc fills the inner outline (80 points evenly round the axis) once, without gaps or
    // overlaps: its triangles all face its side and add up to the outline's area.
    const float r = PitchRadius(20, 0.4f) - 0.1f;
    const float Outline = 40 * r * r * std::sin(2 * 3.14159265f / 80);
    for (size_t k = 4; k < 6; ++k) {
      const auto &V = Recorder.Primitives().at(k).Vertices;
      // 78 triangles fill an 80-gon exactly.
      ASSERT_EQ(V.size(), 3u * 78);
      // The first disc faces +Z and the second faces -Z.
      const float Facing = k == 4 ? 1.0f : -1.0f;
      float Area = 0;
      for (size_t i = 0; i < V.size(); i += 3) {
        const TAffineVector Cross = VectorCrossProduct(VectorSubtract(V[i + 1].Position, V[i].Position),
                                                       VectorSubtract(V[i + 2].Position, V[i].Position));
        EXPECT_GE(Facing * Cross.Z, 0.0f) << i;
        Area += Facing * Cross.Z / 2;
      }
      EXPECT_NEAR(Area, Outline, 1e-3f) << k;
      EXPECT_NEAR(V[0].Position.Z, k == 4 ? -0.4f : -0.8f, kTol);
      EXPECT_FLOAT_EQ(V[0].Normal.Z, Facing);
    }
    EXPECT_EQ(Recorder.AttribDepth(), 0);
    EXPECT_FALSE(Recorder.Unbalanced());
  }
  {
    TGLRecorder Recorder;
    Build(true, 0);
    // With FaceParts 0, the discs are left out and colour material stays off.
    EXPECT_EQ(ModeSequence(Recorder), "QSSS");
    EXPECT_FALSE(Recorder.IsEnabled(GL_COLOR_MATERIAL));
  }
}

TEST(GLGearCogs, CrownWiderThanItsRadius)
{
  TBevelCog Crown(CreateSized, 10, 0.15f, 0.05f, 0.1f, 25);
  Crown.FaceWidth = 1.0f;
  TGLRecorder Recorder;
  Record(Recorder, Crown);
  const auto &InnerRim = Recorder.Primitives().at(3).Vertices;
  for (const auto &V : InnerRim) {
    // When the face is wider than the pitch radius, the inner rim collapses onto the axis and its
    // normals are zero-length.
    EXPECT_NEAR(RadiusXY(V.Position), 0.0f, kTol);
    EXPECT_EQ(VectorLength(V.Normal), 0.0f);
  }
}

TEST(GLGearCogs, Pinion)
{
  struct Row {
    float ConeDegrees;
  };
  for (const Row R : {Row{25}, Row{0}}) {
    SCOPED_TRACE(R.ConeDegrees);
    TBevelCogEx Pinion(CreateSized, 15, 0.4f, 0.2f, R.ConeDegrees);
    // The cone angle is given in degrees and stored in radians.
    EXPECT_NEAR(Pinion.ConeAngle, R.ConeDegrees * 0.017453292f, 1e-6f);
    EXPECT_FLOAT_EQ(Pinion.FaceWidth, 0.8f);
    Pinion.FaceWidth = 0.6f;
    const float Big = Pinion.PitchRadius();
    // The small end shrinks by tan(cone) * face width. With 15 teeth, Big ≈ 0.9549, and at 25
    // degrees Small ≈ 0.9549 - 0.2798 = 0.6751; a cone of 0 keeps both equal.
    const float Small = Big - std::tan(Pinion.ConeAngle) * 0.6f;
    TGLRecorder Recorder;
    Record(Recorder, Pinion);
    EXPECT_EQ(ModeSequence(Recorder), "QFF");
    EXPECT_EQ(AgainstWinding(Recorder.Triangles()), 0);
    const auto &Cone = Recorder.Primitives().at(0).Vertices;
    EXPECT_NEAR(RadiusXY(Cone[0].Position), Small, kTol);
    EXPECT_NEAR(Cone[0].Position.Z, 0.0f, kTol);
    EXPECT_NEAR(RadiusXY(Cone[1].Position), Big, kTol);
    EXPECT_NEAR(Cone[1].Position.Z, -0.6f, kTol);
    // Index 8 is a root point at the small end, Depth inside Small.
    EXPECT_NEAR(RadiusXY(Cone[8].Position), Small - 0.2f, kTol);  // a root point
  }
}

}  // namespace
