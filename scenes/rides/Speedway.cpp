/*
 * Builds and animates a train of cars on a circular track. The cars, their wheel sets, drivers,
 * steering sets and couplings all hang under one ring node, so turning the ring moves them
 * together. A separate drive node holds a worm, a worm wheel, a motor and brackets, and it is
 * shown in place of the ring's SpeedwayFirstCar, SpeedwayDriver and SpeedwaySteering children when
 * the assembly is hidden. BuildSpeedway adds the ring, then the drive, then the surroundings, and
 * the other functions find nodes by those child indices. The wheels' roll is the phase's share
 * plus SpeedwayRoll, a total kept at file level.
 */
#include "scenes/rides/Speedway.h"

#include "parts/BodyParts.h"
#include "parts/WhrlnObjects.h"
#include "parts/WormGears.h"
#include "platform/scene/Revolution.h"
#include "platform/scene/Solids.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/RideShapes.h"
#include "scenes/rides/SpeedwayObjects.h"

#include <cmath>

// This extra wheel roll, in degrees, is added to what the phase gives; BuildSpeedway clears it and
// AdvanceSpeedwayWheels adds to it.
float SpeedwayRoll = 0;

namespace {

const float TrackRadius = 9.75f;
const float WormPitch = 0.1f;
const float ToothDepth = 0.05f;
const float WheelRadius = 0.35f;
// Radians between neighbouring cars.
const float CarSpacing = 0.55f;
// The worm wheel's tip radius.
const float WheelTip = 10 * WormPitch / 6.2831855f;

// Degrees the wheels roll while the train runs Phase degrees round the track.
float WheelRoll(float Phase)
{
  // At Phase 10 this gives 9.75 x 10 / (0.35 x 6.283) = 44.3 degrees.
  return TrackRadius * Phase / (WheelRadius * 6.2831855f);
}

// Where a node that turns with car angle A (radians) stands on the track.
void PlaceOnTrack(TGLBaseObject &Node, float A)
{
  // A = 0 puts the node at (0, 0, 9.75), and A = 0.55, the second car's place, puts it at about
  // (5.10, 0, 8.31).
  Node.SetTurnAngle(TurnDegrees(A));
  Node.Position().SetPoint(TrackRadius * std::sin(A), 0, TrackRadius * std::cos(A));
}

void AddCopiesRoundTrack(TGLBaseObject &Ring, TGLBaseObject &Master, int Count)
{
  // The i-th copy is turned by i x CarSpacing, so the master and Count copies fill Count + 1
  // places.
  for (int i = 1; i <= Count; ++i)
    AddProxy(Ring, Master, DefaultCopy)->SetTurnAngle(TurnDegrees(CarSpacing * float(i)));
}

void AddSurroundings(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Inner = Root.AddNewChild<TGLAnnulus>();
  Inner->SetTopRadius(9.65f);
  Inner->SetBottomRadius(9.65f);
  Inner->SetTopInnerRadius(9.55f);
  Inner->SetBottomInnerRadius(9.55f);
  Inner->SetHeight(0.18f);
  Inner->SetSlices(50);
  Inner->SetStacks(1);
  UseLibMaterial(*Inner, MatLib, "Metal");
  Inner->Position().SetY(-0.26f);
  // Scaled about the axis, the copy's radii run from beyond the track to 9.95, which leaves
  // the slot the guide pins run in.
  const float k = (TrackRadius + 0.2f) / (TrackRadius - 0.1f);
  // k = 9.95 / 9.65 = 1.031 takes the inner radius 9.55 to 9.85, leaving a slot from 9.65 to 9.85,
  // the pin's radius of 0.1 on either side of 9.75.
  AddProxy(Root, *Inner, DefaultCopy)->Scale().SetPoint(k, 1, k);

  auto *Base = Root.AddNewChild<TRoundaboutBase>();
  Base->Radius = 12;
  Base->InnerRadius = 0;
  Base->Height = 0.1f;
  Base->Slices = 32;
  Base->Colour = {0.322f, 0.459f, 0.847f, 1};
  LoadSceneTexture(Base->Material(), "SpeedWay.png");
  Base->Position().SetY(-0.4f);

  auto *Wall = Root.AddNewChild<TShed>();
  LoadSceneTexture(Wall->Material(), "Shed.png");
  Wall->Position().SetPoint(0, -0.3f, 1.96f);
  // The wall and its two turned copies stand on three sides, and the door, turned 90 degrees at x
  // = 1.96, stands on the fourth.
  AddProxy(Root, *Wall, DefaultCopy)->SetTurnAngle(180);
  AddProxy(Root, *Wall, DefaultCopy)->SetTurnAngle(-90);
  auto *Door = Root.AddNewChild<TShedDoor>();
  LoadSceneTexture(Door->Material(), "Door.png");
  Door->SetTurnAngle(90);
  Door->Position().SetPoint(1.96f, -0.3f, 0);

  auto *Roof = Root.AddNewChild<TGLCube>();
  Roof->SetCubeWidth(4.1f);
  Roof->SetCubeHeight(0.2f);
  Roof->SetCubeDepth(4.1f);
  UseLibMaterial(*Roof, MatLib, "Orange70");
  Roof->Position().SetY(5.35f);
}

void AddWheelSet(TGLBaseObject &Ring, TGLMaterialLibrary &MatLib)
{
  auto *Set = Ring.AddNewChild<TGLDummyCube>();
  Set->Position().SetPoint(0, 0, TrackRadius);
  auto *Tyre = Set->AddNewChild<TGLTorus>();
  Tyre->SetMajorRadius(WheelRadius);
  Tyre->SetMinorRadius(0.15f);
  Tyre->SetRings(16);
  Tyre->SetSides(8);
  Tyre->Position().SetPoint(-1.5f, 0.1f, 0.9f);
  AddCylinder(*Tyre, MatLib, "ShinyMetal", 0.3f, 0.3f, 0.25f, 16)->SetPitchAngle(-90);
  for (const TAffineVector &At :
       {AffineVectorMake(1.3f, 0.1f, 0.9f), AffineVectorMake(-1.5f, 0.1f, -0.9f), AffineVectorMake(1.3f, 0.1f, -0.9f)})
    AddProxy(*Set, *Tyre, OwnTransform)->Position().SetPoint(At);
  // Reaches from the car's floor down into the slot between the track rings.
  AddCylinder(*Set, MatLib, "Metal", 0.1f, 0.1f, 0.35f, 16)->Position().SetY(-0.175f);
  // The master plus SpeedwayCarCount - 1 copies make one wheel set per car.
  AddCopiesRoundTrack(Ring, *Set, SpeedwayCarCount - 1);
}

void AddDriver(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Face, const QString &Top,
               const QString &Legs, float Z)
{
  auto *Driver = Parent.AddNewChild<TGLDummyCube>();
  Driver->Scale().SetPoint(0.5f, 0.5f, 0.5f);
  Driver->Position().SetPoint(0.75f, 0.7f, Z);
  BuildReachingFigure(Driver, &MatLib, Face, Top, Legs, -70, 70, 5, {fgArms, fgHands, fgArmsPitched});
}

TGLDummyCube *AddSteeringSet(TGLBaseObject &Ring, TGLMaterialLibrary &MatLib, int ColumnSlices)
{
  auto *Set = Ring.AddNewChild<TGLDummyCube>();
  auto *Wheel = Set->AddNewChild<TGLRevolutionSolid>();
  Wheel->SetSlices(16);
  Wheel->SetNormals(nsSmooth);
  TGLPathNodes &Profile = Wheel->Nodes();
  Profile.BeginUpdate();
  // The seven nodes run from 360 down to 0 degrees, so the first and last coincide and trace a
  // closed six-sided section of radius 0.02 at 0.2 from the axis.
  for (int n = 6; n >= 0; --n) {
    const float t = float(n) * 6.2831855f / 6;
    Profile.AddNode(0.2f + 0.02f * std::cos(t), 0.02f * std::sin(t), 0);
  }
  Profile.EndUpdate();
  UseLibMaterial(*Wheel, MatLib, "Metal");
  Wheel->SetRollAngle(-60);
  Wheel->Position().SetPoint(0.13f, 1.4f, 0.27f);
  auto *Spoke = AddCylinder(*Wheel, MatLib, "Metal", 0.02f, 0.02f, 0.4f, 6, {cySides});
  Spoke->SetRollAngle(90);
  AddProxy(*Wheel, *Spoke, OwnTransform)->SetPitchAngle(90);
  AddCylinder(*Wheel, MatLib, "Metal", 0.02f, 0.02f, 0.5f, ColumnSlices, {cySides})->Position().SetY(-0.25f);
  // The 0.54 is twice the wheel's z of 0.27, for the second seat.
  AddProxy(*Set, *Wheel, DefaultCopy)->Position().SetZ(-0.54f);

  auto *Cone = AddCylinder(*Set, MatLib, "Metal", 0.14f, 0.12f, 0.1f, 16, {cySides, cyBottom});
  Cone->SetRollAngle(-90);
  Cone->Position().SetPoint(-2.2f, 0.6f, 0.8f);
  // The 1.6 is twice the cone's z of 0.8.
  AddProxy(*Set, *Cone, DefaultCopy)->Position().SetZ(-1.6f);
  return Set;
}

void AddCars(TGLBaseObject &Ring, TGLMaterialLibrary &MatLib)
{
  for (int k = 0; k < SpeedwayCarCount; ++k)
    PlaceOnTrack(*AddShinyModel(Ring, "car.3ds", QString("car%1.png").arg(k + 1)), CarSpacing * float(k));
  AddWheelSet(Ring, MatLib);
  AddDriver(Ring, MatLib, "FaceBrown", "Orange40", "Blue", TrackRadius + 0.27f);
  // Children(3) is the car added with k = 3, so there must be at least four cars; this z is in
  // that car's frame, while the first driver sits on the ring beside car 0.
  AddDriver(*Ring.Children(3), MatLib, "FaceYellow", "Lilac", "LightBrown", 0.27f);
  // The first set, with a 6-sided column, stands at car 0; the second is placed at car 1 and
  // copied for the rest, making one set per car.
  AddSteeringSet(Ring, MatLib, 6)->Position().SetPoint(0, 0, TrackRadius);
  TGLDummyCube *Second = AddSteeringSet(Ring, MatLib, 16);
  PlaceOnTrack(*Second, CarSpacing);
  AddCopiesRoundTrack(Ring, *Second, SpeedwayCarCount - 2);

  auto *Coupling = Ring.AddNewChild<TGLCube>();
  Coupling->SetCubeWidth(1.9f);
  Coupling->SetCubeHeight(0.05f);
  Coupling->SetCubeDepth(0.2f);
  UseLibMaterial(*Coupling, MatLib, "Maroon");
  PlaceOnTrack(*Coupling, 0.225f);
  // This coupling and SpeedwayCarCount - 2 copies make one fewer couplings than cars.
  AddCopiesRoundTrack(Ring, *Coupling, SpeedwayCarCount - 2);
}

TGLExtrusionSolid *AddBracket(TGLBaseObject &Drive, TGLMaterialLibrary &MatLib, float Width, float Height,
                              TExtrusionSolidParts Parts)
{
  const float Inner = Width - 0.05f;
  // The U has walls 0.05 thick, measures Width by 1 across and is open on the x = 0 side.
  auto *Bracket = AddExtrusion(Drive, Height,
                               {{{0, -0.5f},
                                 {Width, -0.5f},
                                 {Width, 0.5f},
                                 {0, 0.5f},
                                 {0, 0.45f},
                                 {Inner, 0.45f},
                                 {Inner, -0.45f},
                                 {0, -0.45f}}});
  Bracket->SetParts(Parts);
  UseLibMaterial(*Bracket, MatLib, "Metal");
  Bracket->SetPitchAngle(90);
  return Bracket;
}

void AddDriveMotor(TGLBaseObject &Drive, TGLMaterialLibrary &MatLib, float AxisY)
{
  auto *Motor = AddCylinder(Drive, MatLib, "Blue", 0.2f, 0.2f, 0.4f, 16, {cySides, cyBottom});
  AddCylinder(*Motor, MatLib, "Blue", 0.2f, 0.15f, 0.04f, 16, {cySides, cyTop})->Position().SetY(0.22f);
  AddCylinder(*Motor, MatLib, "Metal", 0.21f, 0.21f, 0.02f, 16)->Position().SetY(-0.21f);
  AddCylinder(*Motor, MatLib, "Bronze", 0.03f, 0.03f, 0.3f, 16, {cySides, cyTop})->Position().SetY(0.35f);
  Motor->SetRollAngle(90);
  Motor->Position().SetPoint(-0.85f, AxisY, TrackRadius);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Drive = Root.AddNewChild<TGLDummyCube>();
  // The drive starts hidden, and ShowSpeedwayAssembly shows it only while the assembly is hidden.
  Drive->SetVisible(false);
  // The teeth lean by a quarter pitch across the wheel, following the thread.
  auto *Wheel =
      Drive->AddNewChild<TWormWheel>(CreateSized, 10, WormPitch, ToothDepth, 0.1f, -std::atan(0.025f / WheelTip));
  UseLibMaterial(*Wheel, MatLib, "Brass");
  Wheel->Position().SetPoint(-1.5f, 0.1f, TrackRadius);

  // The worm's crest reaches to just above the wheel's roots.
  const float AxisY = WheelTip + 0.155f;
  auto *Worm = Drive->AddNewChild<TWorm>(CreateSized, 0.05f, 0.05f, WormPitch, 0.05f, 0.02f, 4, 16);
  UseLibMaterial(*Worm, MatLib, "PaleWhite");
  AddCylinder(*Worm, MatLib, "PaleWhite", 0.05f, 0.05f, 0.5f, 10)->SetRollAngle(90);
  Worm->Position().SetPoint(-1.425f, AxisY, TrackRadius);
  AddDriveMotor(*Drive, MatLib, AxisY);

  auto *Axle = AddCylinder(*Drive, MatLib, "Bronze", 0.03f, 0.03f, 1.8f, 16, {cySides});
  Axle->SetPitchAngle(90);
  Axle->Position().SetPoint(-1.5f, 0.1f, TrackRadius);
  // At 1.8 long along z the axle reaches the tyres at z = ±0.9, and the copy's 2.8 is the distance
  // from the tyres at x = -1.5 to those at 1.3.
  AddProxy(*Drive, *Axle, DefaultCopy)->Position().SetX(2.8f);

  AddBracket(*Drive, MatLib, 0.5f, 0.5f, {espOutside, espStopPolygon})->Position().SetPoint(-1.6f, -0.05f, TrackRadius);
  auto *Plate = Drive->AddNewChild<TGLCube>();
  Plate->SetCubeWidth(3.2f);
  Plate->SetCubeHeight(0.05f);
  Plate->SetCubeDepth(1.2f);
  Plate->Position().SetPoint(-0.1f, -0.075f, TrackRadius);
  auto *Second = AddBracket(*Drive, MatLib, 0.3f, 0.3f, {espOutside, espStartPolygon, espStopPolygon});
  Second->SetTurnAngle(90);
  Second->Position().SetPoint(1.15f, 0.25f, TrackRadius);

  auto *Cradle = AddCradle(*Drive, 0.25f, -0.4f, 0.1f);
  Cradle->SetNormals(nsSmooth);
  Cradle->SetMinSmoothAngle(30);
  UseLibMaterial(*Cradle, MatLib, "Metal");
  Cradle->SetTurnAngle(90);
  Cradle->Position().SetPoint(-0.85f, 0.314f, TrackRadius);
}

}  // namespace

void BuildSpeedway(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The total is cleared so a rebuilt model's wheels start from the phase alone; the call order
  // makes the ring root child 0 and the drive child 1.
  SpeedwayRoll = 0;
  AddCars(*Root.AddNewChild<TGLDummyCube>(), MatLib);
  AddDrive(Root, MatLib);
  AddSurroundings(Root, MatLib);
}

void AnimateSpeedway(TGLBaseObject &Root, float Phase)
{
  // The tyres and the worm wheel share this one angle, since the wheel sits on the axle between
  // the tyres.
  const float e = WheelRoll(Phase) + SpeedwayRoll;
  if (TGLBaseObject *Ring = NodeAt(Root, {SpeedwayRing})) {
    Ring->SetTurnAngle(-Phase);
    for (int i = 0; i < SpeedwayWheelCount; ++i)
      if (TGLBaseObject *Wheel = NodeAt(*Ring, {SpeedwayWheelSet, i}))
        Wheel->SetRollAngle(e);
  }
  if (TGLBaseObject *Drive = NodeAt(Root, {SpeedwayDrive})) {
    // The drive turns with the ring, so it stays at car 0's place on the track.
    Drive->SetTurnAngle(-Phase);
    if (TGLBaseObject *Wheel = NodeAt(*Drive, {SpeedwayWormWheel}))
      Wheel->SetRollAngle(e);
    // One thread against ten teeth.
    if (TGLBaseObject *Worm = NodeAt(*Drive, {SpeedwayWorm}))
      Worm->SetPitchAngle(-10 * e);
  }
}

void ShowSpeedwayAssembly(TGLBaseObject &Root, bool Show)
{
  for (int Child : {SpeedwayFirstCar, SpeedwayDriver, SpeedwaySteering})
    SetNodeVisible(Root, {SpeedwayRing, Child}, Show);
  SetNodeVisible(Root, {SpeedwayDrive}, !Show);
  // Root.Count() is read on each pass, so every child from SpeedwayBase to the last is switched.
  for (int i = SpeedwayBase; i < Root.Count(); ++i)
    Root.Children(i)->SetVisible(Show);
}

void AdvanceSpeedwayWheels(float Delta)
{
  // fmod keeps the total within one turn: 350 + WheelRoll(5) = 350 + 22.2 gives 12.2.
  SpeedwayRoll = std::fmod(SpeedwayRoll + WheelRoll(Delta), 360.0f);
}
