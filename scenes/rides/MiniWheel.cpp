/*
 * Builds, animates and reshapes the small big wheel. The wheel, belt, motor pulley, motor and
 * stand pieces are added to Root, and the wheel's own parts to the wheel, in exactly the order the
 * header's index constants give. AnimateMiniWheel, ShowMiniWheelAssembly and SetMiniWheelRatio all
 * find nodes by those indexes, so any change to the build order must also change the constants.
 * Build and ratio change both pass the ratio through ClampedRatio and derive the wheel pulley's
 * radius as MiniWheelPulleyFactor x ratio. This keeps the pulley and the belt's driven radius in
 * step.
 */
#include "scenes/rides/MiniWheel.h"

#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"
#include "parts/WhrlnObjects.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Solids.h"
#include "scenes/SceneFiles.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/rides/RideNodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Options shared by the wheel's turned copies.
const TGLProxyObjectOptions DefaultCopy{pooEffects, pooObjects, pooTransformation};

// A point on the gondola circle in the wheel's xy plane, e.g. 90 degrees gives (0, 13.3, Z).
TVector4f OnGondolaCircle(float Degrees, float Z)
{
  const float A = Degrees * std::numbers::pi_v<float> / 180;
  return VectorMake(MiniWheelGondolaRadius * std::cos(A), MiniWheelGondolaRadius * std::sin(A), Z);
}

// Five gondolas sit at 0, 36, ... 144 degrees, each followed at once by its proxy 180 degrees
// further on. The result is ten gondolas 36 degrees apart, filling children 0..9 with master and
// copy alternating. The texture is loaded only if the model loaded. The proxies copy the objects
// but keep their own position.
void AddGondolas(TGLDummyCube &Wheel)
{
  for (int j = 1; j <= 5; ++j) {
    const float P = float(j - 1) * 36;
    auto *Gondola = Wheel.AddNewChild<TGLFreeForm>();
    Gondola->Position().SetVector(OnGondolaCircle(P, 0));
    if (LoadSceneModel(*Gondola, "MiniGond.3ds"))
      LoadSceneTexture(Gondola->Material(), QString("MGond%1.png").arg(j));
    AddProxy(Wheel, *Gondola, {pooObjects})->Position().SetVector(OnGondolaCircle(P + 180, 0));
  }
}

// A master and its nine copies turned 36 degrees apart.
void AddTenfold(TGLDummyCube &Wheel, TGLBaseObject &Master)
{
  // Rolls of 36, 72, ... 324 degrees about the wheel's axis.
  for (int k = 1; k <= 9; ++k)
    AddProxy(Wheel, Master, DefaultCopy)->SetRollAngle(float(k) * 36);
}

// The rim lies 0.5 outside the gondola circle. The bar spans the circle's diameter plus 1, e.g. 2
// x 13.3 + 1 = 27.6. The pins sit on the gondola circle, and the copies of each are rolled 36
// degrees apart.
void AddFrame(TGLDummyCube &Wheel, TGLMaterialLibrary &MatLib)
{
  auto *Rim = Wheel.AddNewChild<TGLTorus>();
  Rim->SetMajorRadius(MiniWheelGondolaRadius + 0.5f);
  Rim->SetMinorRadius(0.2f);
  Rim->SetRings(32);
  Rim->SetSides(16);
  UseLibMaterial(*Rim, MatLib, "Metal");
  Rim->Position().SetZ(-2);

  auto *Bar = Wheel.AddNewChild<TGLCube>();
  Bar->SetCubeWidth(2 * MiniWheelGondolaRadius + 1);
  Bar->SetCubeHeight(0.5f);
  Bar->SetCubeDepth(0.5f);
  UseLibMaterial(*Bar, MatLib, "Metal");
  Bar->Position().SetZ(-2);
  AddTenfold(Wheel, *Bar);

  auto *Pin = AddCylinder(Wheel, MatLib, "Bronze", 0.2f, 0.2f, 1, 16, {cySides, cyTop});
  Pin->SetPitchAngle(90);
  Pin->Position().SetPoint(MiniWheelGondolaRadius, 0, -1.9f);
  AddTenfold(Wheel, *Pin);
}

void AddCentre(TGLDummyCube &Wheel, TGLMaterialLibrary &MatLib, float Ratio)
{
  auto *Hub = AddCylinder(Wheel, MatLib, "Bronze", 0.25f, 0.25f, 2.2f, 16, {cySides, cyTop});
  Hub->SetPitchAngle(90);
  Hub->Position().SetZ(-2.85f);

  auto *Disc = Wheel.AddNewChild<TRoundaboutBase>();
  Disc->Radius = 2;
  Disc->Height = 0.2f;
  Disc->Slices = 10;
  Disc->Colour = {0.575f, 0.36f, 0.515f, 1};
  LoadSceneTexture(Disc->Material(), "MWheel.png");
  Disc->SetPitchAngle(-90);
  Disc->SetTurnAngle(-18);
  Disc->Position().SetZ(-1.7f);

  // The wheel pulley's outer radius b scales with the ratio. For example, Ratio 2 gives b 0.7, a
  // groove radius of 0.5 and a core of max(0.3, 0.1) = 0.3.
  const float b = MiniWheelPulleyFactor * Ratio;
  auto *Pulley = Wheel.AddChild(MakeVPulley(32, b, b - 0.2f, MiniWheelCoreRadius(b), MiniWheelPulleyWidth));
  UseLibMaterial(*Pulley, MatLib, "Metal");
  Pulley->SetPitchAngle(90);
  Pulley->Position().SetZ(-3.7f);
}

// The driven radius matches the wheel pulley and the drive radius matches the motor pulley.
// Centring the belt at y -2 puts it halfway between the wheel at y 0 and the motor pulley at y -4.
void AddBelt(TGLBaseObject &Root, float Ratio)
{
  auto *Belt = Root.AddNewChild<TBelt>();
  Belt->Width = 0.225f;
  Belt->Thickness = 0.075f;
  Belt->Inset = 0.2f;
  Belt->DrivenRadius = MiniWheelPulleyFactor * Ratio;
  Belt->DriveRadius = MiniWheelPulleyFactor;
  Belt->CentreDistance = MiniWheelCentreDistance;
  Belt->SetRollAngle(-90);
  Belt->Position().SetPoint(0, -MiniWheelCentreDistance / 2, -3.7f);
}

// A green solid with both end faces; the caller adds its contour.
TGLExtrusionSolid *AddGreenExtrusion(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, float Height)
{
  auto *Solid = Parent.AddNewChild<TGLExtrusionSolid>();
  Solid->SetHeight(Height);
  Solid->SetParts({espOutside, espStartPolygon, espStopPolygon});
  UseLibMaterial(*Solid, MatLib, "Green50");
  return Solid;
}

void AddStand(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Ground = Root.AddNewChild<TGLCube>();
  Ground->SetCubeWidth(24);
  Ground->SetCubeHeight(0.5f);
  Ground->SetCubeDepth(16);
  UseLibMaterial(*Ground, MatLib, "MidBrown");
  // A slab 0.5 thick centred at -17.25 has its top at -17, where the support's outline starts.
  Ground->Position().SetY(-17.25f);

  auto *Support = AddGreenExtrusion(Root, MatLib, 0.5f);
  TGLPathNodes &Outline = Support->Contours().Add().Nodes();
  Outline.AddNode(3, -17, 0);
  AddHalfCircleNodes(Outline, 1);
  Outline.AddNode(-3, -17, 0);
  Support->Position().SetZ(-3.2f);

  auto *Bracket = Root.AddNewChild<TGLCube>();
  Bracket->SetCubeWidth(1.6f);
  Bracket->SetCubeHeight(0.2f);
  Bracket->SetCubeDepth(2.5f);
  UseLibMaterial(*Bracket, MatLib, "Green50");
  Bracket->Position().SetPoint(0, -4.7f, -4.4f);
  auto *Cradle = AddGreenExtrusion(*Bracket, MatLib, 0.3f);
  TGLPathNodes &Round = Cradle->Contours().Add().Nodes();
  AddHalfCircleNodes(Round, 0.7f);
  Round.AddNode(-0.7f, -0.6f, 0);
  Round.AddNode(0.7f, -0.6f, 0);
  Cradle->Position().SetPoint(0, 0.7f, -0.7f);

  auto *Gusset = AddGreenExtrusion(Root, MatLib, 0.2f);
  TGLPathNodes &Triangle = Gusset->Contours().Add().Nodes();
  Triangle.AddNode(0, 0, 0);
  Triangle.AddNode(0, -2, 0);
  Triangle.AddNode(2, 0, 0);
  Gusset->SetTurnAngle(90);
  Gusset->Position().SetPoint(-0.1f, -4.7f, -3.15f);
}

}  // namespace

float MiniWheelCoreRadius(float OuterRadius)
{
  return std::max(OuterRadius - 0.4f, 0.25f * MiniWheelPulleyWidth + 0.025f);
}

void BuildMiniWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio)
{
  const float R = ClampedRatio(Ratio);
  // The wheel must be Root's first child, then belt, motor pulley, motor and the stand, to match
  // the MiniWheel index constants.
  auto *Wheel = Root.AddNewChild<TGLDummyCube>();
  AddGondolas(*Wheel);
  AddFrame(*Wheel, MatLib);
  AddCentre(*Wheel, MatLib, R);
  AddBelt(Root, R);
  // The motor pulley's outer radius equals MiniWheelPulleyFactor, the belt's drive radius. It sits
  // at the belt's far end, MiniWheelCentreDistance below the wheel.
  auto *MotorPulley = Root.AddChild(MakeVPulley(16, MiniWheelPulleyFactor, 0.25f, 0.15f, 0.4f));
  UseLibMaterial(*MotorPulley, MatLib, "Metal");
  MotorPulley->SetPitchAngle(90);
  MotorPulley->Position().SetPoint(0, -MiniWheelCentreDistance, -3.7f);
  auto *Motor = AddMotor(Root, MatLib, {0.6f, 1.2f, 0.5f, 0.1f, 0.62f, 0.1f, 1, 0.6f, 10});
  Motor->SetPitchAngle(-90);
  Motor->Position().SetPoint(0, -MiniWheelCentreDistance, -5);
  AddStand(Root, MatLib);
}

void AnimateMiniWheel(TGLBaseObject &Root, float Phase, float InvRatio)
{
  TGLBaseObject *Wheel = NodeAt(Root, {MiniWheelWheel});
  if (!Wheel)
    return;
  // Each gondola, children 0..9, is rolled by -a inside a wheel rolled by a, so it stays level.
  // For example, a scale of 0.5 and Phase 100 give the wheel 50 and the gondolas -50. The count
  // check stops at a wheel with fewer children.
  const float a = Phase * ClampedInvRatio(InvRatio);
  Wheel->SetRollAngle(a);
  for (int i = 0; i <= MiniWheelLastGondola && i < Wheel->Count(); ++i)
    Wheel->Children(i)->SetRollAngle(-a);
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {MiniWheelBelt})))
    Belt->SetAngle(Phase);
  // Pitched by 90, the pulley turns about its axle.
  if (TGLBaseObject *MotorPulley = NodeAt(Root, {MiniWheelMotorPulley}))
    MotorPulley->SetTurnAngle(-Phase);
}

void ShowMiniWheelAssembly(TGLBaseObject &Root, bool Show)
{
  if (TGLBaseObject *Wheel = NodeAt(Root, {MiniWheelWheel}))
    for (int i = 0; i <= MiniWheelLastPin && i < Wheel->Count(); ++i)
      Wheel->Children(i)->SetVisible(Show);
  SetChildrenVisible(Root, MiniWheelGround, Show);
}

void SetMiniWheelRatio(TGLBaseObject &Root, float Ratio)
{
  // The same radius formula as the build, so a reshaped pulley matches one built at that ratio.
  const float b = MiniWheelPulleyFactor * ClampedRatio(Ratio);
  if (auto *Pulley = dynamic_cast<TGLRevolutionSolid *>(NodeAt(Root, {MiniWheelWheel, MiniWheelPulley})))
    ReshapeVPulley(*Pulley, b, b - 0.2f, MiniWheelCoreRadius(b), MiniWheelPulleyWidth);
  if (auto *Belt = dynamic_cast<TBelt *>(NodeAt(Root, {MiniWheelBelt}))) {
    Belt->DrivenRadius = b;
    Belt->DriveRadius = MiniWheelPulleyFactor;
    // The belt rebuilds for its new radii only once StructureChanged is called.
    Belt->StructureChanged();
  }
}
