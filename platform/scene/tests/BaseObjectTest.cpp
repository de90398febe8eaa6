/*
 * Tests for TGLBaseObject. Most cases check the angle rule: each node stores a turn, pitch and
 * roll angle, and setting one rotates the node about its own current axis by the difference from
 * the stored value. The increment methods must agree with those stored angles, and long runs of
 * steps must keep direction and up orthonormal. Further tests cover how the local matrices compose
 * down the tree, child order and ownership with observers, change signalling until acknowledged,
 * and what Assign copies.
 */
#include "platform/scene/BaseObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

enum TAxis { Turn, Pitch, Roll };

struct TAngleSet {
  TAxis Axis;
  float Value;
};

struct TAngleCase {
  const char *Name;
  std::vector<TAngleSet> Sets;
  TAffineVector Direction, Up;
};

// Goes through the setters, so each call rotates by the new value minus the stored one.
void Apply(TGLBaseObject &node, const TAngleSet &set)
{
  switch (set.Axis) {
  case Turn:
    node.SetTurnAngle(set.Value);
    break;
  case Pitch:
    node.SetPitchAngle(set.Value);
    break;
  case Roll:
    node.SetRollAngle(set.Value);
    break;
  }
}

// Goes through the increment methods, which these tests expect to add delta to the stored angle as
// well.
void Step(TGLBaseObject &node, TAxis axis, float delta)
{
  switch (axis) {
  case Turn:
    node.Turn(delta);
    break;
  case Pitch:
    node.Pitch(delta);
    break;
  case Roll:
    node.Roll(delta);
    break;
  }
}

void ExpectNear(const TAffineVector &actual, const TAffineVector &expected, const char *what, float tolerance = 1e-5f)
{
  EXPECT_NEAR(actual.X, expected.X, tolerance) << what;
  EXPECT_NEAR(actual.Y, expected.Y, tolerance) << what;
  EXPECT_NEAR(actual.Z, expected.Z, tolerance) << what;
}

// Whatever the sequence, direction and up must stay unit length and perpendicular.
void ExpectOrthonormal(const TGLBaseObject &node)
{
  EXPECT_NEAR(VectorLength(node.Direction()), 1, 1e-5);
  EXPECT_NEAR(VectorLength(node.Up()), 1, 1e-5);
  EXPECT_NEAR(VectorDotProduct(node.Direction(), node.Up()), 0, 1e-5);
}

// Sine and cosine of 30 degrees: a 30-degree turn takes +Z to (0.5, 0, 0.866).
const float S30 = 0.5f, C30 = std::sqrt(3.0f) / 2;

}  // namespace

TEST(AngleRule, SetSequencesGiveDirectionAndUp)
{
  // Each case applies its sets in order to a fresh node. For "roll 30 then roll 50", 50 degrees is
  // 0.8726646 radians, so up ends at (-sin, cos, 0) of it.
  const TAngleCase cases[] = {
      {"rest", {}, {0, 0, 1}, {0, 1, 0}},
      {"turn 90 maps +Z to +X", {{Turn, 90}}, {1, 0, 0}, {0, 1, 0}},
      {"roll 90 maps +Y to -X", {{Roll, 90}}, {0, 0, 1}, {-1, 0, 0}},
      {"pitch 90 tilts +Z to +Y", {{Pitch, 90}}, {0, 1, 0}, {0, 0, -1}},
      {"pitch -90 tilts +Z to -Y", {{Pitch, -90}}, {0, -1, 0}, {0, 0, 1}},
      // Each step turns about the node's own current axis.
      {"pitch 90 then turn 90", {{Pitch, 90}, {Turn, 90}}, {1, 0, 0}, {0, 0, -1}},
      {"turn 90 then pitch 90", {{Turn, 90}, {Pitch, 90}}, {0, 1, 0}, {-1, 0, 0}},
      {"roll 30 then roll 50 is roll 50",
       {{Roll, 30}, {Roll, 50}},
       {0, 0, 1},
       {-std::sin(0.8726646f), std::cos(0.8726646f), 0}},
      {"an equal value does nothing", {{Turn, 30}, {Turn, 30}}, {S30, 0, C30}, {0, 1, 0}},
      {"back to zero restores", {{Pitch, 37}, {Pitch, 0}}, {0, 0, 1}, {0, 1, 0}},
      {"turn 180 then roll", {{Turn, 180}, {Roll, 90}}, {0, 0, -1}, {1, 0, 0}},
  };
  for (const TAngleCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TGLBaseObject node;
    for (const TAngleSet &set : c.Sets)
      Apply(node, set);
    ExpectNear(node.Direction(), c.Direction, "direction");
    ExpectNear(node.Up(), c.Up, "up");
    ExpectOrthonormal(node);
  }
}

TEST(AngleRule, StoredAnglesAndIncrementsAgree)
{
  TGLBaseObject stepped, direct;
  stepped.SetPitchAngle(90);
  direct.SetPitchAngle(90);
  // 40 steps of -4.5 degrees sum to exactly -180, which the stored roll must read back with no
  // drift.
  for (int i = 0; i < 40; ++i)
    stepped.Roll(-4.5f);
  direct.SetRollAngle(-180);
  EXPECT_FLOAT_EQ(stepped.RollAngle(), -180);
  // The looser 1e-4 allows the rounding that 40 separate rotations add up.
  ExpectNear(stepped.Direction(), direct.Direction(), "direction", 1e-4f);
  ExpectNear(stepped.Up(), direct.Up(), "up", 1e-4f);
}

TEST(AngleRule, ManyIncrementsKeepTheStoredAngleOnTheOrientation)
{
  // A thousandth of a degree, as the largest move of a unit vector.
  const float tolerance = float(1e-3 * std::numbers::pi / 180);
  // Each axis gets a positive and a negative step of uneven size.
  const TAngleSet steps[] = {{Turn, 1.7f}, {Turn, -0.37f}, {Pitch, 2.9f}, {Pitch, -1.3f}, {Roll, 0.83f}, {Roll, -3.1f}};
  for (const TAngleSet &step : steps) {
    SCOPED_TRACE(testing::Message() << "axis " << step.Axis << " step " << step.Value);
    TGLBaseObject node;
    // 20000 steps of 1.7 degrees leave a stored turn of 34000 degrees.
    for (int i = 0; i < 20000; ++i)
      Step(node, step.Axis, step.Value);
    // Setting the stored angle back to zero must bring the node back to rest.
    Apply(node, {step.Axis, 0});
    ExpectNear(node.Direction(), {0, 0, 1}, "direction", tolerance);
    ExpectNear(node.Up(), {0, 1, 0}, "up", tolerance);
  }
}

TEST(AngleRule, ManySmallStepsStayOrthonormalAndOnTrack)
{
  // An animator sets one growing angle every frame; the stored angle is never wrapped.
  TGLBaseObject animated, direct;
  animated.SetPitchAngle(90);
  direct.SetPitchAngle(90);
  // The fixed seed makes the run repeatable. Steps averaging about 1.5 degrees over 100000 frames
  // bring the angle to roughly 150000 degrees, where floats are 1/64 of a degree apart.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> step(0.01f, 3.0f);
  float angle = 0;
  for (int i = 0; i < 100000; ++i) {
    angle += step(random);
    animated.SetTurnAngle(angle);
  }
  direct.SetTurnAngle(angle);
  ExpectOrthonormal(animated);
  ExpectNear(animated.Direction(), direct.Direction(), "direction", 1e-3f);
  ExpectNear(animated.Up(), direct.Up(), "up", 1e-3f);
}

// W of 0 leaves the translation out, so only the rotation acts on local +Z.
TEST(AngleRule, BevelCrownPitchedNinetyFacesUp)
{
  TGLBaseObject crown;
  crown.SetPitchAngle(90);
  const TVector4f face = crown.LocalToAbsolute(VectorMake(0, 0, 1, 0));
  ExpectNear(AffineOf(face), {0, 1, 0}, "local +Z");
}

// The worked point: local (0, 0, 1) is scaled by 3 to (0, 0, 3) and moved by the child's position
// to (0, 0, 5). The parent's turn takes that to (5, 0, 0), and the parent's position gives (6, 2,
// 3). The origin (0, 0, 2) becomes (3, 2, 3) the same way.
TEST(Transform, LocalMatrixIsTranslateRotateScaleAndComposes)
{
  TGLDummyCube root;
  root.Position().SetPoint(1, 2, 3);
  root.SetTurnAngle(90);
  auto *child = root.AddNewChild<TGLDummyCube>();
  child->Position().SetPoint(0, 0, 2);
  child->Scale().SetPoint(2, 1, 3);
  // The child's own +Z, scaled by 3, then turned by the parent to +X.
  const TVector4f p = child->LocalToAbsolute(VectorMake(0, 0, 1));
  ExpectNear(AffineOf(p), {1 + 2 + 3, 2, 3}, "point");
  ExpectNear(AffineOf(child->AbsolutePosition()), {3, 2, 3}, "origin");
  const TVector4f back = child->AbsoluteToLocal(p);
  ExpectNear(AffineOf(back), {0, 0, 1}, "round trip");
}

TEST(Tree, ChildrenInOrderBoundsCheckedAndOwned)
{
  struct TWatch : TGLNodeObserver {
    int Destroyed = 0;
    void NodeDestroyed(TGLBaseObject &) override { ++Destroyed; }
  } watch;
  TGLDummyCube root;
  auto *a = root.AddNewChild<TGLDummyCube>();
  auto *b = root.AddNewChild<TGLDummyCube>();
  a->AddNewChild<TGLDummyCube>()->AddObserver(&watch);
  b->AddObserver(&watch);
  ASSERT_EQ(root.Count(), 2);
  EXPECT_EQ(root.Children(0), a);
  EXPECT_EQ(root.Children(1), b);
  EXPECT_EQ(a->Parent(), &root);
  // Indices are checked on both sides, and a bad one throws rather than reading past the list.
  EXPECT_THROW(root.Children(2), std::out_of_range);
  EXPECT_THROW(root.Children(-1), std::out_of_range);
  // Remove hands ownership back. A second Remove of a node that is no longer a child gives null.
  std::unique_ptr<TGLBaseObject> removed = root.Remove(b);
  EXPECT_EQ(removed.get(), b);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(root.Remove(b), nullptr);
  // Destroys a together with its child. Only that grandchild's observer fires here, because b was
  // taken out first.
  root.DeleteChildren();
  EXPECT_EQ(root.Count(), 0);
  EXPECT_EQ(watch.Destroyed, 1);  // a's child went with a
  removed.reset();
  EXPECT_EQ(watch.Destroyed, 2);
}

TEST(Tree, ChangesAreSignalledOnceUntilAcknowledged)
{
  TGLDummyCube root;
  int signals = 0;
  root.SetOnChange([&signals] { ++signals; });
  auto *child = root.AddNewChild<TGLDummyCube>();
  child->Position().SetX(1);
  child->SetRollAngle(5);
  // Two changes before any acknowledgement still give one signal.
  EXPECT_EQ(signals, 1);
  root.AcknowledgeChanges();
  child->SetRollAngle(5);  // equal value: no change
  // A motor standing still turns its part by nothing every step.
  child->Roll(0);
  child->Turn(0);
  child->Pitch(0);
  child->Position().SetX(1);
  child->Position().SetPoint(1, 0, 0);
  child->Scale().SetVector({1, 1, 1, 1});
  // Setting values equal to the current ones, and turning by zero, is not a change.
  EXPECT_EQ(signals, 1);
  child->SetVisible(false);
  EXPECT_EQ(signals, 2);
  root.AcknowledgeChanges();
  child->Position().SetPoint(1, 0, 2);
  EXPECT_EQ(signals, 3);
  // SetPoint keeps W at 1.
  EXPECT_EQ(child->Position().W(), 1);
}

TEST(Tree, AssignCopiesPoseNotChildren)
{
  TGLDummyCube source, target;
  source.Position().SetPoint(1, 2, 3);
  source.Scale().SetPoint(2, 2, 2);
  source.SetPitchAngle(30);
  source.SetVisible(false);
  source.Tag = 7;
  source.AddNewChild<TGLDummyCube>();
  target.Assign(source);
  EXPECT_EQ(target.Position().AsVector(), source.Position().AsVector());
  EXPECT_EQ(target.Scale().AsVector(), source.Scale().AsVector());
  // The orientation is copied with the pose, alongside position and scale.
  EXPECT_EQ(target.Direction(), source.Direction());
  EXPECT_EQ(target.PitchAngle(), 30);
  EXPECT_FALSE(target.Visible());
  EXPECT_EQ(target.Tag, 7);
  EXPECT_EQ(target.Count(), 0);
  // The stored angle came along, so setting it again does nothing.
  target.SetPitchAngle(30);
  EXPECT_EQ(target.Direction(), source.Direction());
}
