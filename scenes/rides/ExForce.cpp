/*
 * Builds the swinging-arm ride as a scene tree and animates it from a single phase. BuildExForce
 * adds the arm assembly, then the drive, then the stand, and each builder adds its children in a
 * fixed order, so the root and arm indices in ExForce.h follow from the call order alone. Most
 * repeated parts are one master node plus proxies placed round the arm's axis with a roll, and a
 * turn of 180 where they face the other way. AnimateExForce finds the arm and pinion by index and
 * skips any that are absent.
 */
#include "scenes/rides/ExForce.h"

#include "parts/BodyParts.h"
#include "parts/GLGearCogs.h"
#include "parts/PipeSteps.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Pipe.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/ExForceObjects.h"
#include "scenes/rides/RideShapes.h"

#include <cmath>

namespace {

const float GearPitch = 0.1f;
const float ToothDepth = 0.05f;
const float SeatRadius = 10.0f;
// The seat's side plate from its foot to the top of its back.
const float SeatHeight = 2.0f;
const float FootrestRadius = 10.8f;
// Between the gear's and the pinion's axes: the two tip radii less a tooth's depth, and a
// little play.
const float PinionGap = GearPitch * 60 / 6.2831855f - ToothDepth + 0.002f;
const float LetterRadius = 8.85f;
const float BracketRadius = 7.7f;
const TColorVector Purple{0.575f, 0.36f, 0.515f, 1};

float SinDeg(float Degrees)
{
  return float(std::sin(Radians(Degrees)));
}
float CosDeg(float Degrees)
{
  return float(std::cos(Radians(Degrees)));
}
// Angles are measured from +X towards +Y, so 270 points down the arm, for example (0, -Radius, Z).
TAffineVector OnCircle(float Radius, float Degrees, float Z)
{
  return {Radius * CosDeg(Degrees), Radius * SinDeg(Degrees), Z};
}

TCog *AddCog(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, int Teeth)
{
  auto *Cog = Parent.AddNewChild<TCog>();
  Cog->Pitch = GearPitch;
  Cog->Depth = ToothDepth;
  Cog->Teeth = Teeth;
  Cog->Thickness = 0.2f;
  UseLibMaterial(*Cog, MatLib, "Brass");
  return Cog;
}

TGLPipe *AddRod(TGLBaseObject &Parent, float Radius, std::initializer_list<TAffineVector> Nodes)
{
  auto *Rod = Parent.AddNewChild<TGLPipe>();
  Rod->SetRadius(Radius);
  Rod->SetSlices(8);
  Rod->Nodes().BeginUpdate();
  for (const TAffineVector &Node : Nodes)
    Rod->Nodes().AddNode(Node);
  Rod->Nodes().EndUpdate();
  return Rod;
}

// The nodes are relative to the rail, because At becomes its position after the nodes are laid.
TGLPipe *AddRail(TGLBaseObject &Parent, const TAffineVector &At, float Radius, TPipeParts Parts,
                 std::initializer_list<TAffineVector> Nodes)
{
  TGLPipe *Rail = AddRod(Parent, Radius, Nodes);
  Rail->SetSplineMode(lsmCubicSpline);
  // The rails bend on a tenth of a unit round: a view zoomed to one seat shows the bends.
  Rail->SetDetailCut(ClosestViewPixels(SeatHeight),
                     [Rail](float Pixels) { Rail->SetDivision(SmoothDivision(Rail->Nodes().Points(), Pixels)); });
  Rail->SetParts(Parts);
  Rail->Position().SetPoint(At);
  return Rail;
}

// The group sits at Z 0.6, so every seat part is placed relative to that depth.
void AddSeatGroup(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  auto *Group = Arm.AddNewChild<TGLDummyCube>();
  Group->Position().SetZ(0.6f);
  auto *Seat = AddExtrusion(
      *Group, 0.8f,
      {{{-0.2f, -0.2f}, {0, 1.5f}, {0, 1.7f}, {-0.2f, 1.8f}, {-0.4f, 1.5f}, {-0.4f, 0}, {-1, 0}, {-1, -0.2f}}});
  UseLibMaterial(*Seat, MatLib, "Blue");
  Seat->Position().SetPoint(0, -SeatRadius, -0.4f);
  const TOutline Plate{{-0.2f, -0.2f}, {0, 1.5f}, {0, 1.7f}, {-0.2f, 1.8f}, {-0.4f, 1.5f}, {-0.4f, -0.2f}};
  auto *Outer = AddExtrusion(*Group, 0.1f, {Plate});
  // Each plate draws its sides but only one end cap: the start cap on the inner plate and the stop
  // cap on the outer one.
  Outer->SetParts({espOutside, espStopPolygon});
  UseLibMaterial(*Outer, MatLib, "Metal");
  Outer->Position().SetPoint(0, -SeatRadius, 0.4f);
  auto *Inner = AddExtrusion(*Group, 0.1f, {Plate});
  Inner->SetParts({espOutside, espStartPolygon});
  UseLibMaterial(*Inner, MatLib, "Metal");
  Inner->Position().SetPoint(0, -SeatRadius, -0.5f);
  // The two side rails mirror each other in Z. Their last two nodes bend 0.1 and 0.2 towards the
  // middle, scaled by Side.
  for (const float Side : {1.0f, -1.0f})
    UseLibMaterial(*AddRail(*Group, {-0.4f, -SeatRadius - 0.1f, 0.45f * Side}, 0.04f, {ppOutside},
                            {{0, 1, 0},
                             {-0.1f, 1, 0},
                             {-0.2f, 0.9f, 0},
                             {-0.2f, 0.5f, 0},
                             {-0.3f, 0.4f, 0},
                             {-0.5f, 0.4f, 0},
                             {-0.6f, 0.3f, 0},
                             {-0.5f, 0.1f, 0},
                             {-0.5f, 0, -0.1f * Side},
                             {-0.5f, 0, -0.2f * Side}}),
                   MatLib, "Metal");
  AddRail(*Group, {-0.4f, -SeatRadius + 0.1f, 0}, 0.06f, {ppOutside, ppStopDisk},
          {{0, 1, 0.25f},
           {-0.2f, 1, 0.25f},
           {-0.3f, 0.8f, 0.25f},
           {-0.4f, 0.3f, 0.25f},
           {-0.4f, 0.2f, 0.15f},
           {-0.4f, 0.2f, -0.15f},
           {-0.4f, 0.3f, -0.25f},
           {-0.3f, 0.8f, -0.25f},
           {-0.2f, 1, -0.25f},
           {0, 1, -0.25f}});
}

// Copies of the seat group on both faces of the arm at 240 to 300 degrees, those turned by 180
// facing the other way.
void AddSeatCopies(TGLBaseObject &Arm, TGLBaseObject &Group)
{
  // Every copy is a proxy of the one group. Each copy holds its own transform and has only its Z,
  // roll and, if reversed, turn changed.
  const auto Copy = [&](bool Reversed, float Roll, float Z) {
    auto *Seat = AddProxy(Arm, Group, OwnTransform);
    if (Reversed)
      Seat->SetTurnAngle(180);
    Seat->SetRollAngle(Roll);
    Seat->Position().SetZ(Z);
  };
  // The group and these 15 copies make the arm's children 5 to 20, which ExForceSeatGroup and
  // ExForceLastSeat name.
  Copy(false, 0, 1.7f);
  for (int i = 0; i <= 3; ++i)
    for (const float Z : {0.6f, 1.7f})
      Copy(true, -10.0f * float(i), Z);
  for (int i = 1; i <= 3; ++i)
    for (const float Z : {0.6f, 1.7f})
      Copy(false, -10.0f * float(i), Z);
}

TGLProxyObject *AddPlacedCopy(TGLBaseObject &Arm, TGLBaseObject &Master, const TAffineVector &At, bool Reversed,
                              float Roll)
{
  auto *Copy = AddProxy(Arm, Master, OwnTransform);
  Copy->Position().SetPoint(At);
  if (Reversed)
    Copy->SetTurnAngle(180);
  Copy->SetRollAngle(Roll);
  return Copy;
}

void AddBrackets(TGLBaseObject &Arm)
{
  auto *Bracket = AddExtrusion(Arm, 0.1f, {{{-0.1f, 0}, {0, -0.9f}, {0.2f, -0.9f}, {0.4f, 0}}});
  SetOwnColour(*Bracket, Purple);
  Bracket->Position().SetPoint(0, -BracketRadius, 1.1f);
  // Each copy is 10 degrees further round and rolled by the same 10 degrees. For example, i = 2
  // lands at 290 degrees with a roll of 20. The reversed copies, starting at 270 itself, sit 0.1
  // higher at Z 1.2.
  for (int i = 1; i <= 3; ++i)
    AddPlacedCopy(Arm, *Bracket, OnCircle(BracketRadius, 270.0f + 10.0f * float(i), 1.1f), false, 10.0f * float(i));
  for (int i = 0; i <= 3; ++i)
    AddPlacedCopy(Arm, *Bracket, OnCircle(BracketRadius, 270.0f - 10.0f * float(i), 1.2f), true, 10.0f * float(i));
}

void AddFootrests(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  auto *Footrest = Arm.AddNewChild<TGLCube>();
  Footrest->SetCubeWidth(0.2f);
  Footrest->SetCubeHeight(0.1f);
  Footrest->SetCubeDepth(1.9f);
  UseLibMaterial(*Footrest, MatLib, "Metal");
  // The master footrest sits at 264 degrees with a roll of -6. The copies step 10 degrees, to 234
  // on one side and from 276 to 306 reversed, keeping the same -6 offset in their roll.
  Footrest->Position().SetPoint(OnCircle(FootrestRadius, 264, 1.15f));
  Footrest->SetRollAngle(-6);
  // The rod and peg are children of the master footrest, so they are placed in its own frame.
  UseLibMaterial(*AddRod(*Footrest, 0.05f, {{0, 0, 0}, {0.2f, 0.7f, 0}}), MatLib, "Metal");
  auto *Peg = AddCylinder(*Footrest, MatLib, "Metal", 0.05f, 0.05f, 0.4f, 8, {cySides});
  Peg->SetPitchAngle(90);
  Peg->Position().SetPoint(0.2f, 0.7f, 0);
  for (int i = 1; i <= 3; ++i)
    AddPlacedCopy(Arm, *Footrest, OnCircle(FootrestRadius, 264.0f - 10.0f * float(i), 1.15f), false,
                  -10.0f * float(i) - 6);
  for (int i = 0; i <= 3; ++i)
    AddPlacedCopy(Arm, *Footrest, OnCircle(FootrestRadius, 276.0f + 10.0f * float(i), 1.15f), true,
                  -10.0f * float(i) - 6);
}

void AddGondolaRails(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  // Right lies at about (3.13, -6.71). The rod runs from there to (0, -2) and back to the mirrored
  // point, a V that braces the gondola.
  const TAffineVector Right = OnCircle(7.4f, 295, 1.15f);
  SetOwnColour(*AddRod(Arm, 0.08f, {Right, {0, -2, 1.15f}, {-Right.X, Right.Y, 1.15f}}), Purple);
  auto *Rail = Arm.AddNewChild<TGLPipe>();
  Rail->SetRadius(0.05f);
  Rail->SetSlices(8);
  Rail->Position().SetZ(0.2f);
  Rail->Nodes().BeginUpdate();
  // There are eleven nodes from 234 to 306 degrees, 7.2 degrees apart, on the footrests' circle.
  for (int i = 0; i <= 10; ++i)
    Rail->Nodes().AddNode(OnCircle(FootrestRadius, 234.0f + 7.2f * float(i), 0));
  Rail->Nodes().EndUpdate();
  UseLibMaterial(*Rail, MatLib, "Metal");
}

TGLExtrusionSolid *AddLetter(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib, const std::vector<TOutline> &Shape,
                             float Angle)
{
  auto *Letter = AddExtrusion(Arm, 0.2f, Shape);
  UseLibMaterial(*Letter, MatLib, "Yellow");
  Letter->Position().SetPoint(OnCircle(LetterRadius, Angle, 1.1f));
  // Upright along the arc.
  Letter->SetRollAngle(Angle - 90);
  return Letter;
}

void AddLetters(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  AddLetter(Arm, MatLib,
            {{{0, 0.4f},
              {0.2f, 0},
              {0.4f, 0},
              {0.2f, 0.4f},
              {0.3f, 0.5f},
              {0.3f, 0.9f},
              {0.2f, 1},
              {-0.4f, 1},
              {-0.4f, 0},
              {-0.2f, 0},
              {-0.2f, 0.4f}},
             {{-0.2f, 0.6f}, {0.1f, 0.6f}, {0.1f, 0.8f}, {-0.2f, 0.8f}}},
            90);
  AddLetter(Arm, MatLib,
            {{{0.1f, 0}, {0.1f, 0.8f}, {0.4f, 0.8f}, {0.4f, 1}, {-0.4f, 1}, {-0.4f, 0.8f}, {-0.1f, 0.8f}, {-0.1f, 0}}},
            95);
  AddLetter(Arm, MatLib,
            {{{0, 0.3f},
              {0.1f, 0},
              {0.4f, 0},
              {0.2f, 0.5f},
              {0.4f, 1},
              {0.1f, 1},
              {0, 0.7f},
              {-0.1f, 1},
              {-0.4f, 1},
              {-0.2f, 0.5f},
              {-0.4f, 0},
              {-0.1f, 0}}},
            100);
  // The master is kept so that two proxies can reuse its outline at 84.5 and 73 degrees.
  auto *E = AddLetter(Arm, MatLib,
                      {{{0.4f, 0},
                        {0.4f, 0.2f},
                        {-0.2f, 0.2f},
                        {-0.2f, 0.4f},
                        {0.3f, 0.4f},
                        {0.3f, 0.6f},
                        {-0.2f, 0.6f},
                        {-0.2f, 0.8f},
                        {0.4f, 0.8f},
                        {0.4f, 1},
                        {-0.4f, 1},
                        {-0.4f, 0}}},
                      106);
  for (const float Angle : {84.5f, 73.0f})
    AddPlacedCopy(Arm, *E, OnCircle(LetterRadius, Angle, 1.1f), false, Angle - 90);
  AddLetter(Arm, MatLib,
            {{{0.1f, 0},
              {0.2f, 0.6f},
              {0.2f, 0},
              {0.4f, 0},
              {0.4f, 1},
              {0.1f, 1},
              {0, 0.4f},
              {-0.1f, 1},
              {-0.4f, 1},
              {-0.4f, 0},
              {-0.2f, 0},
              {-0.2f, 0.6f},
              {-0.1f, 0}}},
            79);
  // At 106 degrees and radius 8.85, Right is about (-2.44, 8.51). The rod dips to (0, 7) between
  // it and its mirror, under the shapes.
  const TAffineVector Right = OnCircle(LetterRadius, 106, 1.15f);
  UseLibMaterial(*AddRod(Arm, 0.05f, {Right, {0, 7, 1.15f}, {-Right.X, Right.Y, 1.15f}}), MatLib, "Metal");
}

struct TRiderCase {
  const char *Face, *Top, *Legs;
  // Seat and CopySeat index the arm's children directly, so they must lie in the seat range 5 to
  // 20.
  int Seat, CopySeat;  // the arm children that hold the rider and its copy
};

// Three riders, each in one seat and copied into another.
void AddRiders(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  const TRiderCase Riders[] = {{"FaceYellow", "Orange40", "LightBrown", 6, 9},
                               {"FaceBrown", "Green70", "Navy", 12, 20},
                               {"FaceBrown", "SwingRed", "Navy", 17, 14}};
  for (const TRiderCase &Rider : Riders) {
    // The figure group and its proxy get the same offset and a scale of 0.527, so the rider sits
    // in the same place in both seats.
    const auto Place = [](TGLBaseObject &Node) {
      Node.Position().SetPoint(-0.6f, -SeatRadius, 0);
      Node.Scale().SetPoint(0.527f, 0.527f, 0.527f);
    };
    // The rider goes inside the seat node itself, so it moves with that seat.
    auto *Group = Arm.Children(Rider.Seat)->AddNewChild<TGLDummyCube>();
    Place(*Group);
    BuildFigure(Group, &MatLib, Rider.Face, Rider.Top, Rider.Legs, 0, 0, {fgArms, fgHands});
    Place(*AddProxy(*Arm.Children(Rider.CopySeat), *Group, OwnTransform));
  }
}

void AddArmAssembly(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Arm = Root.AddNewChild<TGLDummyCube>();
  TCog *Gear = AddCog(*Arm, MatLib, 50);
  Gear->Position().SetZ(0.2f);
  // The 50-tooth gear is rolled by MeshPhase(50) so that its teeth start in step with the 10-tooth
  // pinion beside it.
  Gear->SetRollAngle(-MeshPhase(50));
  auto *Axle = AddCylinder(*Arm, MatLib, "Metal", 0.15f, 0.15f, 1.8f, 16, {cySides, cyBottom});
  Axle->SetPitchAngle(-90);
  Axle->Position().SetZ(0.4f);

  auto *Plate = Arm->AddNewChild<TExForceArm>();
  Plate->Position().SetPoint(0, 0, 1.15f);
  Plate->Colour = {0.748f, 0.9f, 0.78f, 1};
  LoadSceneTexture(Plate->Material(), "ExForce2.png");
  auto *Hub = Arm->AddNewChild<TRoundaboutBase>();
  Hub->Radius = 1.0f;
  Hub->Height = 0.2f;
  Hub->Slices = 8;
  Hub->Colour = Purple;
  Hub->Position().SetZ(1.4f);
  Hub->SetPitchAngle(-90);
  // Hub's 8 slices are 45 degrees each, so 22.5 turns it by half a slice.
  Hub->SetTurnAngle(22.5f);
  LoadSceneTexture(Hub->Material(), "ExForce1.png");

  TOutline Floor;
  // The outer arc at radius 7.8 runs 235 to 305 degrees in 7-degree steps. The inner arc at 7.4
  // then runs back from 300 to 240 in 6-degree steps, closing a 22-point curved band.
  for (int i = 0; i <= 10; ++i)
    Floor.push_back({7.8f * CosDeg(235.0f + 7.0f * float(i)), 7.8f * SinDeg(235.0f + 7.0f * float(i))});
  for (int i = 10; i >= 0; --i)
    Floor.push_back({7.4f * CosDeg(240.0f + 6.0f * float(i)), 7.4f * SinDeg(240.0f + 6.0f * float(i))});
  auto *Gondola = AddExtrusion(*Arm, 0.25f, {Floor});
  UseLibMaterial(*Gondola, MatLib, "Metal");
  Gondola->Position().SetZ(1.025f);

  // These must run in this order. AddSeatCopies reads child ExForceSeatGroup, AddRiders reads the
  // seat copies by index, and the child counts set ExForceFirstLetter (39) and ExForceArmChildren
  // (47).
  AddSeatGroup(*Arm, MatLib);
  AddSeatCopies(*Arm, *Arm->Children(ExForceSeatGroup));
  AddBrackets(*Arm);
  AddFootrests(*Arm, MatLib);
  AddGondolaRails(*Arm, MatLib);
  AddLetters(*Arm, MatLib);
  AddRiders(*Arm, MatLib);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The pinion sits at Z 0.2, the same as the arm gear, so the two share a plane at the PinionGap
  // spacing.
  AddCog(Root, MatLib, 10)->Position().SetPoint(PinionGap, 0, 0.2f);
  auto *Motor = AddCylinder(Root, MatLib, "Blue", 0.2f, 0.2f, 0.4f, 16, {cySides, cyBottom});
  Motor->SetPitchAngle(-90);
  // The motor sits on the pinion's axis, below it at Z -0.3, where AddStand places the cradle.
  Motor->Position().SetPoint(PinionGap, 0, -0.3f);
  AddCylinder(*Motor, MatLib, "Blue", 0.2f, 0.17f, 0.06f, 16, {cySides, cyTop})->Position().SetY(0.23f);
  AddCylinder(*Motor, MatLib, "Metal", 0.21f, 0.21f, 0.02f, 16)->Position().SetY(-0.21f);
  AddCylinder(*Motor, MatLib, "Bronze", 0.04f, 0.04f, 0.4f, 8, {cySides, cyTop})->Position().SetY(0.46f);
}

void AddStand(TGLBaseObject &Root)
{
  auto *Tower = AddExtrusion(Root, 0.4f,
                             {{{0.6f, -11.3f},
                               {0.3f, -0.6f},
                               {1.2f, -0.3f},
                               {1.2f, -0.2f},
                               {0.3f, -0.2f},
                               {0.3f, 0.3f},
                               {-0.3f, 0.3f},
                               {-0.3f, -0.2f},
                               {-0.6f, -11.3f}}});
  SetOwnColour(*Tower, Purple);
  Tower->Position().SetPoint(0, 0, -0.45f);

  // A floor that steps up towards both ends.
  TOutline Platform{{8, 0},       {8, 2.4f},    {6.4f, 2.4f}, {6.4f, 2.2f}, {4.8f, 1.4f},
                    {4.8f, 1.2f}, {3.2f, 0.8f}, {3.2f, 0.6f}, {1.6f, 0.4f}, {1.6f, 0.2f}};
  // Reading from index 9 down to 0 appends each point's mirror in X in reverse order. This gives a
  // 20-point outline symmetric about the tower.
  for (int i = 9; i >= 0; --i)
    Platform.push_back({-Platform[i].X, Platform[i].Y});
  // The same outline is extruded twice: once with only the sides and once with only the end caps,
  // so the caps can be purple while the walls keep the default material.
  auto *Walls = AddExtrusion(Root, 3, {Platform});
  Walls->SetParts({espOutside});
  Walls->Position().SetPoint(0, -11.3f, 0.15f);
  auto *Caps = AddExtrusion(Root, 3, {Platform});
  Caps->SetParts({espStartPolygon, espStopPolygon});
  SetOwnColour(*Caps, Purple);
  Caps->Position().SetPoint(0, -11.3f, 0.15f);

  auto *Mount = AddCradle(Root, 0.25f, -0.2f, 0.1f);
  Mount->SetNormals(nsSmooth);
  Mount->SetMinSmoothAngle(45);
  SetOwnColour(*Mount, Purple);
  Mount->Position().SetPoint(PinionGap, 0, -0.3f);

  auto *Ground = Root.AddNewChild<TGLCube>();
  Ground->SetCubeWidth(16);
  Ground->SetCubeHeight(0.5f);
  Ground->SetCubeDepth(6);
  SetOwnColour(*Ground, {0.476f, 0.61f, 0.48f, 1});
  // The cube is centred on its position, so a height of 0.5 at -11.55 puts its top at -11.3, the
  // foot of the tower and the platform.
  Ground->Position().SetPoint(0, -11.55f, 2.5f);
}

}  // namespace

// The order fixes the root indices: the arm assembly is 0, the pinion 1, the motor 2, the tower 3,
// the walls and caps 4 and 5, the mount 6 and the ground 7.
void BuildExForce(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddArmAssembly(Root, MatLib);
  AddDrive(Root, MatLib);
  AddStand(Root);
}

float ExForceArmAngle(float Phase)
{
  const float P = Phase;
  // The range is chosen on the truncated phase, so 360.7 still falls in the first range. Any phase
  // below 0 or above 1080 falls through to the last formula.
  const int n = int(std::trunc(P));
  if (n >= 0 && n <= 360)
    return 0.5f * P * SinDeg(P);
  if (n >= 361 && n <= 450)
    return 180 * SinDeg(P);
  if (n >= 451 && n <= 540)
    return 360 - 180 * SinDeg(P - 360);
  if (n >= 541 && n <= 720)
    return -180 * SinDeg(P);
  // The amplitude shrinks to 0 at 1080. For example, P = 810 gives -135 and P = 990 gives 45.
  return -0.5f * (1080 - P) * SinDeg(P);
}

void AnimateExForce(TGLBaseObject &Root, float Phase)
{
  const float a = ExForceArmAngle(Phase);
  if (TGLBaseObject *Arm = NodeAt(Root, {ExForceArmAssembly}))
    Arm->SetRollAngle(a);
  if (TGLBaseObject *Pinion = NodeAt(Root, {ExForcePinion}))
    Pinion->SetRollAngle(-5 * a);
}
