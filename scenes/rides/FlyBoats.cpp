#include "scenes/rides/FlyBoats.h"

#include "parts/GLGearCogs.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Solids.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/FBoatObjects.h"
#include "scenes/rides/RideShapes.h"

#include <cmath>

namespace {

const float ArmOffset = 2.3f;
const float LeverLength = 2.0f;
const float CrankRadius = 0.7f;
const float LinkFarOffset = 1.7f;
const float LinkNearOffset = 0.7f;
const TColorVector StandRed{0.8f, 0.1f, 0.04f, 1};
const float GearPitch = 0.1f;
const float ToothDepth = 0.05f;
// The crank pin's angle at phase 0, degrees.
const float PinAngle = 21.6f;
// Between the shafts' axes: the tip radii of 10 and 50 teeth less a tooth's depth.
const float AxisGap = 6 / 6.2831855f - 0.05f;
// The crank gear turns a fifth of a fifth of the hub's turn.
const float CrankRate = 0.04f;
const float CycleRange = 1080;
// The lever's swing, as far as the crank gear turns in a cycle.
const float CrankSwing = CrankRate * CycleRange;

void SetStandMaterial(TGLSceneObject &Node)
{
  SetOwnColour(Node, StandRed);
  SetOwnShine(Node, {1, 0, 0, 1}, 128);
}

TCog *AddCog(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Material, int Teeth, float Thickness)
{
  auto *Cog = Parent.AddNewChild<TCog>();
  Cog->Pitch = GearPitch;
  Cog->Depth = ToothDepth;
  Cog->Teeth = Teeth;
  Cog->Thickness = Thickness;
  UseLibMaterial(*Cog, MatLib, Material);
  Cog->SetPitchAngle(90);
  return Cog;
}

void AddHanger(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  auto *Hanger = Arm.AddNewChild<TGLPipe>();
  Hanger->SetRadius(0.05f);
  Hanger->SetSlices(5);
  UseLibMaterial(*Hanger, MatLib, "Metal");
  const float a = 1.5707964f * 0.2f;
  TGLPathNodes &Nodes = Hanger->Nodes();
  Nodes.BeginUpdate();
  Nodes.AddNode(-1.3f, -4, 0);
  for (int i = 1; i <= 5; ++i)
    Nodes.AddNode(-0.1f - 0.1f * std::cos(float(i) * a), 0.1f * std::sin(float(i) * a) - 0.1f, 0);
  for (int j = 4; j >= 0; --j)
    Nodes.AddNode(0.1f + 0.1f * std::cos(float(j) * a), 0.1f * std::sin(float(j) * a) - 0.1f, 0);
  Nodes.AddNode(1.3f, -4, 0);
  Nodes.EndUpdate();
}

void AddBoatArms(TGLBaseObject &Hub, TGLMaterialLibrary &MatLib)
{
  auto *Arm = Hub.AddNewChild<TGLDummyCube>();
  Arm->Position().SetPoint(0, 0, ArmOffset);
  // The models stand Z-up; the pitch brings their up to the arm's.
  TGLFreeForm *Boat = AddShinyModel(*Arm, "FlyBoat.3ds", "FBoat.png");
  Boat->SetPitchAngle(90);
  Boat->Position().SetPoint(0, -4, 0);
  TGLFreeForm *Head = AddShinyModel(*Arm, "FBHead.3ds", "FBHead.png");
  Head->SetPitchAngle(90);
  Head->Position().SetPoint(0, -3.25f, 0);
  AddHanger(*Arm, MatLib);
  const TAffineVector Others[] = {{ArmOffset, 0, 0}, {0, 0, -ArmOffset}, {-ArmOffset, 0, 0}};
  for (int i = 1; i <= 3; ++i) {
    auto *Copy = AddProxy(Hub, *Arm, OwnTransform);
    Copy->SetTurnAngle(90 * float(i));
    Copy->Position().SetPoint(Others[i - 1]);
  }
}

void AddHub(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Hub = Root.AddNewChild<TGLSphere>();
  Hub->SetRadius(1.75f);
  if (LoadSceneTexture(Hub->Material(), "world.png")) {
    SetOwnColour(*Hub, {1, 1, 1, 1});
    SetOwnShine(*Hub, {1, 1, 1, 1}, 128);
  }
  AddBoatArms(*Hub, MatLib);

  auto *Bracket = AddExtrusion(*Hub, 0.2f, {{{0, -0.6f}, {0.7f, -0.1f}, {0.7f, 0.1f}, {0, 0}, {-0.15f, -0.6f}}});
  SetStandMaterial(*Bracket);
  Bracket->SetTurnAngle(-90);
  Bracket->Position().SetPoint(0.1f, 0, 1.75f);
  for (int i = 1; i <= 3; ++i)
    AddProxy(*Hub, *Bracket, DefaultCopy)->SetTurnAngle(90 * float(i));

  AddCylinder(*Hub, MatLib, "Bronze", 0.06f, 0.06f, 5.5f, 10, {cySides, cyBottom})->Position().SetY(-4.1f);
  AddCog(*Hub, MatLib, "Brass", 10, 0.2f)->Position().SetY(-6.4f);
}

TGLCylinder *AddShaft(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Z)
{
  auto *Shaft = AddCylinder(Root, MatLib, "Bronze", 0.05f, 0.05f, 0.6f, 10);
  Shaft->Position().SetPoint(AxisGap, -6.5f, Z);
  return Shaft;
}

TCog *AddIntermediateShaft(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TGLCylinder *Shaft = AddShaft(Root, MatLib, 0);
  auto *Pinion = AddProxy(*Shaft, *Root.Children(FlyBoatsHub)->Children(FlyBoatsPinion), OwnTransform);
  Pinion->SetPitchAngle(90);
  Pinion->Position().SetY(-0.01f);
  // In the column pinion's plane, its teeth between the pinion's.
  TCog *Gear = AddCog(*Shaft, MatLib, "Metal", 50, 0.05f);
  Gear->SetRollAngle(-MeshPhase(50));
  Gear->Position().SetY(0.1f);
  return Gear;
}

void AddCoil(TGLBaseObject &Crank, TGLMaterialLibrary &MatLib)
{
  float Length = 0, Angle = 0;
  FlyBoatLinkAngle(Length, Angle, 0);
  auto *Coil = Crank.AddNewChild<TGLPipe>();
  Coil->SetRadius(0.02f);
  // Under a pixel thick at every camera, so four sides draw the same coil as eight.
  Coil->SetSlices(4);
  UseLibMaterial(*Coil, MatLib, "Bronze");
  Coil->SetTurnAngle(Angle);
  const float Pin = float(Radians(PinAngle));
  Coil->Position().SetPoint(CrankRadius * std::cos(Pin), -0.12f, CrankRadius * std::sin(Pin));
  const float b = 6.2831855f / 8;
  TGLPathNodes &Nodes = Coil->Nodes();
  Nodes.BeginUpdate();
  for (int i = 0; i <= 82; ++i)
    Nodes.AddNode(0.08f * std::sin(float(i) * b), 0.08f * std::cos(float(i) * b), -float(i) * Length / 8);
  Nodes.EndUpdate();
}

void AddCrankShaft(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, TCog &Gear)
{
  TGLCylinder *Crank = AddShaft(Root, MatLib, AxisGap);
  AddCoil(*Crank, MatLib);
  auto *CrankGear = AddProxy(*Crank, Gear, OwnTransform);
  CrankGear->SetPitchAngle(90);
  CrankGear->SetRollAngle(-MeshPhase(50));
  auto *Lever = Crank->AddNewChild<TLinkage>(CreateSized, 0.1f, 0.05f, LeverLength, 10);
  Lever->Alignment = 2;
  Lever->UseColor = true;
  UseLibMaterial(*Lever, MatLib, "Blue");
  Lever->Position().SetY(-0.1f);
  Lever->SetPitchAngle(90);
  Lever->SetRollAngle(-PinAngle);
}

void AddCovers(TGLBaseObject &Root)
{
  auto *Casing = AddExtrusion(Root, 1.9f,
                              {{{1.35f, -0.27f}, {1.35f, 0.27f}, {-1.35f, 0.27f}, {-1.35f, -0.27f}},
                               {{1.3f, -0.22f}, {1.3f, 0.22f}, {-1.3f, 0.22f}, {-1.3f, -0.22f}}});
  SetOwnColour(*Casing, {0.5f, 0.5f, 0.5f, 1});
  SetOwnShine(*Casing, {1, 1, 1, 1}, 128);
  Casing->SetTurnAngle(90);
  Casing->Position().SetPoint(-0.2f, -6.5f, 0.45f);

  auto *Base = Root.AddNewChild<TFBoatBase>();
  if (LoadSceneTexture(Base->Material(), "FBoat2.png"))
    SetOwnShine(*Base, {1, 1, 1, 1}, 100);
  Base->Position().SetY(-6.4f);
  Base->SetTurnAngle(5);

  auto *Leg = AddExtrusion(Root, 0.1f, {{{0.5f, 0}, {0.15f, 3.5f}, {-0.15f, 3.5f}, {-0.5f, 0}}});
  SetStandMaterial(*Leg);
  Leg->SetPitchAngle(8);
  Leg->Position().SetPoint(0, -6.15f, 0.7f);
  auto *Other = AddProxy(Root, *Leg, OwnTransform);
  Other->SetPitchAngle(-8);
  Other->Position().SetPoint(0, -6.15f, -0.8f);

  auto *Cap = Root.AddNewChild<TGLCube>();
  Cap->SetCubeWidth(0.3f);
  Cap->SetCubeHeight(0.1f);
  Cap->SetCubeDepth(0.62f);
  SetStandMaterial(*Cap);
  Cap->Position().SetY(-2.65f);
}

// Out to 45 degrees over the first 180 of the phase, back over the last 180.
float SwingAngle(float Phase)
{
  if (Phase <= 180)
    return 0.25f * Phase;
  if (Phase >= 900)
    return (CycleRange - Phase) * 0.25f;
  return 45;
}

// The lever rocks out to its whole swing at mid-cycle and back, coming to rest at either end, so
// that each cycle ends where the next begins; going on round, it would sweep through the
// intermediate shaft and the column.
float CrankAngle(float Phase)
{
  return 0.5f * CrankSwing * (1 - std::cos(float(Radians(360 * Phase / CycleRange))));
}

}  // namespace

void FlyBoatLinkAngle(float &Length, float &Angle, float X)
{
  const float a = (PinAngle - X) * 0.017453292f;
  const float d = LinkNearOffset - CrankRadius * std::cos(a);
  const float h = CrankRadius * std::sin(a) + LinkFarOffset;
  Length = std::sqrt(d * d + h * h) * 0.1f;
  Angle = -X - 57.29578f * std::atan(d / h);
}

void BuildFlyBoats(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddHub(Root, MatLib);
  TCog *Gear = AddIntermediateShaft(Root, MatLib);
  AddCrankShaft(Root, MatLib, *Gear);
  AddCovers(Root);
}

void AnimateFlyBoats(TGLBaseObject &Root, float Phase)
{
  if (TGLBaseObject *Hub = NodeAt(Root, {FlyBoatsHub})) {
    // Against the intermediate shaft, so that their teeth mesh.
    Hub->SetTurnAngle(Phase);
    const float w = SwingAngle(Phase);
    for (int i = 0; i < FlyBoatsArmCount; ++i)
      if (TGLBaseObject *Arm = NodeAt(*Hub, {i}))
        Arm->SetPitchAngle(w);
  }
  if (TGLBaseObject *Shaft = NodeAt(Root, {FlyBoatsShaft}))
    Shaft->SetTurnAngle(-0.2f * Phase);
  const float X = CrankAngle(Phase);
  if (TGLBaseObject *Crank = NodeAt(Root, {FlyBoatsCrank}))
    Crank->SetTurnAngle(X);
  // The gear turns on steadily against the shaft pinion while the crank rocks; a cycle turns it
  // by whole teeth.
  if (TGLBaseObject *Gear = NodeAt(Root, {FlyBoatsCrank, FlyBoatsCrankGear}))
    Gear->SetRollAngle(CrankRate * Phase - X - MeshPhase(50));
  if (TGLBaseObject *Coil = NodeAt(Root, {FlyBoatsCrank, FlyBoatsCoil})) {
    float Length = 0, Angle = 0, StartLength = 0;
    FlyBoatLinkAngle(StartLength, Angle, 0);
    FlyBoatLinkAngle(Length, Angle, X);
    Coil->SetTurnAngle(Angle);
    // Stretched to the pin's distance from the coil's fixed end, at any crank angle.
    Coil->Scale().SetPoint(1, 1, Length / StartLength);
  }
}
