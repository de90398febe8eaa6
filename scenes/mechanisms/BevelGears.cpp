/*
 * Builds a bevel pair in which a 60-tooth crown meshes with a 15-tooth pinion, then turns them in
 * step. AddCrown returns the crown's arrow so that the pinion group can show a proxy of that same
 * arrow. Both root children and the marker children are added in the order the header's indices
 * give, so AnimateBevelGears and ShowBevelGearsMarkers can find them by position.
 */
#include "scenes/mechanisms/BevelGears.h"

#include "parts/GLGearCogs.h"
#include "parts/Markers.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <cmath>
#include <numbers>

namespace {

const float GearPitch = 0.4f;
const float GearDepth = 0.2f;

TGLBaseObject &AddCrown(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, bool ShowMarkers)
{
  auto *Crown = Root.AddNewChild<TBevelCog>(CreateSized, 60, GearPitch, GearDepth, 1.0f, 25.0f);
  Crown->SetPitchAngle(90);
  Crown->FaceWidth = 0.6f;
  UseLibMaterial(*Crown, MatLib, "Brass");
  Crown->UseBackColour = true;
  Crown->BackColour = {0.71f, 0.6f, 0.3f, 1};

  // The arrow is added before the axle, which makes it the crown's child 0, matching
  // BevelCrownMarker.
  auto *Arrow = Crown->AddChild(MakeArrow(2.0f, 0.5f, 0.15f, 0.1f));
  Arrow->Position().SetZ(0.6f);
  Arrow->SetVisible(ShowMarkers);

  auto *Axle = AddCylinder(*Crown, MatLib, "Metal", 0.5f, 0.5f, 2.0f, 16);
  Axle->SetPitchAngle(90);
  Axle->Position().SetZ(-0.5f);
  // The arrow is returned rather than the crown, so the pinion's marker can be a proxy of it.
  return *Arrow;
}

void AddPinion(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, TGLBaseObject &CrownArrow, bool ShowMarkers)
{
  const float Rc = PitchRadius(60, GearPitch);
  const float Rp = PitchRadius(15, GearPitch);
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  // The group is placed from the two pitch radii (60 and 15 teeth at pitch 0.4), so the pinion
  // sits against the crown's rim and their teeth mesh.
  Group->Position().SetPoint(Rc - 0.6f, Rp - 0.4f * std::cos(65 * std::numbers::pi_v<float> / 180) - 0.2f - 0.03f, 0);

  auto *Pinion = Group->AddNewChild<TBevelCogEx>(CreateSized, 15, GearPitch, GearDepth, 25.0f);
  Pinion->FaceWidth = 0.6f;
  Pinion->SetTurnAngle(-90);
  Pinion->SetRollAngle(BevelMeshPhase(15));
  UseLibMaterial(*Pinion, MatLib, "Brass");

  auto *Shaft = AddCylinder(*Group, MatLib, "Metal", 0.3f, 0.3f, 2.0f, 16);
  Shaft->SetRollAngle(90);
  Shaft->Position().SetX(0.5f);

  // Pinion, shaft and proxy are added in that order, so the proxy is the group's child 2, matching
  // BevelPinionMarker.
  auto *Arrow = AddProxy(*Group, CrownArrow, {pooObjects});
  Arrow->Position().SetPoint(1.6f, 0, 0);
  Arrow->SetTurnAngle(90);
  Arrow->SetRollAngle(90);
  Arrow->SetVisible(ShowMarkers);
}

}  // namespace

void BuildBevelGears(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, bool ShowMarkers)
{
  TGLBaseObject &CrownArrow = AddCrown(Root, MatLib, ShowMarkers);
  AddPinion(Root, MatLib, CrownArrow, ShowMarkers);
}

void AnimateBevelGears(TGLBaseObject &Root, float Phase)
{
  // If the scene has not been built, there is no child 1 to turn, so nothing is done.
  if (Root.Count() < 2)
    return;
  // The 60:15 tooth ratio gives four pinion turns per crown turn. Worked: Phase 360 pitches the
  // pinion by 360 and rolls the crown by -90.
  Root.Children(BevelCrown)->SetRollAngle(-Phase / 4);
  Root.Children(BevelPinionGroup)->SetPitchAngle(Phase);
}

void ShowBevelGearsMarkers(TGLBaseObject &Root, bool Visible)
{
  SetNodeVisible(Root, {BevelCrown, BevelCrownMarker}, Visible);
  SetNodeVisible(Root, {BevelPinionGroup, BevelPinionMarker}, Visible);
}
