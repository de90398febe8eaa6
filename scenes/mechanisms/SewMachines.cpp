/*
 * Builds the sewing machine from linkages, a pear cam and cylinders, and poses it for a crank
 * angle. AnimateSewMachine finds its parts by child index, so BuildSewMachine must add them in the
 * order of the Sew constants. Each pose places the crank pin first, then hangs the rod and needle
 * bar from it, then solves the four-bar for the rocker and the link. The poses set at build equal
 * those at phase 0.
 */
#include "scenes/mechanisms/SewMachines.h"

#include "parts/Qb3GLObjects.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/mechanisms/SMachineObjects.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float RadToDeg = 180 / Pi;

const float RodLength = 0.5f;
const float LinkLength = 0.5f;
const float RockerLength = 0.8f;
const float CrankRadius = 0.3f;
const float CrankHeight = 0.5f;
// Both the rise and the run of a link of LinkLength at 45 degrees, about 0.354.
const float LinkRise = LinkLength * std::numbers::sqrt2_v<float> / 2;

TLinkage *AddLinkage(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, const QString &Material, float Length,
                     std::uint8_t Alignment)
{
  auto *Link = Root.AddNewChild<TLinkage>(CreateSized, 0.06f, 0.04f, Length, 20);
  Link->Alignment = Alignment;
  Link->UseColor = true;
  UseLibMaterial(*Link, MatLib, Material);
  return Link;
}

void AddCrank(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Crank = Root.AddNewChild<TPearCam>(CreateSized, 0.15f, 0.1f, CrankRadius, 0.1f, 20);
  Crank->Position().SetPoint(0, CrankHeight, -0.05f);
  Crank->SetRollAngle(-90);
  UseLibMaterial(*Crank, MatLib, "Brass");

  auto *Shaft = AddCylinder(*Crank, MatLib, "Metal", 0.05f, 0.05f, 1, 20);
  Shaft->SetPitchAngle(90);
  Shaft->Position().SetZ(-0.55f);
  auto *Pin = AddCylinder(*Crank, MatLib, "Bronze", 0.03f, 0.03f, 0.08f, 20, {cySides});
  Pin->SetPitchAngle(90);
  Pin->Position().SetPoint(-CrankRadius, 0, 0.09f);
  auto *Cap = AddCylinder(*Crank, MatLib, "Bronze", 0.03f, 0.04f, 0.01f, 20, {cySides, cyTop});
  Cap->SetPitchAngle(-90);
  Cap->Position().SetPoint(-CrankRadius, 0, 0.175f);
}

void AddNeedleBar(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Block = Root.AddNewChild<TGLCube>();
  Block->SetCubeWidth(0.1f);
  Block->SetCubeHeight(0.1f);
  Block->SetCubeDepth(0.1f);
  Block->Position().SetPoint(0, 0.3f, 0.2f);
  UseLibMaterial(*Block, MatLib, "Brass");

  AddCylinder(*Block, MatLib, "Bronze", 0.012f, 0.012f, 1.5f, 20)->Position().SetY(-0.04f);
  auto *Collar = AddCylinder(*Block, MatLib, "Bronze", 0.03f, 0.03f, 0.03f, 20, {cySides});
  Collar->SetPitchAngle(90);
  Collar->Position().SetZ(-0.065f);
  auto *Cap = AddCylinder(*Block, MatLib, "Bronze", 0.03f, 0.04f, 0.01f, 16, {cySides, cyTop});
  Cap->SetPitchAngle(90);
  Cap->Position().SetZ(-0.125f);
  auto *Needle = Block->AddNewChild<TNeedle>();
  Needle->Position().SetY(-0.84f);
  UseLibMaterial(*Needle, MatLib, "Metal");
  AddCylinder(*Block, MatLib, "Bronze", 0.02f, 0.02f, 0.1f, 10)->Position().SetY(-0.8f);
}

void AddRocker(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TLinkage *Rocker = AddLinkage(Root, MatLib, "Blue", RockerLength, 2);
  Rocker->Position().SetPoint(RockerPivot.X, RockerPivot.Y, 0.1f);
  auto *Axle = Rocker->AddNewChild<TLinkAxle>(CreateSized, 0.08f, 0.03f, 0.04f, 0.01f, 20, false);
  Axle->Position().SetPoint(RockerLength, 0, -0.02f);
  UseLibMaterial(*Axle, MatLib, "Bronze");
  AddCylinder(*Rocker, MatLib, "Bronze", 0.03f, 0.03f, 0.1f, 20)->SetPitchAngle(90);
}

void AddTakeUpLever(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  TLinkage *Link = AddLinkage(Root, MatLib, "Red", LinkLength, 2);
  Link->SetRollAngle(45);
  Link->Position().SetPoint(0, CrankHeight + CrankRadius, 0.06f);
  auto *Eye = Link->AddNewChild<TSMRing>();
  // The eye's roll of -45 undoes the link's 45 at build, so the ring starts level.
  Eye->Position().SetPoint(0.6414f, -0.1414f, 0);
  Eye->SetRollAngle(-45);
  UseLibMaterial(*Eye, MatLib, "Red");
}

void AddFrame(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Frame = Root.AddNewChild<TOpenBox>(CreateSized, 0.1f, 0.15f, 0.8f, 0.02f);
  Frame->SetStyle(TOpenBox::bsArchedEnds);
  Frame->SetUseColor(true);
  Frame->SetCornerRadius(0.05f);
  Frame->SetPitchAngle(90);
  Frame->Position().SetZ(0.22f);
  UseLibMaterial(*Frame, MatLib, "Red");
}

}  // namespace

// (0.354 - 0.8, 0.3 + 0.354 + 0.5) = (-0.446, 1.154): the link's far end at phase 0 lies
// RockerLength to the pivot's right.
const TAffineVector RockerPivot{LinkRise - RockerLength, CrankRadius + LinkRise + CrankHeight};

void BuildSewMachine(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddCrank(Root, MatLib);
  TLinkage *Rod = AddLinkage(Root, MatLib, "Blue", RodLength, 0);
  Rod->SetRollAngle(90);
  Rod->Position().SetPoint(0, CrankHeight + CrankRadius, 0.1f);
  AddNeedleBar(Root, MatLib);
  AddRocker(Root, MatLib);
  AddTakeUpLever(Root, MatLib);
  AddFrame(Root, MatLib);
}

void AnimateSewMachine(TGLBaseObject &Root, float Phase)
{
  if (Root.Count() < 5)
    return;
  const float p = Phase / RadToDeg;
  Root.Children(SewCrank)->SetRollAngle(-Phase - 90);
  const float px = CrankRadius * std::sin(p), py = CrankRadius * std::cos(p) + CrankHeight;

  TGLBaseObject &Rod = *Root.Children(SewRod);
  Rod.Position().SetPoint(px, py, Rod.Position().Z());
  // a is the rod's lean from vertical; px stays within 0.3 of zero, below RodLength, so asin is
  // defined. At phase 90, px 0.3 and py 0.5 give a = asin(0.6), about 36.9 degrees, a roll of 53.1
  // and the needle bar at y 0.5 - 0.5 × 0.8 = 0.1.
  const float a = std::asin(px / RodLength);
  Rod.SetRollAngle(90 - a * RadToDeg);
  Root.Children(SewNeedleBar)->Position().SetY(py - RodLength * std::cos(a));

  const float Gx = RockerPivot.X, Gy = RockerPivot.Y;
  const float d = std::hypot(px - Gx, py - Gy);
  // c is the angle at the pivot between the rocker and the line to the pin, by the cosine rule on
  // the triangle of sides RockerLength, d and LinkLength.
  const float c = std::acos((RockerLength * RockerLength + d * d - LinkLength * LinkLength) / (2 * RockerLength * d));
  // e is the rocker's angle below level. At phase 0, d is about 0.570 and c and the atan term are
  // both about 0.67 rad, so e is about 0 and the rocker lies level as built.
  const float e = std::atan((Gy - py) / (px - Gx)) - c;
  Root.Children(SewRocker)->SetRollAngle(-e * RadToDeg);
  // The rocker's free end, which the link must reach; at phase 0 it is (0.354, 1.154).
  const float qx = RockerLength * std::cos(e) + Gx, qy = Gy - RockerLength * std::sin(e);

  TGLBaseObject &Link = *Root.Children(SewTakeUpLink);
  Link.Position().SetPoint(px, py, Link.Position().Z());
  // The link points from the pin to the rocker's end, 45 degrees at phase 0. A vertical link is
  // set to 90 degrees rather than dividing by zero.
  const float f = qx == px ? Pi / 2 : std::atan((qy - py) / (qx - px));
  Link.SetRollAngle(f * RadToDeg);
}
