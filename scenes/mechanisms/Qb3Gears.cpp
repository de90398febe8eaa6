/*
 * Builds two meshing cogs under Root and poses them from a phase. Each cog lives in its own dummy
 * group holding, in order, the rotation marker, the cog, its hub cover and the axle, so the TwoCog
 * indices in the header reach them. Cog 2's axle is a proxy of cog 1's, so group 1 must be
 * complete before group 2 is filled. Rolling a group turns its marker, cog, cover and axle
 * together.
 */
#include "scenes/mechanisms/Qb3Gears.h"

#include "parts/GLGearCogs.h"
#include "parts/GearUtils.h"
#include "parts/Markers.h"
#include "platform/scene/Extrusion.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Both cogs get this pitch, through PitchRadius and MakeDemoCog, so their teeth match in size.
const float CogPitch = 0.4f;
const float CogDepth = 0.2f;
const float CogThickness = 0.5f;

std::unique_ptr<TGLExtrusionSolid> MakeMarker(float Length, bool Visible)
{
  auto Arrow = MakeArrow(Length, 0.2f, 0.07f, 0.02f);
  // 0.62 is just over half of the axle's 1.2 height.
  Arrow->Position().SetZ(0.62f);
  Arrow->SetVisible(Visible);
  return Arrow;
}

// The keyed axle with its key and two collars.
void AddKeyedAxle(TGLBaseObject &Group, TGLMaterialLibrary &MatLib)
{
  auto *Axle = Group.AddNewChild<TGLExtrusionSolid>();
  Axle->SetHeight(1.2f);
  Axle->SetParts({espOutside, espStartPolygon, espStopPolygon});
  Axle->SetNormals(nsSmooth);
  Axle->SetMinSmoothAngle(45);
  Axle->Position().SetZ(-0.6f);
  UseLibMaterial(*Axle, MatLib, "Metal");
  AddKeyedAxleContour(*Axle, 0.15f, 0.03f);

  auto *Key = Axle->AddNewChild<TGLCube>();
  Key->SetCubeWidth(0.06f);
  Key->SetCubeHeight(0.2f);
  Key->SetCubeDepth(0.7f);
  // The key is 0.06 wide, the keyway's 2 x 0.03. It spans y = 0 to 0.2, from the centre out past
  // the 0.15 radius.
  Key->Position().SetPoint(0, 0.1f, 0.6f);

  auto *Collar = AddCylinder(*Axle, MatLib, "DarkBrass", 0.27f, 0.22f, 0.1f, 16, {cySides, cyTop});
  Collar->SetPitchAngle(-90);
  // The collars sit at 0.8 and 0.4 along the axle, 0.2 either side of its mid-length 0.6, and are
  // pitched opposite ways. The pooObjects-only proxy keeps its own pitch and z.
  Collar->Position().SetZ(0.8f);
  auto *Second = AddProxy(*Axle, *Collar, {pooObjects});
  Second->SetPitchAngle(90);
  Second->Position().SetZ(0.4f);
}

}  // namespace

void MakeDemoCog(TGLDummyCube &Group, TGLMaterialLibrary &MatLib, int Teeth, float Pitch, float Depth, float Thickness,
                 float HoleRadius, float Roll, const TVector4f &Position)
{
  auto *Cog = Group.AddNewChild<TCog>(CreateSized, Teeth, Pitch, Depth, Thickness, HoleRadius);
  Cog->Faces = 3;
  Cog->SetRollAngle(Roll);
  Cog->Position().SetVector(Position);
  UseLibMaterial(*Cog, MatLib, "Brass");

  // The cover is 0.05 wider than the bore, so it overlaps the bore's edge, and it is half as thick
  // as the cog.
  const float CoverRadius = HoleRadius + 0.05f;
  auto *Cover = AddCylinder(Group, MatLib, "DarkBrass", CoverRadius, CoverRadius, Thickness / 2, 16, {cyBottom, cyTop});
  Cover->SetPitchAngle(90);
  Cover->Position().SetVector(Position);
}

void BuildTwoCog(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Teeth1, int Teeth2, bool ShowMarkers)
{
  const float R1 = PitchRadius(Teeth1, CogPitch);
  const float R2 = PitchRadius(Teeth2, CogPitch);
  const TVector4f Centre = VectorMake(0, 0, 0);

  auto First = std::make_unique<TGLDummyCube>();
  // The centres end up R1 + R2 - 0.2 apart, which is closer than the sum of the pitch radii by
  // CogDepth's 0.2.
  First->Position().SetX(-R1);
  First->AddChild(MakeMarker(R1 - 0.1f, ShowMarkers));
  // A bore of R - 0.4 leaves 0.4 of cog between the bore and the pitch circle.
  MakeDemoCog(*First, MatLib, Teeth1, CogPitch, CogDepth, CogThickness, R1 - 0.4f, 0, Centre);
  // AddChild takes ownership and returns the group. The group's axle is then added as child 3,
  // TwoCogAxle.
  TGLDummyCube *Group1 = Root.AddChild(std::move(First));
  AddKeyedAxle(*Group1, MatLib);

  auto Second = std::make_unique<TGLDummyCube>();
  Second->Position().SetX(R2 - 0.2f);
  Second->AddChild(MakeMarker(R2 - 0.3f, ShowMarkers))->SetRollAngle(180);
  // Only cog 2 is rolled by -GearMeshPhase(Teeth2); cog 1 starts at a roll of 0.
  MakeDemoCog(*Second, MatLib, Teeth2, CogPitch, CogDepth, CogThickness, R2 - 0.4f, -GearMeshPhase(Teeth2), Centre);
  TGLDummyCube *Group2 = Root.AddChild(std::move(Second));
  // The -0.6 repeats the master axle's own z, which a pooObjects-only proxy does not take.
  AddProxy(*Group2, *Group1->Children(TwoCogAxle), {pooObjects})->Position().SetZ(-0.6f);
}

void AnimateTwoCog(TGLBaseObject &Root, float Phase, float Teeth1, float Teeth2)
{
  if (Root.Count() < 2)
    return;
  Root.Children(TwoCogGroup1)->SetRollAngle(Phase);
  // Cog 2 turns the other way, scaled by the tooth ratio. For example, Teeth1 10, Teeth2 20 and
  // Phase 90 give -45.
  if (Teeth2 != 0)
    Root.Children(TwoCogGroup2)->SetRollAngle(-Phase * Teeth1 / Teeth2);
}

void ShowTwoCogMarkers(TGLBaseObject &Root, bool Visible)
{
  if (Root.Count() < 2)
    return;
  // SetNodeVisible skips a group that has no marker child.
  SetNodeVisible(Root, {TwoCogGroup1, TwoCogMarker}, Visible);
  SetNodeVisible(Root, {TwoCogGroup2, TwoCogMarker}, Visible);
}
