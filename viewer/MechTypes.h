#pragma once

#include "scenes/SceneContract.h"

#include <cstdint>

// The 27 mechanism types the viewer shows, numbered 1..27; 0 stands for "no scene yet".
constexpr int MechTypeCount = 27;
constexpr int CircuitType = 25;  // animated by its motor, without a phase or scroll bar
constexpr int MinSpeed = 1, MaxSpeed = 200;  // degrees per second

// The ratio submenu of a type.
enum class TSizeMenu { None, Pulley, Gear };
// Which items of the main toolbar a type shows.
enum class TToolbarGroup { Assembly, Drive, Plain, TwoCog, Pulleys, Circuit, Bevel, Worm };

struct TMechTypeInfo {
  const char *PageName;  // upper-case page file name; empty for type 0
  int PhaseRange;        // degrees at which the phase wraps, unless RangeOfSpins is set
  int (*RangeOfSpins)(int Spin1, int Spin2);
  int LargeStep;  // scroll bar's large step; RangeDiv36 or KeepLargeStep instead of a value
  int Speed;      // default, degrees per second
  float CameraX, CameraY, CameraZ;  // at a screen 768 pixels high
  float RootX, RootY;
  TSizeMenu SizeMenu;
  TToolbarGroup Toolbar;
};
constexpr int RangeDiv36 = 0;
constexpr int KeepLargeStep = -1;

// Row T of the type table; row 0 for a number outside 0..MechTypeCount.
const TMechTypeInfo &MechTypeInfo(int T);

struct TSpinSetting {
  const char *Hint;  // nullptr: the spin edit is hidden
  int Min, Max, Value;
};

// What a toolbar group shows; everything else of the group's items is hidden.
struct TToolbarSetting {
  bool Animation;    // Start, Stop and the scroll bar
  bool ViewOptions;  // the "View options" submenu ...
  bool Assembly;     // ... with "Show complete assembly"
  bool Drive;        // ... with motor and handle
  const char *SpinLabel;  // nullptr: label and spin edits hidden
  TSpinSetting Spin1, Spin2;
  bool Markers;  // shown and checked
  bool ClearWires;
};
const TToolbarSetting &ToolbarSetting(TToolbarGroup Group);

// A speed from the user or the settings, brought into MinSpeed..MaxSpeed.
int ClampedSpeed(int Speed);

// What the viewer passes to a type's scene routines.
struct TSceneArgs {
  TGLBaseObject &Root;
  TGLMaterialLibrary &MatLib;
  float Ratio;     // 1..4
  bool UseHandle;  // the hand crank is chosen
  bool Markers;    // rotation markers shown
  std::uint8_t SpinUp;
  int Teeth1, Teeth2;  // the two spin values

  float InvRatio() const { return 1.0f / Ratio; }
  float Value1() const { return float(Teeth1); }
  float Value2() const { return float(Teeth2); }
};

// A type's scene routines and the viewer's own actions for it. A type whose scene does not
// exist yet has no Build and no Animate: it builds nothing and stands still.
struct TMechDispatch {
  void (*Build)(const TSceneArgs &Args) = nullptr;
  // Phase in degrees; for the circuit, the motor's advance instead.
  void (*Animate)(const TSceneArgs &Args, float Phase) = nullptr;
  TShowAssemblyRoutine *ShowAssembly = nullptr;
  TSetRatioRoutine *SetRatio = nullptr;
  TSetDriveRoutine *SetDrive = nullptr;
  TShowMarkersRoutine *ShowMarkers = nullptr;
  // At each wrap of the phase: the belt at this root child is advanced, and WrapAdvance gets
  // the phase range divided by the first spin value.
  int WrapBelt = -1;
  TAdvanceRoutine *WrapAdvance = nullptr;
  bool WrapAtRange = false;  // wraps when the phase reaches the range, not only past it
  bool EndsSpinUp = false;   // the first wrap ends the spin-up
  // Without ShowAssembly, "Show complete assembly" shows or hides the root's children from
  // this index on.
  int CoverFrom = -1;
};

// Row T of the dispatch table; the empty row 0 for a number outside 1..MechTypeCount.
const TMechDispatch &MechDispatch(int T);
