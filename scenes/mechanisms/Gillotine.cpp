#include "scenes/mechanisms/Gillotine.h"

#include "scenes/mechanisms/GTineObjects.h"
#include "scenes/mechanisms/MechanismNodes.h"
#include "scenes/mechanisms/ScissorObjects.h"

#include <algorithm>

namespace {

// Travel per degree of phase, and where the carriage starts.
constexpr float TravelPerDegree = 0.005f;
constexpr float CarriageStart = 0.8f;
// The blade's leading end runs this far ahead of the carriage's centre.
constexpr float BladeLead = 0.05f;
// The cut-off part's sag per unit of travel, and the travel at which the card is cut through.
constexpr float SagPerTravel = -0.041379f;
constexpr float CutThrough = 1.45f;
// Degrees the cut card tips by per unit of travel after that.
constexpr float TipPerTravel = 16.36f;

void AddCarriage(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Carriage = Root.AddNewChild<TGLDummyCube>();
  Carriage->Position().SetPoint(CarriageStart, 0.2f, 0.7f);
  auto *Slider = Carriage->AddNewChild<TGTSlider>();
  Slider->SetTurnAngle(-90);
  UseLibMaterial(*Slider, MatLib, "Blue");
  auto *Blade = Carriage->AddNewChild<TGTBlade>();
  Blade->Position().SetY(-0.19f);
  UseLibMaterial(*Blade, MatLib, "Metal");
}

void AddCard(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Group = Root.AddNewChild<TGLDummyCube>();
  Group->Position().SetPoint(0.7f, 0, 0.7f);
  auto *Card = Group->AddNewChild<TCard>();
  Card->SetSize(1.4f, 0.2f);
  Card->Position().SetPoint(-0.7f, 0.005f, 0.1f);
  UseLibMaterial(*Card, MatLib, "PaleWhite");
}

void AddEnds(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *End = Root.AddNewChild<TGTEnd>();
  End->SetTurnAngle(-90);
  End->Position().SetPoint(-0.97f, 0, 0.7f);
  UseLibMaterial(*End, MatLib, "Blue");
  AddProxy(Root, *End, {pooEffects, pooObjects, pooTransformation})->Position().SetX(1.94f);
}

void AddRail(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Rail = AddCylinder(Root, MatLib, "Metal", 0.05f, 0.05f, 1.94f, 20, {cySides});
  Rail->SetRollAngle(90);
  Rail->Position().SetPoint(0, 0.2f, 0.7f);
}

// The card cut at travel T: the cut line level with the blade's leading end, kept on the card,
// so that before the blade reaches it the card shows whole.
void CutCard(TCard &Card, float T)
{
  const float X = std::clamp(CarriageStart - BladeLead - T, Card.Points[5].X, Card.Points[1].X);
  Card.Cut(X, SagPerTravel * T);
}

}  // namespace

void BuildGuillotine(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddCarriage(Root, MatLib);
  AddCard(Root, MatLib);
  AddCube(Root, MatLib, "Blue", 2, 0.06f, 1.4f)->Position().SetY(-0.03f);
  AddEnds(Root, MatLib);
  AddRail(Root, MatLib);
  AddCube(Root, MatLib, "PaleWhite", 1.4f, 0.005f, 1)->Position().SetPoint(0, 0.0025f, 0.2f);
}

void AnimateGuillotine(TGLBaseObject &Root, float Phase)
{
  TGLBaseObject *Carriage = NodeAt(Root, {GuillotineCarriage});
  TGLBaseObject *Group = NodeAt(Root, {GuillotineCardGroup});
  if (!Carriage || !Group)
    return;
  const float T = TravelPerDegree * Phase;
  Carriage->Position().SetX(CarriageStart - T);
  auto *Card = dynamic_cast<TCard *>(NodeAt(*Group, {GuillotineCard}));
  if (Card)
    CutCard(*Card, std::min(T, CutThrough));
  Group->SetRollAngle(T < CutThrough ? 0 : (T - CutThrough) * TipPerTravel);
}
