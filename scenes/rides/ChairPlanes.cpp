/*
 * Builds and poses the chair-o-plane ride from the shared mast-ride parts. BuildChairPlanes clamps
 * the ratio to whole steps, then adds the top, the hand-wheel drive, the bracket, the post and the
 * base. That order fixes the child indices that AnimateChairPlanes, SetChairPlanesRatio and
 * ShowChairPlanesAssembly look up. Posing turns the top and the drive from one phase and swings
 * the chair pivot and the riders by the same angle.
 */
#include "scenes/rides/ChairPlanes.h"

#include "platform/scene/Revolution.h"
#include "scenes/rides/MastRides.h"
#include "scenes/rides/RideRatio.h"

#include <cmath>
#include <numbers>

namespace {

// Where the hand wheel turns, beyond the largest crown whatever the ratio.
const float HandWheelX = MastDrive::LargestCrownRadius + 1;

// 9 / sqrt 2, about 6.36 on each axis, puts the third rider at radius 9, 45 degrees between the
// first two.
const float Diagonal = 9 * std::numbers::sqrt2_v<float> / 2;
const TRider Riders[] = {
    {{9, 7, 0}, 90, 0.8f, "FaceBrown", "Blue", "SwingRed", 0, 0, 0, 0, -10, 6},
    {{0, 7, 9}, 0, 0.8f, "FaceYellow", "Lilac", "Orange40", 0, 0, 0, 0, -10, 6},
    {{Diagonal, 7, Diagonal}, 45, 0.8f, "FaceBrown", "Navy", "LightBrown", -140, 140, -20, 0, -10, 14},
};

void AddTop(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Steps)
{
  auto *Top = Root.AddNewChild<TGLDummyCube>();
  MastDrive::AddCrownAndMast(*Top, MatLib, Steps);
  AddChair(MastDrive::AddArms(*Top, MatLib), MatLib, {9, 0, 0.05f}, 8);
  MastDrive::AddCanopy(*Top, {0.55f, 0.09f, 0.09f, 1}, {0.322f, 0.459f, 0.847f, 1});
  for (const TRider &Rider : Riders)
    AddRiderPair(*Top, MatLib, Rider, -180);
  MastDrive::AddPanels(*Top, {0.59f, 0.41f, 0.31f, 1}, "CPlane2.png");
}

void AddHandWheel(TGLBaseObject &Drive, TGLMaterialLibrary &MatLib)
{
  auto *Rim = Drive.AddNewChild<TGLRevolutionSolid>();
  Rim->SetSlices(32);
  Rim->SetNormals(nsSmooth);
  Rim->SetRollAngle(90);
  Rim->Position().SetX(HandWheelX);
  // Nine nodes round a circle of radius 0.08 centred 1 out, from 360 down to 0 degrees so that the
  // first and last meet; revolved, they make a ring of radius 1.
  for (int k = 8; k >= 0; --k) {
    const float A = float(k) * 45 * std::numbers::pi_v<float> / 180;
    Rim->Nodes().AddNode(1 + 0.08f * std::cos(A), 0.08f * std::sin(A), 0);
  }
  UseLibMaterial(*Rim, MatLib, "Metal");

  auto *Spoke = AddCylinder(Drive, MatLib, "Metal", 0.07f, 0.07f, 1.95f, 8, {cySides});
  Spoke->Position().SetX(HandWheelX);
  // A copy pitched 90 gives the second spoke of the cross.
  AddProxy(Drive, *Spoke, {pooEffects, pooObjects, pooTransformation})->SetPitchAngle(90);
  auto *Handle = AddCylinder(Drive, MatLib, "Metal", 0.07f, 0.07f, 0.5f, 8, {cySides, cyTop});
  // The 0.5-long handle sits on the rim at Z -1, shifted by 0.25, half its length, along X.
  Handle->Position().SetPoint(HandWheelX + 0.25f, 0, -1);
  Handle->SetRollAngle(-90);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Steps)
{
  auto *Drive = Root.AddNewChild<TGLDummyCube>();
  Drive->Position().SetPoint(0, MastDrive::DriveHeight(), 0);
  MastDrive::AddPinionAndShaft(*Drive, MatLib, Steps, HandWheelX);
  AddHandWheel(*Drive, MatLib);
}

}  // namespace

void BuildChairPlanes(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // Top and drive share Steps, so the crown and the pinion are built for the same clamped ratio.
  const int Steps = ClampedRatioSteps(Ratio);
  AddTop(Root, MatLib, Steps);
  AddDrive(Root, MatLib, Steps);
  MastDrive::AddBracket(Root, MatLib, 0.3f);
  MastDrive::AddPost(Root, MatLib, 0.6f);
  MastDrive::AddBaseAndGround(Root, MatLib, "Blue");
}

void AnimateChairPlanes(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase, float InvRatio)
{
  // With SpinUp the swing grows 0.25 per degree, reaching 30 at Phase 120. It then stays at 30,
  // the same as without SpinUp, so there is no jump.
  const float Swing = SpinUp && Phase <= 120 ? 0.25f * Phase : 30;
  if (TGLBaseObject *Top = NodeAt(Root, {ChairPlanesTop}))
    Top->SetTurnAngle(-(Phase * ClampedInvRatio(InvRatio)));
  if (TGLBaseObject *Drive = NodeAt(Root, {ChairPlanesDrive}))
    Drive->SetPitchAngle(Phase);
  if (TGLBaseObject *Pivot = NodeAt(Root, {ChairPlanesTop, ChairPlanesArm, 0}))
    Pivot->SetRollAngle(Swing);
  for (int Rider : ChairPlanesRiders)
    if (TGLBaseObject *Node = NodeAt(Root, {ChairPlanesTop, Rider}))
      Node->SetPitchAngle(Swing);
}

void SetChairPlanesRatio(TGLBaseObject &Root, float Ratio)
{
  MastDrive::SetRatio(NodeAt(Root, {ChairPlanesTop}), NodeAt(Root, {ChairPlanesDrive}), Ratio, HandWheelX);
}

void ShowChairPlanesAssembly(TGLBaseObject &Root, bool Show)
{
  // Hides the root children from the covers on, the pivot under arm 0, and every top child from
  // the canopy on, which includes the riders and panels.
  for (int i = ChairPlanesCoversFrom; i < Root.Count(); ++i)
    Root.Children(i)->SetVisible(Show);
  SetNodeVisible(Root, {ChairPlanesTop, ChairPlanesArm, 0}, Show);
  if (TGLBaseObject *Top = NodeAt(Root, {ChairPlanesTop}))
    for (int i = ChairPlanesCanopy; i < Top->Count(); ++i)
      Top->Children(i)->SetVisible(Show);
}
