/*
 * Builds a big wheel ride that is turned by a belt from a motor or by a crank handle, and hands
 * posing, resizing and drive changes to shared crank-drive helpers. The wheel is one group holding
 * its pulley, axle, handle, cars, spokes, rims and gondola axles, so turning the group turns them
 * all. The motor pulley, belt, motor and stand are Root children beside it. Repeated parts are
 * proxies of one master, whose own offsets add to the master's.
 */
#include "scenes/rides/BigWheel.h"

#include "parts/BodyParts.h"
#include "parts/CrankHandles.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/WheelObjects.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

const float GondolaRadius = 4;
const std::uint8_t PulleyOption = 31;
const TFigureParts SeatedRider = TFigureParts::FromValue(14);

TGLDummyCube *AddRider(TGLDummyCube &Car, TGLMaterialLibrary &MatLib, const QString &Face, const QString &Top,
                       const QString &Legs)
{
  auto *Rider = Car.AddNewChild<TGLDummyCube>();
  Rider->Scale().SetPoint(0.368f, 0.368f, 0.368f);
  BuildFigure(Rider, &MatLib, Face, Top, Legs, 0, 0, SeatedRider);
  return Rider;
}

void AddCar(TGLDummyCube &Wheel, TGLMaterialLibrary &MatLib)
{
  auto *Car = Wheel.AddNewChild<TGLDummyCube>();
  Car->Position().SetPoint(GondolaRadius, 0, 0);
  auto *Chair = Car->AddNewChild<TChair>();
  Chair->Position().SetY(-0.25f);
  UseLibMaterial(*Chair, MatLib, "Green");
  auto *Roof = Car->AddNewChild<TChairRoof>();
  Roof->Position().SetY(-0.25f);
  LoadSceneTexture(Roof->Material(), "stripes.png");
  // The two riders face each other, the second turned 180 degrees and mirrored in x and z.
  AddRider(*Car, MatLib, "FaceBrown", "Blue", "MidBlue")->Position().SetPoint(0.7f, -1.625f, 0.2f);
  auto *Second = AddRider(*Car, MatLib, "FaceYellow", "Lilac", "Orange40");
  Second->SetTurnAngle(180);
  Second->Position().SetPoint(-0.7f, -1.625f, -0.2f);
  for (int k = 1; k <= 5; ++k) {
    const float Theta = float(k) * 2 * std::numbers::pi_v<float> / 6;
    // Five copies at 60-degree steps round the axis. The offset subtracts GondolaRadius because
    // the car's own x of GondolaRadius is added: for k = 1 the copy lands at (-2 + 4, 3.46) = (2,
    // 3.46).
    AddProxy(Wheel, *Car, {pooEffects, pooObjects, pooTransformation})
        ->Position()
        .SetPoint(GondolaRadius * std::cos(Theta) - GondolaRadius, GondolaRadius * std::sin(Theta), 0);
  }
}

// Twelve spokes, six at z 1 and six at z -1, and the two rims.
void AddSpokesAndRims(TGLDummyCube &Wheel, TGLMaterialLibrary &MatLib)
{
  auto *Spoke = Wheel.AddNewChild<TSpoke>(CreateSized, 3.9f, 0.15f, 0.1f, 60, 20);
  Spoke->Position().SetZ(1);
  UseLibMaterial(*Spoke, MatLib, "PaleWhite");
  // Five copies roll the master spoke by 60 to 300 degrees, completing the set at z 1.
  for (int k = 1; k <= 5; ++k)
    AddProxy(Wheel, *Spoke, {pooEffects, pooObjects, pooTransformation})->SetRollAngle(float(k) * 60);
  for (int k = 0; k <= 5; ++k) {
    auto *Copy = AddProxy(Wheel, *Spoke, {pooEffects, pooObjects, pooTransformation});
    // An offset of -2 on top of the master's z 1 puts this second set at z -1.
    Copy->Position().SetZ(-2);
    Copy->SetRollAngle(float(k) * 60);
  }
  auto *Rim = Wheel.AddNewChild<TGLAnnulus>();
  Rim->SetTopRadius(4.2f);
  Rim->SetTopInnerRadius(3.9f);
  Rim->SetBottomRadius(4.2f);
  Rim->SetBottomInnerRadius(3.9f);
  Rim->SetHeight(0.2f);
  Rim->SetSlices(36);
  Rim->SetPitchAngle(90);
  Rim->Position().SetZ(1);
  UseLibMaterial(*Rim, MatLib, "Red2");
  // The second rim, at z 1 - 2 = -1, with the second set of spokes.
  AddProxy(Wheel, *Rim, {pooEffects, pooObjects, pooTransformation})->Position().SetZ(-2);
}

void AddWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  auto *Wheel = Root.AddNewChild<TGLDummyCube>();
  // The wheel's pulley scales with the ratio while the motor's stays at BigWheelPulleyFactor, so
  // Ratio is the ratio of their radii.
  const float R = BigWheelPulleyFactor * Ratio;
  auto *Pulley = Wheel->AddNewChild<TVPulley>(CreateSized, R, R - 0.1f, 0.2f, 20, PulleyOption);
  Pulley->Position().SetPoint(0, 0, 2.5f);
  UseLibMaterial(*Pulley, MatLib, "Metal");
  auto *Axle = AddCylinder(*Wheel, MatLib, "Bronze", 0.1f, 0.1f, 5, 10);
  Axle->SetPitchAngle(90);
  Axle->Position().SetZ(0.2f);
  auto *Handle = Wheel->AddChild(MakeCrankHandle(5, 1, 1, 0.1f, 0.2f));
  UseLibMaterial(*Handle, MatLib, "Bronze");
  Handle->SetVisible(false);
  Handle->SetTurnAngle(-90);
  Handle->Position().SetZ(-2.3f);
  AddCar(*Wheel, MatLib);
  AddSpokesAndRims(*Wheel, MatLib);
  auto *GondolaAxle = AddCylinder(*Wheel, MatLib, "Bronze", 0.06f, 0.06f, 2.4f, 10);
  GondolaAxle->SetPitchAngle(90);
  GondolaAxle->Position().SetX(GondolaRadius);
  for (int k = 1; k <= 5; ++k)
    AddProxy(*Wheel, *GondolaAxle, {pooEffects, pooObjects, pooTransformation})->SetRollAngle(float(k) * 60);
}

void AddBelt(TGLBaseObject &Root, float Ratio)
{
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  // The belt's radii match the two pulleys, and its centre distance matches the gap between their
  // axes.
  Belt->DrivenRadius = BigWheelPulleyFactor * Ratio;
  Belt->DriveRadius = BigWheelPulleyFactor;
  Belt->CentreDistance = BigWheelCentreDistance;
  Belt->SetRollAngle(-90);
  // Rolled -90 and centred halfway between the wheel's axis at y 0 and the motor pulley's at
  // -BigWheelCentreDistance, in the pulleys' plane z 2.5.
  Belt->Position().SetPoint(0, -BigWheelCentreDistance / 2, 2.5f);
}

// The A-frame's outline with the hole through its leg-brace.
void AddAFrameOutline(TGLExtrusionSolid &Frame)
{
  TGLPathNodes &Outline = Frame.Contours().Add().Nodes();
  // Outer contour: the legs spread to 1.5 either side at y 0 and narrow to a post from y 5.2 to
  // 6.2.
  for (const auto &[x, y] :
       {std::pair{1.5f, 0.0f}, {0.2f, 5.2f}, {0.2f, 6.2f}, {-0.2f, 6.2f}, {-0.2f, 5.2f}, {-1.5f, 0.0f}})
    Outline.AddNode(x, y, 0);
  TGLPathNodes &Hole = Frame.Contours().Add().Nodes();
  for (const auto &[x, y] :
       {std::pair{0.8f, 1.0f}, {1.0f, 1.3f}, {0.75f, 2.0f}, {-0.75f, 2.0f}, {-1.0f, 1.3f}, {-0.8f, 1.0f}})
    Hole.AddNode(x, y, 0);
}

void AddStand(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Frame = Root.AddNewChild<TGLExtrusionSolid>();
  Frame->SetHeight(0.2f);
  Frame->SetParts({espOutside, espStartPolygon, espStopPolygon});
  AddAFrameOutline(*Frame);
  UseLibMaterial(*Frame, MatLib, "Yellow");
  // Shifted down by 6, the post's top reaches y 0.2, just above the axle, and the feet reach y -6.
  // The proxy's -4 puts the second frame at z -2.
  Frame->Position().SetPoint(0, -6, 2);
  AddProxy(Root, *Frame, {pooEffects, pooObjects, pooTransformation})->Position().SetZ(-4);

  auto *Base = Root.AddNewChild<TOvalBase>();
  Base->Length = 6;
  Base->Height = 0.8f;
  Base->BottomRadius = 2.5f;
  Base->TopRadius = 2;
  LoadShinySceneTexture(Base->Material(), "base.png");
  Base->SetPitchAngle(90);
  Base->SetRollAngle(90);
  Base->Position().SetY(-6.4f);

  auto *Mount = Root.AddNewChild<TGLExtrusionSolid>();
  Mount->SetHeight(0.3f);
  Mount->SetParts({espOutside, espStartPolygon, espStopPolygon});
  Mount->SetNormals(nsSmooth);
  Mount->SetMinSmoothAngle(45);
  TGLPathNodes &Outline = Mount->Contours().Add().Nodes();
  // The half circle of radius 0.45 and two nodes 0.6 below it close a rounded tab for the motor.
  AddHalfCircleNodes(Outline, 0.45f);
  Outline.AddNode(-0.45f, -0.6f, 0);
  Outline.AddNode(0.45f, -0.6f, 0);
  UseLibMaterial(*Mount, MatLib, "Yellow");
  Mount->Position().SetPoint(0, -BigWheelCentreDistance, 3.35f);
}

}  // namespace

void BuildBigWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // Clamping once here gives the wheel's pulley and the belt the same ratio.
  const float R = ClampedRatio(Ratio);
  AddWheel(Root, MatLib, R);
  auto *MotorPulley = Root.AddNewChild<TVPulley>(CreateSized, BigWheelPulleyFactor, 0.2f, 0.2f, 20, PulleyOption);
  MotorPulley->Position().SetPoint(0, -BigWheelCentreDistance, 2.5f);
  UseLibMaterial(*MotorPulley, MatLib, "Metal");
  AddBelt(Root, R);
  auto *Motor = AddMotor(Root, MatLib, {0.4f, 0.8f, 0.35f, 0.04f, 0.41f, 0.06f, 0.5f, 0.7f, 10});
  Motor->SetPitchAngle(90);
  Motor->Position().SetPoint(0, -BigWheelCentreDistance, 3.5f);
  AddStand(Root, MatLib);
}

void AnimateBigWheel(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio)
{
  PoseCrankDrive(Root, UseHandle, Phase, InvRatio, BigWheelCar, BigWheelCar);
}

void SetBigWheelRatio(TGLBaseObject &Root, float Ratio)
{
  SizeCrankDrivePulleys(Root, Ratio, BigWheelPulleyFactor);
}

void ShowBigWheelAssembly(TGLBaseObject &Root, bool Show)
{
  // The cars are reached inside the wheel's group; they are left alone when NodeAt finds no wheel.
  if (TGLBaseObject *Wheel = NodeAt(Root, {BigWheelWheel}))
    SetChildrenVisible(*Wheel, BigWheelCar, Show);
  SetChildrenVisible(Root, BigWheelMotor, Show);
}

void SetBigWheelDrive(TGLBaseObject &Root, bool UseHandle)
{
  SetCrankDrive(Root, UseHandle);
}
