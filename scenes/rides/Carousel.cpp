/*
 * Builds the carousel scene graph and poses it for a given platform angle. BuildCarousel adds the
 * platform, the drive and the supports to Root in that order. The order of every Add call below
 * fixes the child indices that the header's constants name, and that AnimateCarousel and
 * ShowCarouselAssembly look up through NodeAt. Most repeated parts are one master plus proxies
 * turned by 30 degrees per place. AnimateCarousel turns the platform, rolls the first crank group,
 * then rolls each pole group, holder and guide pipe from the crank angle and CarouselRockAngle.
 */
#include "scenes/rides/Carousel.h"

#include "parts/BodyParts.h"
#include "parts/GLGearCogs.h"
#include "parts/PartConventions.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Pipe.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/RideShapes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
const float GearPitch = 0.1f;
const float ToothDepth = 0.05f;
// Crank radius: each pin sits this far off its shaft's axis, and CarouselRockAngle uses the same
// value.
const float Throw = 0.5f;
const std::array<float, CarouselThrows> ThrowDistances{7.0f, 9.0f, 11.0f};
const float PoleLength = 7.0f;
// Drop from the crank shafts to the guide pipes; FloorY and CarouselRockAngle both rest on it.
const float GuideDepth = 8.0f;
// Pitch radius of the fixed crown.
const float R = PitchRadius(64, GearPitch);
// How far the crown's face lies below the crank shafts, for its pinions to mesh.
const float S = PitchRadius(16, GearPitch) - GearPitch * std::cos(80 * Pi / 180) - ToothDepth;
// The drive pinion's distance from the axis: the pitch radii of 50 and 10 teeth, less a tooth.
const float D = PitchRadius(60, GearPitch) - ToothDepth + 0.002f;
const float FloorY = -GuideDepth;
// The centre housing and base plate sit 0.4 below the crown's face.
const float BaseY = -GuideDepth - S - 0.4f;
// Of the twelve places round the axis 30 degrees apart, the ones with a crank shaft; the dragons
// stand in places 5 and 11.
const std::array<int, CarouselCranks> CrankPlaces{0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
const TColorVector Cream{0.7729f, 0.7129f, 0.5329f, 1};

float Radians(float Degrees)
{
  return Degrees * Pi / 180;
}

// Pole holder k's place at its crank pin: 120 k degrees round the shaft, at its throw's distance.
TAffineVector HolderAt(int k)
{
  // k = 0 gives (0.5, 0, 7), k = 1 gives about (-0.25, 0.433, 9) and k = 2 about (-0.25, -0.433,
  // 11), the same places the crank pins take.
  const float a = Radians(120.0f * float(k));
  return {Throw * std::cos(a), Throw * std::sin(a), ThrowDistances[k]};
}

// Extrudes Outline by Height in the library's Maroon material; every frame member and bracket is
// made this way.
TGLExtrusionSolid *AddMaroonSolid(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, float Height,
                                  const TOutline &Outline)
{
  auto *Solid = AddExtrusion(Parent, Height, {Outline});
  UseLibMaterial(*Solid, MatLib, "Maroon");
  return Solid;
}

// Default copies of Master under Parent, turned by 30 x i for each place i.
void AddTurnedCopies(TGLBaseObject &Parent, TGLBaseObject &Master, std::initializer_list<int> Places)
{
  for (int i : Places)
    AddProxy(Parent, Master, DefaultCopy)->SetTurnAngle(30.0f * float(i));
}

// Eleven copies at places 1 to 11; with Master itself that makes twelve round the axis.
void AddCopiesRound(TGLBaseObject &Parent, TGLBaseObject &Master)
{
  AddTurnedCopies(Parent, Master, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// Shared settings so that the 50-tooth platform gear and the 10-tooth drive pinion mesh at the
// same GearPitch and ToothDepth.
TCog *AddSpurGear(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, int Teeth)
{
  auto *Cog = Parent.AddNewChild<TCog>();
  Cog->Teeth = Teeth;
  Cog->Pitch = GearPitch;
  Cog->Depth = ToothDepth;
  Cog->Thickness = 0.2f;
  UseLibMaterial(*Cog, MatLib, "Brass");
  return Cog;
}

// A length of shaft or a crank pin along +Z, centred at Z.
TGLCylinder *AddShaft(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const char *Material, float Height, float Z)
{
  auto *Shaft = AddCylinder(Parent, MatLib, Material, 0.1f, 0.1f, Height, 8, {cySides});
  Shaft->Position().SetZ(Z);
  Shaft->SetPitchAngle(90);
  return Shaft;
}

// The crank group: the bevel pinion at the inner end of a shaft along +Z with three throws.
void AddCrankGroup(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  auto *Crank = Platform.AddNewChild<TGLDummyCube>();
  auto *Pinion = Crank->AddNewChild<TBevelCogEx>(CreateSized, 16, GearPitch, ToothDepth, 10.0f);
  Pinion->FaceWidth = 0.1f;
  // The pinion sits 0.1 inside the crown's pitch radius R; its roll of BevelMeshPhase(16) sets its
  // tooth phase against the crown at crank angle 0.
  Pinion->Position().SetZ(R - 0.1f);
  Pinion->SetTurnAngle(180);
  Pinion->SetRollAngle(BevelMeshPhase(16));
  UseLibMaterial(*Pinion, MatLib, "Brass");
  // Inner runs from R out to 0.2 short of the first throw, where the first web sits, so the shaft
  // centred at R + Inner / 2 spans R to 6.8.
  const float Inner = ThrowDistances[0] - R - 0.2f;
  AddShaft(*Crank, MatLib, "Metal", Inner, R + Inner / 2);

  // The first pin spans 6.8 to 7.2, offset by Throw in X. Its copies roll 120 and 240 degrees and
  // move by 2 and 4, reaching 9 and 11, so a copy's Z is an offset from the first pin.
  auto *Pin = AddShaft(*Crank, MatLib, "Bronze", 0.4f, ThrowDistances[0]);
  Pin->Position().SetX(Throw);
  AddCylinder(*Pin, MatLib, "Metal", 0.2f, 0.2f, 0.14f, 8);
  for (int k = 1; k < CarouselThrows; ++k) {
    auto *Copy = AddProxy(*Crank, *Pin, DefaultCopy);
    Copy->SetRollAngle(120.0f * float(k));
    Copy->Position().SetZ(ThrowDistances[k] - ThrowDistances[0]);
  }

  // Webs flank every pin. The first sits at 6.8, and each copy's Z is an offset from it, giving
  // 7.2, 8.8, 9.2, 10.8 and 11.2, each rolled with the pin it flanks.
  auto *Web = Crank->AddNewChild<TLinkage>(CreateSized, 0.2f, 0.1f, Throw, 8);
  Web->Alignment = 2;
  Web->Colour = {0.3f, 0.3f, 0.3f, 1};
  Web->Position().SetZ(ThrowDistances[0] - 0.2f);
  UseLibMaterial(*Web, MatLib, "Metal");
  const struct {
    float Roll, Z;
  } Webs[] = {{0, 0.4f}, {120, 2}, {120, 2.4f}, {240, 4}, {240, 4.4f}};
  for (const auto &W : Webs) {
    auto *Copy = AddProxy(*Crank, *Web, DefaultCopy);
    if (W.Roll != 0)
      Copy->SetRollAngle(W.Roll);
    Copy->Position().SetZ(W.Z);
  }

  // Journals between the webs: 7.2 to 8.8, 9.2 to 10.8, and 11.2 to 12.5 at the outer end.
  AddShaft(*Crank, MatLib, "Metal", 1.6f, 8);
  AddShaft(*Crank, MatLib, "Metal", 1.6f, 10);
  AddShaft(*Crank, MatLib, "Metal", 1.3f, 11.85f);
}

void AddRider(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TAffineVector &At, const QString &Face,
              const QString &Top, const QString &Legs, float ArmRoll, unsigned FigureParts)
{
  auto *Rider = Parent.AddNewChild<TGLDummyCube>();
  // Riders are built at 0.6 scale and turned half round, with the two arms rolled by -ArmRoll and
  // +ArmRoll.
  Rider->Scale().SetPoint(0.6f, 0.6f, 0.6f);
  Rider->SetTurnAngle(180);
  Rider->Position().SetPoint(At);
  BuildPlacedFigure(Rider, &MatLib, Face, Top, Legs, -ArmRoll, ArmRoll, 0, 0, 0, TFigureParts::FromValue(FigureParts));
}

void AddHorseRider(TGLBaseObject &Holder, TGLMaterialLibrary &MatLib, const QString &Face, const QString &Top,
                   const QString &Legs)
{
  AddRider(Holder, MatLib, {-0.65f, -5.2f, 0}, Face, Top, Legs, 70, 38);
}

// Pole group 0: a holder at each throw of crank group 0 with its pole and its horse.
void AddPoleGroup(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  auto *Group = Platform.AddNewChild<TGLDummyCube>();
  for (int k = 0; k < CarouselThrows; ++k) {
    auto *Holder = Group->AddNewChild<TGLDummyCube>();
    Holder->Position().SetPoint(HolderAt(k));
    // Each holder gets its pole first, hanging from the holder down to -PoleLength, then its
    // horse, in the order CarouselPole and CarouselHorse expect.
    AddCylinder(*Holder, MatLib, "Metal", 0.08f, 0.08f, PoleLength, k == 2 ? 8 : 16, {cySides})
        ->Position()
        .SetY(-PoleLength / 2);
    auto *Horse = Holder->AddNewChild<TGLFreeForm>();
    Horse->SetPitchAngle(90);
    Horse->Position().SetPoint(-0.4f, -5.5f, 0);
    // The texture, Horse1 to Horse3, follows the throw and is loaded only when the model loaded.
    if (LoadSceneModel(*Horse, "Horse.3ds"))
      LoadSceneTexture(Horse->Material(), QString("Horse%1.png").arg(k + 1));
  }
}

// The pole groups of the other crank shafts: object copies of the first group's holders, each
// throw showing a holder whose horse differs from its neighbours'.
void AddPoleGroupCopies(TGLBaseObject &Platform)
{
  // Cranks 0 to 9 are added first, so child CarouselFirstPoleGroup is the group from AddPoleGroup,
  // and these copies become children 11 to 19.
  TGLBaseObject &First = *Platform.Children(CarouselFirstPoleGroup);
  for (int n = 1; n < CarouselCranks; ++n) {
    const int i = CrankPlaces[n];
    auto *Group = Platform.AddNewChild<TGLDummyCube>();
    // Group n is turned to its place and rolled like its crank copy. PosePoleGroup overwrites
    // these rolls, and BuildCarousel calls it at phase 0.
    Group->SetTurnAngle(30.0f * float(i));
    Group->SetRollAngle(-120.0f * float(i));
    for (int k = 0; k < CarouselThrows; ++k) {
      // Holder (i % 3 + k) % 3 of the first group shows at throw k, so neighbouring places shift
      // their horses by one: place 1 shows holders 1, 2 and 0 at throws 0, 1 and 2. Each copy is
      // then placed at HolderAt(k) for its own throw.
      auto *Copy = AddProxy(*Group, *First.Children((i % 3 + k) % 3), OwnTransform);
      Copy->SetRollAngle(120.0f * float(i));
      Copy->Position().SetPoint(HolderAt(k));
    }
  }
}

// The guide pipes at the floor, one under each throw.
void AddGuideGroups(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  // Guide group 0 holds the pipe at 7 and proxies at 9 and 11. The other nine groups hold three
  // proxies each, turned to the crank places, so every guide group has one child per throw, as
  // PosePoleGroup expects.
  auto *First = Platform.AddNewChild<TGLDummyCube>();
  First->Position().SetY(FloorY);
  auto *Pipe = First->AddNewChild<TGLPipe>();
  SetNodes(Pipe->Nodes(), {{0, 0}, {0, 1.5f}});
  Pipe->SetRadius(0.1f);
  Pipe->Position().SetZ(ThrowDistances[0]);
  UseLibMaterial(*Pipe, MatLib, "Gold");
  for (int k = 1; k < CarouselThrows; ++k)
    AddProxy(*First, *Pipe, OwnTransform)->Position().SetZ(ThrowDistances[k]);
  for (int n = 1; n < CarouselCranks; ++n) {
    auto *Group = Platform.AddNewChild<TGLDummyCube>();
    Group->SetTurnAngle(30.0f * float(CrankPlaces[n]));
    Group->Position().SetY(FloorY);
    for (float Z : ThrowDistances)
      AddProxy(*Group, *Pipe, OwnTransform)->Position().SetZ(Z);
  }
}

// The call order fixes the platform's children 0 to 29: crank groups 0 to 9, pole groups 10 to 19
// and guide groups 20 to 29.
void AddCranksAndHorses(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  AddCrankGroup(Platform, MatLib);
  TGLBaseObject &Crank = *Platform.Children(CarouselFirstCrank);
  for (int n = 1; n < CarouselCranks; ++n) {
    const float i = float(CrankPlaces[n]);
    // A shaft at place i sits where shaft 0 would be after the platform turned 30 i degrees. By
    // then shaft 0 had rolled 4 x 30 i = 120 i, hence the extra roll of -120 i.
    auto *Copy = AddProxy(Platform, Crank, DefaultCopy);
    Copy->SetTurnAngle(30 * i);
    Copy->SetRollAngle(-120 * i);
  }
  AddPoleGroup(Platform, MatLib);
  AddPoleGroupCopies(Platform);
  AddGuideGroups(Platform, MatLib);
}

void AddFloorAndPoles(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  // Floor ring between radius 6 and 12, its top just below FloorY; as the first child after the 30
  // groups it is CarouselFloor.
  auto *Floor = Platform.AddNewChild<TRoundaboutBase>();
  Floor->Radius = 12;
  Floor->InnerRadius = 6;
  Floor->Height = 0.3f;
  Floor->Slices = 24;
  Floor->Colour = {0.191f, 0.314f, 0.543f, 1};
  Floor->Position().SetY(FloorY - 0.05f);
  LoadSceneTexture(Floor->Material(), "CrslBase.png");
  // Two rings of twelve poles at radius 11.75 and 6.25, set 15 degrees off the crank places.
  for (float Radius : {11.75f, 6.25f}) {
    auto *Pole = AddCylinder(Platform, MatLib, "Gold", 0.05f, 0.05f, 8.8f, 8, {cySides});
    Pole->Position().SetPoint(Radius * std::cos(Radians(15)), -3.6f, Radius * std::sin(Radians(15)));
    AddCopiesRound(Platform, *Pole);
  }
}

TOutline CrankBeamOutline()
{
  // A bar from height 1 to 1.4 running out to 12.5, with 0.1-wide hangers down to 0. There is one
  // just outside the crown at R + 1, a pair at d - 0.5 and d + 0.4 straddling each throw distance
  // d, and one at the outer end. For d = 7 the hangers span 6.5 to 6.6 and 7.4 to 7.5.
  TOutline Outline{{0, 1}, {R + 1, 1}, {R + 1, 0}, {R + 1.1f, 0}, {R + 1.1f, 1}};
  for (float d : ThrowDistances)
    for (TPoint2 P :
         TOutline{{-0.5f, 1}, {-0.5f, 0}, {-0.4f, 0}, {-0.4f, 1}, {0.4f, 1}, {0.4f, 0}, {0.5f, 0}, {0.5f, 1}})
      Outline.push_back({d + P.X, P.Y});
  Outline.insert(Outline.end(), {{12.4f, 1}, {12.4f, 0}, {12.5f, 0}, {12.5f, 1.4f}, {0, 1.4f}});
  return Outline;
}

void AddFrame(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  auto *CrankBeam = AddMaroonSolid(Platform, MatLib, 0.3f, CrankBeamOutline());
  CrankBeam->Position().SetPoint(0, -0.2f, -0.15f);
  AddTurnedCopies(Platform, *CrankBeam, {1, 3, 4, 5, 6, 7, 9, 10, 11});

  // Twelve beams from AddCopiesRound, plus two more copies turned 45 and 225.
  auto *Beam = AddMaroonSolid(Platform, MatLib, 0.3f, {{0, 0}, {12, 0}, {12, 0.4f}, {0, 0.4f}});
  Beam->Position().SetPoint(0, 0.8f, -0.15f);
  Beam->SetTurnAngle(15);
  AddCopiesRound(Platform, *Beam);
  AddProxy(Platform, *Beam, DefaultCopy)->SetTurnAngle(45);
  AddProxy(Platform, *Beam, DefaultCopy)->SetTurnAngle(225);

  auto *Rafter = AddMaroonSolid(Platform, MatLib, 0.1f, {{0, 3}, {12, 0}, {12.2f, 0.2f}, {0, 3.2f}});
  Rafter->Position().SetY(1);
  AddCopiesRound(Platform, *Rafter);

  auto *Rail = AddMaroonSolid(Platform, MatLib, 0.2f, {{0, 0}, {6.47f, 0}, {6.47f, 0.4f}, {0, 0.4f}});
  Rail->Position().SetPoint(0, 0.8f, 12.3f);
  Rail->SetTurnAngle(15);
  AddCopiesRound(Platform, *Rail);
}

void AddCentre(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  // The blue cylinder, the platform gear and the post become children 103, 104 and 105, after the
  // floor, 24 poles and 48 frame members; CarouselPlatformGear names 104.
  AddCylinder(Platform, MatLib, "Blue", 0.3f, 0.3f, 3.6f, 16)->Position().SetY(2.5f);
  auto *Gear = AddSpurGear(Platform, MatLib, 50);
  // -MeshPhase(50) sets the gear's tooth phase against the drive pinion, which sits at the same
  // height, FloorY.
  Gear->SetTurnAngle(-MeshPhase(50));
  Gear->SetPitchAngle(90);
  Gear->Position().SetY(FloorY);
  AddCylinder(Platform, MatLib, "Metal", 0.15f, 0.15f, 9, 16, {cySides, cyTop})->Position().SetY(-3.8f);
}

void AddCanopyAndPanels(TGLBaseObject &Platform)
{
  // The canopy lands at child 106, CarouselCanopy, so ShowCarouselAssembly hides it along with the
  // panels and dragons that follow.
  auto *Canopy = Platform.AddNewChild<TCanopy>();
  Canopy->Radius = 12.5f;
  Canopy->Height = 3;
  Canopy->Segments = 12;
  Canopy->Colour1 = Cream;
  Canopy->Colour2 = {0.794f, 0.752f, 0.632f, 1};
  Canopy->Position().SetY(1.25f);

  auto *Panel = Platform.AddNewChild<TCarouselPanel>();
  Panel->Width = 3.29f;
  Panel->Height = 3.5f;
  Panel->Colour = Cream;
  Panel->Position().SetPoint(0, 0.6f, 12.6f);
  Panel->SetTurnAngle(15);
  LoadSceneTexture(Panel->Material(), "CrslTop.png");
  AddCopiesRound(Platform, *Panel);
}

// The dragon carriage in the place at 330 degrees with its rider and two benches, and its copy
// in the place at 150.
void AddDragons(TGLBaseObject &Platform, TGLMaterialLibrary &MatLib)
{
  auto *Dragon = Platform.AddNewChild<TGLFreeForm>();
  Dragon->SetTurnAngle(-30);
  // Radius 10, 0.1 above FloorY.
  Dragon->Position().SetPoint(-10 * std::sin(Radians(30)), -7.9f, 10 * std::cos(Radians(30)));
  // The shine is set only when both the model and the texture loaded.
  if (LoadSceneModel(*Dragon, "Dragon.3ds") && LoadSceneTexture(Dragon->Material(), "Dragon.png"))
    SetOwnShine(*Dragon, {0.6f, 0.6f, 0.6f, 1}, 100);
  AddRider(*Dragon, MatLib, {-1.4f, 1, 0}, "FaceBrown", "Orange40", "Blue", 0, 6);
  auto *Bench = Dragon->AddNewChild<TGLCube>();
  Bench->SetCubeWidth(0.7f);
  Bench->SetCubeHeight(0.1f);
  Bench->SetCubeDepth(2.2f);
  Bench->SetParts({cpTop, cpBottom, cpFront, cpBack, cpRight});
  Bench->Position().SetPoint(-1.4f, 1, 0);
  AddProxy(*Dragon, *Bench, DefaultCopy)->Position().SetX(2.5f);
  AddProxy(Platform, *Dragon, DefaultCopy)->SetTurnAngle(180);
}

void AddPlatform(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Platform = Root.AddNewChild<TGLDummyCube>();
  AddCranksAndHorses(*Platform, MatLib);
  AddFloorAndPoles(*Platform, MatLib);
  AddFrame(*Platform, MatLib);
  AddCentre(*Platform, MatLib);
  AddCanopyAndPanels(*Platform);
  AddDragons(*Platform, MatLib);
  // Riders go on last, as children of copies in pole groups 11 and 16. Both copies show holder 0
  // of the first group at throw 2, since (1 % 3 + 2) % 3 and (7 % 3 + 2) % 3 are both 0.
  AddHorseRider(*Platform->Children(CarouselFirstRiderGroup)->Children(CarouselRiderThrow), MatLib, "FaceBrown",
                "Lilac", "SwingRed");
  AddHorseRider(*Platform->Children(CarouselSecondRiderGroup)->Children(CarouselRiderThrow), MatLib, "FaceYellow",
                "Green", "Navy");
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // Root children 1 to 3 in this order: drive pinion, fixed crown, motor.
  auto *Pinion = AddSpurGear(Root, MatLib, 10);
  Pinion->SetPitchAngle(90);
  Pinion->Position().SetPoint(D, FloorY, 0);

  auto *Crown = Root.AddNewChild<TBevelCog>(CreateSized, 64, GearPitch, ToothDepth, 0.24f, 10.0f);
  Crown->FaceWidth = 0.2f;
  Crown->FaceParts = 0;
  // The crown sits just below -S, the depth at which the crank pinions mesh. No pose call touches
  // it, so the pinions roll round it as the platform turns.
  Crown->Position().SetY(-S - 0.01f);
  Crown->SetPitchAngle(90);
  UseLibMaterial(*Crown, MatLib, "Brass");

  auto *Motor = AddMotor(Root, MatLib, {0.4f, 0.8f, 0.35f, 0.04f, 0.41f, 0.06f, 0.5f, 0.6f, 16});
  Motor->SetPitchAngle(180);
  // The motor hangs under the pinion, at the same distance D from the axis.
  Motor->Position().SetPoint(D, -7.3f, 0);
}

void AddSupports(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // This L-shaped bracket and its three copies at 90-degree steps are root children 4 to 7, the
  // first of the covers that ShowCarouselAssembly hides.
  auto *Bracket = AddMaroonSolid(Root, MatLib, 0.25f,
                                 {{R - 0.2f, 0},
                                  {R + 0.35f, 0},
                                  {R + 0.35f, -8},
                                  {11, -8},
                                  {11, -7.8f},
                                  {R + 0.55f, -7.8f},
                                  {R + 0.55f, 0.2f},
                                  {R - 0.2f, 0.2f}});
  Bracket->Position().SetPoint(0, -S - 0.5f, -0.125f);
  for (float Turn : {90.0f, 180.0f, 270.0f})
    AddProxy(Root, *Bracket, DefaultCopy)->SetTurnAngle(Turn);

  auto *Housing = Root.AddNewChild<TFrustrumEx>();
  Housing->SetParts({fpFront, fpBack, fpLeft, fpRight});
  Housing->SetApexHeight(14);
  Housing->SetHeight(6);
  Housing->SetBaseWidth(6);
  Housing->SetBaseDepth(6);
  Housing->SetTurnAngle(45);
  Housing->Position().SetY(BaseY);
  LoadSceneTexture(Housing->Material(), "CRide1.png");

  auto *Plate = AddCube(Root, MatLib, "Maroon", 2, 0.2f, 2);
  Plate->Position().SetY(BaseY);
  Plate->SetTurnAngle(45);
}

// Sets the roll of the node at Path below Root, when there is one.
void SetRoll(TGLBaseObject &Root, std::initializer_list<int> Path, float Angle)
{
  if (TGLBaseObject *Node = NodeAt(Root, Path))
    Node->SetRollAngle(Angle);
}

// Turns pole group n with its crank shaft by Crank and each holder back so that its pole leans
// only towards its guide, with the guide pipe leaning alongside.
void PosePoleGroup(TGLBaseObject &Platform, int n, float Crank)
{
  // The holder's roll of Crank - Rock under a group rolled -Crank nets -Rock, so the pole hangs
  // plumb apart from its rock. The guide groups are not rolled with the crank, so their pipes take
  // the same -Rock.
  SetRoll(Platform, {CarouselFirstPoleGroup + n}, -Crank);
  for (int k = 0; k < CarouselThrows; ++k) {
    // 120 k - Crank is the throw's angle round the shaft; k = 0 at Crank 0 gives
    // CarouselRockAngle(0), about 3.58 degrees.
    const float Rock = CarouselRockAngle(120.0f * float(k) - Crank);
    SetRoll(Platform, {CarouselFirstPoleGroup + n, k}, Crank - Rock);
    SetRoll(Platform, {CarouselFirstGuideGroup + n, k}, -Rock);
  }
}

}  // namespace

void BuildCarousel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddPlatform(Root, MatLib);
  AddDrive(Root, MatLib);
  AddSupports(Root, MatLib);
  // Posing at phase 0 sets every roll that PosePoleGroup owns, replacing the rolls the pole groups
  // and holders got at build.
  AnimateCarousel(Root, 0);
}

void AnimateCarousel(TGLBaseObject &Root, float Phase)
{
  // Without a platform node only the drive pinion is posed.
  if (TGLBaseObject *Platform = NodeAt(Root, {CarouselPlatform})) {
    Platform->SetTurnAngle(Phase);
    // Four crank turns per platform turn, from 64 teeth over 16.
    const float Crank = 4 * Phase;
    // Only the first crank group is rolled here. Its nine copies carry a fixed extra roll of -120
    // x place, matching the -(Crank + 120 x place) given to each pole group.
    SetRoll(*Platform, {CarouselFirstCrank}, -Crank);
    for (int n = 0; n < CarouselCranks; ++n)
      PosePoleGroup(*Platform, n, Crank + 120.0f * float(CrankPlaces[n]));
  }
  // The 10-tooth pinion drives the 50-tooth gear, so it turns five times as fast and the other
  // way.
  SetRoll(Root, {CarouselDrivePinion}, -5 * Phase);
}

float CarouselRockAngle(float CrankAngle)
{
  const float t = Radians(CrankAngle);
  // The tangent of the lean is the throw's sideways offset over its drop to the guide. At 0
  // degrees that is atan(0.5 / 8), about 3.58; at 90 and 270 it is 0; at 180 about -3.58.
  return std::atan(Throw * std::cos(t) / (Throw * std::sin(t) + GuideDepth)) * 180 / Pi;
}

void ShowCarouselAssembly(TGLBaseObject &Root, bool Show)
{
  // The crank trains, poles, horses, floor and drive stay shown either way.
  if (TGLBaseObject *Platform = NodeAt(Root, {CarouselPlatform}))
    SetChildrenVisible(*Platform, CarouselCanopy, Show);
  SetChildrenVisible(Root, CarouselCoversFrom, Show);
}
