/*
 * Builds the swing boats ride under one root and animates it. BuildSwingBoats adds the crankshaft,
 * then the four boat groups, then the covers, giving the root child order that the SwingBoats*
 * indices name, and AnimateSwingBoats relies on that order. Each group holds a boat, then a rider,
 * then a hanger, made in groups 1 and 2 and copied in the others. Animation pitches the crankshaft
 * and moves each group's origin round its pin's circle while pitching the group.
 */
#include "scenes/rides/SwingBoats.h"

#include "parts/BodyParts.h"
#include "parts/CrankHandles.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Pipe.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/SwBoat_Objects.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
const float CrankThrow = 0.4f;
const float HangDepth = -5;

// Each boat group's crank pin along the shaft and the side of the shaft it starts on (+1 up);
// neighbours are half a turn apart.
struct TBoatGroup {
  float X;
  float Side;
  TColorVector Hull, Inside;
};

// Sides alternate, so neighbouring pins sit on opposite sides of the shaft; groups 1 and 2, like 3
// and 4, swap hull and inside colours.
const TBoatGroup BoatGroups[SwingBoatsGroups] = {
    {2.4f, -1, {0.502f, 0.525f, 0.882f, 1}, {1, 0, 0, 1}},
    {0.8f, 1, {1, 0, 0, 1}, {0.502f, 0.525f, 0.882f, 1}},
    {-0.8f, -1, {1, 1, 0, 1}, {0, 0.5f, 0, 1}},
    {-2.4f, 1, {0, 0.5f, 0, 1}, {1, 1, 0, 1}},
};

// The roof's and the base's picture setting: linear filtering (anisotropic where the driver has it), white
// specular and shininess 100; the node keeps its plain material when the picture is missing.
void AddTexture(TGLSceneObject &Node, const QString &Picture)
{
  TGLMaterial &Material = Node.Material();
  if (!LoadSceneTexture(Material, Picture))
    return;
  Material.Texture.FilteringQuality = tfAnisotropic;
  Material.Texture.MinFilter = miLinear;
  Material.Texture.MagFilter = maLinear;
  Material.FrontProperties.Specular = {1, 1, 1, 1};
  Material.FrontProperties.Shininess = 100;
}

// One throw of the crank, 0.4 high with corners of radius 0.1, over a length of 1.6.
TOutline ThrowPath()
{
  // In order, the corners trace the rise from y 0 at x -0.5 to the side at x -0.4, the turn onto
  // the top at y 0.4, the turn down at x 0.4 and the foot at x 0.5. Each corner has six points, so
  // the path has 26. The top at 0.4 matches CrankThrow, the pin's radius.
  TOutline Path{{-0.8f, 0}};
  const auto Corner = [&Path](auto Point) {
    for (int i = 0; i <= 5; ++i)
      Path.push_back(Point(float(i) * (Pi / 2) / 5));
  };
  Corner([](float u) { return TPoint2{0.1f * std::sin(u) - 0.5f, 0.1f * (1 - std::cos(u))}; });
  Corner([](float u) { return TPoint2{-0.3f - 0.1f * std::cos(u), 0.3f + 0.1f * std::sin(u)}; });
  Corner([](float u) { return TPoint2{0.3f + 0.1f * std::sin(u), 0.3f + 0.1f * std::cos(u)}; });
  Corner([](float u) { return TPoint2{0.5f - 0.1f * std::cos(u), 0.1f - 0.1f * std::sin(u)}; });
  Path.push_back({0.8f, 0});
  return Path;
}

void AddCrankshaft(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Shaft = Root.AddNewChild<TGLDummyCube>();
  auto *Throw = Shaft->AddNewChild<TGLPipe>();
  Throw->SetRadius(0.05f);
  Throw->SetSlices(8);
  SetNodes(Throw->Nodes(), ThrowPath());
  UseLibMaterial(*Throw, MatLib, "Metal");
  Throw->Position().SetX(-2.4f);
  // Throws up at x -2.4 and 0.8, down at -0.8 and 2.4.
  for (int i = 1; i <= 3; ++i) {
    // Copies 1 and 3 are pitched half a turn, so the four throws alternate up and down in order.
    auto *Copy = AddProxy(*Shaft, *Throw, DefaultCopy);
    Copy->Position().SetX(1.6f * float(i));
    if (i % 2 == 1)
      Copy->SetPitchAngle(180);
  }
  auto *Stub = AddCylinder(*Shaft, MatLib, "Metal", 0.05f, 0.05f, 1, 8, {cySides, cyTop});
  Stub->SetRollAngle(90);
  Stub->Position().SetX(-3.7f);
  auto *Handle = Shaft->AddChild(MakeCrankHandle(1.8f, 1, 1, 0.06f, 0.2f));
  UseLibMaterial(*Handle, MatLib, "Metal");
  Handle->Position().SetX(3.2f);
}

TGLDummyCube *AddRider(TGLBaseObject &Group, TGLMaterialLibrary &MatLib, const QString &Top)
{
  auto *Rider = Group.AddNewChild<TGLDummyCube>();
  // Scaled to 0.44 and turned like the boat. At y -4.3 it sits 0.7 above the boat's origin at -5,
  // the thwart's height.
  Rider->Scale().SetPoint(0.44f, 0.44f, 0.44f);
  Rider->SetTurnAngle(90);
  Rider->Position().SetPoint(0, -4.3f, -0.2f);
  BuildFigure(Rider, &MatLib, "FaceBrown", Top, "MidBlue", 0, 0, {fgArms, fgHands, fgLegsBent});
  return Rider;
}

// From the crank pin down to the boat's bow and stern, with the bearing on the pin.
TGLPipe *AddHanger(TGLBaseObject &Group, TGLMaterialLibrary &MatLib)
{
  auto *Hanger = Group.AddNewChild<TGLPipe>();
  Hanger->SetRadius(0.05f);
  Hanger->SetSlices(8);
  TGLPathNodes &Nodes = Hanger->Nodes();
  Nodes.BeginUpdate();
  // With the pipe moved to y -4, the apex at 4 lands on the group origin, the crank pin. The ends
  // land at y -4, the height of the boat's ends (1 above its origin at -5). Their z of +-1.4 sits
  // just inside the boat's ends at +-1.5 after its 90 degree turn.
  for (const TAffineVector &Node :
       {TAffineVector{0, 0, -1.4f}, {0, 0.5f, -1.4f}, {0, 4, 0}, {0, 0.5f, 1.4f}, {0, 0, 1.4f}})
    Nodes.AddNode(Node);
  Nodes.EndUpdate();
  UseLibMaterial(*Hanger, MatLib, "Bronze");
  Hanger->Position().SetY(-4);
  auto *Bearing = AddCylinder(*Hanger, MatLib, "Bronze", 0.15f, 0.15f, 0.3f, 10);
  Bearing->SetRollAngle(90);
  Bearing->Position().SetY(4);
  return Hanger;
}

TGLDummyCube *AddGroup(TGLBaseObject &Root, const TBoatGroup &G)
{
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  // Matches AnimateSwingBoats at Phase 0, which puts the group at (X, Side x 0.4, 0).
  Group->Position().SetPoint(G.X, G.Side * CrankThrow, 0);
  auto *Boat = Group->AddNewChild<TSWBoat>();
  Boat->HullColour = G.Hull;
  Boat->InsideColour = G.Inside;
  Boat->SetTurnAngle(90);
  Boat->Position().SetY(HangDepth);
  return Group;
}

// Group 1 holds the first rider and the hanger, group 2 the second rider; groups 3 and 4 copy
// the riders of groups 1 and 2, and groups 2 to 4 copy the hanger.
void AddBoats(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TGLDummyCube *First = AddGroup(Root, BoatGroups[0]);
  TGLDummyCube *FirstRider = AddRider(*First, MatLib, "Orange40");
  TGLPipe *Hanger = AddHanger(*First, MatLib);
  TGLDummyCube *Second = AddGroup(Root, BoatGroups[1]);
  TGLDummyCube *SecondRider = AddRider(*Second, MatLib, "Lilac");
  AddProxy(*Second, *Hanger, DefaultCopy);
  for (TGLDummyCube *Rider : {FirstRider, SecondRider}) {
    // Groups 3 and 4 are added after 1 and 2, so the root holds the groups in order; the first
    // rider is copied to group 3 and the second to group 4.
    TGLDummyCube *Group = AddGroup(Root, BoatGroups[Rider == FirstRider ? 2 : 3]);
    AddProxy(*Group, *Rider, DefaultCopy);
    AddProxy(*Group, *Hanger, DefaultCopy);
  }
}

void AddCovers(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The first contour is the A-frame's outline and the second a window inside it, extruded 0.2
  // thick.
  auto *Frame = AddExtrusion(Root, 0.2f,
                             {{{1.5f, -6},
                               {0.4f, -1},
                               {0.4f, -0.8f},
                               {0.5f, -0.6f},
                               {1.2f, 1},
                               {0, 1.5f},
                               {-1.2f, 1},
                               {-0.5f, -0.6f},
                               {-0.4f, -0.8f},
                               {-0.4f, -1},
                               {-1.5f, -6}},
                              {{0.6f, -5.2f}, {0.9f, -4.9f}, {0.5f, -3}, {-0.5f, -3}, {-0.9f, -4.9f}, {-0.6f, -5.2f}}});
  UseLibMaterial(*Frame, MatLib, "Yellow");
  Frame->SetTurnAngle(90);
  Frame->Position().SetX(3.5f);
  AddProxy(Root, *Frame, DefaultCopy)->Position().SetX(-7);

  auto *Roof = Root.AddNewChild<TRoof>();
  Roof->Width = 4.5f;
  Roof->Depth = 10;
  Roof->Height = 1;
  Roof->Thickness = 0.25f;
  AddTexture(*Roof, "Stripes.png");
  Roof->SetTurnAngle(90);
  Roof->Position().SetY(0.3f);

  auto *Base = Root.AddNewChild<TOvalBase>();
  Base->Length = 6;
  Base->Height = 0.8f;
  Base->BottomRadius = 2.5f;
  Base->TopRadius = 2;
  AddTexture(*Base, "base.png");
  Base->SetPitchAngle(90);
  Base->Position().SetY(-6.4f);
}

}  // namespace

void BuildSwingBoats(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddCrankshaft(Root, MatLib);
  AddBoats(Root, MatLib);
  AddCovers(Root, MatLib);
}

void AnimateSwingBoats(TGLBaseObject &Root, float Phase)
{
  // With fewer children than the crankshaft and four groups, as before a build, nothing moves.
  if (Root.Count() < SwingBoatsFirstGroup + SwingBoatsGroups)
    return;
  const float s = std::sin(Phase * Pi / 180), c = std::cos(Phase * Pi / 180);
  Root.Children(SwingBoatsCrankshaft)->SetPitchAngle(Phase);
  for (int i = 0; i < SwingBoatsGroups; ++i) {
    const TBoatGroup &G = BoatGroups[i];
    TGLBaseObject *Group = Root.Children(SwingBoatsFirstGroup + i);
    // The group's origin rides the pin's circle of radius 0.4 in the y-z plane, and the boat
    // pitches against its side. At Phase 90 a group with Side +1 sits at y 0, z -0.4 and pitches
    // -60 degrees; one with Side -1 sits at z +0.4 and pitches +60.
    Group->Position().SetPoint(G.X, G.Side * CrankThrow * c, -G.Side * CrankThrow * s);
    Group->SetPitchAngle(-G.Side * 60 * s);
  }
}
