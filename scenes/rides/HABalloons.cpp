/*
 * Builds and animates a balloon roundabout. The top carries hanging balloons, rider pairs and a
 * hub with a 40-tooth cog. The drive holds an 8-tooth motor cog, rollers and posts, and below it
 * come a stand, the ground and a cover. The top turns by Phase and the motor cog turns five times
 * as fast the other way. During spin-up the top and the drive rise together while the balloons and
 * riders tilt out. BuildBalloons must add the top before the drive, because the drive copies the
 * top's hub ring by index.
 */
#include "scenes/rides/HABalloons.h"

#include "parts/GLGearCogs.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Revolution.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneFiles.h"
#include "scenes/rides/MastRides.h"

#include <cmath>
#include <numbers>

namespace {

const float ArmReach = 3.2f;
const float HubRadius = 0.7f;
const float ToothPitch = 0.06f;
const float ToothDepth = 0.03f;
// This is 1/720: during spin-up the top rises by 1 at Phase 720, the height used when not spinning
// up.
const float RisePerDegree = 0.00138888f;

const TGLProxyObjectOptions Copy{pooEffects, pooObjects, pooTransformation};

float Rad(float Degrees)
{
  return Degrees * std::numbers::pi_v<float> / 180;
}

TCog *AddCog(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, int Teeth)
{
  auto *Cog = Parent.AddNewChild<TCog>();
  Cog->Teeth = Teeth;
  Cog->Pitch = ToothPitch;
  Cog->Depth = ToothDepth;
  Cog->Thickness = 0.1f;
  Cog->SetPitchAngle(90);
  UseLibMaterial(*Cog, MatLib, "Brass");
  return Cog;
}

TGLAnnulus *AddAnnulus(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name, float Outer, float Inner,
                       float Height)
{
  auto *Ring = Parent.AddNewChild<TGLAnnulus>();
  Ring->SetTopRadius(Outer);
  Ring->SetBottomRadius(Outer);
  Ring->SetTopInnerRadius(Inner);
  Ring->SetBottomInnerRadius(Inner);
  Ring->SetSlices(16);
  Ring->SetStacks(1);
  Ring->SetLoops(1);
  Ring->SetHeight(Height);
  UseLibMaterial(*Ring, MatLib, Name);
  return Ring;
}

TGLPipe *AddPipe(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name,
                 std::initializer_list<TAffineVector> Nodes, TGLLineSplineMode Mode)
{
  auto *Pipe = Parent.AddNewChild<TGLPipe>();
  Pipe->SetSlices(8);
  Pipe->SetRadius(0.04f);
  Pipe->SetSplineMode(Mode);
  // The curved cables under the platform are under a pixel thick at the camera: four steps a
  // span look as round as ten.
  Pipe->SetDivision(4);
  for (const TAffineVector &Node : Nodes)
    Pipe->Nodes().AddNode(Node);
  UseLibMaterial(*Pipe, MatLib, Name);
  return Pipe;
}

void AddGondola(TGLBaseObject &Balloon)
{
  auto *Gondola = Balloon.AddNewChild<TGLFreeForm>();
  Gondola->SetPitchAngle(90);
  Gondola->SetRollAngle(90);
  Gondola->Position().SetY(-4.5f);
  if (LoadSceneModel(*Gondola, "Gondola.3ds"))
    UseTexture(*Gondola, "Gondola.png");
}

void AddBalloon(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  auto *Balloon = Top.AddNewChild<TGLDummyCube>();
  // Each balloon hangs from the arm tip at reach 3.2, 2.2 above the hub.
  Balloon->Position().SetPoint(ArmReach, 2.2f, 0);
  auto *Envelope = Balloon->AddNewChild<TGLSphere>();
  Envelope->SetRadius(1);
  // A balloon is some forty pixels across at the camera: eighteen slices and twelve stacks look
  // as round as the sphere's default twenty-four and sixteen.
  Envelope->SetSlices(18);
  Envelope->SetStacks(12);
  Envelope->Position().SetY(-1.1f);
  UseTexture(*Envelope, "balloon.png");

  auto *Ring = Balloon->AddNewChild<TGLRevolutionSolid>();
  Ring->SetSlices(32);
  Ring->SetNormals(nsSmooth);
  Ring->Position().SetY(-1.1f);
  // Nine points, k = 8 down to 0, on a circle of radius 0.04 about radius 1.1; the first and last
  // coincide. Revolved, they make a closed tube ring at the envelope's centre height, just outside
  // its radius of 1.
  for (int k = 8; k >= 0; --k)
    Ring->Nodes().AddNode(1.1f + 0.04f * std::cos(Rad(45.0f * k)), 0.04f * std::sin(Rad(45.0f * k)), 0);
  UseLibMaterial(*Ring, MatLib, "Metal");

  const float C = std::cos(Rad(54)), S = std::sin(Rad(54));
  // One rope runs from the balloon's origin through the ring at 54 degrees round and down to the
  // gondola's edge at radius 1, 4 below. The copies turned 108, 180 and 288 make four ropes.
  auto *Rope = AddPipe(*Balloon, MatLib, "Metal", {{0, 0, 0}, {1.1f * C, -1.1f, 1.1f * S}, {C, -4, S}}, lsmLines);
  for (float Turn : {108.0f, 180.0f, 288.0f})
    AddProxy(*Balloon, *Rope, Copy)->SetTurnAngle(Turn);
  AddGondola(*Balloon);
  // Repeats the finished balloon, with its ropes and gondola, at 45-degree steps round the top.
  AddTurnedCopies(Top, *Balloon, 45, 7);
}

void AddHub(TGLBaseObject &Top, TGLMaterialLibrary &MatLib)
{
  TOutline Band = ArcPoints(2.5f, 2.4f, 9, 0, 10);
  const TOutline Inner = ArcPoints(2.3f, 2.2f, 9, 10, 0);
  Band.insert(Band.end(), Inner.begin(), Inner.end());
  auto *Arm = AddExtrusion(Top, MatLib, "Maroon", 0.15f, Band);
  Arm->SetNormals(nsSmooth);
  Arm->SetMinSmoothAngle(45);
  // Setting z to -0.075 centres the 0.15-thick extrusion on the arms' plane.
  Arm->Position().SetPoint(-ArmReach, 0, -0.075f);
  AddTurnedCopies(Top, *Arm, 45, 7);

  auto *Ring = AddAnnulus(Top, MatLib, "Maroon", 0.85f, HubRadius, 0.3f);
  // 11.25 degrees is half of one of the annulus's 16 slices.
  Ring->SetTurnAngle(11.25f);
  Ring->Position().SetY(0.15f);
  AddCylinder(Top, MatLib, "Maroon", 0.3f, 0.3f, 0.3f, 16)->Position().SetY(0.15f);
  auto *Bar = AddCube(Top, MatLib, "Maroon", 2 * HubRadius, 0.3f, 0.08f);
  Bar->SetParts(TCubeParts::FromValue(15));
  Bar->Position().SetPoint(0, 0.15f, 0);
  AddTurnedCopies(Top, *Bar, 45, 2);

  auto *Cog = AddCog(Top, MatLib, 40);
  Cog->HoleRadius = 0.25f;
  Cog->SetRollAngle(-MeshPhase(40));
  Cog->Position().SetY(-0.05f);
}

void AddTop(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Top = Root.AddNewChild<TGLDummyCube>();
  AddBalloon(*Top, MatLib);
  AddRiderPair(*Top, MatLib,
               {{ArmReach, 2.2f, 0}, 90, 0.4f, "FaceBrown", "Blue", "SwingRed", 0, 0, 0, 1.2f, -11.25f, 6}, -180);
  AddRiderPair(*Top, MatLib, {{0, 2.2f, ArmReach}, 0, 0.4f, "FaceYellow", "Lilac", "Navy", 0, 0, 0, 1.2f, -11.25f, 6},
               -180);
  AddHub(*Top, MatLib);
}

void AddMotor(TGLBaseObject &Drive, TGLMaterialLibrary &MatLib, float D)
{
  auto *Motor = AddCylinder(Drive, MatLib, "Blue", 0.15f, 0.15f, 0.3f, 16, {cySides});
  Motor->Position().SetPoint(D, -0.4f, 0);
  AddCylinder(*Motor, MatLib, "Blue", 0.15f, 0.12f, 0.06f, 16, {cySides, cyTop})->Position().SetY(0.18f);
  AddCylinder(*Motor, MatLib, "Metal", 0.16f, 0.16f, 0.02f, 16)->Position().SetY(-0.15f);
  AddCylinder(*Motor, MatLib, "Bronze", 0.02f, 0.02f, 0.2f, 8, {cySides})->Position().SetY(0.28f);

  auto *Bracket = AddExtrusion(Drive, MatLib, "Maroon", 0.1f, TongueOutline(0.2f, -0.3f, true));
  Bracket->SetNormals(nsSmooth);
  Bracket->SetMinSmoothAngle(45);
  Bracket->SetPitchAngle(90);
  Bracket->SetRollAngle(90);
  Bracket->Position().SetPoint(D, -0.4f, 0);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Drive = Root.AddNewChild<TGLDummyCube>();
  // D is the centre distance between the 40-tooth and 8-tooth cogs (see BalloonsCogDistance).
  const float D = BalloonsCogDistance();
  AddCog(*Drive, MatLib, 8)->Position().SetPoint(D, -0.05f, 0);
  // This reaches into the top's children without a check, so AddTop must already have run. The
  // ring copy sits 0.4 below.
  AddProxy(*Drive, *Root.Children(BalloonsTop)->Children(BalloonsHubRing), Copy)->Position().SetY(-0.4f);

  auto *Roller = AddCylinder(*Drive, MatLib, "Bronze", 0.05f, 0.05f, 0.1f, 8);
  Roller->SetRollAngle(90);
  // The rollers have radius 0.05 and sit at 0.75, so their inner edge is at 0.7, the hub radius;
  // the copies repeat them every 45 degrees.
  Roller->Position().SetPoint(0.75f, -0.05f, 0);
  AddTurnedCopies(*Drive, *Roller, 45, 7);
  auto *Post = AddCylinder(*Drive, MatLib, "Metal", 0.05f, 0.05f, 1.4f, 16, {cySides});
  Post->Position().SetPoint(0.775f, -1.1f, 0);
  // Posts every 90 degrees at 0.775, the same radius as the stand's legs.
  AddTurnedCopies(*Drive, *Post, 90, 3);
  AddMotor(*Drive, MatLib, D);
}

void AddStand(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddCylinder(Root, MatLib, "Metal", 0.2f, 0.2f, 5, 16)->Position().SetY(-1);
  auto *Leg = AddCylinder(Root, MatLib, "Maroon", 0.075f, 0.075f, 2.8f, 16, {cySides, cyTop});
  Leg->Position().SetPoint(0.775f, -2.1f, 0);
  AddTurnedCopies(Root, *Leg, 90, 3);
  auto *Brace = AddCube(Root, MatLib, "Maroon", 2 * HubRadius + 0.1f, 0.3f, 0.08f);
  Brace->SetParts(TCubeParts::FromValue(15));
  Brace->Position().SetPoint(0, -1, 0);
  AddTurnedCopies(Root, *Brace, 90, 1);
  auto *Foot = AddCube(Root, MatLib, "Maroon", 5, 0.1f, 0.3f);
  Foot->Position().SetPoint(0, -3.5f, 0);
  AddTurnedCopies(Root, *Foot, 90, 1);

  // Cables at y -3 are curved through their three nodes by cubic splines.
  AddPipe(Root, MatLib, "Bronze", {{0, -3, -0.775f}, {0.775f, -3, -0.775f}, {0.775f, -3, 0}}, lsmCubicSpline);
  AddPipe(Root, MatLib, "Bronze", {{-0.775f, -3, 0}, {0.775f, -3, -0.775f}, {0, -3, 0.775f}}, lsmCubicSpline);
  AddCube(Root, MatLib, "Blue", 0.6f, 0.7f, 0.6f)->Position().SetPoint(0.775f, -3.2f, -0.775f);
}

void AddGroundAndCover(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddAnnulus(Root, MatLib, "LightBrown", 5, 3, 0.1f)->Position().SetY(-3.5f);
  auto *Ground = Root.AddNewChild<TGLPlane>();
  Ground->SetWidth(15);
  Ground->SetHeight(15);
  Ground->SetPitchAngle(90);
  Ground->Position().SetY(-3.6f);
  UseLibMaterial(*Ground, MatLib, "Green50");

  auto *Cover = Root.AddNewChild<TCubeEx>();
  Cover->SetCubeWidth(2.5f);
  Cover->SetCubeHeight(2);
  Cover->SetCubeDepth(2.5f);
  Cover->SetParts(TCubeParts::FromValue(60));
  Cover->Position().SetY(-3.45f);
  UseTexture(*Cover, "CPlane1.png");
}

}  // namespace

float BalloonsCogDistance()
{
  // The sum of the two cogs' pitch radii, less one tooth depth, plus 0.002 of clearance.
  return PitchRadius(40, ToothPitch) + PitchRadius(8, ToothPitch) - ToothDepth + 0.002f;
}

void BuildBalloons(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddTop(Root, MatLib);
  AddDrive(Root, MatLib);
  AddStand(Root, MatLib);
  AddGroundAndCover(Root, MatLib);
}

void AnimateBalloons(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase)
{
  // During spin-up the tilt grows by 0.375 per degree of phase, reaching 45 at Phase 120 and
  // staying there; Phase 60, for example, gives 22.5. Otherwise the tilt is 45 throughout.
  const float Tilt = SpinUp && Phase <= 120 ? 0.375f * Phase : 45;
  // During spin-up the rise is Phase / 720, so Phase 360 gives 0.5; otherwise it is 1.
  const float Rise = SpinUp ? RisePerDegree * Phase : 1;
  if (TGLBaseObject *Top = NodeAt(Root, {BalloonsTop})) {
    Top->Position().SetY(Rise);
    Top->SetTurnAngle(Phase);
  }
  if (TGLBaseObject *Balloon = NodeAt(Root, {BalloonsTop, BalloonsBalloon}))
    Balloon->SetRollAngle(Tilt);
  for (int Rider : BalloonsRiders)
    if (TGLBaseObject *Node = NodeAt(Root, {BalloonsTop, Rider}))
      Node->SetPitchAngle(Tilt);
  // The drive rises with the top, so the motor cog stays level with the hub's cog.
  if (TGLBaseObject *Drive = NodeAt(Root, {BalloonsDrive}))
    Drive->Position().SetY(Rise);
  // 40 over 8 teeth: the motor cog turns five times the top's angle, the other way. Phase 90 gives
  // -450.
  if (TGLBaseObject *Cog = NodeAt(Root, {BalloonsDrive, BalloonsMotorCog}))
    Cog->SetRollAngle(-5 * Phase);
}

void ShowBalloonsAssembly(TGLBaseObject &Root, bool Show)
{
  // Toggles the top's children 0 to BalloonsLastHung, then every root child from
  // BalloonsCoversFrom on.
  for (int i = 0; i <= BalloonsLastHung; ++i)
    SetNodeVisible(Root, {BalloonsTop, i}, Show);
  for (int i = BalloonsCoversFrom; i < Root.Count(); ++i)
    Root.Children(i)->SetVisible(Show);
}
