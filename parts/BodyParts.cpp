#include "parts/BodyParts.h"

#include "parts/BodyObjects.h"
#include "parts/PipeSteps.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct TPoint2 {
  float X, Y;
};

// Where a figure's pieces go and how they are turned; the three builders differ only in this.
struct TFigureLayout {
  TAffineVector Head;
  TAffineVector Torso;
  float Lean = 0;  // roll of the head and the torso, degrees
  TAffineVector Arm1;
  TAffineVector Arm2;
  float ArmPitch = 20;  // forward pitch of the arms with fgArmsPitched, degrees
  TAffineVector Hips;   // where the legs and feet are measured from
  bool SmoothLegs = false;
};

struct TFigureMaterials {
  TGLMaterialLibrary *Library;
  QString Face, Top, Legs;
};

const QString HandMaterial = QStringLiteral("Pink70");

// Steps per span of the torso's spline: its profile is nearly straight, so more change no pixel
// that shows.
constexpr int SplineSteps = 2;
// A seated figure from its feet to the top of its head, the size a view zoomed to one rider shows.
constexpr float SeatedFigureHeight = 3.5f;
constexpr float ArmRadius = 0.15f;

void UseMaterial(TGLSceneObject &Node, TGLMaterialLibrary *Library, const QString &Name)
{
  Node.Material().MaterialLibrary = Library;
  Node.Material().LibMaterialName = Name;
}

TGLProxyObject *AddCopy(TGLDummyCube &Parent, TGLBaseObject &Master)
{
  TGLProxyObject *Copy = Parent.AddNewChild<TGLProxyObject>();
  Copy->SetMasterObject(&Master);
  Copy->SetProxyOptions({pooObjects});
  return Copy;
}

void AddHead(TGLDummyCube &Parent, const TFigureMaterials &M, const TFigureLayout &L)
{
  THead *Head = Parent.AddNewChild<THead>();
  Head->Position().SetPoint(L.Head.X, L.Head.Y, L.Head.Z);
  Head->SetRollAngle(L.Lean);
  UseMaterial(*Head, M.Library, M.Face);
}

// A square section (four slices turned 45 degrees), narrowing to the shoulders. The lean comes
// before the turn so that the torso leans about the figure's own Z axis, as the head does.
void AddTorso(TGLDummyCube &Parent, const TFigureMaterials &M, const TFigureLayout &L)
{
  constexpr TPoint2 Profile[] = {{0, 1.5f}, {0.25f, 1.5f}, {0.5f, 1.25f}, {0.6f, 0}, {0, 0}};
  TGLRevolutionSolid *Torso = Parent.AddNewChild<TGLRevolutionSolid>();
  Torso->SetRollAngle(L.Lean);
  Torso->SetTurnAngle(45);
  Torso->SetParts({rspOutside, rspStartPolygon, rspStopPolygon});
  Torso->SetSplineMode(lsmCubicSpline);
  Torso->SetDivision(SplineSteps);
  Torso->SetSlices(4);
  Torso->Position().SetPoint(L.Torso.X, L.Torso.Y, L.Torso.Z);
  UseMaterial(*Torso, M.Library, M.Top);
  for (const TPoint2 &P : Profile)
    Torso->Nodes().AddNode(P.X, P.Y, 0);
}

void AddHand(TGLPipe &Arm, const TFigureMaterials &M)
{
  constexpr TPoint2 Contour[] = {{-0.1f, 0}, {-0.2f, -0.2f}, {-0.15f, -0.3f}, {0.15f, -0.3f}, {0.2f, -0.2f}, {0.1f, 0}};
  TGLExtrusionSolid *Hand = Arm.AddNewChild<TGLExtrusionSolid>();
  Hand->SetHeight(0.1f);
  Hand->Position().SetPoint(0, -1, 0.25f);
  Hand->SetParts({espOutside, espStartPolygon, espStopPolygon});
  UseMaterial(*Hand, M.Library, HandMaterial);
  TGLContour &Outline = Hand->Contours().Add();
  for (const TPoint2 &P : Contour)
    Outline.Nodes().AddNode(P.X, P.Y, 0);
}

// The first arm is a pipe (with the hand as its child); the second an objects-only copy turned
// round, so it shows the hand too.
void AddArms(TGLDummyCube &Parent, const TFigureMaterials &M, const TFigureLayout &L, float Arm1Roll, float Arm2Roll,
             TFigureParts Parts)
{
  const float Pitch = Parts.Contains(fgArmsPitched) ? -L.ArmPitch : 0.0f;
  TGLPipe *Arm = Parent.AddNewChild<TGLPipe>();
  Arm->Position().SetPoint(L.Arm1.X, L.Arm1.Y, L.Arm1.Z);
  Arm->SetSplineMode(lsmCubicSpline);
  Arm->SetParts({ppOutside, ppStopDisk});
  Arm->SetRollAngle(Arm1Roll);
  Arm->SetPitchAngle(Pitch);
  UseMaterial(*Arm, M.Library, M.Top);
  Arm->SetRadius(ArmRadius);
  Arm->Nodes().AddNode(0, 0, 0);
  Arm->Nodes().AddNode(0, -0.2f, 0.2f);
  Arm->Nodes().AddNode(0, -1, 0.3f);
  // The arm bends sharply at the shoulder, which a view zoomed to one rider shows.
  Arm->SetDetailCut(ClosestViewPixels(SeatedFigureHeight), [Arm](float Pixels) {
    Arm->SetDivision(SmoothDivision(Arm->Nodes().Points(), Pixels));
    Arm->SetSlices(RoundSlices(ArmRadius, Pixels));
  });
  if (Parts.Contains(fgHands))
    AddHand(*Arm, M);

  TGLProxyObject *Second = AddCopy(Parent, *Arm);
  Second->SetTurnAngle(180);
  Second->SetRollAngle(Arm2Roll);
  Second->SetPitchAngle(Pitch);
  Second->Position().SetPoint(L.Arm2.X, L.Arm2.Y, L.Arm2.Z);
}

// The leg's side outline (thigh forward along -X, knee round, shin down), extruded across the
// body; the straight leg is smooth-shaded.
std::vector<TPoint2> LegContour(TFigureParts Parts)
{
  std::vector<TPoint2> Contour;
  const bool Bent = Parts.Contains(fgLegsBent) || Parts.Contains(fgLegsHalfBent);
  const float Ankle = Parts.Contains(fgLegsBent) ? -0.4f : -0.3f;
  if (Bent)
    Contour = {{-1, Ankle}, {-0.7f, 0}};
  else
    Contour = {{-0.5f, -1}, {-0.5f, 0}};
  for (int i = 0; i <= 5; ++i) {
    const float T = float(i) * 18.0f * std::numbers::pi_v<float> / 180.0f;
    Contour.push_back({0.25f + 0.25f * std::sin(T), 0.25f - 0.25f * std::cos(T)});
  }
  Contour.push_back({0.5f, 0.5f});
  if (Bent)
    Contour.insert(Contour.end(), {{-1, 0.5f}, {-1.5f, Ankle}});
  else
    Contour.insert(Contour.end(), {{-0.9f, 0.5f}, {-1, 0.4f}, {-1, -1}});
  return Contour;
}

TPoint2 FootPlace(TFigureParts Parts)
{
  if (Parts.Contains(fgLegsBent))
    return {-1.4f, -0.55f};
  if (Parts.Contains(fgLegsHalfBent))
    return {-1.4f, -0.45f};
  return {-0.9f, -1.15f};
}

void AddLegsAndFeet(TGLDummyCube &Parent, const TFigureMaterials &M, const TFigureLayout &L, TFigureParts Parts)
{
  const TAffineVector &O = L.Hips;
  const bool Straight = !Parts.Contains(fgLegsBent) && !Parts.Contains(fgLegsHalfBent);
  TGLExtrusionSolid *Leg = Parent.AddNewChild<TGLExtrusionSolid>();
  Leg->SetHeight(0.4f);
  Leg->Position().SetPoint(O.X - 0.1f, O.Y, 0.05f);
  Leg->SetParts({espOutside, espStartPolygon, espStopPolygon});
  UseMaterial(*Leg, M.Library, M.Legs);
  if (Straight || L.SmoothLegs) {
    Leg->SetNormals(nsSmooth);
    Leg->SetMinSmoothAngle(0);
  }
  TGLContour &Outline = Leg->Contours().Add();
  for (const TPoint2 &P : LegContour(Parts))
    Outline.Nodes().AddNode(P.X, P.Y, 0);
  AddCopy(Parent, *Leg)->Position().SetPoint(O.X - 0.1f, O.Y, -0.45f);

  const TPoint2 Foot = FootPlace(Parts);
  TGLCube *FirstFoot = Parent.AddNewChild<TGLCube>();
  FirstFoot->SetCubeWidth(0.8f);
  FirstFoot->SetCubeHeight(0.3f);
  FirstFoot->SetCubeDepth(0.4f);
  FirstFoot->Position().SetPoint(O.X + Foot.X, O.Y + Foot.Y, 0.25f);
  AddCopy(Parent, *FirstFoot)->Position().SetPoint(O.X + Foot.X, O.Y + Foot.Y, -0.25f);
}

void AddFigure(TGLDummyCube *Parent, const TFigureMaterials &M, const TFigureLayout &L, float Arm1Roll, float Arm2Roll,
               TFigureParts Parts)
{
  if (!Parent)
    return;
  AddHead(*Parent, M, L);
  AddTorso(*Parent, M, L);
  if (Parts.Contains(fgArms))
    AddArms(*Parent, M, L, Arm1Roll, Arm2Roll, Parts);
  AddLegsAndFeet(*Parent, M, L, Parts);
}

TFigureLayout UprightLayout(TFigureParts Parts, float ArmPitch)
{
  TFigureLayout L;
  L.Head = AffineVectorMake(0, 2.4f, 0);
  L.Torso = AffineVectorMake(0, 0.5f, 0);
  const bool Low = Parts.Contains(fgArmsLow);
  L.Arm1 = Low ? AffineVectorMake(0, 1.6f, 0.25f) : AffineVectorMake(0, 1.8f, 0.3f);
  L.Arm2 = Low ? AffineVectorMake(0, 1.7f, -0.25f) : AffineVectorMake(0, 1.8f, -0.3f);
  L.ArmPitch = ArmPitch;
  return L;
}

}  // namespace

void BuildFigure(TGLDummyCube *Parent, TGLMaterialLibrary *MatLib, const QString &FaceMaterial,
                 const QString &TopMaterial, const QString &LegsMaterial, float Arm1Roll, float Arm2Roll,
                 TFigureParts Parts)
{
  BuildReachingFigure(Parent, MatLib, FaceMaterial, TopMaterial, LegsMaterial, Arm1Roll, Arm2Roll, 20, Parts);
}

void BuildReachingFigure(TGLDummyCube *Parent, TGLMaterialLibrary *MatLib, const QString &FaceMaterial,
                         const QString &TopMaterial, const QString &LegsMaterial, float Arm1Roll, float Arm2Roll,
                         float ArmPitch, TFigureParts Parts)
{
  AddFigure(Parent, {MatLib, FaceMaterial, TopMaterial, LegsMaterial}, UprightLayout(Parts, ArmPitch), Arm1Roll,
            Arm2Roll, Parts);
}

void BuildPlacedFigure(TGLDummyCube *Parent, TGLMaterialLibrary *MatLib, const QString &FaceMaterial,
                       const QString &TopMaterial, const QString &LegsMaterial, float Arm1Roll, float Arm2Roll,
                       float Lean, float OffsetX, float OffsetY, TFigureParts Parts)
{
  const float A = Lean * std::numbers::pi_v<float> / 180.0f;
  const float s = std::sin(A);
  const float c = std::cos(A);
  TFigureLayout L;
  L.Head = AffineVectorMake(OffsetX - 1.9f * s, OffsetY + 0.5f + 1.9f * c, 0);
  L.Torso = AffineVectorMake(OffsetX, OffsetY + 0.5f, 0);
  L.Lean = Lean;
  L.Arm1 = AffineVectorMake(OffsetX - 1.3f * s, OffsetY + 0.5f + 1.3f * c, 0.3f);
  L.Arm2 = AffineVectorMake(OffsetX - 1.3f * s, OffsetY + 0.5f + 1.3f * c, -0.3f);
  L.Hips = AffineVectorMake(OffsetX, OffsetY, 0);
  L.SmoothLegs = true;
  AddFigure(Parent, {MatLib, FaceMaterial, TopMaterial, LegsMaterial}, L, Arm1Roll, Arm2Roll, Parts);
}
