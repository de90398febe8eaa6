/*
 * Tests the figure builders through the node trees they leave on a parent. It checks which node
 * kinds appear for each parts value, where the head, torso, limbs and feet sit, which materials
 * they take and where the hands land in world space. It also checks that the three builders agree
 * when their extra arguments are neutral, that nothing is built without a parent, and that the
 * arm's pipe resolution is the least that looks smooth at the closest zoom. Kind and Kinds reduce
 * a parent's children to a letter string, and most checks assert that string first.
 */
#include "parts/BodyParts.h"

#include "parts/BodyObjects.h"
#include "parts/tests/support/PipeChecks.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kTol = 1e-4f;

// The first matching class decides the letter, so THead is tested first; a node that matches none
// gives '?'.
char Kind(const TGLBaseObject *Node)
{
  if (dynamic_cast<const THead *>(Node))
    return 'H';
  if (dynamic_cast<const TGLRevolutionSolid *>(Node))
    return 'R';
  if (dynamic_cast<const TGLPipe *>(Node))
    return 'P';
  if (dynamic_cast<const TGLExtrusionSolid *>(Node))
    return 'E';
  if (dynamic_cast<const TGLProxyObject *>(Node))
    return 'X';
  if (dynamic_cast<const TGLCube *>(Node))
    return 'C';
  return '?';
}

std::string Kinds(const TGLBaseObject &Parent)
{
  std::string K;
  for (int i = 0; i < Parent.Count(); ++i)
    K += Kind(Parent.Children(i));
  return K;
}

TAffineVector At(const TGLBaseObject *Node)
{
  return AffineVectorMake(Node->Position().X(), Node->Position().Y(), Node->Position().Z());
}

void ExpectNear(const TAffineVector &Got, const TAffineVector &Want, const std::string &What)
{
  EXPECT_NEAR(Got.X, Want.X, kTol) << What;
  EXPECT_NEAR(Got.Y, Want.Y, kTol) << What;
  EXPECT_NEAR(Got.Z, Want.Z, kTol) << What;
}

// Each build gets its own library and parent, so no case sees another case's nodes or materials.
struct TFigure {
  TGLMaterialLibrary Library;
  TGLDummyCube Parent;
};

// Where the hand of an arm is drawn: its own child on the first arm, the master's child drawn
// under the objects-only copy on the second.
TAffineVector HandInWorld(const TGLDummyCube &Parent, int ArmIndex)
{
  // The hand is always read from the first arm, child 2. For the second arm, its local matrix is
  // composed with the copy's frame, child 3, because the copy draws its master's children in its
  // own place.
  const TGLBaseObject *Hand = Parent.Children(2)->Children(0);
  const TMatrix4f Frame = Parent.Children(ArmIndex)->AbsoluteMatrix();
  // Transforming the origin gives the hand's position.
  return TransformPoint(Multiply(Frame, Hand->LocalMatrix()), AffineVectorMake(0, 0, 0));
}

TEST(BodyParts, FigureNodesFollowTheFlags)
{
  struct {
    unsigned Parts;
    const char *Kinds;
    int Hands;
    TAffineVector Foot;
  } const Cases[] = {
      {0, "HREXCX", 0, {-0.9f, -1.15f, 0.25f}},    {4, "HREXCX", 0, {-0.9f, -1.15f, 0.25f}},
      {2, "HRPXEXCX", 0, {-0.9f, -1.15f, 0.25f}},  {6, "HRPXEXCX", 1, {-0.9f, -1.15f, 0.25f}},
      {14, "HRPXEXCX", 1, {-1.4f, -0.55f, 0.25f}}, {22, "HRPXEXCX", 1, {-1.4f, -0.45f, 0.25f}},
      {24, "HREXCX", 0, {-1.4f, -0.55f, 0.25f}},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Parts);
    TFigure F;
    BuildFigure(&F.Parent, &F.Library, "FaceBrown", "Blue", "Green", 0, 0, TFigureParts::FromValue(Case.Parts));
    ASSERT_EQ(Kinds(F.Parent), Case.Kinds);
    // Legs is the index of the first leg: 6 children give 2 and 8 children give 4.
    const int Legs = F.Parent.Count() - 4;
    ExpectNear(At(F.Parent.Children(0)), {0, 2.4f, 0}, "head");
    ExpectNear(At(F.Parent.Children(1)), {0, 0.5f, 0}, "torso");
    ExpectNear(At(F.Parent.Children(Legs)), {-0.1f, 0, 0.05f}, "first leg");
    ExpectNear(At(F.Parent.Children(Legs + 1)), {-0.1f, 0, -0.45f}, "second leg");
    ExpectNear(At(F.Parent.Children(Legs + 2)), Case.Foot, "first foot");
    ExpectNear(At(F.Parent.Children(Legs + 3)), {Case.Foot.X, Case.Foot.Y, -0.25f}, "second foot");

    // Copies draw their master's geometry in their own place only.
    for (int Copy : {Legs + 1, Legs + 3}) {
      const auto *Proxy = static_cast<const TGLProxyObject *>(F.Parent.Children(Copy));
      EXPECT_EQ(Proxy->MasterObject(), F.Parent.Children(Copy - 1));
      EXPECT_EQ(Proxy->ProxyOptions(), TGLProxyObjectOptions{pooObjects});
    }
    if (Legs == 4) {
      EXPECT_EQ(F.Parent.Children(2)->Count(), Case.Hands);
      const auto *Arm2 = static_cast<const TGLProxyObject *>(F.Parent.Children(3));
      EXPECT_EQ(Arm2->MasterObject(), F.Parent.Children(2));
      EXPECT_EQ(Arm2->ProxyOptions(), TGLProxyObjectOptions{pooObjects});
    }
    // Only the straight legs are smooth-shaded.
    const auto *Leg = static_cast<const TGLExtrusionSolid *>(F.Parent.Children(Legs));
    // Parts values with bit 8 or 16 give flat-shaded legs with 11 contour nodes; all others give
    // 12 nodes and smooth normals.
    EXPECT_EQ(Leg->Normals(), (Case.Parts & 24) ? nsFlat : nsSmooth);
    EXPECT_EQ(Leg->Contours().Items(0).Nodes().Count(), (Case.Parts & 24) ? 11 : 12);
  }
}

TEST(BodyParts, MaterialsByPiece)
{
  TFigure F;
  BuildFigure(&F.Parent, &F.Library, "FaceYellow", "Lilac", "Orange40", 0, 0, {fgArms, fgHands});
  const auto Material = [](const TGLBaseObject *Node) -> const TGLMaterial & {
    return dynamic_cast<const TGLSceneObject &>(*Node).Material();
  };
  const struct {
    const TGLBaseObject *Node;
    const char *Name;
  } Pieces[] = {{F.Parent.Children(0), "FaceYellow"},
                {F.Parent.Children(1), "Lilac"},
                {F.Parent.Children(2), "Lilac"},
                {F.Parent.Children(2)->Children(0), "Pink70"},
                {F.Parent.Children(4), "Orange40"}};
  for (const auto &Piece : Pieces) {
    SCOPED_TRACE(Piece.Name);
    // Every named material must come from the figure's own library; the hand takes Pink70 although
    // no argument names it.
    EXPECT_EQ(Material(Piece.Node).MaterialLibrary, &F.Library);
    EXPECT_EQ(Material(Piece.Node).LibMaterialName, Piece.Name);
  }
  // Child 6, the first foot, carries no library material.
  EXPECT_EQ(Material(F.Parent.Children(6)).MaterialLibrary, nullptr);
  EXPECT_TRUE(Material(F.Parent.Children(6)).LibMaterialName.isEmpty());
}

// The hand of the first arm and its copy on the second, from rolls and pitch composed
// independently: arm frame = shoulder * Ry(turn) * Rz(roll) * Rx(-pitch), turn 180 on the copy.
TEST(BodyParts, HandsInWorldCoordinates)
{
  struct {
    const char *Name;
    float Roll1, Roll2, Pitch;
    unsigned Parts;
    TAffineVector Shoulder1, Shoulder2;
    TAffineVector Hand1, Hand2;  // checked when not zero
  } const Cases[] = {
      {"hanging", 0, 0, 20, 6, {0, 1.8f, 0.3f}, {0, 1.8f, -0.3f}, {0, 0.8f, 0.55f}, {0, 0.8f, -0.55f}},
      {"low arms", 0, 0, 20, 7, {0, 1.6f, 0.25f}, {0, 1.7f, -0.25f}, {0, 0.6f, 0.5f}, {0, 0.7f, -0.5f}},
      {"reaching forward", -90, 90, 20, 6, {0, 1.8f, 0.3f}, {0, 1.8f, -0.3f}, {-1, 1.8f, 0.55f}, {-1, 1.8f, -0.55f}},
      {"pitched", -70, 70, 20, 38, {0, 1.8f, 0.3f}, {0, 1.8f, -0.3f}, {}, {}},
      {"pitched more", -90, 90, 35, 38, {0, 1.8f, 0.3f}, {0, 1.8f, -0.3f}, {}, {}},
  };
  const TAffineVector HandOnArm{0, -1, 0.25f};
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFigure F;
    BuildReachingFigure(&F.Parent, &F.Library, "FaceBrown", "Blue", "Green", Case.Roll1, Case.Roll2, Case.Pitch,
                        TFigureParts::FromValue(Case.Parts));
    // Pitch counts only when bit 32 is set; otherwise the expected arm frame has no pitch.
    const float Pitch = (Case.Parts & 32) ? Case.Pitch : 0;
    // Worked example, 'hanging' with turn 0 and roll 0: the hand offset (0, -1, 0.25) moved to the
    // shoulder (0, 1.8, 0.3) gives (0, 0.8, 0.55). Turn 180 flips z, which puts the second hand at
    // (0, 0.8, -0.55).
    const auto Expected = [&](const TAffineVector &Shoulder, float Turn, float Roll) {
      TMatrix4f M = TranslationMatrix(Shoulder.X, Shoulder.Y, Shoulder.Z);
      M = Multiply(M, RotationMatrix(Turn, 0, 1, 0));
      M = Multiply(M, RotationMatrix(Roll, 0, 0, 1));
      M = Multiply(M, RotationMatrix(Pitch, 1, 0, 0));
      return TransformPoint(M, HandOnArm);
    };
    const TAffineVector Hand1 = HandInWorld(F.Parent, 2);
    const TAffineVector Hand2 = HandInWorld(F.Parent, 3);
    ExpectNear(Hand1, Expected(Case.Shoulder1, 0, Case.Roll1), "first hand");
    ExpectNear(Hand2, Expected(Case.Shoulder2, 180, Case.Roll2), "second hand");
    // A zero hand in the table means the position is checked only against the composed matrices.
    if (VectorLength(Case.Hand1) > 0) {
      ExpectNear(Hand1, Case.Hand1, "first hand by hand");
      ExpectNear(Hand2, Case.Hand2, "second hand by hand");
    }
    // Opposite rolls keep the figure symmetric about its middle plane z = 0.
    if (Case.Roll1 == -Case.Roll2 && !(Case.Parts & 1))
      ExpectNear(Hand2, {Hand1.X, Hand1.Y, -Hand1.Z}, "mirror");
  }
}

void ExpectSameFigure(const TGLDummyCube &A, const TGLDummyCube &B)
{
  // Node kinds are compared first, then each child's local matrix element by element within kTol.
  ASSERT_EQ(Kinds(A), Kinds(B));
  for (int i = 0; i < A.Count(); ++i) {
    const TMatrix4f MA = A.Children(i)->LocalMatrix();
    const TMatrix4f MB = B.Children(i)->LocalMatrix();
    for (int k = 0; k < 16; ++k)
      EXPECT_NEAR(MA.m[k], MB.m[k], kTol) << "child " << i << " element " << k;
  }
}

TEST(BodyParts, BuildersAgreeWhereTheyShouldNotDiffer)
{
  for (unsigned Parts : {0u, 6u, 38u}) {
    SCOPED_TRACE(Parts);
    TFigure Upright, Placed, Reaching;
    // All three builders get the rolls -70 and 70. The placed figure has no lean or offset and
    // adds bit 1, and the reaching one pitches 20. For these parts values, their trees must still
    // match the upright one.
    BuildFigure(&Upright.Parent, &Upright.Library, "FaceBrown", "Blue", "Green", -70, 70,
                TFigureParts::FromValue(Parts));
    BuildPlacedFigure(&Placed.Parent, &Placed.Library, "FaceBrown", "Blue", "Green", -70, 70, 0, 0, 0,
                      TFigureParts::FromValue(Parts | 1));
    BuildReachingFigure(&Reaching.Parent, &Reaching.Library, "FaceBrown", "Blue", "Green", -70, 70, 20,
                        TFigureParts::FromValue(Parts));
    ExpectSameFigure(Upright.Parent, Placed.Parent);
    ExpectSameFigure(Upright.Parent, Reaching.Parent);
  }
}

// The upper body leans about the figure's own Z axis: head, torso axis and shoulders stay on
// one line through the hips, in the figure's XY plane; legs and feet stay upright.
TEST(BodyParts, PlacedFigureLeansWithItsHead)
{
  TFigure F;
  BuildPlacedFigure(&F.Parent, &F.Library, "FaceBrown", "Navy", "LightBrown", -140, 140, -20, 0.8f, 0.3f,
                    {fgArms, fgHands, fgLegsBent});
  ASSERT_EQ(Kinds(F.Parent), "HRPXEXCX");
  // A lean of -20 degrees turns the figure's up axis to (sin 20°, cos 20°, 0), about (0.342,
  // 0.940, 0).
  const float A = -20 * std::numbers::pi_v<float> / 180;
  const TAffineVector Axis{-std::sin(A), std::cos(A), 0};
  const TAffineVector Torso{0.8f, 0.8f, 0};
  ExpectNear(At(F.Parent.Children(1)), Torso, "torso");
  ExpectNear(F.Parent.Children(1)->Up(), Axis, "torso axis");
  ExpectNear(F.Parent.Children(0)->Up(), Axis, "head axis");
  // The head sits 1.9 along the axis from the torso, at about (1.450, 2.585, 0).
  ExpectNear(At(F.Parent.Children(0)), VectorAdd(Torso, VectorScale(Axis, 1.9f)), "head");
  // The shoulders sit 1.3 along the axis, and the arms keep their own z of 0.3 and -0.3.
  const TAffineVector Shoulders = VectorAdd(Torso, VectorScale(Axis, 1.3f));
  ExpectNear(At(F.Parent.Children(2)), {Shoulders.X, Shoulders.Y, 0.3f}, "first arm");
  ExpectNear(At(F.Parent.Children(3)), {Shoulders.X, Shoulders.Y, -0.3f}, "second arm");
  ExpectNear(At(F.Parent.Children(4)), {0.7f, 0.3f, 0.05f}, "first leg");
  ExpectNear(At(F.Parent.Children(7)), {-0.6f, -0.25f, -0.25f}, "second foot");
  for (int Lower : {4, 5, 6, 7})
    ExpectNear(F.Parent.Children(Lower)->Up(), {0, 1, 0}, "upright");
  EXPECT_EQ(static_cast<const TGLExtrusionSolid *>(F.Parent.Children(4))->Normals(), nsSmooth);
}

// The same calls that build a figure on a parent add nothing anywhere without one: no node and
// nothing in the library.
TEST(BodyParts, NoParentNoFigure)
{
  const auto BuildAll = [](TGLDummyCube *Parent, TGLMaterialLibrary *Library) {
    BuildFigure(Parent, Library, "FaceBrown", "Blue", "Green", 0, 0, {fgArms, fgHands});
    BuildPlacedFigure(Parent, Library, "FaceBrown", "Blue", "Green", 0, 0, -20, 0.8f, 0.3f, {fgArms});
    BuildReachingFigure(Parent, Library, "FaceBrown", "Blue", "Green", -70, 70, 20, {fgArms, fgArmsPitched});
  };
  TFigure F;
  // Seeding the library with Blue shows that builds without a parent neither add materials nor
  // disturb existing ones.
  F.Library.AddMaterial("Blue");
  BuildAll(nullptr, &F.Library);
  EXPECT_EQ(F.Library.Count(), 1);
  EXPECT_EQ(F.Library.Materials(0).Name, "Blue");
  BuildAll(&F.Parent, &F.Library);
  // With a parent, each of the three builds adds eight children.
  EXPECT_EQ(F.Parent.Count(), 3 * 8);
}

// A pupil can zoom until one seated rider, 3.5 from its feet to its crown, is 320 pixels tall.
// There the arm bends at the shoulder without a kink to a pixel and its outline looks round to
// two, on the fewest steps and sides that do so.
TEST(BodyParts, ArmsLookSmoothAtTheClosestView)
{
  // RiderView is pixels per unit at the closest zoom: 320 / 3.5 ≈ 91.4.
  constexpr float RiderView = 320 / 3.5f, PathTolerance = 1, OutlineTolerance = 2;
  TFigure F;
  BuildFigure(&F.Parent, &F.Library, "FaceBrown", "Blue", "Green", 0, 0, {fgArms, fgHands, fgLegsBent});
  const auto *Arm = dynamic_cast<const TGLPipe *>(F.Parent.Children(2));
  ASSERT_NE(Arm, nullptr);
  EXPECT_EQ(Arm->SplineMode(), lsmCubicSpline);
  EXPECT_LE(DrawnStrayPixels(*Arm, Arm->Division(), RiderView), PathTolerance);
  // One division fewer must exceed the tolerance, so Division is the least that passes; the same
  // holds for Slices against the outline.
  EXPECT_GT(DrawnStrayPixels(*Arm, Arm->Division() - 1, RiderView), PathTolerance);
  EXPECT_LE(OutlineStrayPixels(Arm->Radius(), Arm->Slices(), RiderView), OutlineTolerance);
  EXPECT_GT(OutlineStrayPixels(Arm->Radius(), Arm->Slices() - 1, RiderView), OutlineTolerance);
}

}  // namespace
