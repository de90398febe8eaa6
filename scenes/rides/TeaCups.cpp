/*
 * Builds and animates a tea-cup ride under a root node. BuildTeaCups first adds the platform as
 * root child 0. Its children come out in a fixed order: the first turntable, three proxies of it,
 * the 25-tooth planet and its three proxies, the platform pulley, then the floor. AddDrive then
 * appends the belt, motor pulley, sun, motor and base to the root. AnimateTeaCups and
 * ShowTeaCupsAssembly reach these nodes only by the header's indices, so adding or reordering a
 * child in any builder changes what they turn or hide.
 */
#include "scenes/rides/TeaCups.h"

#include "parts/BodyParts.h"
#include "parts/GLGearCogs.h"
#include "parts/PipeSteps.h"
#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Revolution.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/RideNodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
const float BaseRadius = 10.0f;
const float TurntableRadius = 3.5f;
const float TurntableDistance = 6.0f;
const float CupDistance = 2.2f;
const float GearPitch = 0.5177f;
const float ToothDepth = 0.25f;
const float MotorRadius = 0.25f;
// The motor pulley has radius MotorRadius and the platform's pulley MotorRadius × PulleyRatio =
// 0.75, with the belt spanning BeltCentres = 2.5 between them; the animator turns belt and motor
// pulley by PulleyRatio × Phase while the platform turns by Phase.
const float BeltCentres = 2.5f;
const float PulleyRatio = 3.0f;
const TColorVector Slate{0.254f, 0.307f, 0.356f, 1};

float Radians(float Degrees)
{
  return Degrees * Pi / 180;
}

// Where a thing Distance from the centre at Angle degrees stands, at height Y, as the tables
// place the cups and riders.
TAffineVector At(float Distance, float Angle, float Y)
{
  // Angles run from +x towards +z in the ground plane: At(6, -90, 0.2) gives about (0, 0.2, -6),
  // where the second turntable stands.
  return {Distance * std::cos(Radians(Angle)), Y, Distance * std::sin(Radians(Angle))};
}

// Every gear is laid flat by a pitch of 90 with the same pitch and tooth depth, so the 50-tooth
// sun and the 25-tooth planets differ only in tooth count.
TCog *AddGear(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, int Teeth)
{
  auto *Cog = Parent.AddNewChild<TCog>();
  Cog->SetPitchAngle(90);
  Cog->Pitch = GearPitch;
  Cog->Depth = ToothDepth;
  Cog->Teeth = Teeth;
  Cog->Thickness = 0.2f;
  UseLibMaterial(*Cog, MatLib, "Brass");
  return Cog;
}

TGLRevolutionSolid *AddRevolution(TGLBaseObject &Parent, const TOutline &Profile)
{
  auto *Solid = Parent.AddNewChild<TGLRevolutionSolid>();
  SetNodes(Solid->Nodes(), Profile);
  return Solid;
}

// A cup with a 40-degree opening towards its handle's side, on its saucer.
void AddCup(TGLBaseObject &Turntable)
{
  const TOutline Profile{{0.5f, 0},      {0.5f, 1},     {1, 1},        {1.25f, 1.9f}, {1.25f, 2.05f}, {1.5f, 2.05f},
                         {1.6f, 2},      {1.55f, 1.9f}, {1.45f, 1.8f}, {1.35f, 1.6f}, {1.3f, 1.35f},  {1.25f, 1.05f},
                         {1.15f, 0.75f}, {1.05f, 0.5f}, {0.9f, 0.25f}, {0.75f, 0.1f}, {0.6f, 0}};
  // RimRadius is the profile's largest X, 1.6 at {1.6, 2}; its double, 3.2, is the cup's diameter
  // handed to ClosestViewPixels.
  float RimRadius = 0;
  for (const TPoint2 &P : Profile)
    RimRadius = std::max(RimRadius, P.X);
  // A view zoomed to one cup shows its rim's outline: smooth normals round only the shading.
  const float CupView = ClosestViewPixels(2 * RimRadius);
  auto *Cup = AddRevolution(Turntable, Profile);
  Cup->SetNormals(nsSmooth);
  // The callback resets the slice count from RoundSlices for each pixel size it receives; the
  // handle below is refined at the same CupView size, from its node points and its 0.1 radius.
  Cup->SetDetailCut(CupView, [Cup, RimRadius](float Pixels) { Cup->SetSlices(RoundSlices(RimRadius, Pixels)); });
  Cup->SetTurnAngle(180);
  Cup->Position().SetPoint(CupDistance, 0, 0);
  // Sweeping only from 20 to 340 degrees leaves the 40-degree gap, and the start and stop polygon
  // parts close the two cut faces of the wall.
  Cup->SetStartAngle(20);
  Cup->SetStopAngle(340);
  Cup->SetParts({rspOutside, rspStartPolygon, rspStopPolygon});
  LoadSceneTexture(Cup->Material(), "Teacup.png");

  // The saucer and handle are children of the cup, so they follow its turn and position.
  auto *Saucer = AddRevolution(*Cup, {{0, 0.1f}, {0.5f, 0.1f}, {1.7f, 0.3f}, {1.7f, 0.2f}, {0.5f, 0}, {0, 0}});
  Saucer->SetSlices(20);
  Saucer->SetNormals(nsSmooth);
  LoadSceneTexture(Saucer->Material(), "saucer.png");

  constexpr float HandleRadius = 0.1f;
  auto *Handle = Cup->AddNewChild<TGLPipe>();
  Handle->SetRadius(HandleRadius);
  Handle->SetTurnAngle(180);
  SetOwnColour(*Handle, {0.9f, 0.9f, 0.9f, 1});
  Handle->SetSplineMode(lsmCubicSpline);
  Handle->Position().SetPoint(-0.9f, 0.4f, 0);
  SetNodes(Handle->Nodes(), {{0, 0},
                             {0.2f, 0.2f},
                             {0.35f, 0.3f},
                             {0.6f, 0.4f},
                             {0.85f, 0.6f},
                             {0.95f, 0.85f},
                             {0.9f, 1.1f},
                             {0.75f, 1.3f},
                             {0.6f, 1.35f},
                             {0.4f, 1.3f}});
  Handle->SetDetailCut(CupView, [Handle](float Pixels) {
    Handle->SetDivision(SmoothDivision(Handle->Nodes().Points(), Pixels));
    Handle->SetSlices(RoundSlices(HandleRadius, Pixels));
  });
}

void AddRider(TGLBaseObject &Turntable, TGLMaterialLibrary &MatLib, float Angle, const QString &Face,
              const QString &Top, const QString &Legs)
{
  // Each rider sits in a dummy scaled to 0.75, at radius 3 and height 1 on the turntable, turned
  // by -Angle to follow its place round the centre; angle 0 leaves the turn untouched.
  auto *Rider = Turntable.AddNewChild<TGLDummyCube>();
  Rider->Scale().SetPoint(0.75f, 0.75f, 0.75f);
  if (Angle != 0)
    Rider->SetTurnAngle(-Angle);
  Rider->Position().SetPoint(At(3, Angle, 1));
  BuildFigure(Rider, &MatLib, Face, Top, Legs, 0, 0, {fgArms, fgHands});
}

// A cylinder of one stack and one loop in its own slate colour.
TGLCylinder *AddSlateCylinder(TGLBaseObject &Parent, float Radius, float Height, int Slices, TCylinderParts Parts)
{
  auto *Cylinder = Parent.AddNewChild<TGLCylinder>();
  Cylinder->SetBottomRadius(Radius);
  Cylinder->SetTopRadius(Radius);
  Cylinder->SetHeight(Height);
  Cylinder->SetSlices(Slices);
  Cylinder->SetStacks(1);
  Cylinder->SetLoops(1);
  Cylinder->SetParts(Parts);
  SetOwnColour(*Cylinder, Slate);
  return Cylinder;
}

void AddTurntable(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  auto *Turntable = AddSlateCylinder(Platform, TurntableRadius, 0.1f, 32, {cySides, cyBottom, cyTop});
  Turntable->Position().SetPoint(TurntableDistance, 0.2f, 0);
  auto *Spindle = AddSlateCylinder(*Turntable, 0.3f, 0.6f, 16, {cySides});
  Spindle->Position().SetY(-0.35f);
  AddCup(*Turntable);
  // The cup is child 1 because the spindle was added first; its two proxies stand at 120 and 240
  // degrees with their own turns of 60 and -60.
  TGLBaseObject *Cup = Turntable->Children(1);
  for (float Angle : {120.0f, 240.0f}) {
    auto *Copy = AddProxy(*Turntable, *Cup, OwnTransform);
    Copy->SetTurnAngle(Angle == 120 ? 60 : -60);
    Copy->Position().SetPoint(At(CupDistance, Angle, 0));
  }
  // Rider angles 0, 120 and -120 match the cups' bearings (240 equals -120), but at radius 3
  // instead of 2.2.
  AddRider(*Turntable, MatLib, 0, "FaceBrown", "Blue", "MidBlue");
  AddRider(*Turntable, MatLib, 120, "FaceYellow", "Pink", "LightBrown");
  AddRider(*Turntable, MatLib, -120, "FaceBrown", "Green70", "Orange40");
}

void AddPlatform(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Platform = Root.AddNewChild<TGLDummyCube>();
  Platform->Position().SetY(-5);
  AddTurntable(*Platform, MatLib);
  // Proxies of the finished first turntable, cups and riders included, fill children 1 to 3 at
  // -90, -180 and -270 degrees; they precede the planet so that the planets start at
  // TeaCupsFirstPlanet.
  TGLBaseObject *First = Platform->Children(TeaCupsFirstTurntable);
  for (int i = 1; i < TeaCupsTurntables; ++i)
    AddProxy(*Platform, *First, OwnTransform)->Position().SetPoint(At(TurntableDistance, -90 * float(i), 0.2f));
  // The planet at -0.5 on a platform at -5 lies at -5.5, the sun's height in AddDrive, and 6 from
  // the axis, under its turntable.
  auto *Planet = AddGear(*Platform, MatLib, 25);
  Planet->Position().SetPoint(TurntableDistance, -0.5f, 0);
  // Each copy gets pitch 90 again and a roll of -90 × i for i = 1 to 3.
  for (int i = 1; i < TeaCupsTurntables; ++i) {
    auto *Copy = AddProxy(*Platform, *Planet, OwnTransform);
    Copy->SetPitchAngle(90);
    Copy->Position().SetPoint(At(TurntableDistance, -90 * float(i), -0.5f));
    Copy->SetRollAngle(-90 * float(i));
  }
  // The platform's pulley sits 1 below the platform, at -6, the height of the belt and motor
  // pulley.
  auto *Pulley = Platform->AddChild(MakeVPulley(32, MotorRadius * PulleyRatio, 0.67f, 0.55f, 0.15f));
  UseLibMaterial(*Pulley, MatLib, "Metal");
  Pulley->Position().SetY(-1);

  auto *Floor = Platform->AddNewChild<TRoundaboutBase>();
  Floor->Radius = BaseRadius;
  Floor->Height = 0.2f;
  Floor->Slices = 32;
  Floor->Colour = {0.561f, 0.561f, 0.561f, 1};
  LoadSceneTexture(Floor->Material(), "TCupBase.png");
  AddCylinder(*Platform, MatLib, "Bronze", 0.3f, 0.3f, 2.1f, 16)->Position().SetY(-1.1f);
  // a is each arm's half-length and b its half-width, so the 12 points outline a plus sign 13
  // across with arms 0.8 wide.
  const float a = 6.5f, b = 0.4f;
  auto *Cross = AddExtrusion(
      *Platform, 0.2f,
      {{{b, -a}, {b, -b}, {a, -b}, {a, b}, {b, b}, {b, a}, {-b, a}, {-b, b}, {-a, b}, {-a, -b}, {-b, -b}, {-b, -a}}});
  UseLibMaterial(*Cross, MatLib, "Metal");
  Cross->Position().SetY(-0.1f);
  Cross->SetPitchAngle(-90);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The belt's centre lies midway, at x 1.25 and y -6, between the platform pulley on the axis and
  // the motor pulley at x 2.5.
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.1125f;
  Belt->Thickness = 0.0375f;
  Belt->Inset = 0.08f;
  Belt->DrivenRadius = MotorRadius * PulleyRatio;
  Belt->DriveRadius = MotorRadius;
  Belt->CentreDistance = BeltCentres;
  Belt->SetPitchAngle(90);
  Belt->Position().SetPoint(BeltCentres / 2, -6, 0);

  auto *Pulley = Root.AddChild(MakeVPulley(16, MotorRadius, 0.17f, 0.13f, 0.15f));
  UseLibMaterial(*Pulley, MatLib, "Metal");
  Pulley->Position().SetPoint(BeltCentres, -6, 0);

  // The sun stands still, set by half a tooth to mesh with the planets.
  auto *Sun = AddGear(Root, MatLib, 50);
  Sun->Position().SetY(-5.5f);
  Sun->SetRollAngle(MeshPhase(50));

  auto *Motor = AddMotor(Root, MatLib, {0.4f, 0.8f, 0.35f, 0.04f, 0.41f, 0.06f, 0.3f, 0.6f, 10});
  Motor->Position().SetPoint(BeltCentres, -6.7f, 0);

  // The base is a solid drum from the axis out to BaseRadius, 2.1 deep; placed at -5.15 it spans
  // -5.15 to -7.25.
  auto *Base = AddRevolution(Root, {{0, 0}, {BaseRadius, 0}, {BaseRadius, -2.1f}, {0, -2.1f}});
  Base->SetParts({rspOutside, rspStartPolygon, rspStopPolygon});
  Base->SetSlices(32);
  SetOwnColour(*Base, Slate);
  Base->Position().SetY(-5.15f);
}

TGLBaseObject *Platform(TGLBaseObject &Root)
{
  // The platform is returned only when it has at least TeaCupsFirstPlanet + TeaCupsTurntables = 8
  // children, since the animator's highest index is 7; otherwise nullptr makes the animator skip
  // the platform.
  TGLBaseObject *Node = NodeAt(Root, {TeaCupsPlatform});
  return Node && Node->Count() >= TeaCupsFirstPlanet + TeaCupsTurntables ? Node : nullptr;
}

}  // namespace

void BuildTeaCups(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddPlatform(Root, MatLib);
  AddDrive(Root, MatLib);
}

void AnimateTeaCups(TGLBaseObject &Root, float Phase)
{
  // At Phase 30 the platform turns 30, each turntable 60 on it, planet i rolls 60 - 90i, and the
  // belt and motor pulley go to 90.
  if (TGLBaseObject *Turning = Platform(Root)) {
    Turning->SetTurnAngle(Phase);
    for (int i = 0; i < TeaCupsTurntables; ++i) {
      Turning->Children(TeaCupsFirstTurntable + i)->SetTurnAngle(2 * Phase);
      // Each planet copy keeps the quarter turn back it was built with.
      Turning->Children(TeaCupsFirstPlanet + i)->SetRollAngle(2 * Phase - 90 * float(i));
    }
  }
  // The belt and motor pulley are looked up separately, the belt also by type, so a missing one
  // doesn't stop the other's update.
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {TeaCupsBelt})))
    Belt->SetAngle(PulleyRatio * Phase);
  if (TGLBaseObject *Pulley = NodeAt(Root, {TeaCupsMotorPulley}))
    Pulley->SetTurnAngle(PulleyRatio * Phase);
}

void ShowTeaCupsAssembly(TGLBaseObject &Root, bool Show)
{
  SetNodeVisible(Root, {TeaCupsPlatform, TeaCupsFloor}, Show);
  SetNodeVisible(Root, {TeaCupsBase}, Show);
}
