/*
 * Builds and poses a chair ride turned by a motor through a belt, a V-pulley pair and a one-to-one
 * bevel pair up to the mast. BuildChairRide adds the ride shaft group, mast, motor pulley and
 * belt, frame, top and base to Root in that order, which fixes the indices the other functions
 * look up. Only the ride pulley's radius depends on Ratio, so SetChairRideRatio reshapes that
 * pulley and the belt in place rather than rebuilding. Posing turns the motor pulley and belt by
 * Phase, and the shaft, mast and top by Phase scaled by the clamped inverse ratio.
 */
#include "scenes/rides/ChairRide.h"

#include "parts/GLGearCogs.h"
#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "scenes/rides/MastRides.h"
#include "scenes/rides/RideRatio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const float PulleyDistance = 3.65f;
const float MotorPulleyRadius = 0.4f;  // also the ride pulley's radius per ratio step
const float ToothPitch = 0.25f;
const float ToothDepth = 0.08f;

// Ratio is clamped to 1..4 before scaling: 2.5 gives 1.0, 6 gives 1.6 and 0.5 gives 0.4.
float RidePulleyRadius(float Ratio)
{
  return MotorPulleyRadius * std::clamp(Ratio, 1.0f, 4.0f);
}

// 9 / sqrt 2 on each axis: radius 9 at 45 degrees.
const float Diagonal = 9 * std::numbers::sqrt2_v<float> / 2;
const TRider Riders[] = {
    {{9, 6.1f, 0}, 90, 0.8f, "FaceBrown", "Blue", "Green", 0, 0, 0, 0, -11.25f, 6},
    {{0, 6.1f, 9}, 0, 0.8f, "FaceYellow", "Lilac", "Orange40", 0, 0, 0, 0, -11.25f, 6},
    {{Diagonal, 6.1f, Diagonal}, 45, 0.8f, "FaceBrown", "Navy", "LightBrown", -140, 140, -20, 0, -11.25f, 14},
};

// The pulley, pinion and shaft become the group's children in that order. The pinion is returned
// so that AddMast can draw the mast's crown as a proxy of it.
TGLBaseObject &AddRideShaft(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  Group->Position().SetZ(-1.25f);
  const float K = RidePulleyRadius(Ratio);
  auto *Pulley = Group->AddChild(MakeVPulley(32, K, K - 0.1f, K - 0.2f, 0.2f));
  Pulley->SetPitchAngle(90);
  UseLibMaterial(*Pulley, MatLib, "Metal");

  // A 45-degree bevel: two of them meet at right angles, turning the horizontal shaft into the
  // vertical mast one to one.
  auto *Pinion = Group->AddNewChild<TBevelCogEx>(CreateSized, 16, ToothPitch, ToothDepth, 45.0f);
  Pinion->Position().SetZ(1);
  Pinion->FaceWidth = 0.35f;
  Pinion->SetRollAngle(-MeshPhase(16));
  UseLibMaterial(*Pinion, MatLib, "Brass");

  auto *Shaft = AddCylinder(*Group, MatLib, "Bronze", 0.1f, 0.1f, 1.2f, 16);
  Shaft->SetPitchAngle(90);
  Shaft->Position().SetZ(0.45f);
  return *Pinion;
}

void AddMast(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, TGLBaseObject &Pinion)
{
  auto *Mast = AddCylinder(Root, MatLib, "Bronze", 0.1f, 0.1f, 11, 16);
  Mast->Position().SetY(4);
  // The crown of the one-to-one pair is the pinion itself, drawn without its own pose.
  auto *Crown = AddProxy(*Mast, Pinion, {pooObjects});
  Crown->Position().SetY(-4.25f);
  Crown->SetPitchAngle(90);
}

void AddBeltDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  auto *Pulley = Root.AddChild(MakeVPulley(16, MotorPulleyRadius, 0.3f, 0.2f, 0.2f));
  Pulley->SetPitchAngle(90);
  Pulley->Position().SetPoint(0, -PulleyDistance, -1.25f);
  UseLibMaterial(*Pulley, MatLib, "Metal");

  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  // The driven radius must match the ride pulley's; SetChairRideRatio resets both after a ratio
  // change.
  Belt->DrivenRadius = RidePulleyRadius(Ratio);
  Belt->DriveRadius = MotorPulleyRadius;
  Belt->CentreDistance = PulleyDistance;
  Belt->SetRollAngle(-90);
  // Centred halfway between the two pulleys, at the ride shaft's Z of -1.25.
  Belt->Position().SetPoint(0, -PulleyDistance / 2, -1.25f);
}

void AddFrame(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Plate = Root.AddNewChild<TGLCube>();
  Plate->SetCubeWidth(0.6f);
  Plate->SetCubeHeight(8);
  Plate->SetCubeDepth(0.2f);
  Plate->Position().SetPoint(0, -0.2f, -0.92f);
  UseLibMaterial(*Plate, MatLib, "Green50");

  auto *Bracket = AddExtrusion(Root, MatLib, "Green50", 0.1f, TongueOutline(0.3f, -1));
  Bracket->SetPitchAngle(-90);
  Bracket->Position().SetPoint(0, -1.7f, 0);
  AddProxy(Root, *Bracket, {pooEffects, pooObjects, pooTransformation})->Position().SetY(5.5f);

  AddCylinder(Root, MatLib, "Metal", 0.2f, 0.2f, 0.4f, 16)->Position().SetY(-1.5f);
  auto *Motor = AddBeltMotor(Root, MatLib);
  Motor->SetPitchAngle(90);
  Motor->Position().SetPoint(0, -PulleyDistance, -0.25f);
}

TGLRevolutionSolid *AddStriped(TGLBaseObject &Top, float Y, const TOutline &Profile, const QString &Picture)
{
  auto *Solid = Top.AddNewChild<TGLRevolutionSolid>();
  Solid->SetParts({rspOutside, rspInside});
  Solid->SetSlices(16);
  Solid->SetNormals(nsFlat);
  Solid->Position().SetY(Y);
  // Each profile point becomes a node at (X, Y, 0), swept round 16 slices.
  for (const auto &[X, YNode] : Profile)
    Solid->Nodes().AddNode(X, YNode, 0);
  UseTexture(*Solid, Picture);
  return Solid;
}

void AddTop(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Top = Root.AddNewChild<TGLDummyCube>();
  auto *Arm = AddExtrusion(*Top, MatLib, "Maroon", 0.1f,
                           {{0, 0},
                            {10, 2},
                            {10, 3},
                            {10, 3.3f},
                            {9.8f, 3.3f},
                            {9.8f, 3},
                            {0, 5},
                            {0, 4.8f},
                            {9.8f, 2.8f},
                            {9.8f, 2.2f},
                            {0, 0.2f}});
  Arm->Position().SetY(4.3f);
  AddChair(*Arm, MatLib, {9, 1.8f, 0}, 9);
  AddTurnedCopies(*Top, *Arm, 22.5f, 15);
  for (const TRider &Rider : Riders)
    AddRiderPair(*Top, MatLib, Rider, -180);
  AddStriped(*Top, 1.5f, {{5, 3.8f}, {3, 0}, {3, -0.8f}}, "Stripes_02.png");
  AddStriped(*Top, 5.5f, {{9.8f, 1}, {5, 0}}, "Stripes_03.png");

  auto *Panel = Top->AddNewChild<TRoundaboutPanel>();
  // The chord of a 22.5-degree step at radius 10 is 2 x 10 x sin 11.25, about 3.90; less 0.1 of
  // gap, neighbouring panels come to about 3.80.
  Panel->Width = 20 * std::sin(11.25f * std::numbers::pi_v<float> / 180) - 0.1f;
  Panel->Height = 1.2f;
  Panel->ArcRadius = 3.6f;
  Panel->Colour = {0.7729f, 0.7129f, 0.5329f, 1};
  // 101.25 is 90 plus half the 22.5-degree step.
  Panel->SetTurnAngle(101.25f);
  Panel->Position().SetPoint(10, 6.3f, 0);
  UseTexture(*Panel, "CRide3.png");
  AddTurnedCopies(*Top, *Panel, 22.5f, 15);
}

void AddBase(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Platform = Root.AddNewChild<TRoundaboutBase>();
  Platform->Colour = {0.322f, 0.459f, 0.847f, 1};
  Platform->Position().SetY(-4.7f);
  UseTexture(*Platform, "CRide2.png");

  auto *Cover = Root.AddNewChild<TFrustrumEx>();
  Cover->SetParts(TFrustrumParts::FromValue(60));
  Cover->SetApexHeight(14);
  Cover->SetHeight(6);
  Cover->SetBaseWidth(6);
  Cover->SetBaseDepth(6);
  Cover->Position().SetY(-4.2f);
  UseTexture(*Cover, "CRide1.png");

  auto *Mount = AddExtrusion(Root, MatLib, "Green50", 0.3f, TongueOutline(0.45f, -0.6f, true));
  Mount->SetNormals(nsSmooth);
  Mount->SetMinSmoothAngle(45);
  Mount->Position().SetPoint(0, -PulleyDistance, -0.35f);
}

}  // namespace

void BuildChairRide(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // AddMast needs the pinion that AddRideShaft returns, so the shaft group has to be built first.
  TGLBaseObject &Pinion = AddRideShaft(Root, MatLib, Ratio);
  AddMast(Root, MatLib, Pinion);
  AddBeltDrive(Root, MatLib, Ratio);
  AddFrame(Root, MatLib);
  AddTop(Root, MatLib);
  AddBase(Root, MatLib);
}

void AnimateChairRide(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase, float InvRatio)
{
  // The shaft, mast and top share A because the bevel pair is one to one, so the mast turns as
  // fast as the shaft.
  const float A = Phase * ClampedInvRatio(InvRatio);
  // Swing grows 0.375 per degree, reaching 45 at Phase 120, which matches the steady 45
  // afterwards, so the chairs don't jump.
  const float Swing = SpinUp && Phase <= 120 ? 0.375f * Phase : 45;
  if (TGLBaseObject *Shaft = NodeAt(Root, {ChairRideShaft}))
    Shaft->SetRollAngle(A);
  if (TGLBaseObject *Mast = NodeAt(Root, {ChairRideMast}))
    Mast->SetTurnAngle(-A);
  if (TGLBaseObject *Top = NodeAt(Root, {ChairRideTop}))
    Top->SetTurnAngle(-A);
  // The motor pulley and belt run at the full Phase; the ride side turns at Phase scaled by the
  // inverse ratio.
  if (TGLBaseObject *Pulley = NodeAt(Root, {ChairRideMotorPulley}))
    Pulley->SetTurnAngle(-Phase);
  // The dynamic_cast skips the belt when the node at that index is not a TBelt.
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {ChairRideBelt})))
    Belt->SetAngle(Phase);
  if (TGLBaseObject *Pivot = NodeAt(Root, {ChairRideTop, ChairRideArm, 0}))
    Pivot->SetRollAngle(Swing);
  for (int Rider : ChairRideRiders)
    if (TGLBaseObject *Node = NodeAt(Root, {ChairRideTop, Rider}))
      Node->SetPitchAngle(Swing);
}

void SetChairRideRatio(TGLBaseObject &Root, float Ratio)
{
  const float K = RidePulleyRadius(Ratio);
  // K - 0.1, K - 0.2 and 0.2 are the same as at build, so a reshaped pulley matches a freshly
  // built one.
  if (auto *Pulley = dynamic_cast<TGLRevolutionSolid *>(NodeAt(Root, {ChairRideShaft, ChairRidePulley})))
    ReshapeVPulley(*Pulley, K, K - 0.1f, K - 0.2f, 0.2f);
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {ChairRideBelt}))) {
    Belt->DrivenRadius = K;
    Belt->DriveRadius = MotorPulleyRadius;
    // StructureChanged follows the new radii, so the belt is rebuilt with them.
    Belt->StructureChanged();
  }
}

void ShowChairRideAssembly(TGLBaseObject &Root, bool Show)
{
  // The top children from ChairRideRiders[0] on include the striped solids and panels, which were
  // added after the riders.
  SetNodeVisible(Root, {ChairRideCover}, Show);
  SetNodeVisible(Root, {ChairRideTop, ChairRideArm, 0}, Show);
  if (TGLBaseObject *Top = NodeAt(Root, {ChairRideTop}))
    for (int i = ChairRideRiders[0]; i < Top->Count(); ++i)
      Top->Children(i)->SetVisible(Show);
}
