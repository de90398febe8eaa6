#pragma once

#include "scenes/SceneDispatch.h"

// The viewer's side of the mechanism types 1..MechTypeCount: pages, views, ranges, toolbars.
constexpr int CircuitType = 25;              // animated by its motor, without a phase or scroll bar
constexpr int MinSpeed = 1, MaxSpeed = 200;  // degrees per second

// The ratio submenu of a type.
enum class TSizeMenu { None, Pulley, Gear };
// Which items of the main toolbar a type shows.
enum class TToolbarGroup { Assembly, Drive, Plain, TwoCog, Pulleys, Circuit, Bevel, Worm };

struct TMechTypeInfo {
  const char *PageName;  // upper-case page file name; empty for type 0
  int PhaseRange;        // degrees at which the phase wraps, unless RangeOfSpins is set
  int (*RangeOfSpins)(int Spin1, int Spin2);
  int LargeStep;                    // scroll bar's large step; RangeDiv36 or KeepLargeStep instead of a value
  int Speed;                        // default, degrees per second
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
  bool Animation;         // Start, Stop and the scroll bar
  bool ViewOptions;       // the "View options" submenu ...
  bool Assembly;          // ... with "Show complete assembly"
  bool Drive;             // ... with motor and handle
  const char *SpinLabel;  // nullptr: label and spin edits hidden
  TSpinSetting Spin1, Spin2;
  bool Markers;  // shown and checked
  bool ClearWires;
};
const TToolbarSetting &ToolbarSetting(TToolbarGroup Group);

// A speed from the user or the settings, brought into MinSpeed..MaxSpeed.
int ClampedSpeed(int Speed);
