/*
 * Builds the scene pieces shared by the rides with a turning top on a central mast: outline
 * helpers that feed extrusions, riders and hanging chairs, proxy copies turned about a master, and
 * in MastDrive the crown wheel, pinion, shaft, arms, canopy, panels and frame. Copies are proxies
 * of one built master rather than new geometry. The drive code finds its parts by child index: the
 * crown is child 0 of the top, and the pinion and shaft are children 0 and 1 of the drive.
 * AddCrownAndMast and AddPinionAndShaft must therefore add those children first, so that SetRatio
 * can later resize and move them.
 */
#include "scenes/rides/MastRides.h"

#include "parts/GLGearCogs.h"
#include "parts/PipeSteps.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Lines.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneFiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Degrees to radians, e.g. 180 gives pi.
float Rad(float Degrees)
{
  return Degrees * std::numbers::pi_v<float> / 180;
}

const TColorVector ChainColour{0.7729f, 0.7129f, 0.5329f, 1};

// Shared by the seat cube and the seat frame's detail cut, so the frame smooths its curves when
// one seat fills the view.
constexpr float SeatWidth = 1.2f;

// The backrest and armrests: a cubic-spline pipe of radius 0.04 that rises on the +x side from the
// seat's front, runs along the back at height 0.5 and comes down the -x side.
void AddSeatFrame(TGLBaseObject &Seat, TGLMaterialLibrary &MatLib)
{
  auto *Frame = Seat.AddNewChild<TGLPipe>();
  Frame->SetSplineMode(lsmCubicSpline);
  Frame->SetSlices(8);
  Frame->SetRadius(0.04f);
  UseLibMaterial(*Frame, MatLib, "Metal");
  // The second five nodes mirror the first five in x, in reverse order, so the frame is symmetric
  // about the seat's centre line.
  const float Nodes[][3] = {{0.4f, 0, 0.4f},     {0.4f, 0.3f, 0.4f},   {0.4f, 0.5f, 0.25f},  {0.4f, 0.5f, -0.3f},
                            {0.2f, 0.5f, -0.5f}, {-0.2f, 0.5f, -0.5f}, {-0.4f, 0.5f, -0.3f}, {-0.4f, 0.5f, 0.25f},
                            {-0.4f, 0.3f, 0.4f}, {-0.4f, 0, 0.4f}};
  for (const auto &N : Nodes)
    Frame->Nodes().AddNode(N[0], N[1], N[2]);
  // The frame turns its corners on a fifth of a unit: a view zoomed to one seat shows them.
  Frame->SetDetailCut(ClosestViewPixels(SeatWidth),
                      [Frame](float Pixels) { Frame->SetDivision(SmoothDivision(Frame->Nodes().Points(), Pixels)); });
}

}  // namespace

// The ratio is clamped to 1..4 and then truncated, e.g. 2.7 gives 2, 0.5 gives 1 and 9 gives 4.
int ClampedRatioSteps(float Ratio)
{
  return std::clamp(int(std::trunc(std::clamp(Ratio, 1.0f, 4.0f))), 1, 4);
}

// Outline points become contour nodes in order, with z 0, and the solid is extruded by Height.
TGLExtrusionSolid *AddExtrusion(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name, float Height,
                                const TOutline &Outline)
{
  auto *Solid = Parent.AddNewChild<TGLExtrusionSolid>();
  Solid->SetHeight(Height);
  TGLContour &Contour = Solid->Contours().Add();
  for (const auto &[X, Y] : Outline)
    Contour.Nodes().AddNode(X, Y, 0);
  UseLibMaterial(*Solid, MatLib, Name);
  return Solid;
}

// Both ends are included and k steps by 1 towards Last, so the loop always reaches Last and stops.
// First == Last gives one point, and ArcPoints(R, R, 18, 0, 10) gives 11 points from 0 to 180
// degrees.
TOutline ArcPoints(float RadiusX, float RadiusY, float Step, int First, int Last)
{
  TOutline Points;
  const int Dir = Last >= First ? 1 : -1;
  for (int k = First;; k += Dir) {
    Points.emplace_back(RadiusX * std::cos(Rad(Step * k)), RadiusY * std::sin(Rad(Step * k)));
    if (k == Last)
      break;
  }
  return Points;
}

// The 11 arc points run from (Radius, 0) over the top to (-Radius, 0). Both variants trace the
// same shape in the same direction and differ only in which point comes first.
TOutline TongueOutline(float Radius, float Bottom, bool Closing)
{
  TOutline Points = ArcPoints(Radius, Radius, 18, 0, 10);
  if (Closing) {
    Points.emplace_back(-Radius, Bottom);
    Points.emplace_back(Radius, Bottom);
    return Points;
  }
  Points.insert(Points.begin(), {Radius, Bottom});
  Points.emplace_back(-Radius, Bottom);
  return Points;
}

void UseTexture(TGLSceneObject &Object, const QString &FileName)
{
  LoadSceneTexture(Object.Material(), FileName);
}

// The dummy carries the rider's position, turn and uniform scale, and the figure is built inside
// it, so one scale applies to every body part.
TGLDummyCube *AddRider(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TRider &Rider)
{
  auto *Dummy = Parent.AddNewChild<TGLDummyCube>();
  Dummy->Position().SetPoint(Rider.Position);
  Dummy->SetTurnAngle(Rider.Turn);
  Dummy->Scale().SetPoint(Rider.Scale, Rider.Scale, Rider.Scale);
  BuildPlacedFigure(Dummy, &MatLib, Rider.Face, Rider.Top, Rider.Legs, Rider.Arm1Roll, Rider.Arm2Roll, Rider.Lean,
                    Rider.OffsetX, Rider.OffsetY, TFigureParts::FromValue(Rider.Parts));
  return Dummy;
}

// The proxy draws the master's figure a second time, so only the turn differs between the pair.
void AddRiderPair(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TRider &Rider, float CopyTurn)
{
  TGLDummyCube *Master = AddRider(Parent, MatLib, Rider);
  AddProxy(Parent, *Master, {pooEffects, pooObjects, pooTransformation})->SetTurnAngle(CopyTurn);
}

// The seat sits Drop below the pivot. The chains' middle node (0, Drop, 0) is in the seat's space,
// so it lands on the pivot itself. Each chain runs from a frame corner at (0.4, 0.5, ±0.3) up to
// the pivot, and the proxy turned 180 degrees gives the pair on the -x side.
void AddChair(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib, const TAffineVector &PivotAt, float Drop)
{
  auto *Pivot = Arm.AddNewChild<TGLDummyCube>();
  Pivot->Position().SetPoint(PivotAt);
  auto *Seat = Pivot->AddNewChild<TGLCube>();
  Seat->SetCubeWidth(SeatWidth);
  Seat->SetCubeHeight(0.1f);
  Seat->SetCubeDepth(0.9f);
  Seat->Position().SetY(-Drop);
  UseLibMaterial(*Seat, MatLib, "MidBrown");

  AddSeatFrame(*Seat, MatLib);
  auto *Post = AddCylinder(*Seat, MatLib, "Metal", 0.04f, 0.04f, 0.5f, 8, {cySides});
  Post->Position().SetPoint(0.4f, 0.25f, -0.3f);
  // 0.8 is the gap between the frame's two sides at x = ±0.4, which puts the copy post on the
  // other side.
  AddProxy(*Seat, *Post, {pooEffects, pooObjects, pooTransformation})->Position().SetX(-0.8f);

  auto *Chains = Seat->AddNewChild<TGLLines>();
  Chains->SetNodesAspect(lnaInvisible);
  Chains->SetAntiAliased(true);
  Chains->SetLineColor(ChainColour);
  Chains->Nodes().AddNode(0.4f, 0.5f, -0.3f);
  Chains->Nodes().AddNode(0, Drop, 0);
  Chains->Nodes().AddNode(0.4f, 0.5f, 0.3f);
  AddProxy(*Seat, *Chains, {pooEffects, pooObjects, pooTransformation})->SetTurnAngle(180);
}

// The master counts as the zeroth copy, so Step 45 with Count 7 adds proxies at 45, 90, ... 315,
// making eight in all.
void AddTurnedCopies(TGLBaseObject &Parent, TGLBaseObject &Master, float Step, int Count)
{
  for (int i = 1; i <= Count; ++i)
    AddProxy(Parent, Master, {pooEffects, pooObjects, pooTransformation})->SetTurnAngle(Step * float(i));
}

namespace MastDrive {

// The pinion's pitch radius, less ToothPitch x cos 60 degrees, less ToothDepth.
float DriveHeight()
{
  return PitchRadius(16, ToothPitch) - ToothPitch * std::cos(Rad(60)) - ToothDepth;
}

// The crown has 16 x Steps teeth at the same pitch as the 16-tooth pinion, so Steps is the tooth
// ratio, e.g. Steps 3 gives 48 teeth.
float CrownRadius(int Steps)
{
  return PitchRadius(16 * Steps, ToothPitch);
}

void AddCrownAndMast(TGLBaseObject &Top, TGLMaterialLibrary &MatLib, int Steps)
{
  // Child 0 of the top, as SetRatio expects; the mast added next becomes child 1.
  auto *Crown = Top.AddNewChild<TBevelCog>(CreateSized, 16 * Steps, ToothPitch, ToothDepth, 0.24f, 30.0f);
  Crown->SetPitchAngle(90);
  Crown->FaceWidth = 0.1f;
  UseLibMaterial(*Crown, MatLib, "Brass");
  AddCylinder(Top, MatLib, "Metal", 0.1f, 0.1f, 14, 16, {cySides, cyBottom})->Position().SetY(3.82f);
}

namespace {

// The pinion 0.1 inside the crown's pitch circle, the shaft from that circle out to ShaftEndX;
// the builders and the ratio routine place them alike.
void PlacePinionAndShaft(TGLBaseObject &Drive, int Steps, float ShaftEndX)
{
  // The pinion sits 0.1 inside the crown's pitch circle. The shaft spans from R to ShaftEndX, so
  // its centre is R + Length / 2. Missing or mistyped children are skipped.
  const float R = CrownRadius(Steps);
  const float Length = ShaftEndX - R;
  if (TGLBaseObject *Pinion = NodeAt(Drive, {0}))
    Pinion->Position().SetX(R - 0.1f);
  if (auto *Shaft = dynamic_cast<TGLCylinder *>(NodeAt(Drive, {1}))) {
    Shaft->Position().SetX(R + Length / 2);
    Shaft->SetHeight(Length);
  }
}

}  // namespace

void AddPinionAndShaft(TGLBaseObject &Drive, TGLMaterialLibrary &MatLib, int Steps, float ShaftEndX)
{
  // The pinion and the shaft must be the drive's children 0 and 1 before PlacePinionAndShaft runs.
  // The shaft is built 1 long and rolled to lie along x; placing it then resizes it.
  auto *Pinion = Drive.AddNewChild<TBevelCogEx>(CreateSized, 16, ToothPitch, ToothDepth, 30.0f);
  Pinion->FaceWidth = 0.1f;
  Pinion->SetTurnAngle(-90);
  Pinion->SetRollAngle(BevelMeshPhase(16));
  UseLibMaterial(*Pinion, MatLib, "Brass");
  AddCylinder(Drive, MatLib, "Metal", 0.1f, 0.1f, 1, 16, {cySides, cyBottom})->SetRollAngle(90);
  PlacePinionAndShaft(Drive, Steps, ShaftEndX);
}

TGLBaseObject &AddArms(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  // One flat arm 10 long with a brace running from near its tip, at (9.8, 0.8), up to (0, 3.8) at
  // the mast. Extruded 0.1 thick and set back by 0.05 so it is centred on its plane.
  auto *Arm = AddExtrusion(Top, MatLib, "Metal", 0.1f,
                           {{0, 0},
                            {10, 0},
                            {10, 1.1f},
                            {9.8f, 1.1f},
                            {9.8f, 0.8f},
                            {0, 3.8f},
                            {0, 3.6f},
                            {9.8f, 0.6f},
                            {9.8f, 0.2f},
                            {0, 0.2f}});
  Arm->Position().SetPoint(0, 7, -0.05f);
  AddTurnedCopies(Top, *Arm, 45, 7);
  return *Arm;
}

void AddCanopy(TGLBaseObject &Top, const TColorVector &Colour1, const TColorVector &Colour2)
{
  auto *Canopy = Top.AddNewChild<TCanopy>();
  Canopy->Radius = 10;
  Canopy->Height = 3.05f;
  Canopy->Colour1 = Colour1;
  Canopy->Colour2 = Colour2;
  Canopy->Position().SetY(7.8f);
}

void AddPanels(TGLBaseObject &Top, const TColorVector &Colour, const QString &Picture)
{
  auto *Panel = Top.AddNewChild<TRoundaboutPanel>();
  Panel->Style = 1;
  // Chord of a 45 degree segment on radius 10.05: 2 x 10.05 x sin 22.5, about 7.69. Turned 90 +
  // 22.5 degrees to face outwards at x 10.05.
  Panel->Width = 20.1f * std::sin(Rad(22.5f));
  Panel->Height = 1;
  Panel->ArcRadius = 5;
  Panel->Colour = Colour;
  Panel->SetTurnAngle(112.5f);
  Panel->Position().SetPoint(10.05f, 7, 0);
  UseTexture(*Panel, Picture);
  AddTurnedCopies(Top, *Panel, 45, 7);
}

void SetRatio(TGLBaseObject *Top, TGLBaseObject *Drive, float Ratio, float ShaftEndX)
{
  // The top's turn and the drive's pitch go back to 0, so the animation starts from the rest pose
  // whatever the gear count. A null Top or Drive skips only its own part.
  const int Steps = ClampedRatioSteps(Ratio);
  if (Top) {
    Top->SetTurnAngle(0);
    if (auto *Crown = dynamic_cast<TBevelCog *>(NodeAt(*Top, {0}))) {
      Crown->Teeth = 16 * Steps;
      // Changing Teeth alone does not rebuild the cog; StructureChanged is called after it.
      Crown->StructureChanged();
    }
  }
  if (!Drive)
    return;
  Drive->SetPitchAngle(0);
  PlacePinionAndShaft(*Drive, Steps, ShaftEndX);
}

void AddBracket(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius)
{
  // The tongue's straight edge at -1.21859 meets the inner face of the post, whose outline has x
  // 1.21859. The pitch and roll stand the flat outline upright.
  auto *Bracket = AddExtrusion(Root, MatLib, "Green50", 0.15f, TongueOutline(Radius, -1.21859f));
  Bracket->SetNormals(nsSmooth);
  Bracket->SetMinSmoothAngle(45);
  Bracket->SetPitchAngle(-90);
  Bracket->SetRollAngle(90);
  Bracket->Position().SetPoint(0, 1, 0);
}

TGLExtrusionSolid *AddPost(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Depth)
{
  auto *Post =
      AddExtrusion(Root, MatLib, "Green50", Depth,
                   {{1.36859f, 0}, {1.36859f, 4.2f}, {1.21859f, 4.2f}, {1.21859f, 0.15f}, {-0.5f, 0.15f}, {-0.5f, 0}});
  // The L-shaped outline has its foot at y 0 and is extruded Depth deep; -Depth / 2 centres it on
  // z = 0.
  Post->Position().SetPoint(0, -3.2f, -Depth / 2);
  return Post;
}

void AddBaseAndGround(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, const QString &StayMaterial)
{
  auto *Box = Root.AddNewChild<TCubeEx>();
  Box->SetCubeWidth(3);
  Box->SetCubeHeight(4.4f);
  Box->SetCubeDepth(3);
  Box->SetParts(TCubeParts::FromValue(61));
  Box->Position().SetY(-3.2f);
  UseTexture(*Box, "CPlane1.png");

  // A cross 11 across and 0.5 wide, laid flat at the ground's height of -3.4 and rolled 45
  // degrees.
  auto *Foot = AddExtrusion(Root, MatLib, "Maroon", 0.2f,
                            {{0.25f, 0.25f},
                             {0.25f, 5.5f},
                             {-0.25f, 5.5f},
                             {-0.25f, 0.25f},
                             {-5.5f, 0.25f},
                             {-5.5f, -0.25f},
                             {-0.25f, -0.25f},
                             {-0.25f, -5.5f},
                             {0.25f, -5.5f},
                             {0.25f, -0.25f},
                             {5.5f, -0.25f},
                             {5.5f, 0.25f}});
  Foot->SetPitchAngle(90);
  Foot->SetRollAngle(45);
  Foot->Position().SetPoint(0, -3.4f, 0);

  AddCylinder(Root, MatLib, "Metal", 0.5f, 0.5f, 0.4f, 16)->Position().SetY(5.7f);

  auto *Stay = Root.AddNewChild<TGLPipe>();
  Stay->SetRadius(0.1f);
  Stay->Nodes().AddNode(0.3f, 9.1f, 0);
  Stay->Nodes().AddNode(0.5f, 9, 0);
  Stay->Nodes().AddNode(4.5f, 0, 0);
  Stay->Position().SetY(-3.3f);
  Stay->SetTurnAngle(45);
  UseLibMaterial(*Stay, MatLib, StayMaterial);
  // Three copies 90 degrees apart plus the master give four stays, each turned 45 degrees off the
  // axes.
  AddTurnedCopies(Root, *Stay, 90, 3);

  auto *Ground = Root.AddNewChild<TGLPlane>();
  Ground->SetWidth(30);
  Ground->SetHeight(30);
  Ground->SetPitchAngle(90);
  Ground->Position().SetY(-3.4f);
  UseLibMaterial(*Ground, MatLib, "Green50");
}

}  // namespace MastDrive

// The cap, rim and shaft are children of the body, so placing the returned body moves them all.
TGLCylinder *AddBeltMotor(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib)
{
  auto *Motor = AddCylinder(Parent, MatLib, "Blue", 0.4f, 0.4f, 0.8f, 16, {cySides});
  AddCylinder(*Motor, MatLib, "Blue", 0.4f, 0.35f, 0.04f, 16, {cySides, cyTop})->Position().SetY(0.42f);
  AddCylinder(*Motor, MatLib, "Metal", 0.41f, 0.41f, 0.04f, 16)->Position().SetY(-0.42f);
  AddCylinder(*Motor, MatLib, "Bronze", 0.06f, 0.06f, 0.8f, 10, {cySides, cyTop})->Position().SetY(0.8f);
  return Motor;
}
