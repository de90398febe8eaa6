/*
 * Tests the circuit scene that BuildCircuit puts under a root: its node tree, where the terminal
 * posts and parts stand, and how ConnectTerminals, ToggleSwitch and AnimateCircuit together decide
 * whether the motor pulley turns and which way. Each test builds a fresh TCircuitScene and calls
 * the free functions with its root. It then reads back namespace-level state such as Terminals,
 * MotorDirection, SwitchOn and WiredTerminalCount(), which is not held by the scene. The last
 * tests show a rebuild or ClearWires clearing that wiring. Positions are compared in root
 * coordinates through InRoot.
 */
#include "scenes/mechanisms/GLCircuits.h"

#include "parts/CircuitObjects.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Lines.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "scenes/SceneDispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Tolerance for the position and angle comparisons in this file.
constexpr float kTol = 1e-4f;

// The root stands where the viewer puts it, so that root and world coordinates differ.
struct TCircuitScene {
  TGLDummyCube World;
  // Root is a child of World and is declared after it, so World already exists here; the offset
  // set in the constructor is what makes root and world coordinates differ.
  TGLDummyCube *Root = World.AddNewChild<TGLDummyCube>();
  TGLMaterialLibrary MatLib;
  TCircuitScene()
  {
    // For example, a post whose origin is at root (-1.5, 0.2, -0.3) sits at world (-1.35, -0.08,
    // -0.3).
    Root->Position().SetPoint(0.15f, -0.28f, 0);
    // BuildCircuit fills Root with the ten children that Composition counts.
    BuildCircuit(*Root, MatLib);
  }
  // Dereferences the child without a null check, so Index must be below Root->Count().
  TGLBaseObject &Child(int Index) { return *Root->Children(Index); }
  TAffineVector InRoot(const TGLBaseObject &Node, const TAffineVector &Local = {})
  {
    // Maps the point from Node's frame up to world coordinates and back down into Root's frame, so
    // expectations are written in circuit coordinates whatever the root's offset; the default
    // Local is Node's own origin.
    return AffineOf(Root->AbsoluteToLocal(Node.LocalToAbsolute(VectorMake(Local))));
  }
  // Wires are numbered from 1: wire 1 is the root child at CircuitFirstWire, wire 2 the next. The
  // cast to a reference throws std::bad_cast if that child is not a pipe.
  TGLPipe &Wire(int w) { return dynamic_cast<TGLPipe &>(Child(CircuitFirstWire + w - 1)); }
};

// Checks each coordinate on its own against kTol and labels any failure with What.
void ExpectNear(const TAffineVector &Got, const TAffineVector &Want, const char *What)
{
  EXPECT_NEAR(Got.X, Want.X, kTol) << What;
  EXPECT_NEAR(Got.Y, Want.Y, kTol) << What;
  EXPECT_NEAR(Got.Z, Want.Z, kTol) << What;
}

TEST(GLCircuits, Composition)
{
  TCircuitScene Scene;
  // Asserted rather than expected, because every later Child index assumes all ten children exist.
  ASSERT_EQ(Scene.Root->Count(), 10);
  // The rubber band starts hidden, as a three-node cubic spline.
  auto &Band = dynamic_cast<TGLLines &>(Scene.Child(CircuitDragWire));
  EXPECT_FALSE(Band.Visible());
  EXPECT_TRUE(Band.AntiAliased());
  EXPECT_EQ(Band.SplineMode(), lsmCubicSpline);
  EXPECT_EQ(Band.Nodes().Count(), 3);
  for (int w = 1; w <= CircuitWireCount; ++w) {
    EXPECT_FALSE(Scene.Wire(w).Visible());
    EXPECT_EQ(Scene.Wire(w).Nodes().Count(), 3);
    EXPECT_EQ(Scene.Wire(w).Material().LibMaterialName, "Red");
  }
  // Each board is paired with its child count: the motor and battery boards have 4 children, the
  // switch board 3.
  const std::pair<int, int> Boards[] = {{CircuitMotorBoard, 4}, {CircuitBatteryBoard, 4}, {CircuitSwitchBoard, 3}};
  for (const auto &[Index, Children] : Boards) {
    auto &Board = dynamic_cast<TGLCube &>(Scene.Child(Index));
    EXPECT_EQ(Board.Count(), Children) << "board " << Index;
    EXPECT_EQ(Board.Material().LibMaterialName, "LightBrown");
  }
  // The switch and its lever both carry SwitchTag. The lever starts at x 0.2, the position
  // ClearingAndBuildingResetTheWiring pairs with SwitchOn 0.
  auto &Switch = dynamic_cast<TSwitch &>(Scene.Child(CircuitSwitch));
  EXPECT_EQ(Switch.Tag, SwitchTag);
  ASSERT_EQ(Switch.Count(), 1);
  EXPECT_EQ(Switch.Children(CircuitSwitchLever)->Tag, SwitchTag);
  EXPECT_FLOAT_EQ(Switch.Children(CircuitSwitchLever)->Position().X(), 0.2f);
  EXPECT_NE(dynamic_cast<TTexPulley *>(&Scene.Child(CircuitMotorPulley)), nullptr);
  EXPECT_NE(dynamic_cast<TBattery *>(&Scene.Child(CircuitBattery)), nullptr);
  // No texture folder in the tests: every part keeps its plain colours.
  for (int Index : {CircuitSwitch, CircuitMotorPulley, CircuitBattery})
    EXPECT_FALSE(dynamic_cast<TGLSceneObject &>(Scene.Child(Index)).Material().Texture.Enabled) << Index;
}

// The contacts are the tops of the posts that carry the terminals' Tags, where the Part puts
// them; the battery clips answer for the terminals beside them.
TEST(GLCircuits, TerminalsAndTheirTags)
{
  TCircuitScene Scene;
  // Indexed by Tag - 1. Terminals 3 and 4 are on the battery board, because its clips lie beside
  // them; terminals 5 and 6 are on the switch board.
  const TAffineVector Contacts[TerminalCount] = {{-1.5f, 0.2f, -0.3f}, {-1.5f, 0.2f, 0.3f}, {2, 0.2f, -1},
                                                 {2, 0.2f, 1},         {-0.75f, 0.2f, 2},   {0.75f, 0.2f, 2}};
  // One slot per tag, plus slot 0, so a post's Tag indexes it directly.
  std::vector<int> PostOf(TerminalCount + 1, 0);
  for (int Index : {CircuitMotorBoard, CircuitBatteryBoard, CircuitSwitchBoard}) {
    TGLBaseObject &Board = Scene.Child(Index);
    for (int i = 0; i < Board.Count(); ++i) {
      TGLBaseObject &Node = *Board.Children(i);
      // Only cylinders with a non-zero Tag count as posts; other children and untagged cylinders
      // are skipped.
      if (auto *Post = dynamic_cast<TGLCylinder *>(&Node); Post && Node.Tag != 0) {
        ++PostOf[size_t(Node.Tag)];
        ExpectNear(Scene.InRoot(Node), Contacts[Node.Tag - 1], "post");
        EXPECT_FLOAT_EQ(Post->BottomRadius(), 0.12f);
      }
    }
  }
  for (int Tag = 1; Tag <= TerminalCount; ++Tag) {
    SCOPED_TRACE(Tag);
    EXPECT_EQ(PostOf[size_t(Tag)], 1);
    // Terminals is indexed by Tag - 1; a W of 1 marks Contact as a point rather than a direction.
    ExpectNear(AffineOf(Terminals[size_t(Tag - 1)].Contact), Contacts[Tag - 1], "contact");
    EXPECT_EQ(Terminals[size_t(Tag - 1)].Contact.W, 1);
  }
  TGLBaseObject &Battery = Scene.Child(CircuitBatteryBoard);
  // The clips come in reverse order: board child 2 goes with terminal 4, child 3 with terminal 3.
  auto &NearFour = dynamic_cast<TGLExtrusionSolid &>(*Battery.Children(2));
  auto &NearThree = dynamic_cast<TGLExtrusionSolid &>(*Battery.Children(3));
  EXPECT_EQ(NearFour.Tag, 4);
  EXPECT_EQ(NearThree.Tag, 3);
  EXPECT_LT(VectorDistance(Scene.InRoot(NearFour), Contacts[3]), 0.35f);
  EXPECT_LT(VectorDistance(Scene.InRoot(NearThree), Contacts[2]), 0.35f);
}

// Everything stands on the boards (tops at y 0.1), and the pulley sits on the motor's shaft.
TEST(GLCircuits, PartsStandOnTheBoards)
{
  TCircuitScene Scene;
  const float BoardTop = 0.1f;
  // The motor is the motor board's child 3; its local point at x -0.4 must touch the board top.
  TGLBaseObject &Motor = *Scene.Child(CircuitMotorBoard).Children(3);
  EXPECT_NEAR(Scene.InRoot(Motor, {-0.4f, 0, 0}).Y, BoardTop, kTol) << "motor body";
  EXPECT_NEAR(Scene.InRoot(Scene.Child(CircuitSwitch), {0, -0.15f, 0}).Y, BoardTop, kTol) << "switch";
  // The battery lies along z.
  auto &Battery = dynamic_cast<TBattery &>(Scene.Child(CircuitBattery));
  // The battery's local y axis is mapped to root +z.
  ExpectNear(TransformDirection(Battery.LocalMatrix(), {0, 1, 0}), {0, 0, 1}, "battery axis");
  // The battery is a root child, so Position is already in root coordinates: its centre is one
  // radius above the board top.
  EXPECT_NEAR(Battery.Position().Y() - Battery.Radius, BoardTop, kTol) << "battery";
  // Its positive stud faces terminal 4.
  EXPECT_GT(Scene.InRoot(*Battery.Children(0)).Z, 0.6f);

  // The shaft is the motor's child 2. Its local y runs from -0.2 to 0.2, and the two ends are
  // compared in root coordinates.
  TGLBaseObject &Shaft = *Motor.Children(2);
  const TAffineVector ShaftInner = Scene.InRoot(Shaft, {0, -0.2f, 0});
  const TAffineVector ShaftOuter = Scene.InRoot(Shaft, {0, 0.2f, 0});
  const TAffineVector Hub = Scene.InRoot(Scene.Child(CircuitMotorPulley));
  const TAffineVector Axis = Scene.InRoot(Scene.Child(CircuitMotorPulley), {0, 0, 1});
  // The hub lies on the shaft's line and between its two ends along x.
  EXPECT_NEAR(Hub.Y, ShaftOuter.Y, kTol);
  EXPECT_NEAR(Hub.Z, ShaftOuter.Z, kTol);
  EXPECT_LT(ShaftOuter.X, Hub.X);
  EXPECT_GT(ShaftInner.X, Hub.X);
  // The pulley's local unit z maps to root +x, so its axis follows the shaft.
  ExpectNear(VectorSubtract(Axis, Hub), {1, 0, 0}, "pulley axis");
}

struct TWiringCase {
  const char *Name;
  // (From, To) tag pairs, passed to ConnectTerminals in this order.
  std::vector<std::pair<int, int>> Drags;
  int Wires;        // wires accepted
  bool OpenRuns;    // complete with the switch open
  bool ClosedRuns;  // complete with the switch closed
  // Stays 0 for cases whose circuit never completes.
  int Direction;    // MotorDirection once complete
};

// Each way of wiring: the motor runs (the viewer's cadencer on) exactly while the circuit is
// complete, in the sense the battery's polarity gives; seen along +X the pulley turns by
// -Direction.
TEST(GLCircuits, WiringDecidesWhetherAndWhichWayTheMotorRuns)
{
  // Swapping which battery terminal meets which motor terminal flips Direction; the order of
  // drawing a wire does not. The battery wired through the switch alone accepts two wires but
  // never runs. The refused cases use pairs on one board, repeated terminals, an already wired
  // terminal, or tags 0, SwitchTag, 8 and -1.
  const TWiringCase Cases[] = {
      {"forwards", {{1, 3}, {2, 4}}, 2, true, true, +1},
      {"backwards", {{1, 4}, {2, 3}}, 2, true, true, -1},
      {"backwards drawn from the battery", {{4, 1}, {3, 2}}, 2, true, true, -1},
      {"through the switch, backwards", {{1, 5}, {6, 4}, {3, 2}}, 3, false, true, -1},
      {"through the switch, wire drawn from 4", {{1, 5}, {4, 6}, {3, 2}}, 3, false, true, -1},
      {"through the switch, forwards", {{1, 5}, {6, 3}, {4, 2}}, 3, false, true, +1},
      {"through the switch the other way round", {{2, 5}, {6, 3}, {4, 1}}, 3, false, true, -1},
      {"short: battery through the switch", {{3, 5}, {6, 4}}, 2, false, false, 0},
      {"open: one wire", {{1, 3}}, 1, false, false, 0},
      {"open: switch loop missing a wire", {{1, 5}, {6, 3}}, 2, false, false, 0},
      {"refused: same board", {{1, 2}, {3, 4}, {6, 5}}, 0, false, false, 0},
      {"refused: same terminal", {{1, 1}}, 0, false, false, 0},
      {"refused: terminal already wired", {{1, 3}, {2, 3}, {1, 4}}, 1, false, false, 0},
      {"refused: no terminal", {{1, 0}, {0, 1}, {1, SwitchTag}, {SwitchTag, 2}, {1, 8}, {-1, 3}}, 0, false, false, 0},
  };
  for (const TWiringCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TCircuitScene Scene;
    // MotorDirection is shared by every case, so it is set to 0 here; a case that never completes
    // can then expect 0 afterwards.
    MotorDirection = 0;
    for (const auto &[From, To] : Case.Drags)
      ConnectTerminals(*Scene.Root, From, To);
    // Each accepted wire takes two terminals.
    EXPECT_EQ(WiredTerminalCount(), 2 * Case.Wires);
    int Shown = 0;
    for (int w = 1; w <= CircuitWireCount; ++w)
      Shown += Scene.Wire(w).Visible() ? 1 : 0;
    EXPECT_EQ(Shown, Case.Wires);

    // Checked once before and once after ToggleSwitch, so the switch's state decides the two
    // columns.
    EXPECT_EQ(CircuitComplete(), Case.OpenRuns);
    ToggleSwitch(*Scene.Root);
    EXPECT_EQ(CircuitComplete(), Case.ClosedRuns);
    EXPECT_EQ(MotorDirection, Case.Direction);

    TGLBaseObject &Pulley = Scene.Child(CircuitMotorPulley);
    // Two advances of 10 add up to a roll of -20 × Direction degrees. In "forwards" (Direction +1)
    // the roll is -20 and the pulley's up vector gets z -sin 20°, about -0.342; with Direction 0
    // the pulley stays put.
    AnimateCircuit(*Scene.Root, 10);
    AnimateCircuit(*Scene.Root, 10);
    const TAffineVector Up = TransformDirection(Pulley.LocalMatrix(), {0, 1, 0});
    // std::acos(-1.0f) is π, so the argument is 20 degrees in radians.
    EXPECT_NEAR(Up.Z, -Case.Direction * std::sin(20 * std::acos(-1.0f) / 180), kTol);
    EXPECT_NEAR(Pulley.RollAngle(), -20.0f * Case.Direction, kTol);
  }
}

TEST(GLCircuits, FourWiresAreImpossible)
{
  TCircuitScene Scene;
  // The first three wires use up all six terminals, so the drags 1-6 and 3-5 are refused.
  for (const auto &[From, To] : {std::pair{1, 3}, {2, 5}, {6, 4}, {1, 6}, {3, 5}})
    ConnectTerminals(*Scene.Root, From, To);
  EXPECT_EQ(WiredTerminalCount(), 6);
  for (int Tag = 1; Tag <= TerminalCount; ++Tag)
    EXPECT_FALSE(TerminalFree(Tag));
  // Tag 0 and SwitchTag never count as free terminals.
  EXPECT_FALSE(TerminalFree(0));
  EXPECT_FALSE(TerminalFree(SwitchTag));
  // These read terminals 1 and 3, the two ends of the first accepted drag.
  EXPECT_EQ(Terminals[0].WireTo, 2);
  EXPECT_EQ(Terminals[2].WireFrom, 0);
}

// Wires take the pipes in the order of the terminals they were started at, whatever the order
// of drawing, each arching at its own height between the two contacts.
TEST(GLCircuits, PipesFollowTheStartTerminals)
{
  TCircuitScene Scene;
  // Drawn from terminal 4 first, yet it ends up as wire 2, because the wire started at terminal 1
  // takes wire 1.
  ConnectTerminals(*Scene.Root, 4, 6);
  ConnectTerminals(*Scene.Root, 1, 3);
  const auto Contact = [](int Tag) { return AffineOf(Terminals[size_t(Tag - 1)].Contact); };
  const struct {
    int Wire, From, To;
    float Height;
  } Laid[] = {{1, 1, 3, 0.6f}, {2, 4, 6, 0.5f}};
  for (const auto &L : Laid) {
    SCOPED_TRACE(L.Wire);
    const TGLPathNodes &Nodes = Scene.Wire(L.Wire).Nodes();
    EXPECT_TRUE(Scene.Wire(L.Wire).Visible());
    ExpectNear(Nodes.Node(0), Contact(L.From), "start");
    const TAffineVector Mid = VectorScale(VectorAdd(Contact(L.From), Contact(L.To)), 0.5f);
    ExpectNear(Nodes.Node(1), {Mid.X, L.Height, Mid.Z}, "arch");
    ExpectNear(Nodes.Node(2), Contact(L.To), "end");
  }
  // Only two wires are drawn, so the third pipe stays hidden.
  EXPECT_FALSE(Scene.Wire(3).Visible());
}

TEST(GLCircuits, RubberBandArchesFromTheTerminalToThePointer)
{
  TCircuitScene Scene;
  auto &Band = dynamic_cast<TGLLines &>(Scene.Child(CircuitDragWire));
  // Tags that name no terminal leave the band hidden.
  for (int Tag : {0, SwitchTag, 9})
    DragWire(*Scene.Root, Tag, VectorMake(1, 0.2f, 1));
  EXPECT_FALSE(Band.Visible());

  DragWire(*Scene.Root, 2, VectorMake(0.5f, 0.3f, 1.3f));
  EXPECT_TRUE(Band.Visible());
  ExpectNear(Band.Nodes().Node(0), {-1.5f, 0.2f, 0.3f}, "terminal");
  // The arch sits at the x-z midpoint of terminal and pointer, ((-1.5 + 0.5) / 2, (0.3 + 1.3) / 2)
  // = (-0.5, 0.8), lifted to y 0.6.
  ExpectNear(Band.Nodes().Node(1), {-0.5f, 0.6f, 0.8f}, "arch");
  ExpectNear(Band.Nodes().Node(2), {0.5f, 0.3f, 1.3f}, "pointer");
  HideDragWire(*Scene.Root);
  EXPECT_FALSE(Band.Visible());
}

TEST(GLCircuits, ClearingAndBuildingResetTheWiring)
{
  TCircuitScene Scene;
  // Closes the switch first, so the three wires complete the circuit.
  ToggleSwitch(*Scene.Root);
  for (const auto &[From, To] : {std::pair{1, 5}, {6, 3}, {4, 2}})
    ConnectTerminals(*Scene.Root, From, To);
  ASSERT_TRUE(CircuitComplete());
  // ClearWires removes only the wires: the switch stays closed (SwitchOn 1, lever at -0.2) and
  // MotorDirection keeps 1, but the circuit is no longer complete.
  ClearWires(*Scene.Root);
  EXPECT_EQ(WiredTerminalCount(), 0);
  for (int w = 1; w <= CircuitWireCount; ++w)
    EXPECT_FALSE(Scene.Wire(w).Visible());
  EXPECT_EQ(SwitchOn, 1);
  EXPECT_FLOAT_EQ(Scene.Child(CircuitSwitch).Children(CircuitSwitchLever)->Position().X(), -0.2f);
  EXPECT_FALSE(CircuitComplete());
  EXPECT_EQ(MotorDirection, 1);

  ConnectTerminals(*Scene.Root, 1, 4);
  // The old children are deleted before the rebuild, so the root again holds just the ten new
  // ones. The rebuild also opens the switch and clears the wire made just before.
  Scene.Root->DeleteChildren();
  BuildCircuit(*Scene.Root, Scene.MatLib);
  EXPECT_EQ(WiredTerminalCount(), 0);
  EXPECT_EQ(SwitchOn, 0);
  EXPECT_FLOAT_EQ(Scene.Child(CircuitSwitch).Children(CircuitSwitchLever)->Position().X(), 0.2f);
  EXPECT_EQ(MotorDirection, 1);
}

TEST(GLCircuits, ForeignRootIsLeftAlone)
{
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  BuildCircuit(Root, MatLib);
  // Leaves the root with one hidden dummy child in place of the circuit.
  Root.DeleteChildren();
  auto *Only = Root.AddNewChild<TGLDummyCube>();
  Only->SetVisible(false);
  // Set to 1 so that AnimateCircuit would turn a pulley if it found one.
  MotorDirection = 1;
  DragWire(Root, 1, VectorMake(0, 0, 0));
  ConnectTerminals(Root, 1, 3);
  AnimateCircuit(Root, 30);
  ToggleSwitch(Root);
  ClearWires(Root);
  HideDragWire(Root);
  EXPECT_EQ(Root.Count(), 1);
  EXPECT_FALSE(Only->Visible());
  EXPECT_EQ(Only->RollAngle(), 0);
}

// The viewer's row builds the circuit and passes the motor's advance on as it is.
TEST(GLCircuits, DispatchRow)
{
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  const TSceneArgs Args{.Root = Root, .MatLib = MatLib, .SpinUp = 1};
  const TMechDispatch &Row = MechDispatch(25);
  Row.Build(Args);
  ASSERT_EQ(Root.Count(), 10);
  // These are the "backwards" wiring (Direction -1), so an advance of 15 gives a roll of +15.
  ConnectTerminals(Root, 1, 4);
  ConnectTerminals(Root, 2, 3);
  ASSERT_TRUE(CircuitComplete());
  Row.Animate(Args, 15);
  EXPECT_FLOAT_EQ(Root.Children(CircuitMotorPulley)->RollAngle(), 15);
}

}  // namespace
