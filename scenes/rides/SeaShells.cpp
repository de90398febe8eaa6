/*
 * Builds a wheel of shell seats turned by a motor and belt or by a hand crank, and drives it
 * through the shared crank-drive helpers. The order of additions puts wheel, motor pulley, belt
 * and motor at Root children 0 to 3, and wheel pulley, axle and handle at wheel children 0 to 2,
 * as the CrankDrive indices expect. Seats and hub follow on the wheel; the stand follows the
 * motor.
 */
#include "scenes/rides/SeaShells.h"

#include "parts/BodyParts.h"
#include "parts/CrankHandles.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/Extrusion.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/SeaShellObjects.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

const std::uint8_t PulleyOption = 31;
const TFigureParts SeatedRider = TFigureParts::FromValue(6);

struct TSeat {
  // Left empty, the shell keeps TSSChair's default colour.
  std::optional<TColorVector> Colour;  // the shell's own by default
  const char *Picture;
  TAffineVector Rider;
  float RiderTurn;
  const char *Face, *Top, *Legs;
};

// Three seats sit at 0, 60 and 120 degrees, and each gets a copy opposite, so there are six seats
// in all.
const TSeat Seats[3] = {
    {TColorVector{0.415f, 0.984f, 0.302f, 1}, "SSGreen.png", {0.75f, -0.45f, 0}, 0, "FaceBrown", "Blue", "MidBlue"},
    {TColorVector{1, 0.5f, 1, 1}, "SSMagenta.png", {-0.75f, -0.45f, 0}, 180, "FaceBrown", "Red", "LightBrown"},
    {std::nullopt, "SSYellow.png", {-0.75f, -0.45f, 0}, 180, "FaceBrown", "Orange40", "Navy"},
};

void AddEllipseOutline(TGLExtrusionSolid &Plate)
{
  TGLPathNodes &Nodes = Plate.Contours().Add().Nodes();
  // Step is a twentieth of a half turn, so i = 0..40 closes a full ellipse 1.5 wide on X and 1 on
  // Y, its last node on its first.
  const float Step = 0.15707964f;
  for (int i = 0; i <= 40; ++i)
    Nodes.AddNode(1.5f * std::cos(float(i) * Step), std::sin(float(i) * Step), 0);
}

// A seat at angle Degrees on the wheel and its copy opposite.
void AddSeat(TGLDummyCube &Wheel, TGLMaterialLibrary &MatLib, const TSeat &Seat, float Degrees)
{
  const float A = Degrees * std::numbers::pi_v<float> / 180;
  const float X = SeaShellsArmRadius * std::cos(A), Y = SeaShellsArmRadius * std::sin(A);
  auto *Plate = Wheel.AddNewChild<TGLExtrusionSolid>();
  Plate->SetHeight(0.1f);
  Plate->SetParts({espOutside, espStartPolygon, espStopPolygon});
  AddEllipseOutline(*Plate);
  UseLibMaterial(*Plate, MatLib, "Gray70");
  Plate->Position().SetPoint(X, Y, 0.2f);

  auto *Shell = Plate->AddNewChild<TSSChair>();
  Shell->Radius = 1.2f;
  Shell->Depth = 1;
  Shell->Thickness = 0.15f;
  if (Seat.Colour)
    Shell->Colour = *Seat.Colour;
  Shell->Position().SetPoint(0, -0.5f, 0.6f);
  LoadSceneTexture(Shell->Material(), Seat.Picture);

  auto *Rider = Shell->AddNewChild<TGLDummyCube>();
  Rider->Scale().SetPoint(0.44f, 0.44f, 0.44f);
  BuildFigure(Rider, &MatLib, Seat.Face, Seat.Top, Seat.Legs, 0, 0, SeatedRider);
  Rider->Position().SetPoint(Seat.Rider);
  Rider->SetTurnAngle(Seat.RiderTurn);

  // With only pooObjects the copy takes none of the plate's transform, so it gets the full
  // mirrored place (-X, -Y) and the same 0.2 lift.
  AddProxy(Wheel, *Plate, {pooObjects})->Position().SetPoint(-X, -Y, 0.2f);
}

// The hub with three arms, each carrying a pin at both ends.
void AddHub(TGLDummyCube &Wheel, TGLMaterialLibrary &MatLib)
{
  auto *Hub = AddCylinder(Wheel, MatLib, "Gray70", 1, 1, 0.3f, 20);
  Hub->SetPitchAngle(90);
  auto *Arm = Hub->AddNewChild<TLinkage>(CreateSized, 0.2f, 0.2f, 2 * SeaShellsArmRadius, 16);
  Arm->Alignment = 1;
  Arm->SetPitchAngle(-90);
  UseLibMaterial(*Arm, MatLib, "Blue3");
  for (float X : {SeaShellsArmRadius, -SeaShellsArmRadius}) {
    auto *Pin = AddCylinder(*Arm, MatLib, "Bronze", 0.1f, 0.1f, 0.4f, 16, {cySides, cyTop});
    Pin->SetPitchAngle(90);
    Pin->Position().SetPoint(X, 0, 0.05f);
  }
  for (float Roll : {60.0f, 120.0f}) {
    // These copies are placed by their own transform alone, so each repeats the arm's -90 pitch
    // and adds a roll. With the master that gives three arms 60 degrees apart, matching the seats.
    auto *Copy = AddProxy(*Hub, *Arm, {pooObjects});
    Copy->SetPitchAngle(-90);
    Copy->SetRollAngle(Roll);
  }
}

void AddWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  auto *Wheel = Root.AddNewChild<TGLDummyCube>();
  // The radius is the factor times the already clamped ratio, the same driven radius that AddBelt
  // gives the belt.
  const float R = SeaShellsPulleyFactor * Ratio;
  auto *Pulley = Wheel->AddNewChild<TVPulley>(CreateSized, R, R - 0.1f, 0.2f, 20, PulleyOption);
  Pulley->Position().SetPoint(0, 0, -1.1f);
  UseLibMaterial(*Pulley, MatLib, "Metal");
  auto *Axle = AddCylinder(*Wheel, MatLib, "Bronze", 0.1f, 0.1f, 1.2f, 16);
  Axle->SetPitchAngle(90);
  Axle->Position().SetZ(-0.7f);
  auto *Handle = Wheel->AddChild(MakeCrankHandle(1.2f, 1, 1, 0.1f, 0.2f));
  UseLibMaterial(*Handle, MatLib, "Bronze");
  // Hidden until SetCrankDrive switches to the handle.
  Handle->SetVisible(false);
  Handle->SetTurnAngle(90);
  // Seats come after pulley, axle and handle, so they start at wheel child 3.
  for (int k = 0; k < 3; ++k)
    AddSeat(*Wheel, MatLib, Seats[k], float(k) * 60);
  AddHub(*Wheel, MatLib);
}

void AddBelt(TGLBaseObject &Root, float Ratio)
{
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  Belt->DrivenRadius = SeaShellsPulleyFactor * Ratio;
  Belt->DriveRadius = SeaShellsPulleyFactor;
  Belt->CentreDistance = SeaShellsCentreDistance;
  Belt->SetRollAngle(-90);
  // The belt's centre lies halfway between the wheel pulley at y 0 and the motor pulley at
  // -SeaShellsCentreDistance, both at z -1.1.
  Belt->Position().SetPoint(0, -SeaShellsCentreDistance / 2, -1.1f);
}

TGLExtrusionSolid *AddPlainExtrusion(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Height)
{
  auto *Solid = Root.AddNewChild<TGLExtrusionSolid>();
  Solid->SetHeight(Height);
  Solid->SetParts({espOutside, espStartPolygon, espStopPolygon});
  UseLibMaterial(*Solid, MatLib, "Blue3");
  return Solid;
}

void AddStand(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Column = AddPlainExtrusion(Root, MatLib, 0.5f);
  TGLPathNodes &Outline = Column->Contours().Add().Nodes();
  AddHalfCircleNodes(Outline, 1);
  // Below the half circle the outline runs from a 0.5-wide neck out to a 1-wide foot at y -6.75.
  for (const auto &[x, y] : {std::pair{-0.25f, -0.2f}, {-0.5f, -6.75f}, {0.5f, -6.75f}, {0.25f, -0.2f}})
    Outline.AddNode(x, y, 0);
  Column->Position().SetZ(-0.75f);

  auto *Ground = Root.AddNewChild<TGLCube>();
  Ground->SetCubeWidth(8);
  Ground->SetCubeHeight(0.5f);
  Ground->SetCubeDepth(8);
  UseLibMaterial(*Ground, MatLib, "MidBrown");
  // Height 0.5 at y -7 puts the ground's top at -6.75, where the column's foot ends.
  Ground->Position().SetY(-7);

  auto *Mount = AddPlainExtrusion(Root, MatLib, 0.3f);
  Mount->SetNormals(nsSmooth);
  Mount->SetMinSmoothAngle(45);
  TGLPathNodes &Cradle = Mount->Contours().Add().Nodes();
  AddHalfCircleNodes(Cradle, 0.45f);
  Cradle.AddNode(-0.45f, -0.4f, 0);
  Cradle.AddNode(0.45f, -0.4f, 0);
  // The cradle sits at the motor's height below the wheel.
  Mount->Position().SetPoint(0, -SeaShellsCentreDistance, -1.85f);
}

}  // namespace

void BuildSeaShells(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // Clamped once, so the wheel pulley and the belt are built with the same radius.
  const float R = ClampedRatio(Ratio);
  AddWheel(Root, MatLib, R);
  auto *MotorPulley = Root.AddNewChild<TVPulley>(CreateSized, SeaShellsPulleyFactor, 0.1f, 0.2f, 20, PulleyOption);
  MotorPulley->Position().SetPoint(0, -SeaShellsCentreDistance, -1.1f);
  UseLibMaterial(*MotorPulley, MatLib, "Metal");
  AddBelt(Root, R);
  auto *Motor = AddMotor(Root, MatLib, {0.4f, 0.8f, 0.35f, 0.04f, 0.41f, 0.06f, 0.4f, 0.6f, 16});
  Motor->SetPitchAngle(-90);
  Motor->Position().SetPoint(0, -SeaShellsCentreDistance, -1.7f);
  AddStand(Root, MatLib);
}

void AnimateSeaShells(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio)
{
  // The seat indices name the wheel children that are kept level as the wheel turns.
  PoseCrankDrive(Root, UseHandle, Phase, InvRatio, SeaShellsFirstSeat, SeaShellsLastSeat);
}

void SetSeaShellsRatio(TGLBaseObject &Root, float Ratio)
{
  SizeCrankDrivePulleys(Root, Ratio, SeaShellsPulleyFactor);
}

void ShowSeaShellsAssembly(TGLBaseObject &Root, bool Show)
{
  if (TGLBaseObject *Wheel = NodeAt(Root, {SeaShellsWheel}))
    SetChildrenVisible(*Wheel, SeaShellsFirstSeat, Show);
  // Every Root child from the column on is switched; wheel, pulleys, belt and motor stay as they
  // are.
  SetChildrenVisible(Root, SeaShellsColumn, Show);
}

void SetSeaShellsDrive(TGLBaseObject &Root, bool UseHandle)
{
  SetCrankDrive(Root, UseHandle);
}
