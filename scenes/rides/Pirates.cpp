/*
 * Assembles the swinging-ship ride in a scene tree and animates it. BuildPirates runs the builders
 * in a fixed order, and that order gives Root the child indices Pirates.h names: the ship group,
 * the drive wheel group, the motor's pinion, and from the frames on the cover parts. Most builders
 * place one master part and repeat it with proxies. AnimatePirates then addresses those children
 * by index, rolling the ship about the pivot and turning the wheel and pinion in step with it.
 */
#include "scenes/rides/Pirates.h"

#include "parts/BodyParts.h"
#include "parts/GLGearCogs.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Pipe.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/PirateObjects.h"
#include "scenes/rides/RideNodes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
const float ArcRadius = 6.5f;
// Against ArcRadius this fixes how far the wheel turns per degree of ship roll: 6.5 / 0.21666,
// about 30 times.
const float WheelRadius = 0.21666f;
const float CogPitch = 0.06f;
const float CogDepth = 0.03f;
// The motor's x: the pinion meshing with the 24-tooth gear on the wheel's axle.
const float PinionX = (-32 * CogPitch) / (2 * Pi) + CogDepth - 0.002f;
const float DriveY = -6.75f;

TCog *AddCog(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, int Teeth, float Thickness)
{
  auto *Cog = Parent.AddNewChild<TCog>();
  Cog->Teeth = Teeth;
  Cog->Pitch = CogPitch;
  Cog->Thickness = Thickness;
  Cog->Depth = CogDepth;
  UseLibMaterial(*Cog, MatLib, "Brass");
  return Cog;
}

// A model with its picture on its own material; the picture is looked for only when the model
// loaded.
TGLFreeForm *AddTexturedModel(TGLBaseObject &Parent, const QString &Model, const QString &Picture)
{
  auto *Form = Parent.AddNewChild<TGLFreeForm>();
  // Shininess is raised only when both the model and its picture loaded.
  if (LoadSceneModel(*Form, Model) && LoadSceneTexture(Form->Material(), Picture))
    Form->Material().FrontProperties.Shininess = 100;
  return Form;
}

struct TRider {
  TAffineVector At;
  bool Turned;
  const char *Face, *Top, *Legs;
  float ArmRoll1, ArmRoll2;
  TFigureParts Parts;
};

void AddRider(TGLBaseObject &Ship, TGLMaterialLibrary &MatLib, const TRider &R)
{
  auto *Holder = Ship.AddNewChild<TGLDummyCube>();
  Holder->Scale().SetPoint(0.5f, 0.5f, 0.5f);
  if (R.Turned)
    Holder->SetTurnAngle(180);
  Holder->Position().SetPoint(R.At);
  BuildPlacedFigure(Holder, &MatLib, R.Face, R.Top, R.Legs, R.ArmRoll1, R.ArmRoll2, 0, 0, 0, R.Parts);
}

// Riders, seats and the curved rail, in the ship model's frame.
void AddShipContents(TGLBaseObject &Ship, TGLMaterialLibrary &MatLib)
{
  const TFigureParts Seated{fgArms, fgHands};
  const TFigureParts SeatedLegsBent{fgArms, fgHands, fgLegsBent};
  // The turned riders sit at negative x. The seat pairs below take the same x and y: ±3.5 at -0.15
  // and ±2 at -0.7.
  const TRider Riders[] = {
      {{3.5f, -0.15f, 0}, false, "FaceBrown", "Blue", "Green", -180, 180, Seated},
      {{-3.5f, -0.15f, 0}, true, "FaceYellow", "Green50", "LightBrown", 0, 0, Seated},
      {{2, -0.7f, 0}, false, "FaceBrown", "Lilac", "Navy", 0, 0, SeatedLegsBent},
      {{-2, -0.7f, 0}, true, "FaceBrown", "SwingRed", "Navy", 0, 0, SeatedLegsBent},
  };
  for (const TRider &R : Riders)
    AddRider(Ship, MatLib, R);

  auto *Seat =
      AddExtrusion(Ship, 0.8f, {{{0.3f, -0.25f}, {0.3f, 1.3f}, {0.2f, 1.3f}, {0.2f, 0}, {-0.3f, 0}, {-0.3f, -0.45f}}});
  UseLibMaterial(*Seat, MatLib, "Brown80");
  // Each seat sits 0.4 to one side of its rider in z. The two behind the turned riders are turned
  // 180 and sit on the other side.
  Seat->Position().SetPoint(2, -0.7f, -0.4f);
  AddProxy(Ship, *Seat, OwnTransform)->Position().SetPoint(3.5f, -0.15f, -0.4f);
  for (const TAffineVector &At : {TAffineVector{-2, -0.7f, 0.4f}, TAffineVector{-3.5f, -0.15f, 0.4f}}) {
    auto *Copy = AddProxy(Ship, *Seat, OwnTransform);
    Copy->SetTurnAngle(180);
    Copy->Position().SetPoint(At);
  }

  TOutline Arc;
  // 21 points at 3-degree steps from 240 to 300 degrees form a 60-degree arc centred straight
  // down. The wheel therefore stays under it while the ship rolls 30 each way.
  for (int i = 0; i <= 20; ++i) {
    const float a = float(240 + 3 * i) * Pi / 180;
    Arc.push_back({ArcRadius * std::cos(a), ArcRadius * std::sin(a)});
  }
  // Closing at (0, -6.4), 0.1 inside the arc's lowest point, makes the rail 0.1 deep at its
  // middle, thinning to nothing at its ends.
  Arc.push_back({0, -6.4f});
  // The ship sits at y -4.5 in its group, so 4.47 puts the arc's centre at -0.03 and its lowest
  // point at -6.53. That is the top of the drive wheel: DriveY -6.75 plus 0.217.
  auto *Rail = AddExtrusion(Ship, 0.2f, {Arc});
  SetOwnColour(*Rail, {0.236f, 0.056f, 0.056f, 1});
  // The arc's centre 0.03 below and 0.1 behind the pivot, its lowest point on the drive wheel.
  Rail->Position().SetPoint(0, 4.47f, -0.1f);
}

TGLPipe *AddGrabRail(TGLBaseObject &Group, TGLMaterialLibrary &MatLib, float FootZ, const TAffineVector &At)
{
  auto *Rail = Group.AddNewChild<TGLPipe>();
  Rail->SetRadius(0.04f);
  Rail->SetSlices(6);
  TGLPathNodes &Nodes = Rail->Nodes();
  Nodes.BeginUpdate();
  // The rail rises from a foot at y -1.95, z FootZ, runs level from z 0.6 to -0.6 at the node's
  // height, and drops to the other foot at -FootZ.
  for (const TAffineVector &Node : {TAffineVector{0, -1.95f, FootZ}, {0, 0, 0.6f}, {0, 0, -0.6f}, {0, -1.95f, -FootZ}})
    Nodes.AddNode(Node);
  Nodes.EndUpdate();
  UseLibMaterial(*Rail, MatLib, "Metal");
  Rail->Position().SetPoint(At);
  return Rail;
}

// A hub of radius 0.5 with eight spokes 0.2 wide out to radius 1.
TOutline EmblemOutline()
{
  // These are the half-angles a spoke 0.2 wide takes at radius 0.5 and at radius 1, since the sine
  // of each is 0.1 over the radius: about 11.5 and 5.7 degrees.
  const float q = std::asin(0.1f / 0.5f);
  const float r = std::asin(0.1f / 1.0f);
  TOutline Points;
  auto Add = [&Points](float Radius, float Angle) {
    Points.push_back({Radius * std::cos(Angle), Radius * std::sin(Angle)});
  };
  // Each 45-degree sector adds four points, 32 in all. The first two are one spoke's edge at
  // radius 1 and 0.5, the next two the following spoke's edge at 0.5 and 1. The hub between spokes
  // is therefore a straight chord.
  for (int k = 0; k < 8; ++k) {
    const float b = float(k) * Pi / 4;
    Add(1, b + r);
    Add(0.5f, b + q);
    Add(0.5f, b + Pi / 4 - q);
    Add(1, b + Pi / 4 - r);
  }
  return Points;
}

void AddShipGroup(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  // The model is the group's first child, the index Pirates.h names PirateShip.
  TGLFreeForm *Ship = AddTexturedModel(*Group, "Ship.3ds", "Pirate.png");
  Ship->Position().SetPoint(0, -4.5f, 0);
  AddShipContents(*Ship, MatLib);

  // Four hangers from the pivot down to the ship's gunwales.
  auto *Hanger = AddCylinder(*Group, MatLib, "Bronze", 0.07f, 0.07f, 5, 8, {cySides});
  Hanger->SetRollAngle(30);
  Hanger->Position().SetPoint(2.5f * std::sin(Pi / 6), -2.5f * std::cos(Pi / 6), 0.8f);
  AddProxy(*Group, *Hanger, DefaultCopy)->SetRollAngle(-60);
  AddProxy(*Group, *Hanger, DefaultCopy)->Position().SetZ(-1.6f);
  auto *Fourth = AddProxy(*Group, *Hanger, DefaultCopy);
  Fourth->SetRollAngle(-60);
  Fourth->Position().SetZ(-1.6f);

  // The pivot axle is pitched 90 so that it lies along z, across the hangers at z ±0.8.
  AddCylinder(*Group, MatLib, "Bronze", 0.12f, 0.12f, 3.2f, 8, {cySides, cyTop})->SetPitchAngle(90);

  auto *Canopy = Group->AddNewChild<TShipCanopy>();
  Canopy->Length = 4;
  Canopy->Width = 1.4f;
  Canopy->FaceColour = {0.61f, 0.9f, 0.9f, 1};
  Canopy->SideColour = {0.9f, 0.9f, 0.226f, 1};
  Canopy->SetRollAngle(20);
  Canopy->Position().SetPoint(2.2f, -2.5f, 0);
  // The aft canopy takes its own transform: turned 180 and rolled 20, it mirrors the first at x
  // -2.2.
  auto *Aft = AddProxy(*Group, *Canopy, OwnTransform);
  Aft->SetTurnAngle(180);
  Aft->SetRollAngle(20);
  Aft->Position().SetPoint(-2.2f, -2.5f, 0);

  TGLPipe *Midships = AddGrabRail(*Group, MatLib, 0.84f, {0.8f, -2.8f, 0});
  // Offsets of -1.6 and -7.78 from the masters' x put these copies at -0.8 and -3.89, mirroring
  // them.
  AddProxy(*Group, *Midships, DefaultCopy)->Position().SetX(-1.6f);
  TGLPipe *Ends = AddGrabRail(*Group, MatLib, 0.55f, {3.89f, -1.68f, 0});
  AddProxy(*Group, *Ends, DefaultCopy)->Position().SetX(-7.78f);

  auto *Emblem = AddExtrusion(*Group, 0.1f, {EmblemOutline()});
  UseLibMaterial(*Emblem, MatLib, "Yellow");
  Emblem->Position().SetZ(1.6f);
}

void AddDriveWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  // The group's origin is the wheel's axis, under the rail's lowest point.
  Group->Position().SetPoint(0, DriveY, 0);
  auto *Wheel = Group->AddNewChild<TGLCylinder>();
  Wheel->SetTopRadius(WheelRadius);
  Wheel->SetBottomRadius(WheelRadius);
  Wheel->SetHeight(0.5f);
  Wheel->SetSlices(16);
  Wheel->SetStacks(1);
  Wheel->SetLoops(1);
  Wheel->SetPitchAngle(90);
  auto *Axle = AddCylinder(*Group, MatLib, "Bronze", 0.04f, 0.04f, 1, 8);
  Axle->SetPitchAngle(90);
  Axle->Position().SetZ(-0.05f);
  // The gear sits at z -0.5, in the plane of the motor's 8-tooth pinion.
  TCog *Gear = AddCog(*Group, MatLib, 24, 0.08f);
  Gear->SetRollAngle(-MeshPhase(24));
  Gear->Position().SetZ(-0.5f);
}

void AddMotor(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // This pinion must be the first Root child this function adds, because after the ship and wheel
  // groups it is child 2, PiratePinion, which AnimatePirates rolls. The body, bracket, bracket
  // copy and mount become children 3 to 6, so the frames start at PirateCoverFrom, 7.
  AddCog(Root, MatLib, 8, 0.1f)->Position().SetPoint(PinionX, DriveY, -0.5f);
  auto *Body = AddCylinder(Root, MatLib, "Blue", 0.15f, 0.15f, 0.3f, 16, {cySides, cyBottom});
  Body->SetPitchAngle(-90);
  Body->Position().SetPoint(PinionX, DriveY, -0.8f);
  // The cap and shaft are children of the body, so they do not change Root's child count.
  AddCylinder(*Body, MatLib, "Blue", 0.15f, 0.1f, 0.04f, 16, {cySides, cyTop})->Position().SetY(0.17f);
  AddCylinder(*Body, MatLib, "Bronze", 0.02f, 0.02f, 0.21f, 8, {cySides, cyTop})->Position().SetY(0.25f);

  auto *Bracket = AddExtrusion(Root, 0.1f, {{{0.3f, -0.3f}, {0.1f, 0.1f}, {-0.1f, 0.1f}, {-0.3f, -0.3f}}});
  UseLibMaterial(*Bracket, MatLib, "Metal");
  Bracket->Position().SetPoint(0, DriveY, -0.4f);
  AddProxy(Root, *Bracket, DefaultCopy)->Position().SetZ(0.7f);

  auto *Mount = Root.AddNewChild<TGLCube>();
  Mount->SetCubeWidth(0.4f);
  Mount->SetCubeHeight(0.3f);
  Mount->SetCubeDepth(0.2f);
  Mount->SetParts({cpTop, cpFront, cpBack, cpLeft, cpRight});
  UseLibMaterial(*Mount, MatLib, "Metal");
  Mount->Position().SetPoint(PinionX, -6.9f, -0.8f);
}

// Two A-frames of two legs each from the pivot to the ground, and the pivot's two bearings.
void AddFrames(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Leg = AddCylinder(Root, MatLib, "Metal", 0.1f, 0.1f, 8, 8, {cySides});
  // The leg is 8 long, rolled 30 and centred 4 from the pivot, so it reaches from the pivot down
  // to about y -6.93. Its copies mirror it in x and move it to z -1.4, as with the hangers.
  Leg->SetRollAngle(30);
  Leg->Position().SetPoint(4 * std::sin(Pi / 6), -4 * std::cos(Pi / 6), 1.4f);
  AddProxy(Root, *Leg, DefaultCopy)->SetRollAngle(-60);
  AddProxy(Root, *Leg, DefaultCopy)->Position().SetZ(-2.8f);
  auto *Fourth = AddProxy(Root, *Leg, DefaultCopy);
  Fourth->SetRollAngle(-60);
  Fourth->Position().SetZ(-2.8f);

  auto *Bearing = AddCylinder(Root, MatLib, "Metal", 0.25f, 0.25f, 0.25f, 16);
  Bearing->SetPitchAngle(90);
  Bearing->Position().SetZ(1.4f);
  AddProxy(Root, *Bearing, DefaultCopy)->Position().SetZ(-2.8f);
}

void AddGrounds(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Ground = Root.AddNewChild<TGLCube>();
  Ground->SetCubeWidth(12);
  Ground->SetCubeHeight(0.1f);
  Ground->SetCubeDepth(8);
  SetOwnColour(*Ground, {0.674f, 0.653f, 0.575f, 1});
  Ground->Position().SetPoint(0, -7.1f, 0);

  auto *Steps = AddExtrusion(
      Root, 2.8f, {{{2, 0}, {2, 0.4f}, {1.5f, 0.4f}, {1.5f, 0.8f}, {1, 0.8f}, {1, 1.2f}, {0, 1.2f}, {0, 0}}});
  UseLibMaterial(*Steps, MatLib, "Gray70");
  Steps->SetTurnAngle(-90);
  Steps->Position().SetPoint(1.4f, -7.05f, 1);

  // There are six palms. The master stands at x -3.8, z 2, and three copies stand at (3.8, 2),
  // (-3.8, -2) and (3.8, -2). Two more are turned 90, at x ±5.8 on z 0.
  TGLFreeForm *Palm = AddTexturedModel(Root, "Palm.3ds", "Palm.png");
  Palm->Position().SetPoint(-3.8f, -7.1f, 2);
  AddProxy(Root, *Palm, DefaultCopy)->Position().SetX(7.6f);
  AddProxy(Root, *Palm, DefaultCopy)->Position().SetZ(-4);
  AddProxy(Root, *Palm, DefaultCopy)->Position().SetPoint(7.6f, 0, -4);
  for (float X : {-5.8f, 5.8f}) {
    auto *Side = AddProxy(Root, *Palm, OwnTransform);
    Side->SetTurnAngle(90);
    Side->Position().SetPoint(X, -7.1f, 0);
  }
}

}  // namespace

// The call order fixes the Root child indices in Pirates.h, so adding a Root child in an earlier
// builder shifts every later index.
void BuildPirates(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddShipGroup(Root, MatLib);
  AddDriveWheel(Root, MatLib);
  AddMotor(Root, MatLib);
  AddFrames(Root, MatLib);
  AddGrounds(Root, MatLib);
}

void AnimatePirates(TGLBaseObject &Root, float Phase)
{
  // Returns until the pinion, child 2, exists.
  if (Root.Count() <= PiratePinion)
    return;
  // Phase is in degrees, since 0.017453292 is pi / 180. Phase 90 gives A = 30, E = 30 × 6.5 /
  // 0.21666 ≈ 900 and the pinion 2700. The rail's arc, A in radians times 6.5, rolls the wheel
  // through E without slip, and the 24 to 8 gear pair turns the pinion 3 times as far.
  const float A = 30 * std::sin(Phase * 0.017453292f);
  const float E = A * ArcRadius / WheelRadius;
  Root.Children(PirateShipGroup)->SetRollAngle(A);
  Root.Children(PirateDriveWheel)->SetRollAngle(-E);
  Root.Children(PiratePinion)->SetRollAngle(3 * E);
}
