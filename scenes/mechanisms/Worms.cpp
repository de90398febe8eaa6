/*
 * Builds a worm gear pair driven by a motor and turns it by phase. BuildWormGears adds the worm,
 * the wheel's group, the wheel's arrow marker and the motor to Root in the order of the Worm
 * constants. AnimateWormGears and ShowWormGearsMarkers index these children. The wheel's angle is
 * the phase divided by the tooth count, plus WheelAngle, which AdvanceWormWheel accumulates across
 * phase wraps and each build resets.
 */
#include "scenes/mechanisms/Worms.h"

#include "parts/Markers.h"
#include "parts/WormGears.h"
#include "platform/scene/Pipe.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <cmath>

float WheelAngle = 0;

namespace {

const float GearPitch = 0.15f;

// Subtracts 360 once and only above 360: 370 gives 10, 730 gives 370, and 360 or negative angles
// pass unchanged.
float FoldOnce(float Angle)
{
  return Angle > 360 ? Angle - 360 : Angle;
}

void AddWorm(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float WormY, bool ShowMarkers)
{
  auto *Worm = Root.AddNewChild<TWorm>(CreateSized, 0.1f, 0.075f, GearPitch, 0.075f, 0.02f, 6, 20);
  Worm->Position().SetPoint(0.0375f, WormY, 0);
  UseLibMaterial(*Worm, MatLib, "Bronze");

  auto *Arrow = Worm->AddChild(MakeArrow(0.15f, 0.06f, 0.04f, 0.01f));
  Arrow->SetTurnAngle(90);
  Arrow->Position().SetPoint(-0.52f, 0, 0);
  Arrow->SetVisible(ShowMarkers);

  AddCylinder(*Worm, MatLib, "Bronze", 0.1f, 0.1f, 0.98f, 16)->SetRollAngle(90);
  auto *Shaft = AddCylinder(*Worm, MatLib, "Metal", 0.05f, 0.05f, 0.9f, 16, {cySides});
  Shaft->SetRollAngle(90);
  Shaft->Position().SetX(0.45f);
}

void AddWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int WheelTeeth, float Rw)
{
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  // The teeth lean by a quarter pitch across the wheel's face, following the thread.
  const float Helix = Rw > 0 ? -std::atan(0.0375f / Rw) : 0.0f;
  auto *Wheel = Group->AddNewChild<TWormWheel>(CreateSized, WheelTeeth, GearPitch, 0.075f, 0.2f, Helix);
  Wheel->SetRollAngle(90);
  UseLibMaterial(*Wheel, MatLib, "Brass");

  auto *Hub = AddCylinder(*Group, MatLib, "DarkBrass", 0.11f, 0.13f, 0.15f, 16, {cySides, cyTop});
  Hub->SetPitchAngle(-90);
  Hub->Position().SetZ(0.075f);
  AddProxy(*Group, *Hub, {pooEffects, pooObjects, pooTransformation})->SetPitchAngle(180);
  AddCylinder(*Group, MatLib, "Metal", 0.08f, 0.08f, 0.6f, 16)->SetPitchAngle(-90);
}

void AddLead(TGLBaseObject &Motor, TGLMaterialLibrary &MatLib, const QString &Material, float Z)
{
  auto *Lead = Motor.AddNewChild<TGLPipe>();
  Lead->SetRadius(0.02f);
  Lead->SetSlices(8);
  Lead->SetSplineMode(lsmCubicSpline);
  Lead->SetParts({ppOutside, ppStopDisk});
  Lead->Position().SetPoint(0, -0.4f, Z);
  Lead->Nodes().AddNode(0, 0, 0);
  Lead->Nodes().AddNode(-0.2f, -0.2f, 0);
  Lead->Nodes().AddNode(-1, -0.2f, 0);
  UseLibMaterial(*Lead, MatLib, Material);
}

void AddMotor(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float WormY)
{
  auto *Body = AddCylinder(Root, MatLib, "Blue", 0.4f, 0.4f, 0.8f, 20, {cySides});
  Body->SetRollAngle(90);
  Body->Position().SetPoint(1.2f, WormY, 0);
  AddCylinder(*Body, MatLib, "Blue", 0.4f, 0.35f, 0.04f, 20, {cySides, cyTop})->Position().SetY(0.42f);
  AddCylinder(*Body, MatLib, "Metal", 0.41f, 0.41f, 0.04f, 20)->Position().SetY(-0.42f);
  AddCylinder(*Body, MatLib, "Metal", 0.1f, 0.1f, 0.04f, 16, {cySides, cyTop})->Position().SetY(0.46f);
  AddLead(*Body, MatLib, "Red", 0.2f);
  AddLead(*Body, MatLib, "Yellow", -0.2f);
}

}  // namespace

void BuildWormGears(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int WheelTeeth, bool ShowMarkers)
{
  WheelAngle = 0;
  const float Rw = PitchRadius(WheelTeeth, GearPitch);
  // The worm's axis sits above the wheel's centre by the pitch radius plus 0.105.
  const float WormY = Rw + 0.1f + 0.005f;
  AddWorm(Root, MatLib, WormY, ShowMarkers);
  AddWheel(Root, MatLib, WheelTeeth, Rw);
  // The wheel's marker, an arrow as long as the pitch radius, is shown or hidden together with the
  // worm's marker.
  auto *Arrow = Root.AddChild(MakeArrow(Rw, 0.06f, 0.04f, 0.01f));
  Arrow->Position().SetPoint(0, 0, 0.32f);
  Arrow->SetVisible(ShowMarkers);
  AddMotor(Root, MatLib, WormY);
}

void AnimateWormGears(TGLBaseObject &Root, int WheelTeeth, float Phase)
{
  // Children up to WormWheelMarker, index 2, are used; the motor is not.
  if (Root.Count() < 3)
    return;
  // One wheel tooth per worm turn: with 30 teeth, a phase of 180 turns the wheel 6 degrees. Zero
  // teeth leave only WheelAngle.
  const float Turned = WheelTeeth != 0 ? Phase / float(WheelTeeth) : 0.0f;
  const float A = FoldOnce(Turned + WheelAngle);
  Root.Children(WormWorm)->SetPitchAngle(Phase);
  Root.Children(WormWheelGroup)->SetRollAngle(-A);
  Root.Children(WormWheelMarker)->SetRollAngle(-A);
}

void ShowWormGearsMarkers(TGLBaseObject &Root, bool Visible)
{
  // The worm's marker is its first child, reached by the path worm then marker; the wheel's marker
  // is a child of Root.
  SetNodeVisible(Root, {WormWorm, WormMarker}, Visible);
  SetNodeVisible(Root, {WormWheelMarker}, Visible);
}

void AdvanceWormWheel(float Delta)
{
  // WheelAngle carries the wheel's turn over the wraps. Folding once keeps it at or under 360
  // while Delta stays at or under 360.
  WheelAngle = FoldOnce(WheelAngle + Delta);
}
