/*
 * Builds a roundabout under Root, then poses, resizes and shows its parts by child index.
 * BuildRABRide adds the top, the drive, the belt and motor pulley, the frame and the base in that
 * order. RABTop, RABDrive, RABBelt, RABMotorPulley and RABCoversFrom depend on that order, and the
 * top's own indices depend on the order inside AddTop. The later functions look these nodes up
 * again and skip any that are missing.
 */
#include "scenes/rides/RABRide.h"

#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "scenes/SceneFiles.h"
#include "scenes/rides/MastRides.h"
#include "scenes/rides/RideRatio.h"

#include <numbers>

namespace {

const float MotorPulleyRadius = 0.33f;
// This serves as both the belt's centre distance and the drop from the drive height to the motor
// pulley, so the belt spans the two pulleys.
const float PulleyDistance = 2.8f;
// The large pulley's radius is BeltRatio x MotorPulleyRadius = 3 x 0.33 = 0.99, so the motor
// pulley turns three times for each turn of the large one.
const float BeltRatio = 3;
// Where the large pulley turns, beyond the largest crown whatever the ratio.
const float PulleyX = MastDrive::LargestCrownRadius + 0.7f;

const TGLProxyObjectOptions Copy{pooEffects, pooObjects, pooTransformation};
const float Cos45 = std::numbers::sqrt2_v<float> / 2;

TGLFreeForm *AddModel(TGLBaseObject &Parent, const QString &Model, const QString &Picture)
{
  auto *Form = Parent.AddNewChild<TGLFreeForm>();
  Form->Material().FrontProperties.Shininess = 100;
  if (LoadSceneModel(*Form, Model))
    UseTexture(*Form, Picture);
  return Form;
}

TGLCylinder *AddPole(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, float Height)
{
  return AddCylinder(Parent, MatLib, "Gold", 0.08f, 0.08f, Height, 16, {cySides});
}

void AddCopyAt(TGLBaseObject &Parent, TGLBaseObject &Master, TGLProxyObjectOptions Options, float Turn,
               const TAffineVector &At)
{
  auto *Proxy = AddProxy(Parent, Master, Options);
  Proxy->SetTurnAngle(Turn);
  Proxy->Position().SetPoint(At);
}

void AddHorses(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  auto *Pole = AddPole(Top, MatLib, 10);
  Pole->Position().SetPoint(0, 2.1f, 9);
  AddModel(*Pole, "CHorse.3ds", "CHorse.png")->Position().SetPoint(0.3f, -3.2f, 0);
  // The master and these eleven copies make twelve poles. Each copy turns the whole pole about the
  // top's axis by 0, 90, -90 or 180 degrees, then shifts it along its row.
  for (float Z : {-1.8f, -3.6f})
    AddCopyAt(Top, *Pole, Copy, 0, {0, 0, Z});
  for (float X : {0.0f, -1.8f, -3.6f})
    AddCopyAt(Top, *Pole, Copy, 90, {X, 0, 0});
  for (float X : {0.0f, 1.8f, 3.6f})
    AddCopyAt(Top, *Pole, Copy, -90, {X, 0, 0});
  for (float Z : {0.0f, 1.8f, 3.6f})
    AddCopyAt(Top, *Pole, Copy, 180, {0, 0, Z});
  AddRiderPair(Top, MatLib, {{0, -1, 9}, 0, 0.9f, "FaceBrown", "Lilac", "Orange40", -80, 80, -10, 0.8f, 0.3f, 38}, 180);
}

void AddSwans(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  TGLFreeForm *Swan = AddModel(Top, "Swan.3ds", "Swan.png");
  Swan->Position().SetPoint(8 * Cos45, -2.8f, 8 * Cos45);
  Swan->SetTurnAngle(45);
  AddRider(*Swan, MatLib, {{1.5f, 1.1f, 0}, 0, 0.8f, "FaceYellow", "LightBrown", "SwingRed", 0, 0, 0, 0, 0, 22});
  AddPole(*Swan, MatLib, 7.2f)->Position().SetPoint(0.05f, 6.2f, 0);
  AddProxy(Top, *Swan, Copy)->SetTurnAngle(180);
}

void AddChickens(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  auto *Pole = AddPole(Top, MatLib, 10);
  Pole->Position().SetPoint(-9 * Cos45, 2.1f, 9 * Cos45);
  TGLFreeForm *Chicken = AddModel(*Pole, "Chicken.3ds", "Chicken.png");
  Chicken->Position().SetPoint(0.1f, -3, 0);
  Chicken->SetTurnAngle(-45);
  // With Copy options the shift adds to the master's place: i = 1 moves the pole from radius 9 to
  // 7.2 along its diagonal, and i = 2 moves it to 5.4.
  for (int i = 1; i <= 2; ++i)
    AddCopyAt(Top, *Pole, Copy, 0, {1.8f * i * Cos45, 0, -1.8f * i * Cos45});
  for (int i = 0; i <= 2; ++i) {
    const float R = 9 - 1.8f * i;
    // These copies use only their own transform, so they carry the full position, height 2.1
    // included. R = 9, 7.2 and 5.4 mirror the row above on the opposite diagonal.
    AddCopyAt(Top, *Pole, {pooObjects}, 180, {R * Cos45, 2.1f, -R * Cos45});
  }
}

void AddFloorAndRider(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  auto *Plank = Top.AddNewChild<TGLCube>();
  Plank->SetCubeWidth(0.3f);
  Plank->SetCubeHeight(0.1f);
  Plank->SetCubeDepth(4);
  Plank->Position().SetPoint(0, -2.9f, 7.2f);
  for (float Turn : {-45.0f, -90.0f, -180.0f, -225.0f, -270.0f})
    AddProxy(Top, *Plank, Copy)->SetTurnAngle(Turn);
  AddRiderPair(
      Top, MatLib,
      {{-9 * Cos45, -0.6f, 9 * Cos45}, -45, 0.9f, "FaceBrown", "SwingRed", "LightBrown", -70, 70, -10, 0.8f, 0, 38},
      180);
}

void AddTop(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Steps)
{
  auto *Top = Root.AddNewChild<TGLDummyCube>();
  // Crown and mast come first so the crown is the top's child RABCrown = 0. The later calls fill
  // the children up to RABCanopy and beyond, which ShowRABRideAssembly relies on.
  MastDrive::AddCrownAndMast(*Top, MatLib, Steps);
  MastDrive::AddArms(*Top, MatLib);
  MastDrive::AddCanopy(*Top, {0.731f, 0.543f, 0.823f, 1}, {0.3f, 0.515f, 0.519f, 1});
  MastDrive::AddPanels(*Top, {0.3f, 0.515f, 0.519f, 1}, "RBout2.png");
  AddHorses(*Top, MatLib);
  AddSwans(*Top, MatLib);
  AddChickens(*Top, MatLib);
  AddFloorAndRider(*Top, MatLib);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Steps)
{
  auto *Drive = Root.AddNewChild<TGLDummyCube>();
  Drive->Position().SetPoint(0, MastDrive::DriveHeight(), 0);
  // Pinion and shaft are added before the large pulley, so the pulley becomes child 2,
  // RABLargePulley. AnimateRABRide pitches this whole node, so all three turn together.
  MastDrive::AddPinionAndShaft(*Drive, MatLib, Steps, PulleyX);
  auto *Pulley = Drive->AddNewChild<TTexPulley>();
  Pulley->OuterRadius = BeltRatio * MotorPulleyRadius;
  Pulley->InnerRadius = 0.89f;
  Pulley->Width = 0.2f;
  Pulley->Slices = 32;
  Pulley->Position().SetX(PulleyX);
  Pulley->SetTurnAngle(90);
  UseTexture(*Pulley, "RBout1.png");
}

void AddBeltDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  const float H = MastDrive::DriveHeight();
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  Belt->DrivenRadius = BeltRatio * MotorPulleyRadius;
  Belt->DriveRadius = MotorPulleyRadius;
  Belt->CentreDistance = PulleyDistance;
  Belt->SetTurnAngle(-90);
  Belt->SetRollAngle(-90);
  // The belt's centre sits halfway between the large pulley at H and the motor pulley at H - 2.8,
  // that is at H - 1.4.
  Belt->Position().SetPoint(PulleyX, H - PulleyDistance / 2, 0);

  auto *Pulley = Root.AddChild(MakeVPulley(16, MotorPulleyRadius, 0.23f, 0.13f, 0.2f));
  Pulley->SetRollAngle(90);
  Pulley->Position().SetPoint(PulleyX, H - PulleyDistance, 0);
  UseLibMaterial(*Pulley, MatLib, "Metal");

  auto *Motor = AddBeltMotor(Root, MatLib);
  Motor->SetRollAngle(-90);
  Motor->Position().SetPoint(PulleyX - 1, H - PulleyDistance, 0);
}

void AddFrame(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  MastDrive::AddBracket(Root, MatLib, 0.45f);
  TGLExtrusionSolid *Post = MastDrive::AddPost(Root, MatLib, 0.9f);
  Post->SetNormals(nsSmooth);
  Post->SetMinSmoothAngle(45);
  auto *Mount = AddExtrusion(Root, MatLib, "Green50", 0.2f, TongueOutline(0.45f, -0.4f, true));
  Mount->SetTurnAngle(90);
  Mount->Position().SetPoint(PulleyX - 1, MastDrive::DriveHeight() - PulleyDistance, 0);
}

}  // namespace

void BuildRABRide(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // The same Steps go to the top's crown and the drive's pinion, so both are built for one ratio.
  const int Steps = ClampedRatioSteps(Ratio);
  AddTop(Root, MatLib, Steps);
  AddDrive(Root, MatLib, Steps);
  AddBeltDrive(Root, MatLib);
  AddFrame(Root, MatLib);
  MastDrive::AddBaseAndGround(Root, MatLib, "Gold");
}

void AnimateRABRide(TGLBaseObject &Root, float Phase, float InvRatio)
{
  if (TGLBaseObject *Top = NodeAt(Root, {RABTop}))
    Top->SetTurnAngle(-(Phase * ClampedInvRatio(InvRatio)));
  if (TGLBaseObject *Drive = NodeAt(Root, {RABDrive}))
    Drive->SetPitchAngle(Phase);
  // The belt runs with the motor pulley's rim.
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {RABBelt})))
    Belt->SetAngle(BeltRatio * Phase);
  // Turning the 0.33 pulley by 3 x Phase travels as far round its rim as turning the 0.99 pulley
  // by Phase.
  if (TGLBaseObject *Pulley = NodeAt(Root, {RABMotorPulley}))
    Pulley->SetTurnAngle(BeltRatio * Phase);
}

void SetRABRideRatio(TGLBaseObject &Root, float Ratio)
{
  MastDrive::SetRatio(NodeAt(Root, {RABTop}), NodeAt(Root, {RABDrive}), Ratio, PulleyX);
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {RABBelt})))
    AdvanceBelt(*Belt);
}

void ShowRABRideAssembly(TGLBaseObject &Root, bool Show)
{
  // Root children from RABCoversFrom on and top children from RABCanopy on switch together; the
  // children below those indices stay as they are.
  for (int i = RABCoversFrom; i < Root.Count(); ++i)
    Root.Children(i)->SetVisible(Show);
  if (TGLBaseObject *Top = NodeAt(Root, {RABTop}))
    for (int i = RABCanopy; i < Top->Count(); ++i)
      Top->Children(i)->SetVisible(Show);
}
