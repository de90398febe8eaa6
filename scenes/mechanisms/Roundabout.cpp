/*
 * Builds a roundabout under Root and turns it from a phase. BuildRotary puts every moving part
 * under one dummy group, the first child of Root, while the grass board goes straight under Root.
 * One turn of that group in AnimateRotary therefore spins the rails, platform, panels, foot ring,
 * pole and rider, and leaves the ground still. The rails and the side panels are each built once
 * and repeated round the axis as five turned proxies, giving six of each at 60-degree steps.
 */
#include "scenes/mechanisms/Roundabout.h"

#include "parts/BodyParts.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Solids.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <cmath>
#include <numbers>

// This is the radius at the rails' lower ends. The platform and the foot ring are sized from it.
const float RotaryRadius = 5.0f;
const float RotaryRailHeight = 2.8f;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int Sides = 6;
constexpr float SideTurn = 360.0f / Sides;
constexpr float PlatformHeight = 0.2f;

TGLBaseObject &AddRail(TGLBaseObject &Roundabout, TGLMaterialLibrary &MatLib)
{
  const float R = RotaryRadius, H = RotaryRailHeight;
  auto *Rail = Roundabout.AddNewChild<TGLPipe>();
  Rail->SetRadius(0.1f);
  Rail->SetParts({ppOutside});
  UseLibMaterial(*Rail, MatLib, "Metal");
  TGLPathNodes &Nodes = Rail->Nodes();
  Nodes.BeginUpdate();
  // The rail starts on the axis at the top, runs out to the bend, and drops to the ground at the
  // rim.
  Nodes.AddNode(0, H, 0);
  // A quarter bend of radius 0.5 from the top run down to the rim.
  for (int i = 0; i <= 10; ++i) {
    const float A = float(i) * 0.1f * Pi / 2;
    // A runs from 0 to pi / 2 over 11 nodes, moving from (4.5, 2.8) to (5, 2.3) for R = 5 and H =
    // 2.8.
    Nodes.AddNode(R - 0.5f + 0.5f * std::sin(A), H - 0.5f + 0.5f * std::cos(A), 0);
  }
  Nodes.AddNode(R, 0, 0);
  Nodes.EndUpdate();
  return *Rail;
}

// Copies that stand where their master stands turned about the axis; with the default options
// the master's own offset applies after the copy's turn.
void AddTurnedCopies(TGLBaseObject &Roundabout, TGLBaseObject &Master)
{
  // i runs from 1 to 5, giving turns of 60 to 300 degrees; the master itself stands at 0.
  for (int i = 1; i < Sides; ++i)
    AddProxy(Roundabout, Master, {pooEffects, pooObjects, pooTransformation})->SetTurnAngle(SideTurn * float(i));
}

void AddPlatform(TGLBaseObject &Roundabout, TGLMaterialLibrary &MatLib)
{
  auto *Platform = Roundabout.AddNewChild<TGLExtrusionSolid>();
  Platform->SetHeight(PlatformHeight);
  Platform->SetParts({espOutside, espStartPolygon, espStopPolygon});
  Platform->SetPitchAngle(90);
  // The platform is raised to H - 0.7, which is 2.1. Its hexagon's corners lie at radius 4.5, 0.5
  // inside the rails.
  Platform->Position().SetY(RotaryRailHeight - 0.7f);
  UseLibMaterial(*Platform, MatLib, "LightBrown");
  TGLPathNodes &Hexagon = Platform->Contours().Add().Nodes();
  Hexagon.BeginUpdate();
  for (int i = 0; i < Sides; ++i) {
    const float A = float(i) * 2 * Pi / Sides;
    Hexagon.AddNode((RotaryRadius - 0.5f) * std::cos(A), (RotaryRadius - 0.5f) * std::sin(A), 0);
  }
  Hexagon.EndUpdate();
}

void AddRectangle(TGLExtrusionSolid &Solid, float X0, float Y0, float X1, float Y1)
{
  TGLPathNodes &Nodes = Solid.Contours().Add().Nodes();
  Nodes.BeginUpdate();
  Nodes.AddNode(X1, Y0, 0);
  Nodes.AddNode(X1, Y1, 0);
  Nodes.AddNode(X0, Y1, 0);
  Nodes.AddNode(X0, Y0, 0);
  Nodes.EndUpdate();
}

// An upright panel on the platform's +z side, its face towards the centre, with nine slots
// between ten bars of equal width.
TGLBaseObject &AddSidePanel(TGLBaseObject &Roundabout, TGLMaterialLibrary &MatLib)
{
  auto *Panel = Roundabout.AddNewChild<TGLExtrusionSolid>();
  Panel->SetHeight(0.2f);
  Panel->SetParts({espOutside, espStartPolygon, espStopPolygon});
  // 4.4 cos(pi / 6) is about 3.81, the apothem of a hexagon whose side is 4.4, the panel's width.
  // Less 0.2, the panel sits at about 3.61.
  Panel->Position().SetZ(4.4f * std::cos(Pi / 6) - 0.2f);
  UseLibMaterial(*Panel, MatLib, "Brown80");
  const float Top = RotaryRailHeight - 0.7f;
  AddRectangle(*Panel, -2.2f, 0, 2.2f, Top);
  // The width is cut into 19 stripes of S, about 0.232 each. The odd stripes 1 to 17 become the
  // nine slots and the ten even ones stay as bars. Each slot stops S short of the top and the
  // bottom.
  const float S = 4.4f / 19;
  for (int n = 1; n <= 9; ++n) {
    const float X0 = -2.2f + float(2 * n - 1) * S;
    AddRectangle(*Panel, X0, S, X0 + S, Top - S);
  }
  return *Panel;
}

void AddFootRing(TGLBaseObject &Roundabout, TGLMaterialLibrary &MatLib)
{
  auto *Ring = Roundabout.AddNewChild<TGLAnnulus>();
  Ring->SetTopRadius(RotaryRadius + 0.3f);
  // The bottom inner radius equals the outer 5.3, so the bottom ring has no width, while the top
  // ring runs from 3.5 out to 5.3.
  Ring->SetTopInnerRadius(RotaryRadius - 1.5f);
  Ring->SetBottomRadius(RotaryRadius + 0.3f);
  Ring->SetBottomInnerRadius(RotaryRadius + 0.3f);
  Ring->SetHeight(0.2f);
  Ring->SetSlices(30);
  Ring->SetStacks(1);
  Ring->SetLoops(1);
  Ring->Position().SetY(-0.1f);
  UseLibMaterial(*Ring, MatLib, "LightBrown");
}

void AddChild(TGLBaseObject &Roundabout, TGLMaterialLibrary &MatLib)
{
  auto *Group = Roundabout.AddNewChild<TGLDummyCube>();
  Group->Position().SetPoint(1.2f, RotaryRailHeight - 0.5f, 3.4f);
  Group->SetTurnAngle(90);
  Group->Scale().SetPoint(0.9f, 0.9f, 0.9f);
  BuildReachingFigure(Group, &MatLib, "FaceBrown", "Orange40", "Blue", 0, 0, -10, {fgArms, fgHands, fgArmsPitched});
}

}  // namespace

void BuildRotary(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Roundabout = Root.AddNewChild<TGLDummyCube>();
  AddTurnedCopies(*Roundabout, AddRail(*Roundabout, MatLib));
  AddPlatform(*Roundabout, MatLib);
  AddTurnedCopies(*Roundabout, AddSidePanel(*Roundabout, MatLib));
  AddFootRing(*Roundabout, MatLib);
  AddCylinder(*Roundabout, MatLib, "Metal", 0.5f, 0.5f, 3.6f, 16)->Position().SetY(1.3f);
  AddChild(*Roundabout, MatLib);

  // The board is added under Root, not the roundabout, so it stays still while the group turns.
  AddCube(Root, MatLib, "Green50", 15, 0.1f, 15)->Position().SetY(-0.5f);
}

void AnimateRotary(TGLBaseObject &Root, float Phase)
{
  // Phase is in degrees, so 90 gives a quarter turn. A Root without that child is left alone.
  if (TGLBaseObject *Roundabout = NodeAt(Root, {RotaryRoundabout}))
    Roundabout->SetTurnAngle(Phase);
}
