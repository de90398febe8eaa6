/*
 * Builds the swinging gondola ride in a scene tree and animates it. The builders run in a fixed
 * order that gives Root the child indices Quantum.h names: four hanger arms, the carrier holding
 * the platform, then legs, braces, beams and ground. Each part is made once and repeated with
 * proxies, and copies turned 180 face the other way. AnimateQuantum sets one roll from QuantumRoll
 * on the arms and carrier, and its negative on the platform inside the carrier.
 */
#include "scenes/rides/Quantum.h"

#include "parts/BodyParts.h"
#include "platform/scene/Pipe.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/QuantumObjects.h"
#include "scenes/rides/RideNodes.h"

#include <array>
#include <cmath>

namespace {

const float PivotX = 2.3f;
const float ArmZ = 1.2f;
const float LegZ = 1.6f;
const float BraceZ = 1.75f;

// No shared material: the node's own colours show.
const QString OwnColours;

// The frame's colours, on the node's own material.
void SetFrameColours(TGLSceneObject &Node)
{
  Node.Material().FrontProperties.Ambient = {0.724f, 0.681f, 0.476f, 1};
  Node.Material().FrontProperties.Diffuse = {0.4f, 0.4f, 0.4f, 1};
}

// A cylinder of 16 slices in the shared material Name, its axis pitched from Y by Pitch.
TGLCylinder *AddRound(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name, float Radius,
                      float Height, float Pitch, TCylinderParts Parts = {cySides, cyBottom, cyTop})
{
  auto *Cylinder = AddCylinder(Parent, MatLib, Name, Radius, Radius, Height, 16, Parts);
  Cylinder->SetPitchAngle(Pitch);
  return Cylinder;
}

TGLProxyObject *AddCopy(TGLBaseObject &Root, TGLBaseObject &Master, float Turn, const TAffineVector &At)
{
  // The copy takes its own transform, so At is its whole position; a zero Turn is left unset.
  auto *Copy = AddProxy(Root, Master, OwnTransform);
  if (Turn != 0)
    Copy->SetTurnAngle(Turn);
  Copy->Position().SetPoint(At);
  return Copy;
}

// A bar 0.4 wide hanging 3 below its pivot at the origin, rounded at its lower end.
TOutline ArmOutline()
{
  std::array<TPoint2, 16> Round;  // cosine and sine of 22.5 i degrees
  for (int i = 0; i < 16; ++i)
    Round[i] = {float(std::cos(Radians(22.5 * i))), float(std::sin(Radians(22.5 * i)))};
  TOutline Nodes{{0.2f, 0}, {-0.2f, 0}};
  // k runs from 6 to 18, that is from 135 to 405 degrees counter-clockwise through the bottom,
  // with k % 16 wrapping 16 to 18 back to 0 to 2. This gives thirteen points on a circle of radius
  // 0.2 round (0, -3), and the outline then closes back to (0.2, 0).
  for (int k = 6; k <= 18; ++k)
    Nodes.push_back({0.2f * Round[k % 16].X, 0.2f * Round[k % 16].Y - 3});
  return Nodes;
}

void AddArms(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Arm = AddExtrusion(Root, 0.2f, {ArmOutline()});
  UseLibMaterial(*Arm, MatLib, "Gold");
  Arm->SetNormals(nsSmooth);
  Arm->SetMinSmoothAngle(90);
  Arm->Position().SetPoint(-PivotX, 0, ArmZ);

  // The arm's children come in this order: hub 0, the lower pin 1 at the rounded end
  // (QuantumLowerPin), bracket 2 and crest 3 (QuantumCrest).
  AddRound(*Arm, MatLib, "Gold", 0.3f, 0.3f, 90)->Position().SetZ(0.12f);
  AddRound(*Arm, MatLib, "Metal", 0.09f, 0.5f, -90, {cySides, cyTop})->Position().SetPoint(0, -3, 0);
  auto *Bracket =
      AddExtrusion(*Arm, 0.4f, {{{0.1f, 0}, {0.1f, 0.5f}, {-0.15f, 0.7f}, {-0.15f, 0.3f}, {-0.1f, 0.25f}, {-0.1f, 0}}});
  Bracket->SetTurnAngle(90);
  Bracket->Position().SetPoint(-0.2f, 0.2f, 0.1f);
  UseLibMaterial(*Bracket, MatLib, "Gold");
  auto *Crest = Arm->AddNewChild<TQuantumTop>();
  Crest->Position().SetPoint(0, 0.5f, 0.25f);
  LoadSceneTexture(Crest->Material(), "Quantum2.png");

  // Root children 1 and 3 are turned 180, which is why AnimateQuantum rolls the odd arms by -r.
  AddCopy(Root, *Arm, 180, {-PivotX, 0, -ArmZ});
  AddCopy(Root, *Arm, 0, {PivotX, 0, ArmZ});
  AddCopy(Root, *Arm, 180, {PivotX, 0, -ArmZ});
}

struct TRider {
  float Z;
  const char *Face, *Top, *Legs;
};

void AddBenches(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  // The bench must be the platform's first child, QuantumBench.
  auto *Bench = Platform.AddNewChild<TQuantumSeat>();
  Bench->Position().SetPoint(3, 0.1f, 0);
  LoadSceneTexture(Bench->Material(), "Quantum3.png");
  const TRider Riders[] = {{-0.7f, "FaceBrown", "Blue", "Green"},
                           {0, "FaceYellow", "Orange40", "Navy"},
                           {0.7f, "FaceBrown", "Lilac", "LightBrown"}};
  for (const TRider &R : Riders) {
    auto *Rider = Bench->AddNewChild<TGLDummyCube>();
    Rider->Scale().SetPoint(0.3f, 0.3f, 0.3f);
    // Riders sit at the seat's height, y 0.4, spaced 0.7 apart along the bench's 2 of length.
    Rider->Position().SetPoint(0, 0.4f, R.Z);
    BuildFigure(Rider, &MatLib, R.Face, R.Top, R.Legs, 0, 0, {fgArms, fgHands});
  }
  // Two more facing the same way nearer the middle, and three facing them.
  for (const float X : {-1.0f, -2.0f})
    AddProxy(Platform, *Bench, DefaultCopy)->Position().SetX(X);
  // Copy x values add to the bench's 3, so the unturned copies land at x 2 and 1. Turning by 180
  // first puts the bench at -3, so these land at -3, -2 and -1, facing the others.
  for (const float X : {0.0f, 1.0f, 2.0f}) {
    auto *Copy = AddProxy(Platform, *Bench, DefaultCopy);
    Copy->SetTurnAngle(180);
    Copy->Position().SetX(X);
  }
}

void AddPlatform(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Carrier = Root.AddNewChild<TGLDummyCube>();
  // The carrier stays on the pivot axis and the platform hangs 3 below it. Rolling the carrier
  // moves the platform round a circle of radius 3, and rolling the platform back keeps it level.
  auto *Platform = Carrier->AddNewChild<TQuantum>();
  Platform->Width = 2.2f;
  Platform->Colour = {0.734f, 0.9f, 0.9f, 1};
  Platform->Position().SetPoint(0, -3, 0);
  LoadSceneTexture(Platform->Material(), "Quantum1.png");
  AddBenches(*Platform, MatLib);
}

void AddFrame(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Leg = AddExtrusion(Root, 0.3f, {{{0.4f, -3.5f}, {0.2f, 0}, {-0.2f, 0}, {-0.4f, -3.5f}}});
  SetFrameColours(*Leg);
  Leg->Position().SetPoint(PivotX, 0, LegZ);
  auto *Bearing = AddRound(*Leg, MatLib, OwnColours, 0.3f, 0.4f, 90);
  Bearing->Position().SetZ(0.15f);
  SetFrameColours(*Bearing);
  AddRound(*Leg, MatLib, "Metal", 0.1f, 0.85f, -90)->Position().SetPoint(0, 0, -0.05f);
  AddCopy(Root, *Leg, 0, {-PivotX, 0, LegZ});
  AddCopy(Root, *Leg, 180, {PivotX, 0, -LegZ});
  AddCopy(Root, *Leg, 180, {-PivotX, 0, -LegZ});

  // A brace from each leg out to the ground on both sides of it.
  auto *Brace = Root.AddNewChild<TGLPipe>();
  Brace->SetRadius(0.05f);
  Brace->Nodes().BeginUpdate();
  // Both feet lie 3.3 down: one 1.5 out along x, one 1.5 out along z, with a corner at the node's
  // origin between them. Placed 0.3 below the pivot, the feet reach y -3.6, the ground's height.
  // Each copy's turn points the feet away from the frame at its corner.
  for (const TAffineVector &Node :
       {TAffineVector{1.5f, -3.3f, 0}, {0.2f, 0, 0}, {0, 0, 0}, {0, 0, 0.2f}, {0, -3.3f, 1.5f}})
    Brace->Nodes().AddNode(Node);
  Brace->Nodes().EndUpdate();
  UseLibMaterial(*Brace, MatLib, "Metal");
  Brace->Position().SetPoint(PivotX, -0.3f, BraceZ);
  AddCopy(Root, *Brace, -90, {-PivotX, -0.3f, BraceZ});
  AddCopy(Root, *Brace, 90, {PivotX, -0.3f, -BraceZ});
  AddCopy(Root, *Brace, -180, {-PivotX, -0.3f, -BraceZ});

  auto *Beam = Root.AddNewChild<TGLCube>();
  // 4.6 is twice PivotX, so the beam spans from one pair of legs to the other.
  Beam->SetCubeWidth(4.6f);
  Beam->SetCubeHeight(0.3f);
  Beam->SetCubeDepth(0.2f);
  SetFrameColours(*Beam);
  Beam->Position().SetZ(BraceZ);
  AddCopy(Root, *Beam, 0, {0, 0, -BraceZ});

  // The ground is Root's last child, QuantumGround.
  AddCube(Root, MatLib, "Green50", 10, 0.04f, 7)->Position().SetY(-3.6f);
}

}  // namespace

void BuildQuantum(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddArms(Root, MatLib);
  AddPlatform(Root, MatLib);
  AddFrame(Root, MatLib);
}

float QuantumRoll(std::uint8_t SpinUp, float Phase)
{
  // A non-finite phase gives a roll of 0.
  if (!std::isfinite(Phase))
    return 0;
  const float s = float(std::sin(Radians(Phase)));
  // The swing grows as Phase / 4: 22.5 at 90, 112.5 at 450, -157.5 at 630, and back to 0 at 720.
  if (SpinUp && Phase <= 720)
    return 0.25f * Phase * s;
  // Whole degrees pick the quarter, the exact phase the angle.
  int k = int(std::fmod(std::trunc(Phase), 360.0f));
  // fmod keeps the sign, so a negative phase is brought into 0 to 359: -30 gives 330.
  if (k < 0)
    k += 360;
  // Each quarter of k maps a quarter of the sine onto half a turn, so each 180 of phase goes once
  // round. The quarters give 0 to 180, 180 to 360, 0 to 180 and 180 to 360. At 90 and 270 the sine
  // is flat, so the platform pauses upside down at 180. Phase 45 gives 127.3 and 135 gives 232.7.
  if (k <= 90)
    return 180 * s;
  if (k <= 180)
    return 360 - 180 * s;
  if (k <= 270)
    return -180 * s;
  return 180 * s + 360;
}

void AnimateQuantum(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase)
{
  const float r = QuantumRoll(SpinUp, Phase);
  // The copies turned by 180 roll about their reversed axes.
  for (int i = QuantumArm; i <= QuantumLastArm; ++i)
    if (TGLBaseObject *Arm = NodeAt(Root, {i}))
      Arm->SetRollAngle(i % 2 == 0 ? r : -r);
  // Any node NodeAt returns null for is skipped.
  if (TGLBaseObject *Carrier = NodeAt(Root, {QuantumCarrier}))
    Carrier->SetRollAngle(r);
  if (TGLBaseObject *Platform = NodeAt(Root, {QuantumCarrier, QuantumPlatform}))
    Platform->SetRollAngle(-r);
}
