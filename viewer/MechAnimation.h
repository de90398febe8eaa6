#pragma once

#include "viewer/types/MechTypes.h"

#include <array>
#include <cstdint>
#include <functional>

// The state of the mechanism shown and its animation, and how the clock and the user's commands
// change it. The viewer form shows this state and calls the scene routines with it; nothing
// here knows widgets or GL.
class TMechAnimation {
public:
  TMechAnimation();

  // At each wrap of the phase, before it is reduced, when the type's row names a belt child.
  std::function<void(int BeltChild)> OnWrapBelt;

  int MechType() const { return FMechType; }  // 1..MechTypeCount; 0 before the first scene
  const TMechDispatch &Row() const { return *FRow; }
  float Phase() const { return FPhase; }  // degrees, 0 up to the range
  // Degrees at which the phase wraps: the type's range, stretched at the ratios where the
  // row's driven part would not stand in a symmetric pose there.
  int Range() const { return FRange; }
  int LargeStep() const { return FLargeStep; }
  // Where the scroll bar stands: the phase truncated, or where the user scrubbed to.
  int Position() const { return FPosition; }
  std::uint8_t SpinUp() const { return FSpinUp; }
  int PulleyRatio() const { return FPulleyRatio; }  // 1..4
  bool UseHandle() const { return FUseHandle; }
  bool Markers() const { return FMarkers; }
  int Spin1() const { return FSpin1; }
  int Spin2() const { return FSpin2; }
  // Degrees per second, index = type.
  const std::array<std::int32_t, MechTypeCount + 1> &Speeds() const { return FSpeeds; }
  int Speed() const { return FSpeeds[FMechType]; }  // the current type's

  // Switches to type T with its scene routines Row: ratio 4, the motor, the type's spin
  // defaults and markers, and the range computed from them. A new type starts at phase 0 with
  // the spin-up.
  void Select(int T, const TMechDispatch &Row);
  // The run starts from where the scroll bar stands, spinning up again.
  void Start();
  // Advances by Seconds at the type's speed; the value for the type's animator: the phase, or
  // for the circuit its motor's advance (the circuit has no phase).
  float Step(double Seconds);
  // Stands at Position without moving the phase; false for the types without a scroll bar.
  bool Scrub(int Position);
  // Rescales the phase so that the driven part keeps its place, with the range for the new
  // ratio; false when Ratio is the current one or outside 1..4.
  bool SetRatio(int Ratio);
  void SetDrive(bool UseHandle) { FUseHandle = UseHandle; }
  void SetMarkers(bool Visible) { FMarkers = Visible; }
  // New spin values: back to phase 0, with the range they give. True when the type's scene is
  // built from them and must be built again.
  bool SetSpins(int Spin1, int Spin2);

  void SetDefaultSpeeds();
  // Takes every type's speed, each brought into MinSpeed..MaxSpeed.
  void SetSpeeds(const std::array<std::int32_t, MechTypeCount + 1> &Speeds);
  // Sets the current type's speed, brought into MinSpeed..MaxSpeed.
  void SetSpeed(int Speed);

private:
  void ReducePhase();
  void SetRange(const TMechTypeInfo &Info);
  void SetBaseRange(int Base);

  int FMechType = 0;
  const TMechDispatch *FRow;
  float FPhase = 0;
  int FBaseRange = 0;  // as the type table or the spin values give it
  int FRange = 0;
  int FLargeStep = 10;
  int FPosition = 0;
  std::uint8_t FSpinUp = 0;
  int FPulleyRatio = 4;
  bool FUseHandle = false;
  bool FMarkers = false;
  int FSpin1 = 0;
  int FSpin2 = 0;
  std::array<std::int32_t, MechTypeCount + 1> FSpeeds{};
};
