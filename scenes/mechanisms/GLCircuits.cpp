/*
 * Keeps the circuit scene's wiring in three globals shared by every call: Terminals, SwitchOn and
 * MotorDirection. BuildCircuit resets the wiring and the switch, then adds the root children in
 * exactly the order the header's Circuit indices name, because every later call finds its nodes by
 * those indices. While a wire is dragged the viewer calls DragWire, and on release it calls
 * ConnectTerminals, which records both ends and lays all the pipes again. CircuitComplete then
 * sets MotorDirection, which AnimateCircuit uses to turn the pulley.
 */
#include "scenes/mechanisms/GLCircuits.h"

#include "parts/CircuitObjects.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Lines.h"
#include "platform/scene/Pipe.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"

std::array<TTerminal, TerminalCount> Terminals{};
std::uint8_t SwitchOn = 0;
std::int32_t MotorDirection = 0;

namespace {

// Heights of the arch of wires 1, 2 and 3, so that crossing wires pass each other.
const float WireHeights[CircuitWireCount] = {0.6f, 0.5f, 0.4f};
const float DragWireHeight = 0.6f;
// These are the lever's x positions when the switch is closed and when it is open; ToggleSwitch
// moves the lever between them.
const float LeverOnX = -0.2f;
const float LeverOffX = 0.2f;
const TColorVector SwitchColour{0.847059f, 0.847059f, 0.74902f, 1};
// This is an L-shaped outline: a foot 0.5 long and an upright 0.4 high, both 0.05 thick, which is
// extruded to make each battery clip.
const float ClipOutline[][2] = {{0, 0}, {0.5f, 0}, {0.5f, 0.05f}, {0.05f, 0.05f}, {0.05f, 0.4f}, {0, 0.4f}};

bool IsTerminalTag(int Tag)
{
  // Tag 0, for untagged objects, and SwitchTag 7 are both rejected.
  return Tag >= 1 && Tag <= TerminalCount;
}

// Terminals 1-2, 3-4 and 5-6 share a board.
bool SameBoard(int A, int B)
{
  // This takes 0-based indices. Worked: indices 0 and 1 give 0 and 0, the same board; indices 1
  // and 2 give 0 and 1, different boards.
  return A / 2 == B / 2;
}

// The index of the terminal at the other end of terminal Index's wire.
int OtherEnd(int Index)
{
  const TTerminal &T = Terminals[size_t(Index)];
  // Worked: for a wire started at index 0 and ended at index 3, both terminals hold (0, 3).
  // OtherEnd(0) gives 3, and OtherEnd(3) gives 0.
  return T.WireFrom == Index ? T.WireTo : T.WireFrom;
}

TVector4f ArchPoint(const TVector4f &A, const TVector4f &B, float Height)
{
  // Only the x and z midpoints of A and B are used. The y value is fixed at Height, however high A
  // and B stand.
  return VectorMake((A.X + B.X) / 2, Height, (A.Z + B.Z) / 2);
}

void SetThreeNodes(TGLPathNodes &Nodes, const TVector4f &A, const TVector4f &B, const TVector4f &C)
{
  Nodes.BeginUpdate();
  Nodes.SetItems(0, A);
  Nodes.SetItems(1, B);
  Nodes.SetItems(2, C);
  Nodes.EndUpdate();
}

void AddOriginNodes(TGLPathNodes &Nodes)
{
  // Three placeholder nodes give SetThreeNodes slots to overwrite; DragWire and LayWires skip any
  // path that has fewer than three.
  for (int i = 0; i < 3; ++i)
    Nodes.AddNode(0, 0, 0);
}

TGLPipe *AddWirePipe(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib)
{
  auto *Pipe = Parent.AddNewChild<TGLPipe>();
  Pipe->SetRadius(0.04f);
  Pipe->SetSlices(8);
  UseLibMaterial(*Pipe, MatLib, "Red");
  return Pipe;
}

TGLPipe *AddSplineWire(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib)
{
  auto *Pipe = AddWirePipe(Parent, MatLib);
  Pipe->SetSplineMode(lsmCubicSpline);
  return Pipe;
}

void AddDragWire(TGLBaseObject &Root)
{
  auto *Line = Root.AddNewChild<TGLLines>();
  Line->SetAntiAliased(true);
  Line->SetNodesAspect(lnaInvisible);
  Line->SetSplineMode(lsmCubicSpline);
  AddOriginNodes(Line->Nodes());
  Line->SetVisible(false);
}

void AddWires(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  for (int w = 0; w < CircuitWireCount; ++w) {
    TGLPipe *Pipe = AddSplineWire(Root, MatLib);
    AddOriginNodes(Pipe->Nodes());
    Pipe->SetVisible(false);
  }
}

TGLCube *AddBoard(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Width, float Depth, float X, float Z)
{
  auto *Board = Root.AddNewChild<TGLCube>();
  Board->SetCubeWidth(Width);
  Board->SetCubeHeight(0.2f);
  Board->SetCubeDepth(Depth);
  Board->Position().SetPoint(X, 0, Z);
  UseLibMaterial(*Board, MatLib, "LightBrown");
  return Board;
}

// A terminal post on Board; its contact, where wires attach, is the post's place on the root.
void AddTerminalPost(TGLBaseObject &Board, TGLMaterialLibrary &MatLib, int Tag, float X, float Z)
{
  auto *Post = AddCylinder(Board, MatLib, "Metal", 0.12f, 0.12f, 0.2f, 16, {cySides, cyTop});
  Post->Position().SetPoint(X, 0.2f, Z);
  Post->Tag = Tag;
  // The board is only positioned, never turned or scaled, so adding the two positions gives the
  // contact in root coordinates.
  Terminals[size_t(Tag - 1)].Contact =
      VectorMake(VectorAdd(Board.Position().AsAffineVector(), Post->Position().AsAffineVector()));
}

void AddMotorBoard(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TGLCube *Board = AddBoard(Root, MatLib, 2, 1, -2, 0);
  AddTerminalPost(*Board, MatLib, 1, 0.5f, -0.3f);
  AddTerminalPost(*Board, MatLib, 2, 0.5f, 0.3f);
  // This fixed wire arches from post 1 up to the motor body and back to post 2, which makes
  // terminals 1 and 2 the motor's two ends.
  TGLPipe *Wire = AddSplineWire(*Board, MatLib);
  Wire->Nodes().AddNode(0.5f, 0.2f, -0.3f);
  Wire->Nodes().AddNode(-0.5f, 0.5f, 0);
  Wire->Nodes().AddNode(0.5f, 0.2f, 0.3f);

  auto *Body = AddCylinder(*Board, MatLib, "Blue", 0.4f, 0.4f, 0.8f, 16, {cySides});
  Body->SetRollAngle(90);
  Body->Position().SetPoint(-0.5f, 0.5f, 0);
  AddCylinder(*Body, MatLib, "Blue", 0.4f, 0.35f, 0.04f, 16, {cySides, cyTop})->Position().SetY(0.42f);
  AddCylinder(*Body, MatLib, "Metal", 0.41f, 0.41f, 0.04f, 16)->Position().SetY(-0.42f);
  AddCylinder(*Body, MatLib, "Bronze", 0.06f, 0.06f, 0.4f, 10, {cySides, cyTop})->Position().SetY(0.6f);
}

// An L-shaped battery clip standing beside the terminal Tag, which a press on it reaches.
void AddBatteryClip(TGLBaseObject &Board, TGLMaterialLibrary &MatLib, int Tag, const TAffineVector &At, float Turn)
{
  auto *Clip = Board.AddNewChild<TGLExtrusionSolid>();
  Clip->SetHeight(0.3f);
  Clip->SetParts({espOutside, espStartPolygon, espStopPolygon});
  TGLPathNodes &Outline = Clip->Contours().Add().Nodes();
  Outline.BeginUpdate();
  for (const auto &[X, Y] : ClipOutline)
    Outline.AddNode(X, Y, 0);
  Outline.EndUpdate();
  Clip->Position().SetPoint(At);
  Clip->SetTurnAngle(Turn);
  // The clip takes its terminal's tag, so pressing the clip picks that terminal.
  Clip->Tag = Tag;
  UseLibMaterial(*Clip, MatLib, "Metal");
}

void AddBatteryBoard(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TGLCube *Board = AddBoard(Root, MatLib, 1, 3, 2, 0);
  AddTerminalPost(*Board, MatLib, 3, 0, -1);
  AddTerminalPost(*Board, MatLib, 4, 0, 1);
  AddBatteryClip(*Board, MatLib, 4, AffineVectorMake(0.15f, 0.1f, 0.72f), -90);
  AddBatteryClip(*Board, MatLib, 3, AffineVectorMake(-0.15f, 0.1f, -0.75f), 90);
}

void AddSwitchBoard(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TGLCube *Board = AddBoard(Root, MatLib, 2, 2.1f, 0, 2);
  AddTerminalPost(*Board, MatLib, 5, -0.75f, 0);
  AddTerminalPost(*Board, MatLib, 6, 0.75f, 0);
  // This straight wire joins posts 5 and 6 and is always visible; the switch's state is tracked
  // only in SwitchOn.
  TGLPipe *Wire = AddWirePipe(*Board, MatLib);
  Wire->Nodes().AddNode(-0.75f, 0.2f, 0);
  Wire->Nodes().AddNode(0.75f, 0.2f, 0);
}

void AddSwitch(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Switch = Root.AddNewChild<TSwitch>();
  Switch->Position().SetPoint(0, 0.25f, 2);
  Switch->Tag = SwitchTag;
  // The tint is applied only when the picture loads.
  if (LoadSceneTexture(Switch->Material(), "Switch.png")) {
    Switch->Material().FrontProperties.Ambient = SwitchColour;
    Switch->Material().FrontProperties.Diffuse = SwitchColour;
  }
  auto *Lever = Switch->AddNewChild<TGLCube>();
  Lever->SetCubeWidth(0.15f);
  Lever->SetCubeHeight(0.25f);
  Lever->SetCubeDepth(0.2f);
  // The lever starts in the open position, matching the SwitchOn = 0 that BuildCircuit sets.
  Lever->Position().SetPoint(LeverOffX, 0.2f, 0);
  // The lever shares the switch's tag, so a press on either one reaches the switch.
  Lever->Tag = SwitchTag;
  UseLibMaterial(*Lever, MatLib, "PaleWhite");
}

void AddMotorPulley(TGLBaseObject &Root)
{
  auto *Pulley = Root.AddNewChild<TTexPulley>();
  Pulley->InnerRadius = 0.4f;
  Pulley->OuterRadius = 0.5f;
  Pulley->Width = 0.1f;
  Pulley->Slices = 16;
  Pulley->Position().SetPoint(-3.2f, 0.5f, 0);
  Pulley->SetTurnAngle(90);
  LoadSceneTexture(Pulley->Material(), "RBout1.png");
}

void AddBattery(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Battery = Root.AddNewChild<TBattery>();
  Battery->SetPitchAngle(-90);
  Battery->SetTurnAngle(-120);
  Battery->Position().SetPoint(2, 0.35f, -0.025f);
  LoadSceneTexture(Battery->Material(), "Battery.png");
  AddCylinder(*Battery, MatLib, "Metal", 0.1f, 0.13f, 0.1f, 16, {cySides, cyTop})->Position().SetY(0.7f);
  AddCylinder(*Battery, MatLib, "Metal", 0.18f, 0.18f, 0.04f, 16, {cySides, cyBottom})->Position().SetY(-0.7f);
}

void ForgetWires()
{
  // Contact is kept while the ends and the Wired flag are cleared.
  for (TTerminal &T : Terminals)
    T = {T.Contact, 0, 0, 0};
}

// Wire w (1..3) takes the w-th terminal, in terminal order, at which a wire was started.
void LayWires(TGLBaseObject &Root)
{
  // Pipes are assigned from scratch in terminal order, so adding a wire can move earlier wires
  // onto other pipes. Worked: with wires 1-4 (0, 3) and 6-2 (5, 1), index 0 lays pipe 1 at height
  // 0.6 and index 5 lays pipe 2 at height 0.5.
  int w = 0;
  for (int j = 0; j < TerminalCount && w < CircuitWireCount; ++j) {
    const TTerminal &Start = Terminals[size_t(j)];
    // Only a wire's start terminal lays it, so each wire is drawn once even though both of its
    // ends are marked Wired.
    if (!Start.Wired || Start.WireFrom != j)
      continue;
    auto *Pipe = dynamic_cast<TGLPipe *>(NodeAt(Root, {CircuitFirstWire + w}));
    // w advances before the pipe check, so a missing pipe does not shift the heights of later
    // wires.
    const float Height = WireHeights[w++];
    if (!Pipe || Pipe->Nodes().Count() < 3)
      continue;
    const TVector4f &End = Terminals[size_t(Start.WireTo)].Contact;
    SetThreeNodes(Pipe->Nodes(), Start.Contact, ArchPoint(Start.Contact, End, Height), End);
    Pipe->SetVisible(true);
  }
}

}  // namespace

void BuildCircuit(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The globals are reset first so wiring from an earlier build cannot show up; MotorDirection is
  // deliberately left as it was.
  ForgetWires();
  SwitchOn = 0;
  // The add order fixes the root indices CircuitDragWire to CircuitBattery; reordering these calls
  // would break every NodeAt lookup.
  AddDragWire(Root);
  AddWires(Root, MatLib);
  AddMotorBoard(Root, MatLib);
  AddBatteryBoard(Root, MatLib);
  AddSwitchBoard(Root, MatLib);
  AddSwitch(Root, MatLib);
  AddMotorPulley(Root);
  AddBattery(Root, MatLib);
}

void AnimateCircuit(TGLBaseObject &Root, float Delta)
{
  if (TGLBaseObject *Pulley = NodeAt(Root, {CircuitMotorPulley}))
    Pulley->Roll(-float(MotorDirection) * Delta);
}

bool TerminalFree(int Tag)
{
  return IsTerminalTag(Tag) && !Terminals[size_t(Tag - 1)].Wired;
}

void DragWire(TGLBaseObject &Root, int FromTag, const TVector4f &Point)
{
  auto *Line = dynamic_cast<TGLLines *>(NodeAt(Root, {CircuitDragWire}));
  // The drag is ignored if the tag is not a terminal's or if the line is missing or has fewer than
  // three nodes.
  if (!IsTerminalTag(FromTag) || !Line || Line->Nodes().Count() < 3)
    return;
  const TVector4f &C = Terminals[size_t(FromTag - 1)].Contact;
  Line->SetVisible(true);
  SetThreeNodes(Line->Nodes(), C, ArchPoint(C, Point, DragWireHeight), Point);
}

void HideDragWire(TGLBaseObject &Root)
{
  SetNodeVisible(Root, {CircuitDragWire}, false);
}

void ConnectTerminals(TGLBaseObject &Root, int FromTag, int ToTag)
{
  // The two terminals must be distinct, and neither may already be wired.
  if (!TerminalFree(FromTag) || !TerminalFree(ToTag) || FromTag == ToTag)
    return;
  const int a = FromTag - 1, b = ToTag - 1;
  // Worked: tags 1 and 2 give indices 0 and 1, the motor board, so the connection is refused; tags
  // 2 and 3 are on different boards and are accepted.
  if (SameBoard(a, b))
    return;
  // Both ends get the same (start, end) pair and Wired set to 1.
  for (int i : {a, b})
    Terminals[size_t(i)] = {Terminals[size_t(i)].Contact, a, b, 1};
  LayWires(Root);
}

void ClearWires(TGLBaseObject &Root)
{
  // The drag wire is not hidden here.
  for (int w = 0; w < CircuitWireCount; ++w)
    SetNodeVisible(Root, {CircuitFirstWire + w}, false);
  ForgetWires();
}

void ToggleSwitch(TGLBaseObject &Root)
{
  SwitchOn = !SwitchOn;
  if (TGLBaseObject *Lever = NodeAt(Root, {CircuitSwitch, CircuitSwitchLever}))
    Lever->Position().SetX(SwitchOn ? LeverOnX : LeverOffX);
}

bool CircuitComplete()
{
  const int n = WiredTerminalCount();
  // The circuit is complete in two cases. All six terminals are wired with the switch closed, or
  // exactly four are wired and they are terminals 1 to 4, leaving the switch out. Worked: wires
  // 1-3 and 2-4 give n = 4 with terminals 1 to 4 wired, so it is complete; with all six wired and
  // the switch open, it is not.
  const bool Complete = (SwitchOn && n == TerminalCount) || (n == 4 && BoardTerminalsWired());
  if (Complete)
    MotorDirection = WiringPolarity();
  return Complete;
}

int WiredTerminalCount()
{
  int n = 0;
  for (const TTerminal &T : Terminals)
    n += T.Wired ? 1 : 0;
  return n;
}

bool BoardTerminalsWired()
{
  for (int i = 0; i < 4; ++i)
    if (!Terminals[size_t(i)].Wired)
      return false;
  return true;
}

std::int32_t WiringPolarity()
{
  // Indices: terminal 4 is 3, terminals 5 and 6 are 4 and 5.
  const int e = OtherEnd(0);
  // Worked: with wires 1-5, 6-4 and 2-3, e = 4, index 5 is wired and OtherEnd(5) = 3, so
  // ToPositive holds and the result is -1.
  const bool ToPositive = e == 3 || (e == 4 && Terminals[5].Wired && OtherEnd(5) == 3) ||
                          (e == 5 && Terminals[4].Wired && OtherEnd(4) == 3);
  return ToPositive ? -1 : +1;
}
