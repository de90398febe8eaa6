/*
 * Shared helpers for the ride scenes: half-circle path nodes, a motor built from cylinders, and
 * the posing, sizing and switching of a belt or crank drive found through the CrankDrive indices.
 * Each drive helper skips a node that is missing or not of the expected type.
 */
#include "scenes/rides/RideNodes.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/PathNodes.h"
#include "platform/scene/XOpenGL.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <algorithm>
#include <cmath>

void AddHalfCircleNodes(TGLPathNodes &Nodes, float Radius)
{
  const float a = 0.31415927f;
  for (int i = 0; i <= 10; ++i)
    Nodes.AddNode(Radius * std::cos(float(i) * a), Radius * std::sin(float(i) * a), 0);
}

TGLCylinder *AddMotor(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TMotorSizes &Sizes)
{
  auto *Body = AddCylinder(Parent, MatLib, "Blue", Sizes.Radius, Sizes.Radius, Sizes.Height, 16, {cySides});
  // Places cap and flange half the body plus half the cap from the middle, so they sit flush on
  // the ends: Height 0.8 with CapHeight 0.04 gives 0.42.
  const float EndY = (Sizes.Height + Sizes.CapHeight) / 2;
  AddCylinder(*Body, MatLib, "Blue", Sizes.Radius, Sizes.CapRadius, Sizes.CapHeight, 16, {cySides, cyTop})
      ->Position()
      .SetY(EndY);
  AddCylinder(*Body, MatLib, "Metal", Sizes.FlangeRadius, Sizes.FlangeRadius, Sizes.CapHeight, 16)
      ->Position()
      .SetY(-EndY);
  AddCylinder(*Body, MatLib, "Bronze", Sizes.ShaftRadius, Sizes.ShaftRadius, Sizes.ShaftHeight, Sizes.ShaftSlices,
              {cySides, cyTop})
      ->Position()
      .SetY(Sizes.ShaftY);
  return Body;
}

void PoseCrankDrive(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio, int First, int Last)
{
  TGLBaseObject *Wheel = NodeAt(Root, {CrankDriveWheel});
  if (!Wheel)
    return;
  const float a = UseHandle ? Phase : Phase * ClampedInvRatio(InvRatio);
  Wheel->SetRollAngle(a);
  // The loop stops at the wheel's last child when Last goes past it. These children turn back by
  // the wheel's angle so they stay level.
  for (int i = First; i <= Last && i < Wheel->Count(); ++i)
    Wheel->Children(i)->SetRollAngle(-a);
  if (TGLBaseObject *MotorPulley = NodeAt(Root, {CrankDriveMotorPulley}))
    MotorPulley->SetRollAngle(Phase);
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {CrankDriveBelt})))
    Belt->SetAngle(Phase);
}

void SizeCrankDrivePulleys(TGLBaseObject &Root, float Ratio, float k)
{
  // The ratio is clamped to 1..4 first: k 0.3 and Ratio 2 give R 0.6, groove 0.5 and core 0.45.
  const float R = k * ClampedRatio(Ratio);
  if (auto *Pulley = dynamic_cast<TVPulley *>(NodeAt(Root, {CrankDriveWheel, CrankDriveWheelPulley}))) {
    Pulley->OuterRadius = R;
    Pulley->GrooveRadius = R - 0.1f;
    Pulley->CoreRadius = R - 0.15f;
    Pulley->StructureChanged();
  }
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {CrankDriveBelt}))) {
    Belt->DrivenRadius = R;
    Belt->DriveRadius = k;
    Belt->StructureChanged();
  }
}

void SetCrankDrive(TGLBaseObject &Root, bool UseHandle)
{
  SetNodeVisible(Root, {CrankDriveWheel, CrankDriveWheelPulley}, !UseHandle);
  SetNodeVisible(Root, {CrankDriveWheel, CrankDriveAxle}, !UseHandle);
  SetNodeVisible(Root, {CrankDriveWheel, CrankDriveHandle}, UseHandle);
  for (int i : {CrankDriveMotorPulley, CrankDriveBelt, CrankDriveMotor})
    SetNodeVisible(Root, {i}, !UseHandle);
}

void SetChildrenVisible(TGLBaseObject &Node, int First, bool Show)
{
  // A negative First starts at child 0.
  for (int i = std::max(First, 0); i < Node.Count(); ++i)
    Node.Children(i)->SetVisible(Show);
}
