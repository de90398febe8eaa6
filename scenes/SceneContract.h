#pragma once

#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// The routine kinds of a scene unit. Root is the scene root: a builder adds its model to an
// empty root, and every later routine addresses the root's children by the index in which the
// builder added them. Phases are in degrees, between 0 and the type's phase range; ratios are
// 1..4 and radii in scene units. A scene unit declares its routines with these signatures.

// Builders, called once per scene switch after the root was emptied.
using TBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
using TRatioBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
using TMarkersBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, bool ShowMarkers);
using TTwoCogBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Teeth1, int Teeth2, bool ShowMarkers);
using TPulleysBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius1, float Radius2,
                             bool ShowMarkers);
using TWormBuilder = void(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int WheelTeeth, bool ShowMarkers);

// Animators, called at every animation step and every scroll; they only pose what the builder
// made and give the same pose for the same arguments.
using TAnimator = void(TGLBaseObject &Root, float Phase);
using TRatioAnimator = void(TGLBaseObject &Root, float Phase, float InvRatio);
using TDriveAnimator = void(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio);
// SpinUp is 1 during the first cycle after a start or a scene switch, while the ride speeds up.
using TSpinUpAnimator = void(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase);
using TSpinUpRatioAnimator = void(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase, float InvRatio);
using TTwoValueAnimator = void(TGLBaseObject &Root, float Phase, float Value1, float Value2);
using TWormAnimator = void(TGLBaseObject &Root, int WheelTeeth, float Phase);
// Delta: the motor's speed times the elapsed seconds.
using TDeltaAnimator = void(TGLBaseObject &Root, float Delta);

// Option routines: they change visibility or part parameters of existing nodes, never the
// node list.
using TShowAssemblyRoutine = void(TGLBaseObject &Root, bool Show);
using TSetRatioRoutine = void(TGLBaseObject &Root, float Ratio);
using TSetDriveRoutine = void(TGLBaseObject &Root, bool UseHandle);
using TShowMarkersRoutine = void(TGLBaseObject &Root, bool Visible);
// Carries a unit's driven angle over a wrap of the phase by Delta: the worm wheel's degrees, or
// the degrees of phase that wrapped (the speedway's wheels).
using TAdvanceRoutine = void(float Delta);

// What the viewer passes to a type's scene routines.
struct TSceneArgs {
  TGLBaseObject &Root;
  TGLMaterialLibrary &MatLib;
  // The rest as a scene starts: ratio 4, the motor, no markers, no spin-up, no spin values.
  float Ratio = 4;         // 1..4
  bool UseHandle = false;  // the hand crank is chosen
  bool Markers = false;    // rotation markers shown
  std::uint8_t SpinUp = 0;
  int Teeth1 = 0, Teeth2 = 0;  // the two spin values

  float InvRatio() const { return 1.0f / Ratio; }
  float Value1() const { return float(Teeth1); }
  float Value2() const { return float(Teeth2); }
};

// How each kind of scene routine takes its arguments from TSceneArgs; a dispatch row names its
// routines through these, for example .Build = BuildWithRatio<BuildBigWheel>.
template <TBuilder *F> void BuildPlain(const TSceneArgs &a)
{
  F(a.Root, a.MatLib);
}
template <TRatioBuilder *F> void BuildWithRatio(const TSceneArgs &a)
{
  F(a.Root, a.MatLib, a.Ratio);
}
template <TMarkersBuilder *F> void BuildWithMarkers(const TSceneArgs &a)
{
  F(a.Root, a.MatLib, a.Markers);
}
template <TTwoCogBuilder *F> void BuildWithTeeth(const TSceneArgs &a)
{
  F(a.Root, a.MatLib, a.Teeth1, a.Teeth2, a.Markers);
}
// The pulley spin edits count tenths of a scene unit.
template <TPulleysBuilder *F> void BuildWithRadii(const TSceneArgs &a)
{
  F(a.Root, a.MatLib, float(a.Teeth1 * 0.1), float(a.Teeth2 * 0.1), a.Markers);
}
template <TWormBuilder *F> void BuildWithWheelTeeth(const TSceneArgs &a)
{
  F(a.Root, a.MatLib, a.Teeth1, a.Markers);
}

template <TAnimator *F> void AnimatePlain(const TSceneArgs &a, float Phase)
{
  F(a.Root, Phase);
}
template <TRatioAnimator *F> void AnimateWithRatio(const TSceneArgs &a, float Phase)
{
  F(a.Root, Phase, a.InvRatio());
}
template <TDriveAnimator *F> void AnimateWithDrive(const TSceneArgs &a, float Phase)
{
  F(a.Root, a.UseHandle, Phase, a.InvRatio());
}
template <TSpinUpAnimator *F> void AnimateWithSpinUp(const TSceneArgs &a, float Phase)
{
  F(a.Root, a.SpinUp, Phase);
}
template <TSpinUpRatioAnimator *F> void AnimateWithSpinUpRatio(const TSceneArgs &a, float Phase)
{
  F(a.Root, a.SpinUp, Phase, a.InvRatio());
}
template <TTwoValueAnimator *F> void AnimateWithTeeth(const TSceneArgs &a, float Phase)
{
  F(a.Root, Phase, a.Value1(), a.Value2());
}
template <TTwoValueAnimator *F> void AnimateWithRadii(const TSceneArgs &a, float Phase)
{
  F(a.Root, Phase, float(a.Teeth1 * 0.1), float(a.Teeth2 * 0.1));
}
template <TWormAnimator *F> void AnimateWithWheelTeeth(const TSceneArgs &a, float Phase)
{
  F(a.Root, a.Teeth1, Phase);
}
template <TDeltaAnimator *F> void AnimateWithDelta(const TSceneArgs &a, float Delta)
{
  F(a.Root, Delta);
}

// A type's scene routines and what the viewer does for it on its own. The row of no scene (0)
// has no Build and no Animate: it builds nothing and stands still.
struct TMechDispatch {
  void (*Build)(const TSceneArgs &Args) = nullptr;
  // Phase in degrees; for the circuit, the motor's advance instead.
  void (*Animate)(const TSceneArgs &Args, float Phase) = nullptr;
  TShowAssemblyRoutine *ShowAssembly = nullptr;
  TSetRatioRoutine *SetRatio = nullptr;
  TSetDriveRoutine *SetDrive = nullptr;
  TShowMarkersRoutine *ShowMarkers = nullptr;
  // At each wrap of the phase: the belt at this root child is advanced, WrapAdvance gets the
  // phase range divided by the first spin value, and WrapCarry the phase range itself.
  int WrapBelt = -1;
  TAdvanceRoutine *WrapAdvance = nullptr;
  TAdvanceRoutine *WrapCarry = nullptr;
  bool WrapAtRange = false;  // wraps when the phase reaches the range, not only past it
  bool EndsSpinUp = false;   // the first wrap ends the spin-up
  // Degrees after which the driven part looks the same again, for the ratio types whose driven
  // part would stand off such a pose at a wrap: the range is then stretched to the least
  // multiple of the type's range at which the driven part has turned a whole number of these
  // steps, so that nothing jumps at the wrap. 0: the range as the type table gives it.
  int DrivenSymmetry = 0;
  // Without ShowAssembly, "Show complete assembly" shows or hides the root's children from
  // this index on.
  int CoverFrom = -1;
};
