/*
 * Builds the swing ride and swings it: three gondolas hung from a beam on A-frames, three riders
 * with their ropes, and the ground. BuildSwings adds root children in a fixed order: the first
 * gondola and its two copies, then riders and ropes in turn, then brackets, beams, frames and
 * ground. AnimateSwings reaches gondolas, riders and ropes through NodeAt by the Swings* indices
 * and skips any it does not find. The middle gondola and its copies swing in opposite senses; each
 * rider's holder follows its gondola, while the pulling arm and the ropes follow the swing angle.
 */
#include "scenes/rides/Swings.h"

#include "parts/BodyParts.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Pipe.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/SwingObjects.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SwingAmplitude = 50;

// Beam cross pieces and ground bars are copied with Default and placed by offsets such as (0, 0,
// -4); all other copies use ObjectsOnly and get full positions.
const TGLProxyObjectOptions Default{pooEffects, pooObjects, pooTransformation};
const TGLProxyObjectOptions ObjectsOnly{pooObjects};

// The brackets, end guards and A-frame legs, whose end faces the table leaves open: drawn as
// solids.
const TExtrusionSolidParts UnstatedExtrusionParts{espOutside, espStartPolygon, espStopPolygon};

float StepAngle(int k)
{
  return float(k) * 2 * Pi / 32;
}

struct TCopy {
  TAffineVector Position;
  float Turn, Pitch, Roll;
};

// Copies of Master under Parent, each with its position and then its turn, pitch and roll.
void AddCopies(TGLBaseObject &Parent, TGLBaseObject &Master, TGLProxyObjectOptions Options,
               std::initializer_list<TCopy> Copies)
{
  for (const TCopy &C : Copies) {
    TGLProxyObject *Copy = AddProxy(Parent, Master, Options);
    Copy->Position().SetPoint(C.Position);
    Copy->SetTurnAngle(C.Turn);
    Copy->SetPitchAngle(C.Pitch);
    Copy->SetRollAngle(C.Roll);
  }
}

// Adds the one empty contour that Outline reads as item 0, so Outline needs a solid made here.
TGLExtrusionSolid *AddExtrusion(TGLBaseObject &Parent, float Height, TExtrusionSolidParts Parts)
{
  auto *Solid = Parent.AddNewChild<TGLExtrusionSolid>();
  Solid->SetHeight(Height);
  Solid->SetParts(Parts);
  Solid->Contours().Add();
  return Solid;
}

TGLPathNodes &Outline(TGLExtrusionSolid &Solid)
{
  return Solid.Contours().Items(0).Nodes();
}

// Runs From to To inclusive in Step steps of a 32nd of a turn: 28 to 30 by 2 gives the points at
// 315 and 337.5 degrees.
void AddCircle(TGLPathNodes &Nodes, float X, float Y, float Radius, int From, int To, int Step = 1)
{
  for (int k = From; k <= To; k += Step)
    Nodes.AddNode(X + Radius * std::cos(StepAngle(k)), Y + Radius * std::sin(StepAngle(k)), 0);
}

// Sets ambient and diffuse on the node's own material, for parts that take no library material.
void SetOwnColours(TGLSceneObject &Object, const TColorVector &Ambient, const TColorVector &Diffuse)
{
  Object.Material().FrontProperties.Ambient = Ambient;
  Object.Material().FrontProperties.Diffuse = Diffuse;
}

TGLPipe *AddStraightPipe(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name, float Radius,
                         int Slices, const TAffineVector &End)
{
  auto *Pipe = Parent.AddNewChild<TGLPipe>();
  Pipe->SetRadius(Radius);
  Pipe->SetSlices(Slices);
  Pipe->Nodes().BeginUpdate();
  Pipe->Nodes().AddNode(0, 0, 0);
  Pipe->Nodes().AddNode(End);
  Pipe->Nodes().EndUpdate();
  UseLibMaterial(*Pipe, MatLib, Name);
  return Pipe;
}

void AddSides(TGLBaseObject &Gondola)
{
  auto *Side = Gondola.AddNewChild<TSwingSide>();
  // The panel hangs 6.5 below the gondola's pivot on the +z side. The copy, turned 180 at -1.05,
  // shows its front to -z, so both fronts face out.
  Side->Position().SetPoint(0, -6.5f, 1.05f);
  LoadSceneTexture(Side->Material(), "swing.png");
  AddCopies(Gondola, *Side, ObjectsOnly, {{{0, -6.5f, -1.05f}, 180, 0, 0}});
}

void AddSeatBody(TGLBaseObject &Gondola)
{
  auto *Seat = AddExtrusion(Gondola, 2, {espOutside, espStartPolygon, espStopPolygon});
  Seat->Position().SetPoint(0, -6.5f, -1);
  SetOwnColours(*Seat, {0, 0.698f, 0.294f, 1}, {0, 0.5f, 0, 1});
  TGLPathNodes &Nodes = Outline(*Seat);
  Nodes.BeginUpdate();
  // The outline closes from (-1.6, -0.9) back to (1.6, -0.9). It has benches at y -0.4 over |x|
  // from 0.8 to 1.675, with a well down to -0.8 between them.
  for (const auto &[X, Y] : {std::pair{1.6f, -0.9f},
                             {1.675f, -0.4f},
                             {0.8f, -0.4f},
                             {0.8f, -0.8f},
                             {-0.8f, -0.8f},
                             {-0.8f, -0.4f},
                             {-1.675f, -0.4f},
                             {-1.6f, -0.9f}})
    Nodes.AddNode(X, Y, 0);
  Nodes.EndUpdate();
}

// Two round humps standing on a base from (1, 0) to (-1, 0).
void AddEndGuards(TGLBaseObject &Gondola, TGLMaterialLibrary &MatLib)
{
  auto *Guard = AddExtrusion(Gondola, 0.1f, UnstatedExtrusionParts);
  Guard->SetTurnAngle(90);
  Guard->SetPitchAngle(-20);
  Guard->Position().SetPoint(1.506f, -7.3658f, 0);
  UseLibMaterial(*Guard, MatLib, "SwingRed");
  TGLPathNodes &Nodes = Outline(*Guard);
  Nodes.BeginUpdate();
  Nodes.AddNode(1, 0, 0);
  // Each half-circle runs from step 0 to 16, or 0 to 180 degrees: the first from (1, 1.4) to (0,
  // 1.4), the second from (0, 1.4) to (-1, 1.4).
  AddCircle(Nodes, 0.5f, 1.4f, 0.5f, 0, 16);
  AddCircle(Nodes, -0.5f, 1.4f, 0.5f, 0, 16);
  Nodes.AddNode(-1, 0, 0);
  Nodes.EndUpdate();
  // The copy mirrors the guard to the other end, with a turn of -90 at x -1.506.
  AddCopies(Gondola, *Guard, ObjectsOnly, {{{-1.506f, -7.3658f, 0}, -90, -20, 0}});
}

void AddBarsAndHangers(TGLBaseObject &Gondola, TGLMaterialLibrary &MatLib)
{
  auto *Foot = AddCylinder(Gondola, MatLib, "Metal", 0.1f, 0.1f, 2.6f, 16);
  Foot->SetPitchAngle(90);
  Foot->Position().SetPoint(1.42f, -7.2f, 0);
  AddCopies(Gondola, *Foot, ObjectsOnly, {{{-1.42f, -7.2f, 0}, 0, 90, 0}});

  auto *Hub = AddCylinder(Gondola, MatLib, "Metal", 0.1f, 0.1f, 0.3f, 16, {cySides});
  Hub->SetPitchAngle(90);
  Hub->Position().SetZ(1.2f);
  AddCopies(Gondola, *Hub, ObjectsOnly, {{{0, 0, -1.2f}, 0, 90, 0}});

  // A hanger 7.4 long rolled 11.2 degrees ends about 1.44 across and 7.26 down, at the foot bars
  // at x +-1.42, y -7.2. The four rolls of +-11.2 at z +-1.2 form a V on each side.
  auto *Hanger = AddStraightPipe(Gondola, MatLib, "Metal", 0.05f, 8, {0, -7.4f, 0});
  Hanger->SetRollAngle(11.2f);
  Hanger->Position().SetZ(1.2f);
  AddCopies(Gondola, *Hanger, ObjectsOnly,
            {{{0, 0, -1.2f}, 0, 0, 11.2f}, {{0, 0, 1.2f}, 0, 0, -11.2f}, {{0, 0, -1.2f}, 0, 0, -11.2f}});
}

TGLBaseObject &AddGondola(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Gondola = Root.AddNewChild<TGLDummyCube>();
  // The pivot is at the beam's height, y 5; every part of the gondola hangs below it, so rolling
  // this node swings the whole gondola.
  Gondola->Position().SetPoint(0, 5, 0);
  AddSides(*Gondola);
  AddSeatBody(*Gondola);
  AddEndGuards(*Gondola, MatLib);
  AddBarsAndHangers(*Gondola, MatLib);
  return *Gondola;
}

struct TRider {
  float Z;
  float SeatX, SeatTurn;
  const char *Face, *Top, *Legs;
};

void AddRider(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, const TRider &Rider)
{
  auto *Holder = Root.AddNewChild<TGLDummyCube>();
  // The holder sits on the gondola's pivot so that AnimateSwings can roll it with its gondola. The
  // seat hangs 6.7 below it, and PoseRider reaches the arm through the seat as child 0.
  Holder->Position().SetPoint(0, 5, Rider.Z);
  auto *Seat = Holder->AddNewChild<TGLDummyCube>();
  Seat->SetTurnAngle(Rider.SeatTurn);
  Seat->Position().SetPoint(Rider.SeatX, -6.7f, 0);
  BuildFigure(Seat, &MatLib, Rider.Face, Rider.Top, Rider.Legs, -90, 0, {fgArms, fgHands, fgLegsHalfBent});
}

TGLBaseObject &AddRope(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Rope = AddStraightPipe(Root, MatLib, "LightBrown", 0.04f, 4, {0, -5.2f, 0.6f});
  Rope->Position().SetPoint(-1, 5, 0);
  Rope->SetRollAngle(15);
  return *Rope;
}

void AddRidersAndRopes(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The order rider, rope, rider, rope copy, rider, rope copy sets the root indices that
  // AnimateSwings uses. The outer riders sit at x -1.4 turned 180, and their ropes are the
  // mirrored copies at x 1.
  AddRider(Root, MatLib, {0, 1.4f, 0, "FaceBrown", "Orange70", "LightBrown"});
  TGLBaseObject &Rope = AddRope(Root, MatLib);
  AddRider(Root, MatLib, {4, -1.4f, 180, "FaceYellow", "Lilac", "Blue"});
  AddCopies(Root, Rope, ObjectsOnly, {{{1, 5, 4}, 180, 0, 15}});
  AddRider(Root, MatLib, {-4, -1.4f, 180, "FaceBrown", "Yellow", "MidBlue"});
  AddCopies(Root, Rope, ObjectsOnly, {{{1, 5, -4}, 180, 0, 15}});
}

// A U of radius 0.12 round the gondolas' pivot.
void AddBrackets(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Bracket = AddExtrusion(Root, 0.08f, UnstatedExtrusionParts);
  Bracket->Position().SetPoint(0, 5, 1);
  UseLibMaterial(*Bracket, MatLib, "Metal");
  TGLPathNodes &Nodes = Outline(*Bracket);
  Nodes.BeginUpdate();
  Nodes.AddNode(-0.12f, 0.2f, 0);
  AddCircle(Nodes, 0, 0, 0.12f, 16, 31);
  Nodes.AddNode(0.12f, 0, 0);
  Nodes.AddNode(0.12f, 0.2f, 0);
  Nodes.EndUpdate();
  // Twelve brackets in pairs 0.3 apart, one pair round each of the six hubs: z 1.2 and -1.2 for
  // the middle gondola, 2.8 and 5.2 for one outer gondola, -2.8 and -5.2 for the other.
  for (float Z : {1.3f, -1.08f, -1.38f, 5.0f, 5.3f, 2.92f, 2.62f, -3.0f, -2.7f, -5.08f, -5.38f})
    AddCopies(Root, *Bracket, ObjectsOnly, {{{0, 5, Z}, 0, 0, 0}});
}

void AddBeams(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // The beam, 13 long, runs along z, 0.35 above the pivots.
  AddCube(Root, MatLib, "Red2", 0.3f, 0.3f, 13)->Position().SetY(5.35f);
  auto *Cross = AddCube(Root, MatLib, "Red2", 2.4f, 0.3f, 0.3f);
  Cross->Position().SetPoint(0, 5.15f, 4);
  AddCopies(Root, *Cross, Default, {{{0, 0, -4}, 0, 0, 0}, {{0, 0, -8}, 0, 0, 0}});
}

// A bar 0.26 wide with a rounded top at the beam, long enough to reach the ground at its slant.
void AddFrames(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  // Rolled 25 degrees, a bar of length L = 10 / cos 25 = 11.03 drops exactly 10, from y 5.7 to
  // -4.3, the ground's level. The legs pair off in rolls of +25 and -25 into four A-frames at z of
  // about 6, 2, -2 and -6.
  const float W = 0.13f, L = 10 / std::cos(25 * Pi / 180);
  auto *Leg = AddExtrusion(Root, 0.26f, UnstatedExtrusionParts);
  Leg->Position().SetPoint(-0.5f, 5.7f, 6);
  Leg->SetRollAngle(25);
  UseLibMaterial(*Leg, MatLib, "Green70");
  TGLPathNodes &Nodes = Outline(*Leg);
  Nodes.BeginUpdate();
  Nodes.AddNode(W, -L, 0);
  Nodes.AddNode(W, -W, 0);
  AddCircle(Nodes, 0, 0, W, 28, 30, 2);
  AddCircle(Nodes, 0, 0, W, 0, 20, 2);
  Nodes.AddNode(-W, -W, 0);
  Nodes.AddNode(-W, -L, 0);
  Nodes.EndUpdate();
  AddCopies(Root, *Leg, ObjectsOnly,
            {{{0.5f, 5.7f, 5.74f}, 0, 0, -25},
             {{-0.5f, 5.7f, 2}, 0, 0, 25},
             {{0.5f, 5.7f, 1.74f}, 0, 0, -25},
             {{-0.5f, 5.7f, -2}, 0, 0, 25},
             {{0.5f, 5.7f, -2.26f}, 0, 0, -25},
             {{-0.5f, 5.7f, -6}, 0, 0, 25},
             {{0.5f, 5.7f, -6.26f}, 0, 0, -25}});
}

void AddGround(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Bar = Root.AddNewChild<TLinkage>(CreateSized, 0.2f, 0.1f, 8.0f, 10);
  Bar->Alignment = 1;
  Bar->Position().SetPoint(0, -1.5f, 6);
  UseLibMaterial(*Bar, MatLib, "Green50");
  AddCopies(Root, *Bar, Default, {{{0, 0, -4}, 0, 0, 0}, {{0, 0, -8}, 0, 0, 0}, {{0, 0, -12}, 0, 0, 0}});

  auto *Ground = Root.AddNewChild<TGLCube>();
  Ground->SetCubeWidth(12);
  Ground->SetCubeHeight(0.2f);
  Ground->SetCubeDepth(20);
  Ground->Position().SetY(-4.3f);
  SetOwnColours(*Ground, {0.4196f, 0.5569f, 0.1373f, 1}, {0.3f, 0.3f, 0.3f, 1});

  auto *Brace = AddCube(Root, MatLib, "Green70", 0.2f, 9.5f, 0.2f);
  Brace->SetPitchAngle(20);
  Brace->Position().SetPoint(0, 0.2f, 7.8f);
  AddCopies(Root, *Brace, ObjectsOnly, {{{0, 0.2f, -7.8f}, 0, -20, 0}});
}

// Rolls a rider's holder with its gondola, its pulling arm by the middle gondola's swing C (the
// outer riders face the other way) and its rope by RopeRoll.
void PoseRider(TGLBaseObject &Root, int Rider, int Rope, float HolderRoll, float C, float RopeRoll)
{
  if (TGLBaseObject *Holder = NodeAt(Root, {Rider}))
    Holder->SetRollAngle(HolderRoll);
  if (TGLBaseObject *Arm = NodeAt(Root, {Rider, 0, SwingsRiderArm}))
    Arm->SetRollAngle(-90 - C);
  if (TGLBaseObject *Line = NodeAt(Root, {Rope}))
    Line->SetRollAngle(RopeRoll);
}

}  // namespace

void BuildSwings(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TGLBaseObject &Gondola = AddGondola(Root, MatLib);
  AddCopies(Root, Gondola, ObjectsOnly, {{{0, 5, 4}, 0, 0, 0}, {{0, 5, -4}, 0, 0, 0}});
  AddRidersAndRopes(Root, MatLib);
  AddBrackets(Root, MatLib);
  AddBeams(Root, MatLib);
  AddFrames(Root, MatLib);
  AddGround(Root, MatLib);
}

float SwingsRopeRoll(float Swing)
{
  // Simplifies to atan((1.4 cos S + 5 sin S - 0.2) / (5 cos S - 1.4 sin S)). At S = 0 that is
  // atan(1.2 / 5), about 13.5 degrees; at 50 it is about 64.7 and at -50 about -36.1. The
  // denominator stays positive until S is about 74.4, beyond the 50 degree swing.
  const float H = std::cos(Swing * Pi / 180), L = std::sin(Swing * Pi / 180);
  const float M = 1.4f - 1.2f * H, O = 5 - 1.2f * L;
  return std::atan((H * M + L * O + 1) / (H * O - L * M)) * 180 / Pi;
}

void AnimateSwings(TGLBaseObject &Root, float Phase)
{
  // C runs from -50 to 50 degrees; at Phase 90 it is 50, and every rope rolls about 64.7.
  const float C = SwingAmplitude * std::sin(Phase * Pi / 180);
  const float R = SwingsRopeRoll(C);
  for (const auto &[Gondola, Swing] : {std::pair{SwingsGondola, C}, {SwingsGondolaCopy1, -C}, {SwingsGondolaCopy2, -C}})
    if (TGLBaseObject *Node = NodeAt(Root, {Gondola}))
      Node->SetRollAngle(Swing);
  // Each holder rolls with its own gondola, the middle one by C and the outer two by -C, while
  // every arm takes -90 - C.
  PoseRider(Root, SwingsRider1, SwingsRope1, C, C, R);
  PoseRider(Root, SwingsRider2, SwingsRope2, -C, C, R);
  PoseRider(Root, SwingsRider3, SwingsRope3, -C, C, R);
}
