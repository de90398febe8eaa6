/*
 * Builds the swing scene under Root and poses it from a phase. BuildOscillation adds its parts in
 * the order the Oscillation indices in the header give them, so AnimateOscillation finds the swing
 * at child 0. The swing is a dummy group at the root's origin, where the bar lies, holding the
 * seat, both ropes and the child, so one pitch of that group swings them all about the bar. The
 * seat, the child, the frame feet and the grass are all placed from OscillationRopeLength.
 */
#include "scenes/mechanisms/Oscillation.h"

#include "parts/BodyParts.h"
#include "platform/scene/Pipe.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <cmath>
#include <numbers>

// With 7 the seat hangs at y = -7 and the grass sits at y = -8.1.
const float OscillationRopeLength = 7.0f;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SwingAmplitude = 45;

void AddSwing(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  const float L = OscillationRopeLength;
  auto *Swing = Root.AddNewChild<TGLDummyCube>();
  AddCube(*Swing, MatLib, "LightBrown", 2.3f, 0.2f, 0.7f)->Position().SetY(-L);

  auto *Rope = AddCylinder(*Swing, MatLib, "Red", 0.04f, 0.04f, L, 10);
  // Centred at -L / 2 so the rope's length L spans from the bar down to the seat. The proxy takes
  // pooTransformation, so its x of -2 adds to this rope's x of 1, putting the second rope at x =
  // -1.
  Rope->Position().SetPoint(1, -L / 2, 0);
  AddProxy(*Swing, *Rope, {pooEffects, pooObjects, pooTransformation})->Position().SetX(-2);

  auto *Child = Swing->AddNewChild<TGLDummyCube>();
  // 0.1 - L is the top of the 0.2-high seat centred at -L, so the figure sits on it.
  Child->Position().SetPoint(0, 0.1f - L, 0);
  Child->SetTurnAngle(90);
  Child->Scale().SetPoint(0.8f, 0.8f, 0.8f);
  BuildReachingFigure(Child, &MatLib, "FaceBrown", "Orange40", "Blue", 180, -180, -35,
                      {fgArms, fgHands, fgArmsPitched});
}

// An inverted V across the bar whose rounded top carries the bar's end: from one foot up a
// quarter bend to the top, across it and down the matching bend to the other foot.
void AddFramePath(TGLPathNodes &Nodes)
{
  const float L = OscillationRopeLength;
  // With L = 7, F is about 0.211 rad, the lean of 1.5 across over 7 down, and the first bend
  // starts there. G splits the rest of the way to the top into five steps of about 0.272.
  const float F = std::atan(1.5f / L), G = (Pi / 2 - F) / 5;
  Nodes.BeginUpdate();
  Nodes.AddNode(0, -L - 1.2f, -2);
  for (int j = 0; j <= 5; ++j) {
    const float A = F + float(j) * G;
    // A bend of radius 0.2 about (y -0.2, z -0.3) that ends level at y = 0, z = -0.3 once A
    // reaches pi / 2.
    Nodes.AddNode(0, 0.2f * std::sin(A) - 0.2f, -0.3f - 0.2f * std::cos(A));
  }
  for (int i = 0; i <= 5; ++i) {
    const float A = Pi / 2 + float(i) * G;
    // This mirrors the first bend about (y -0.2, z 0.3), running from z = 0.3 out to A = pi - F.
    // The top is flat between z = -0.3 and 0.3.
    Nodes.AddNode(0, 0.2f * std::sin(A) - 0.2f, 0.3f - 0.2f * std::cos(A));
  }
  Nodes.AddNode(0, -L - 1.2f, 2);
  Nodes.EndUpdate();
}

void AddFrames(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  auto *Frame = Root.AddNewChild<TGLPipe>();
  Frame->SetRadius(0.1f);
  Frame->SetSlices(10);
  Frame->Position().SetX(2);
  Frame->SetRollAngle(10);
  AddFramePath(Frame->Nodes());
  UseLibMaterial(*Frame, MatLib, "Metal");

  // The copy takes only pooObjects, so it uses its own x of -2 and roll of -10 instead of adding
  // the master's, which mirrors the first frame.
  auto *Copy = AddProxy(Root, *Frame, {pooObjects});
  Copy->Position().SetX(-2);
  Copy->SetRollAngle(-10);
}

}  // namespace

void BuildOscillation(TGLBaseObject &Root, TGLMaterialLibrary &MatLib)
{
  AddSwing(Root, MatLib);
  AddCylinder(Root, MatLib, "Metal", 0.1f, 0.1f, 4, 10)->SetRollAngle(90);
  AddFrames(Root, MatLib);
  // At -L - 1.1, which is -8.1 for L = 7, the grass lies 0.1 above the frame feet at -L - 1.2.
  AddCube(Root, MatLib, "Green50", 9, 0.1f, 6)->Position().SetY(-OscillationRopeLength - 1.1f);
}

void AnimateOscillation(TGLBaseObject &Root, float Phase)
{
  // Phase is in degrees. A phase of 90 gives +45, 270 gives -45, and 0 or 180 hang straight.
  // Nothing happens when child 0 is missing.
  if (TGLBaseObject *Swing = NodeAt(Root, {OscillationSwing}))
    Swing->SetPitchAngle(SwingAmplitude * std::sin(Phase * Pi / 180));
}
