/*
 * Builds and animates the galleon roundabout's scene graph. BuildGalleon adds three groups in a
 * fixed order, and that order sets the root child indices in Galleon.h: first the turning platform
 * (pulley, six hinged arms, six cars, hub, brackets and column), then the belt drive and motor,
 * then the track, column, rafters, canopy and valances. Arm 0 and car 0 are modelled once, and the
 * other five of each are proxies placed 60 degrees apart. AnimateGalleon turns the platform slower
 * than the motor by the pulley ratio, and PoseCars sets each arm's tilt and each car's height and
 * pitch on the wave.
 */
#include "scenes/rides/Galleon.h"

#include "parts/BodyParts.h"
#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Revolution.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/GalleonObjects.h"
#include "scenes/rides/RideNodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Distance from the platform's axis to the motor pulley, along the 60-degree direction; the belt
// sits at half of it.
const float BeltCentres = 4.8f;
// Radius of the motor pulley. The platform pulley's radius is this times the clamped ratio, so a
// ratio of 2 gives 0.8.
const float PulleyFactor = 0.4f;
const float UpTilt = 10;         // degrees
const float DownTilt = 7.6623f;  // degrees
// Drop of an arm's far end at a trough: ArmLength 3 x sin 7.6623 degrees ≈ 3 x 0.1333 = 0.4.
// PoseCars uses it for the car's fall where the wave is negative.
const float DownFall = 0.4f;     // 3 sin(DownTilt)
const float BoatRadius = 4.8f;
const float ArmLength = 3;
// Height of the arm hinges and of the cars at rest. It is also the hinges' x offset from the axis,
// which equals the hub's 1.1 radius.
const float PivotHeight = 1.1f;

float Radians(float Degrees)
{
  return Degrees * Pi / 180;
}

// Where a thing at Radius and Angle degrees round the vertical axis stands, at height Y.
TAffineVector Round(float Radius, float Angle, float Y)
{
  // z is negated, so Angle 90 gives (0, Y, -Radius). AddPlatform pairs these points with turn
  // angles of 60 k.
  return {Radius * std::cos(Radians(Angle)), Y, -Radius * std::sin(Radians(Angle))};
}

// Sets the rim radius to Outer, with steps inward of 0.1 and 0.2. The first call, in AddPlatform,
// makes it platform child 0 (GalleonPlatformPulley), which SetGalleonRatio reshapes.
TGLRevolutionSolid *AddPulley(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, int Slices, float Outer)
{
  auto *Pulley = Parent.AddChild(MakeVPulley(Slices, Outer, Outer - 0.1f, Outer - 0.2f, 0.2f));
  UseLibMaterial(*Pulley, MatLib, "Metal");
  return Pulley;
}

TGLRevolutionSolid *AddRevolution(TGLBaseObject &Parent, const TOutline &Profile)
{
  auto *Solid = Parent.AddNewChild<TGLRevolutionSolid>();
  SetNodes(Solid->Nodes(), Profile);
  return Solid;
}

// Arm 0, hinged on the hub at its origin, with a pin at each end.
void AddArm(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  // The pipe runs from -0.1 to 3.1 along x, so its end disks cover the pins at 0 and at ArmLength.
  auto *Arm = Platform.AddNewChild<TGLPipe>();
  Arm->SetRadius(0.1f);
  Arm->SetParts({ppOutside, ppStartDisk, ppStopDisk});
  Arm->Nodes().AddNode(-0.1f, 0, 0);
  Arm->Nodes().AddNode(ArmLength + 0.1f, 0, 0);
  UseLibMaterial(*Arm, MatLib, "Green70");
  // Only the pulley comes before this arm, so it is platform child GalleonFirstArm.
  Arm->Position().SetPoint(PivotHeight, PivotHeight, 0);
  auto *Pin = AddCylinder(*Arm, MatLib, "Bronze", 0.05f, 0.05f, 0.42f, 8);
  Pin->SetPitchAngle(90);
  AddProxy(*Arm, *Pin, DefaultCopy)->Position().SetX(ArmLength);
}

// Four wheels on the chassis' corners.
void AddWheels(TGLBaseObject &Car, TGLMaterialLibrary &MatLib)
{
  TOutline Rim;
  // Seven points on a circle of radius 0.08 about (0.25, 0), from 135 to -135 degrees, leaving the
  // inner quarter open. Revolved, this section gives a tyre ring of radius 0.25.
  for (float a : {135.0f, 90.0f, 45.0f, 0.0f, -45.0f, -90.0f, -135.0f})
    Rim.push_back({0.25f + 0.08f * std::cos(Radians(a)), 0.08f * std::sin(Radians(a))});
  auto *Wheel = AddRevolution(Car, Rim);
  Wheel->SetNormals(nsSmooth);
  // A wheel is a few pixels across at the camera: twelve slices look as round as sixteen.
  Wheel->SetSlices(12);
  AddCylinder(*Wheel, MatLib, "Blue", 0.1934f, 0.1934f, 0.113f, 16);
  Wheel->SetRollAngle(90);
  Wheel->Position().SetPoint(0.6f, 0, 0.9f);
  // The copies take offsets of 1.8 along z and 1.2 along x. This matches the spacing from this
  // wheel at (0.6, 0, 0.9) to the other three corners.
  for (const TAffineVector &Offset : {TAffineVector{0, 0, -1.8f}, {-1.2f, 0, -1.8f}, {-1.2f, 0, 0}})
    AddProxy(Car, *Wheel, DefaultCopy)->Position().SetPoint(Offset);
}

void AddGalleonModel(TGLBaseObject &Car)
{
  auto *Galleon = Car.AddNewChild<TGLFreeForm>();
  // The texture is loaded only when the model loads.
  if (LoadSceneModel(*Galleon, "Galleon.3ds"))
    LoadSceneTexture(Galleon->Material(), "Galleon.png");
  // Stored Z-up, bow towards -x: its deck up, its bow forwards (+z).
  Galleon->SetPitchAngle(90);
  Galleon->SetRollAngle(90);
  Galleon->Position().SetPoint(0, 0.1f, 0.3f);
}

void AddMasts(TGLBaseObject &Car, TGLMaterialLibrary &MatLib)
{
  auto *Mast = AddCylinder(Car, MatLib, "Blue", 0.05f, 0.05f, 3.8f, 8, {cySides});
  Mast->Position().SetPoint(0, 2, -0.2f);
  auto *Nest = AddRevolution(*Mast, {{0, 0.5f}, {0.3f, 0.5f}, {0.15f, 0}, {0, 0}});
  Nest->Material().FrontProperties.Ambient = {0.451f, 0.9f, 0.9f, 1};
  Nest->Position().SetY(1.9f);
  auto *Bowsprit = AddRevolution(Car, {{0, 1}, {0.02f, 1}, {0.05f, 0.95f}, {0.06f, 0}});
  UseLibMaterial(*Bowsprit, MatLib, "Blue");
  Bowsprit->SetPitchAngle(-45);
  Bowsprit->Position().SetPoint(0, 1.3f, 1.2f);
}

void AddCarZero(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  auto *Car = Platform.AddNewChild<TGLDummyCube>();
  Car->Position().SetPoint(BoatRadius, PivotHeight, 0);
  // Starting pitch for turn 0, where car 0's wave factor cos 0 is 1: -0.45 x atan(0.521) ≈ -12.4
  // degrees. PoseCars sets the same value.
  Car->SetPitchAngle(-0.45f * std::atan(WaveHeight) * 180 / Pi);

  // A 1 by 2 plate with two tabs on its -x side and a 0.8 by 1.8 hole, extruded 0.2 deep and
  // pitched flat.
  auto *Chassis = AddExtrusion(*Car, 0.2f,
                               {{{0.5f, 0},
                                 {0.5f, 2},
                                 {-0.5f, 2},
                                 {-0.5f, 1.2f},
                                 {-0.9f, 1.2f},
                                 {-0.9f, 1.08f},
                                 {-0.5f, 1.08f},
                                 {-0.5f, 0.88f},
                                 {-0.9f, 0.88f},
                                 {-0.9f, 0.8f},
                                 {-0.5f, 0.8f},
                                 {-0.5f, 0}},
                                {{0.4f, 0.1f}, {0.4f, 1.9f}, {-0.4f, 1.9f}, {-0.4f, 0.1f}}});
  UseLibMaterial(*Chassis, MatLib, "Metal");
  Chassis->SetPitchAngle(90);
  Chassis->Position().SetPoint(0, -0.1f, 1);
  // The chassis, the wheel and its three copies fill children 0 to 4. That puts the galleon at
  // index 5, GalleonCarCoverFrom, so the show toggle reaches the galleon and everything after it
  // but leaves the running gear alone.
  AddWheels(*Car, MatLib);
  AddGalleonModel(*Car);

  auto *Rider = Car->AddNewChild<TGLDummyCube>();
  Rider->Scale().SetPoint(0.55f, 0.55f, 0.55f);
  BuildPlacedFigure(Rider, &MatLib, "FaceBrown", "Lilac", "Orange40", 0, 0, -5, 0, 0,
                    {fgArms, fgHands, fgLegsHalfBent});
  Rider->SetTurnAngle(90);
  Rider->Position().SetPoint(0, 0.85f, -1.2f);
  AddMasts(*Car, MatLib);

  auto *Seat = Car->AddNewChild<TGLCube>();
  Seat->SetCubeWidth(1.65f);
  Seat->SetCubeHeight(0.06f);
  Seat->SetCubeDepth(0.7f);
  Seat->SetParts({cpTop, cpBottom, cpFront});
  UseLibMaterial(*Seat, MatLib, "Navy");
  Seat->Position().SetPoint(0, 0.83f, -1.1f);
  // The second seat is a copy with its own transform, rolled over and set 1.8 further along z
  // (from -1.1 to 0.7).
  auto *Second = AddProxy(*Car, *Seat, OwnTransform);
  Second->SetRollAngle(180);
  Second->Position().SetPoint(0, 0.8f, 0.7f);
}

// The arms' tilt and the cars' height and pitch for the platform's turn T (degrees): each car
// follows the track's wave, sin 2 (T + 60 i), the arm rising 10 degrees to a crest and falling
// 7.6623 to a trough.
void PoseCars(TGLBaseObject &Platform, float T)
{
  // Th equals 2 (T + 60 i), because car i stands 60 i degrees round and the track has two waves
  // per turn. Example: for car 0 at T = 45, Th = 90, s = 1 and c = 0, giving arm roll 10, car
  // height 1.1 + 0.521 = 1.621 and pitch 0. At T = 135, s = -1, giving roll -7.6623 and height
  // 0.7.
  for (int i = 0; i < GalleonCars; ++i) {
    const float Th = Radians(2 * T + 120 * float(i));
    const float s = std::sin(Th), c = std::cos(Th);
    TGLBaseObject *Arm = Platform.Children(GalleonFirstArm + i);
    TGLBaseObject *Car = Platform.Children(GalleonFirstCar + i);
    // Crest and trough tilts differ, so the sign of s picks the factor. In both cases the arm's
    // end moves by ArmLength x sin(tilt), which is the car's rise or fall on the next line.
    Arm->SetRollAngle((s >= 0 ? UpTilt : DownTilt) * s);
    Car->Position().SetY((s >= 0 ? WaveHeight : DownFall) * s + PivotHeight);
    // The pitch follows the wave's slope, which goes with c and is zero at crests and troughs.
    // 57.29578 converts radians to degrees.
    Car->SetPitchAngle(-0.45f * std::atan(WaveHeight * c) * 57.29578f);
  }
}

void AddPlatform(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  auto *Platform = Root.AddNewChild<TGLDummyCube>();
  AddPulley(*Platform, MatLib, 32, PulleyFactor * Ratio);
  AddArm(*Platform, MatLib);
  TGLBaseObject *FirstArm = Platform->Children(GalleonFirstArm);
  // Arms 1 to 5, which are children 2 to 6. Each is a copy with its own transform, turned 60 k and
  // placed at the hinge point turned by the same angle.
  for (int k = 1; k < GalleonCars; ++k) {
    auto *Arm = AddProxy(*Platform, *FirstArm, OwnTransform);
    Arm->SetTurnAngle(60 * float(k));
    Arm->Position().SetPoint(Round(PivotHeight, 60 * float(k), PivotHeight));
  }
  AddCarZero(*Platform, MatLib);
  TGLBaseObject *FirstCar = Platform->Children(GalleonFirstCar);
  // Cars 1 to 5, which are children 8 to 12, placed at BoatRadius and turned 60 k like the arms.
  for (int k = 1; k < GalleonCars; ++k) {
    auto *Car = AddProxy(*Platform, *FirstCar, OwnTransform);
    Car->SetTurnAngle(60 * float(k));
    Car->Position().SetPoint(Round(BoatRadius, 60 * float(k), PivotHeight));
  }
  // This must come after all twelve arms and cars exist, because PoseCars indexes them; here it
  // poses them for turn 0.
  PoseCars(*Platform, 0);

  // A six-sided hub at pivot height, one face per arm.
  auto *Hub = AddCylinder(*Platform, MatLib, "Metal", 1.1f, 1.1f, 0.3f, 6);
  Hub->Position().SetY(PivotHeight);
  auto *Bracket = AddExtrusion(
      *Platform, 0.26f,
      {{{0.2f, 0}, {0.2f, 0.4f}, {-0.2f, 0.4f}, {-0.2f, 0}, {-0.12f, 0}, {-0.12f, 0.35f}, {0.12f, 0.35f}, {0.12f, 0}}});
  UseLibMaterial(*Bracket, MatLib, "Metal");
  Bracket->SetTurnAngle(90);
  Bracket->SetPitchAngle(90);
  // The copies only add a turn of 60 l, so each bracket keeps this bracket's offset of 1.3 from
  // the axis.
  Bracket->Position().SetPoint(1.3f, 0.97f, 0);
  for (int l = 1; l < GalleonCars; ++l)
    AddProxy(*Platform, *Bracket, DefaultCopy)->SetTurnAngle(60 * float(l));
  AddCylinder(*Platform, MatLib, "Bronze", 0.2f, 0.2f, 1.2f, 16)->Position().SetY(0.5f);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // The belt is root child 1, directly after the platform, which is where GalleonBelt finds it.
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  Belt->DrivenRadius = PulleyFactor * Ratio;
  Belt->DriveRadius = PulleyFactor;
  Belt->CentreDistance = BeltCentres;
  Belt->SetPitchAngle(-90);
  Belt->SetRollAngle(-60);
  // The belt is placed at the midpoint Round(2.4, 60, 0) between the platform's axis and the motor
  // pulley.
  Belt->Position().SetPoint(Round(BeltCentres / 2, 60, 0));

  // The motor pulley is root child 2 (GalleonMotorPulley). The motor body after it is child 3, the
  // last child before the covers.
  AddPulley(Root, MatLib, 16, PulleyFactor)->Position().SetPoint(Round(BeltCentres, 60, 0));
  auto *Motor = AddCylinder(Root, MatLib, "Blue", 0.4f, 0.4f, 0.8f, 16, {cySides});
  Motor->SetPitchAngle(180);
  Motor->Position().SetPoint(Round(BeltCentres, 60, 0.65f));
  AddCylinder(*Motor, MatLib, "Blue", 0.4f, 0.35f, 0.04f, 16, {cySides, cyTop})->Position().SetY(0.42f);
  AddCylinder(*Motor, MatLib, "Metal", 0.41f, 0.41f, 0.04f, 16)->Position().SetY(-0.42f);
  AddCylinder(*Motor, MatLib, "Bronze", 0.06f, 0.06f, 0.3f, 10, {cySides, cyTop})->Position().SetY(0.6f);
}

// A beam tapering from 0.8 to 0.2 over its length of 7, with six windows.
std::vector<TOutline> RafterContours()
{
  const float s = 0.6f / 7;
  std::vector<TOutline> Contours{{{0, 0}, {7, 0}, {7, 0.2f}, {0, 0.8f}}};
  // Six windows, one per unit of length from 0 to 6; the unit from 6 to 7 stays solid. Each
  // window's top is the beam's top edge 0.8 - x s lowered by 0.1. For m = 0 that top runs from
  // 0.6957 down to 0.6186.
  for (int i = 0; i < 6; ++i) {
    const float m = float(i);
    Contours.push_back({{m + 0.05f, 0.1f},
                        {m + 0.95f, 0.1f},
                        {m + 0.95f, 0.7f - (m + 1) * s + 0.05f * s},
                        {m + 0.05f, 0.7f - m * s - 0.05f * s}});
  }
  return Contours;
}

// A panel of height 1 along a side of the canopy's octagon, its lower edge arched.
TOutline ValanceOutline()
{
  // Half the side of a regular octagon with circumradius 7.05: 7.05 sin 22.5 ≈ 2.698, so the panel
  // is 5.396 wide.
  const float c = 7.05f * std::sin(Radians(22.5f));
  // The arch is part of a circle of radius 4.6 centred 4 below the panel's bottom edge, at x = c.
  // b ≈ 0.554 rad is the half-angle at which that circle crosses y = 0.
  const float b = std::acos(4 / 4.6f);
  const float a = Pi / 2 - b;
  TOutline Points{{2 * c, 0}, {2 * c, 1}, {0, 1}, {0, 0}};
  // Eleven points run from angle pi/2 + b down to pi/2 - b. x goes from c - 2.272 ≈ 0.426 to c +
  // 2.272 ≈ 4.970, and y rises from 0 to 0.6 at the middle and back. The polygon then closes to
  // (2c, 0).
  for (int j = 10; j >= 0; --j) {
    const float Angle = float(j) * b / 5 + a;
    Points.push_back({4.6f * std::cos(Angle) + c, 4.6f * std::sin(Angle) - 4});
  }
  return Points;
}

void AddValance(TGLBaseObject &Root, const TColorVector &Colour, float Turn, const TAffineVector &At)
{
  auto *Panel = Root.AddNewChild<TGLPolygon>();
  Panel->SetParts({ppTop, ppBottom});
  SetNodes(Panel->Nodes(), ValanceOutline());
  SetOwnColour(*Panel, Colour);
  // Turn 112.5 is the direction of the side from the octagon's vertex at 0 degrees to the one at
  // 45; 157.5 is the side from 45 to 90. The copies add turns of 90, 180 and 270, so each call
  // gives four sides and the two calls give eight.
  Panel->SetTurnAngle(Turn);
  Panel->Position().SetPoint(At);
  for (int m = 1; m <= 3; ++m)
    AddProxy(Root, *Panel, DefaultCopy)->SetTurnAngle(90 * float(m));
}

void AddCovers(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The track is root child 4 (GalleonCoverFrom), so it and everything added after it answer the
  // show toggle. Its Wave is WaveHeight, so its crests match the cars' rise.
  auto *Track = Root.AddNewChild<TGalleonBase>();
  Track->Radius = 6.6f;
  Track->RimRadius = 5.8f;
  Track->InnerRadius = 3.8f;
  Track->Wave = WaveHeight;
  Track->Depth = 0.25f;
  Track->Position().SetY(0.1f);

  // A column from y 1.1 to 7.3 that carries the roof.
  AddCylinder(Root, MatLib, "Green70", 0.1f, 0.1f, 6.2f, 16, {cySides})->Position().SetY(PivotHeight + 3.1f);
  auto *Rafter = AddExtrusion(Root, 0.1f, RafterContours());
  UseLibMaterial(*Rafter, MatLib, "Green70");
  Rafter->Position().SetPoint(0, PivotHeight + 5.4f, -0.05f);
  // Eight rafters 45 degrees apart at y 6.5.
  for (int m = 1; m <= 7; ++m)
    AddProxy(Root, *Rafter, DefaultCopy)->SetTurnAngle(45 * float(m));

  const TColorVector Yellow{0.9f, 0.9f, 0.45f, 1}, Orange{0.893f, 0.589f, 0.296f, 1};
  auto *Canopy = Root.AddNewChild<TCanopy>();
  Canopy->Radius = 7.05f;
  Canopy->Height = 0.6f;
  Canopy->Colour1 = Yellow;
  Canopy->Colour2 = Orange;
  Canopy->Position().SetY(PivotHeight + 5.65f);
  // The valances hang from y 5.76 to 6.76, under the canopy's base at 6.75.
  AddValance(Root, Yellow, 112.5f, {7.05f, PivotHeight + 4.66f, 0});
  AddValance(Root, Orange, 157.5f, Round(7.05f, 45, PivotHeight + 4.66f));
}

TGLBaseObject *Platform(TGLBaseObject &Root)
{
  TGLBaseObject *Node = NodeAt(Root, {GalleonPlatform});
  // Returns null unless the platform has at least 13 children (pulley, six arms, six cars),
  // because PoseCars and ShowGalleonAssembly index them without further checks.
  return Node && Node->Count() >= GalleonFirstCar + GalleonCars ? Node : nullptr;
}

}  // namespace

// 3 sin 10 ≈ 0.521. It is defined outside the anonymous namespace so it matches the extern in the
// header.
const float WaveHeight = ArmLength * std::sin(Radians(UpTilt));

void BuildGalleon(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  // Platform, then drive, then covers: this order gives the root indices 0, 1, 2 and 4 that the
  // header names.
  const float R = ClampedRatio(Ratio);
  AddPlatform(Root, MatLib, R);
  AddDrive(Root, MatLib, R);
  AddCovers(Root, MatLib);
}

void AnimateGalleon(TGLBaseObject &Root, float Phase, float InvRatio)
{
  TGLBaseObject *Turning = Platform(Root);
  // If the platform is missing, the belt and motor pulley are not posed either.
  if (!Turning)
    return;
  // Example: with a clamped inverse ratio of 0.5 and Phase 360, T = -180, so the platform makes
  // half a turn per motor turn in the same sense as the pulley's -Phase.
  const float T = -Phase * ClampedInvRatio(InvRatio);
  Turning->SetTurnAngle(T);
  PoseCars(*Turning, T);
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {GalleonBelt})))
    Belt->SetAngle(Phase);
  if (TGLBaseObject *Motor = NodeAt(Root, {GalleonMotorPulley}))
    Motor->SetTurnAngle(-Phase);
}

void SetGalleonRatio(TGLBaseObject &Root, float Ratio)
{
  const float a = PulleyFactor * ClampedRatio(Ratio);
  if (auto *Pulley = dynamic_cast<TGLRevolutionSolid *>(NodeAt(Root, {GalleonPlatform, GalleonPlatformPulley})))
    ReshapeVPulley(*Pulley, a, a - 0.1f, a - 0.2f, 0.2f);
  // StructureChanged makes the belt rebuild with its new radii.
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {GalleonBelt}))) {
    Belt->DrivenRadius = a;
    Belt->DriveRadius = PulleyFactor;
    Belt->StructureChanged();
  }
}

void ShowGalleonAssembly(TGLBaseObject &Root, bool Show)
{
  // For each car, children from GalleonCarCoverFrom on are toggled. If the platform check fails,
  // only the root covers from GalleonCoverFrom are toggled.
  if (TGLBaseObject *Turning = Platform(Root))
    for (int i = GalleonFirstCar; i < GalleonFirstCar + GalleonCars; ++i) {
      TGLBaseObject &Car = *Turning->Children(i);
      for (int k = GalleonCarCoverFrom; k < Car.Count(); ++k)
        Car.Children(k)->SetVisible(Show);
    }
  for (int k = GalleonCoverFrom; k < Root.Count(); ++k)
    Root.Children(k)->SetVisible(Show);
}
