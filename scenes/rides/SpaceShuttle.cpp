/*
 * Builds the arm ride under Root in a fixed order, the arm first, then the belt and the motor
 * pulley, then the motor and the stand, because AnimateSpaceShuttle finds its nodes by child
 * index. Most parts are built once and repeated as proxies that are turned, pitched or moved, and
 * the upper car is a proxy of the lower one, so only one car's geometry is ever made.
 * AnimateSpaceShuttle derives every angle from a single phase in degrees and keeps no state
 * between calls.
 */
#include "scenes/rides/SpaceShuttle.h"

#include "parts/BodyParts.h"
#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Revolution.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/SpShutObj.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
const float ArmHalf = 12.0f;
const float BeltCentres = 2.0f;
const float MotorRadius = 0.3f;
// The arm's pulley is 0.3 x 4 = 1.2 in radius, the belt's DrivenRadius, so the motor pulley turns
// four times for each turn of the arm.
const float PulleyRatio = 4.0f;
// The motor's axis, down and to the right of the arm's at 45 degrees.
const TAffineVector MotorAt{BeltCentres * 0.70711f, -BeltCentres * 0.70711f, 0};

float Radians(float Degrees)
{
  return Degrees * Pi / 180;
}

TGLPipe *AddPipe(TGLBaseObject &Parent, float Radius, const std::vector<TAffineVector> &Points)
{
  auto *Pipe = Parent.AddNewChild<TGLPipe>();
  Pipe->SetRadius(Radius);
  Pipe->Nodes().BeginUpdate();
  for (const TAffineVector &P : Points)
    Pipe->Nodes().AddNode(P.X, P.Y, P.Z);
  Pipe->Nodes().EndUpdate();
  return Pipe;
}

// Count points F(Start + Step k) for k = 0 .. Count - 1, angles in degrees.
template <typename TPoint>
std::vector<TAffineVector> Arc(std::vector<TAffineVector> Points, int Count, float Start, float Step, TPoint F)
{
  // Points is taken by value, so any seed points stay in front of the arc's Count points.
  for (int k = 0; k < Count; ++k)
    Points.push_back(F(Radians(Start + Step * float(k))));
  return Points;
}

TGLPipe *AddRail(TGLBaseObject &Car, TGLMaterialLibrary &MatLib, const std::vector<TAffineVector> &Points)
{
  auto *Rail = AddPipe(Car, 0.1f, Points);
  // A rail is two or three pixels thick at the camera: six sides look as round as eight.
  Rail->SetSlices(6);
  UseLibMaterial(*Rail, MatLib, "Yellow");
  return Rail;
}

// Three copies of a rail or bar along a car side: turned to the other end, pitched by Pitch to
// the other side, and both.
void AddMirrorCopies(TGLBaseObject &Car, TGLBaseObject &Master, float Pitch)
{
  // The copy turned 180 degrees keeps the master's pitch sense, while the copy that is only
  // pitched, and the one both pitched and turned, take Pitch and -Pitch.
  AddProxy(Car, Master, DefaultCopy)->SetTurnAngle(180);
  AddProxy(Car, Master, DefaultCopy)->SetPitchAngle(Pitch);
  auto *Both = AddProxy(Car, Master, DefaultCopy);
  Both->SetPitchAngle(-Pitch);
  Both->SetTurnAngle(180);
}

TGLPipe *AddSplinePipe(TGLBaseObject &Parent, const std::vector<TAffineVector> &Points)
{
  auto *Pipe = AddPipe(Parent, 0.07f, Points);
  Pipe->SetSplineMode(lsmCubicSpline);
  // The seats' rests and bars are small at the camera: two steps a span look as round as ten.
  Pipe->SetDivision(2);
  Pipe->SetSlices(8);
  Pipe->SetParts({ppOutside});
  return Pipe;
}

// One seat's side profile is extruded 1.2 deep and given its two rests and its lap bar as
// children; the proxy turned 180 degrees is the seat at the car's other end.
void AddSeat(TGLBaseObject &Car, TGLMaterialLibrary &MatLib)
{
  auto *Seat = AddExtrusion(Car, 1.2f,
                            {{{0, 0},
                              {0, 2.8f},
                              {-0.15f, 2.8f},
                              {-0.2f, 2.75f},
                              {-0.3f, 2.2f},
                              {-0.3f, 1.5f},
                              {-0.5f, 0.8f},
                              {-0.7f, 0.7f},
                              {-1.2f, 0.9f},
                              {-1.3f, 0.8f},
                              {-1.5f, 0}}});
  UseLibMaterial(*Seat, MatLib, "Maroon");
  Seat->Position().SetPoint(-1, -1.5f, -0.6f);
  auto *Rest = AddSplinePipe(*Seat, {{0.4f, 1, 0}, {-0.2f, 1, 0}, {-0.3f, 0.8f, 0}, {-0.6f, 0.3f, 0}});
  Rest->Position().SetPoint(-0.6f, 1.2f, 0.85f);
  AddProxy(*Seat, *Rest, DefaultCopy)->Position().SetZ(-0.5f);
  auto *Bar = AddSplinePipe(*Seat, {{0, 0, 0.4f}, {-0.8f, 0, 0.4f}, {-1, 0, 0}, {-0.8f, 0, -0.4f}, {0, 0, -0.4f}});
  Bar->Position().SetPoint(-0.3f, 1.2f, 0.6f);
  Bar->SetRollAngle(-20);
  AddProxy(Car, *Seat, DefaultCopy)->SetTurnAngle(180);
}

void AddRider(TGLBaseObject &Car, TGLMaterialLibrary &MatLib, float X, bool Facing, const QString &Face,
              const QString &Top, const QString &Legs)
{
  auto *Rider = Car.AddNewChild<TGLDummyCube>();
  Rider->Position().SetPoint(X, -0.75f, 0);
  Rider->Scale().SetPoint(0.75f, 0.75f, 0.75f);
  if (Facing)
    Rider->SetTurnAngle(180);
  // This matches the -20 roll of the seat's lap bar.
  Rider->SetRollAngle(-20);
  BuildPlacedFigure(Rider, &MatLib, Face, Top, Legs, -30, 30, 10, 0, 0, {fgArms, fgHands});
}

// The floor, the rails, hoops and bars of the cage round it, the two seats and their riders.
void AddCar(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib)
{
  // The car hangs at the arm's lower end and must be the arm's first child, index SpaceShuttleCar,
  // for AddArm to copy it.
  auto *Car = Arm.AddNewChild<TGLDummyCube>();
  Car->Position().SetY(-ArmHalf);
  auto *Floor = Car->AddNewChild<TFloor>();
  Floor->Position().SetPoint(2.9f, -0.05f, 0);
  SetOwnColour(*Floor, {0.9f, 0.9f, 0.45f, 1});
  // The floor is a half shell with one end open, and its copy turned 180 degrees is the other half
  // placed back to back with it.
  AddProxy(*Car, *Floor, DefaultCopy)->SetTurnAngle(180);

  // The seed (-3.3, 1, 0) gives a short straight run; the arc then goes from 90 to 148.41 degrees,
  // where 2.1 sin a = 1.1, so y falls to 0 at x about -5.49.
  auto *End = AddRail(*Car, MatLib, Arc({{-3.3f, 1, 0}}, 11, 90, 5.84112f, [](float a) {
    return TAffineVector{2.1f * std::cos(a) - 3.7f, 2.1f * std::sin(a) - 1.1f, 0};
  }));
  AddProxy(*Car, *End, DefaultCopy)->SetTurnAngle(180);
  // From 31.588 to 148.41 degrees 2.1 sin a = 1.1 at both ends, so after the -1.1 offset they
  // stand at y = 0, z = ±1.79, and the top at y = 1 meets the End rail's seed; 6.6 is twice 3.3.
  auto *Arch = AddRail(*Car, MatLib, Arc({}, 11, 31.588f, 11.68224f, [](float a) {
    return TAffineVector{0, 2.1f * std::sin(a), -2.1f * std::cos(a)};
  }));
  Arch->Position().SetPoint(-3.3f, -1.1f, 0);
  AddProxy(*Car, *Arch, DefaultCopy)->Position().SetX(6.6f);

  // The 21 points from -60 to 240 degrees leave a 60-degree gap below; the ends at y = -1.8 cos 30
  // = -1.56, z = ±0.9 lie on the floor's side edges, which ShellPoints builds from the same 1.8
  // and 30 degrees.
  auto *Hoop = AddRail(*Car, MatLib, Arc({}, 21, -60, 15, [](float a) {
    return TAffineVector{0, 1.8f * std::sin(a), -1.8f * std::cos(a)};
  }));
  Hoop->SetRollAngle(-12.875f);
  Hoop->Position().SetX(-3);
  AddProxy(*Car, *Hoop, OwnTransform)->Position().SetX(-1);
  AddProxy(*Car, *Hoop, OwnTransform)->Position().SetX(1);
  auto *Last = AddProxy(*Car, *Hoop, OwnTransform);
  Last->SetRollAngle(12.875f);
  Last->Position().SetX(3);

  // The arc stops at 72.08 degrees, where 2.6 cos a = 0.8, so the -0.8 offset brings it to z = 0
  // at x about -5.47, while the seed becomes (-1, 0, 1.8) for a straight run first.
  auto *Corner = AddRail(*Car, MatLib, Arc({{2, 0, 2.6f}}, 11, 0, 7.208f, [](float a) {
    return TAffineVector{-2.6f * std::sin(a), 0, 2.6f * std::cos(a)};
  }));
  Corner->Position().SetPoint(-3, 0, -0.8f);
  AddProxy(*Car, *Corner, DefaultCopy)->SetPitchAngle(-180);
  AddProxy(*Car, *Corner, DefaultCopy)->SetTurnAngle(180);
  auto *Fourth = AddProxy(*Car, *Corner, DefaultCopy);
  Fourth->SetPitchAngle(-180);
  Fourth->SetTurnAngle(180);

  // This is a quarter ellipse from (0, 0, 1.8) to (-2.6, 0, 0); set at x = -2.9, it ends at x =
  // -5.5 on the car's axis.
  auto *Upper = AddRail(*Car, MatLib, Arc({{2, 0, 1.8f}}, 11, 0, 9, [](float a) {
    return TAffineVector{-2.6f * std::sin(a), 0, 1.8f * std::cos(a)};
  }));
  Upper->Position().SetX(-2.9f);
  Upper->SetPitchAngle(-60);
  AddMirrorCopies(*Car, *Upper, -60);

  auto *Bar = AddCylinder(*Car, MatLib, "Yellow", 0.1f, 0.1f, 1.6f, 16, {cySides});
  Bar->SetRollAngle(90);
  // Laid along x by the roll, the bar sits at 60 degrees round the hoops' 1.8 circle, and its 1.6
  // length about x = -1.85 spans -2.65 to -1.05, between the hoops at -3 and -1.
  Bar->Position().SetPoint(-1.85f, 1.8f * std::sin(Radians(60)), 1.8f * std::cos(Radians(60)));
  AddMirrorCopies(*Car, *Bar, 60);

  AddSeat(*Car, MatLib);
  AddRider(*Car, MatLib, -1.9f, false, "FaceBrown", "Orange40", "Blue");
  AddRider(*Car, MatLib, 1.9f, true, "FaceYellow", "Lilac", "Green");
}

// The arm half's outline with its five windows, each tapering with the arm.
std::vector<TOutline> ArmHalfContours()
{
  // This is the outline's taper per unit height: the half width falls from 1 at y = 0 to 0.4 at
  // 10.5, and 0.6 / 10.5 = 0.0571429.
  const float k = 0.0571429f;
  std::vector<TOutline> Contours{{{1, 0}, {0.4f, 10.5f}, {-0.4f, 10.5f}, {-1, 0}}};
  const struct {
    float y0, y1, a, Narrowing;
  } Windows[] = {{0.3f, 1.9f, 0.8f - 0.2f * k, 1.6f * k},
                 {2.1f, 3.9f, 0.8f - 2 * k, 1.8f * k},
                 {4.1f, 5.9f, 0.8f - 4 * k, 1.8f * k},
                 {6.1f, 7.9f, 0.8f - 6 * k, 1.8f * k},
                 {8.1f, 9.9f, 0.8f - 8 * k, 1.8f * k}};
  for (const auto &W : Windows) {
    // For the window from 2.1, a = 0.8 - 2k = 0.686 and b = 0.686 - 1.8k = 0.583, so each window
    // narrows over its height at the outline's rate.
    const float b = W.a - W.Narrowing;
    Contours.push_back({{W.a, W.y0}, {b, W.y1}, {-b, W.y1}, {-W.a, W.y0}});
  }
  return Contours;
}

// Braces across the arm half's windows, the lower three copies of the first scaled down with the
// arm's taper.
void AddBraces(TGLBaseObject &Half, TGLMaterialLibrary &MatLib)
{
  // e is the outline's taper over the brace's 0.2.
  const float e = 0.2f * 0.0571429f;
  auto *Brace = AddExtrusion(
      Half, 0.2f,
      {{{0.9f - e, 0}, {0.1f, 1.1f}, {-0.1f, 1.1f}, {-(0.9f - e), 0}, {-(0.7f - e), 0}, {0, 0.9f}, {0.7f - e, 0}}});
  UseLibMaterial(*Brace, MatLib, "Metal");
  Brace->SetPitchAngle(-90);
  Brace->Position().SetPoint(0, 2.1f, 0.2f);
  // The scales are 1 - 2k, 1 - 4k and 1 - 6k, shrinking by 2k for each window step of 2; the
  // window from 0.3 gets no brace.
  for (const auto &[Y, Scale] : {std::pair{4.1f, 0.8857f}, std::pair{6.1f, 0.7714f}, std::pair{8.1f, 0.6571f}}) {
    auto *Copy = AddProxy(Half, *Brace, OwnTransform);
    Copy->SetPitchAngle(-90);
    Copy->Position().SetPoint(0, Y, 0.2f);
    Copy->Scale().SetPoint(Scale, Scale, Scale);
  }
}

void AddArm(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Arm = Root.AddNewChild<TGLDummyCube>();
  AddCar(*Arm, MatLib);
  // The upper car is a proxy of the lower one at y = +12, and being added second it becomes child
  // SpaceShuttleSecondCar.
  AddProxy(*Arm, *Arm->Children(SpaceShuttleCar), OwnTransform)->Position().SetY(ArmHalf);
  // This sits at z = -1.7, the same as the belt and the motor pulley.
  auto *Pulley = Arm->AddChild(MakeVPulley(32, MotorRadius * PulleyRatio, 1.1f, 1.0f, 0.2f));
  UseLibMaterial(*Pulley, MatLib, "Brass");
  Pulley->Position().SetZ(-1.7f);
  Pulley->SetPitchAngle(-90);
  auto *Drum = AddCylinder(*Arm, MatLib, "Metal", 2, 2, 1.8f, 16);
  Drum->SetRollAngle(90);
  Drum->Position().SetY(-ArmHalf);
  // The copy's 24 is twice ArmHalf, the distance from the drum at -12 to the arm's upper end.
  AddProxy(*Arm, *Drum, DefaultCopy)->Position().SetY(2 * ArmHalf);
  auto *Axle = AddCylinder(*Arm, MatLib, "Metal", 0.2f, 0.2f, 4.2f, 16);
  Axle->SetPitchAngle(90);
  Axle->Position().SetZ(-1.1f);
  auto *Half = AddExtrusion(*Arm, 0.2f, ArmHalfContours());
  UseLibMaterial(*Half, MatLib, "Metal");
  Half->Position().SetZ(-0.5f);
  AddBraces(*Half, MatLib);
  // Rolled 180 degrees, the copy is the arm's other half, reaching the other way from the hub.
  AddProxy(*Arm, *Half, DefaultCopy)->SetRollAngle(180);
  auto *Stay = Arm->AddNewChild<TGLCube>();
  Stay->SetCubeWidth(0.2f);
  Stay->SetCubeHeight(10.5f);
  Stay->SetCubeDepth(0.2f);
  Stay->SetParts({cpFront, cpBack, cpLeft, cpRight});
  UseLibMaterial(*Stay, MatLib, "Metal");
  // A tilt of 3.27 degrees moves the 10.5-long stay 10.5 tan 3.27 degrees, about 0.6 in z, from
  // end to end, the same 0.6 the outline's half width loses over 10.5.
  Stay->SetPitchAngle(3.27f);
  Stay->Position().SetPoint(0, 5.25f, 0.5f);
  AddProxy(*Arm, *Stay, DefaultCopy)->SetRollAngle(180);
}

void AddDrive(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.15f;
  Belt->Thickness = 0.05f;
  Belt->Inset = 0.1f;
  Belt->DrivenRadius = MotorRadius * PulleyRatio;
  Belt->DriveRadius = MotorRadius;
  Belt->CentreDistance = BeltCentres;
  Belt->SetTurnAngle(180);
  Belt->SetRollAngle(-135);
  // The belt is centred halfway from the arm's axis to MotorAt, which lie BeltCentres = 2 apart.
  Belt->Position().SetPoint(MotorAt.X / 2, MotorAt.Y / 2, -1.7f);

  auto *Pulley = Root.AddChild(MakeVPulley(16, MotorRadius, 0.2f, 0.1f, 0.2f));
  UseLibMaterial(*Pulley, MatLib, "Metal");
  Pulley->SetPitchAngle(-90);
  Pulley->Position().SetPoint(MotorAt.X, MotorAt.Y, -1.7f);

  auto *Motor = AddMotor(Root, MatLib, {0.4f, 0.8f, 0.35f, 0.04f, 0.41f, 0.06f, 0.6f, 0.7f, 16});
  Motor->SetPitchAngle(-90);
  Motor->Position().SetPoint(MotorAt.X, MotorAt.Y, -2.5f);
}

// A "Maroon" extrusion of the three parts at At; an outline given is its contour.
TGLExtrusionSolid *AddMaroonExtrusion(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Height,
                                      const TAffineVector &At, const TOutline &Outline = {})
{
  auto *Solid = AddExtrusion(Root, Height, {Outline});
  UseLibMaterial(*Solid, MatLib, "Maroon");
  Solid->Position().SetPoint(At);
  return Solid;
}

// The contour of a solid made without one: a half circle over the top, then the two nodes.
void AddArchContour(TGLExtrusionSolid &Solid, float Radius, const TPoint2 &First, const TPoint2 &Second,
                    bool FirstBefore)
{
  // This replaces contour 0's nodes. With FirstBefore, First leads into the arc and Second follows
  // it; otherwise both follow the arc, so the caller chooses the order in which the outline is
  // traced.
  TGLPathNodes &Nodes = Solid.Contours().Items(0).Nodes();
  Nodes.BeginUpdate();
  Nodes.Clear();
  if (FirstBefore)
    Nodes.AddNode(First.X, First.Y, 0);
  AddHalfCircleNodes(Nodes, Radius);
  if (!FirstBefore)
    Nodes.AddNode(First.X, First.Y, 0);
  Nodes.AddNode(Second.X, Second.Y, 0);
  Nodes.EndUpdate();
}

// The tower with the motor's shelf, bracket and plate, the ground and the A-frame.
void AddStand(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The tower's arc has radius 0.5 about the arm's axis, and its feet spread to x = ±1 at y = -15,
  // the top face of the 1-tall ground cube at -15.5.
  AddArchContour(*AddMaroonExtrusion(Root, MatLib, 0.6f, {0, 0, -3}), 0.5f, {1, -15}, {-1, -15}, true);
  auto *Shelf = Root.AddNewChild<TGLCube>();
  Shelf->SetCubeWidth(1.4f);
  Shelf->SetCubeHeight(0.1f);
  Shelf->SetCubeDepth(1);
  UseLibMaterial(*Shelf, MatLib, "Maroon");
  // The shelf's top at -1.865 + 0.05 = -1.815 meets the plate's flat bottom, 0.4 below MotorAt.Y:
  // -1.414 - 0.4 = -1.814.
  Shelf->Position().SetPoint(1.2f, -1.865f, -2.5f);
  AddMaroonExtrusion(Root, MatLib, 0.1f, {0.5f, -1.765f, -2.75f}, {{0, 0}, {0, -1}, {1, 0}});
  auto *Plate = AddMaroonExtrusion(Root, MatLib, 0.3f, {MotorAt.X, MotorAt.Y, -2.65f});
  AddArchContour(*Plate, 0.45f, {-0.45f, -0.4f}, {0.45f, -0.4f}, false);
  Plate->SetNormals(nsSmooth);
  Plate->SetMinSmoothAngle(45);

  auto *Ground = Root.AddNewChild<TGLCube>();
  Ground->SetCubeWidth(20);
  Ground->SetCubeHeight(1);
  Ground->SetCubeDepth(8);
  Ground->Position().SetPoint(0, -15.5f, -1);
  auto *Frame = AddPipe(Root, 0.15f, {{-8, -15.5f, 0}, {0, -2, 0}, {8, -15.5f, 0}});
  Frame->SetParts({ppOutside});
  UseLibMaterial(*Frame, MatLib, "Metal");
  Frame->Position().SetZ(-2.7f);
}

}  // namespace

// This call order gives the root child indices the animator reads: the arm is 0, the belt 1 and
// the motor pulley 2.
void BuildSpaceShuttle(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddArm(Root, MatLib);
  AddDrive(Root, MatLib);
  AddStand(Root, MatLib);
}

void AnimateSpaceShuttle(TGLBaseObject &Root, float Phase)
{
  // A lookup may find nothing, and that part is then skipped rather than moved.
  if (TGLBaseObject *Arm = NodeAt(Root, {SpaceShuttleArm})) {
    Arm->SetRollAngle(-Phase);
    // The cars pitch back as far as the arm has turned them from upright, at the top by 180.
    const float c = 90 - 90 * std::cos(Radians(Phase));
    for (int Car : {SpaceShuttleCar, SpaceShuttleSecondCar})
      if (TGLBaseObject *Node = NodeAt(*Arm, {Car}))
        Node->SetPitchAngle(-c);
  }
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {SpaceShuttleBelt})))
    Belt->SetAngle(PulleyRatio * Phase);
  if (TGLBaseObject *Pulley = NodeAt(Root, {SpaceShuttleMotorPulley}))
    Pulley->SetTurnAngle(-PulleyRatio * Phase);
}
