/*
 * Builds two belt-linked pulleys under Root and poses them from a phase. BuildPulleys adds the
 * belt first, then the two pulleys, each with its axle before its marker, so the Pulleys indices
 * in the header reach them. The right pulley's axle is a proxy of the left one's. AnimatePulleys
 * and ShowPulleysMarkers depend on that layout and do nothing while Root has fewer than three
 * children.
 */
#include "scenes/mechanisms/Pulleys.h"

#include "parts/Markers.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/Extrusion.h"
#include "scenes/mechanisms/MechanismNodes.h"

namespace {

const TColorVector RecessColour{0.71f, 0.6f, 0.3f, 1};

// The keyed axle with its key and two collars, through the pulley's face.
void AddKeyedAxle(TGLBaseObject &Pulley, TGLMaterialLibrary &MatLib)
{
  auto *Axle = Pulley.AddNewChild<TGLExtrusionSolid>();
  Axle->SetHeight(0.4f);
  Axle->SetParts({espOutside, espStartPolygon, espStopPolygon});
  Axle->SetNormals(nsSmooth);
  Axle->SetMinSmoothAngle(45);
  Axle->Position().SetZ(-0.2f);
  UseLibMaterial(*Axle, MatLib, "Metal");
  AddKeyedAxleContour(*Axle, 0.06f, 0.014f);

  auto *Key = Axle->AddNewChild<TGLCube>();
  Key->SetCubeWidth(0.028f);
  Key->SetCubeHeight(0.07f);
  Key->SetCubeDepth(0.3f);
  // The key is 0.028 wide, the keyway's full 2 x 0.014. It spans y = 0 to 0.07, from the centre
  // out past the 0.06 radius.
  Key->Position().SetPoint(0, 0.035f, 0.2f);

  // The two collars sit 0.15 apart along the axle and are pitched -90 and +90. The proxy takes
  // only pooObjects, so it keeps its own pitch and z.
  auto *Collar = AddCylinder(*Axle, MatLib, "DarkBrass", 0.11f, 0.085f, 0.05f, 16, {cySides, cyTop});
  Collar->SetPitchAngle(-90);
  Collar->Position().SetZ(0.275f);
  auto *Second = AddProxy(*Axle, *Collar, {pooObjects});
  Second->SetPitchAngle(90);
  Second->Position().SetZ(0.125f);
}

TVPulley *AddPulley(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius, float X)
{
  auto *Pulley = Root.AddNewChild<TVPulley>(CreateSized, Radius, Radius - 0.1f, 0.2f, 30, 31);
  UseLibMaterial(*Pulley, MatLib, "Brass");
  Pulley->Position().SetX(X);
  Pulley->Colour = RecessColour;
  return Pulley;
}

void AddMarker(TGLBaseObject &Pulley, float Length, bool Visible)
{
  auto *Arrow = Pulley.AddChild(MakeArrow(Length, 0.1f, 0.03f, 0.02f));
  Arrow->Position().SetZ(0.21f);
  Arrow->SetVisible(Visible);
}

}  // namespace

void BuildPulleys(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius1, float Radius2, bool ShowMarkers)
{
  // D leaves 0.5 between the rims. For example, radii 1 and 0.5 give D = 2, with the centres at x
  // = -1 and x = 1.
  const float D = Radius1 + Radius2 + 0.5f;
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  Belt->DrivenRadius = Radius1;
  Belt->DriveRadius = Radius2;
  Belt->CentreDistance = D;

  TVPulley *Pulley1 = AddPulley(Root, MatLib, Radius1, -D / 2);
  AddKeyedAxle(*Pulley1, MatLib);
  AddMarker(*Pulley1, Radius1, ShowMarkers);

  TVPulley *Pulley2 = AddPulley(Root, MatLib, Radius2, D / 2);
  // The -0.2 repeats the master axle's own z, which a pooObjects-only proxy does not take. Adding
  // it here also makes the proxy child 0, PulleysAxle, of pulley 2.
  AddProxy(*Pulley2, *Pulley1->Children(PulleysAxle), {pooObjects})->Position().SetZ(-0.2f);
  AddMarker(*Pulley2, Radius2, ShowMarkers);
}

void AnimatePulleys(TGLBaseObject &Root, float Phase, float Radius1, float Radius2)
{
  if (Root.Count() < 3)
    return;
  Root.Children(PulleysPulley2)->SetRollAngle(Phase);
  // The smaller left pulley turns faster: Radius1 0.5, Radius2 1 and Phase 90 give 180 degrees. A
  // zero Radius1 leaves it unturned.
  if (Radius1 != 0)
    Root.Children(PulleysPulley1)->SetRollAngle(Phase * Radius2 / Radius1);
  // The belt is skipped when child 0 is not a TBelt.
  if (auto *Belt = dynamic_cast<TBelt *>(Root.Children(PulleysBelt)))
    Belt->SetAngle(Phase);
}

void ShowPulleysMarkers(TGLBaseObject &Root, bool Visible)
{
  if (Root.Count() < 3)
    return;
  // SetNodeVisible skips a pulley that has no marker child.
  SetNodeVisible(Root, {PulleysPulley1, PulleysMarker}, Visible);
  SetNodeVisible(Root, {PulleysPulley2, PulleysMarker}, Visible);
}
