/*
 * Holds the viewer's fixed data for each mechanism type: one table row per type with its page,
 * phase range, scroll step, default speed, camera and root placement, ratio submenu and toolbar
 * group, and one toolbar setting per group. MechTypeInfo looks a row up by type number and falls
 * back to row 0 for any number outside the table. A caller can pass that row's Toolbar field to
 * ToolbarSetting to learn which toolbar items, labels and spin-edit ranges the type shows.
 * ClampedSpeed brings any speed into the range the header allows.
 */
#include "viewer/types/MechTypes.h"

#include "parts/GearUtils.h"

#include <algorithm>
#include <array>

namespace {

using enum TSizeMenu;
using enum TToolbarGroup;

// clang-format off
const std::array<TMechTypeInfo, MechTypeCount + 1> MechTypes{{
  /*  0 */ {"", 360, nullptr, 10, 25, 0, 0, 0, 0, 0, None, Assembly},
  /*  1 */ {"BIG_WHEEL.HTM", 720, nullptr, 10, 100, -27.19f, 7, 23.63f, -0.02f, 1.82f, Pulley, Drive},
  /*  2 */ {"SWING_BOATS.HTM", 360, nullptr, 10, 50, 21.97f, 5.78f, 29.16f, -0.16f, 2.79f, None, Assembly},
  /*  3 */ {"FLYING_BOAT.HTM", 1080, nullptr, KeepLargeStep, 70, 18.04f, 5.72f, 31.26f, -0.04f, 2.88f, None, Assembly},
  /*  4 */ {"SEASHELLS.HTM", 720, nullptr, 10, 80, -26.87f, 6.36f, 29.85f, 0.09f, 1.08f, Pulley, Drive},
  /*  5 */ {"CAROUSEL.HTM", 360, nullptr, 6, 25, -20.78f, 13.6f, 83.36f, 0.24f, 3.53f, None, Assembly},
  /*  6 */ {"ROUNDABOUT.HTM", 720, nullptr, 10, 90, 57.98f, 12.8f, 43.69f, -0.47f, -1.99f, Gear, Assembly},
  /*  7 */ {"CHAIR_PLANES.HTM", 720, nullptr, 10, 100, 54.9f, 9.88f, 58.87f, -0.13f, -2.85f, Gear, Assembly},
  /*  8 */ {"SPACE_SHUTTLE.HTM", 360, nullptr, 10, 70, -53.72f, 9.38f, 71.29f, 0.93f, 1.5f, None, Plain},
  /*  9 */ {"CHAIR.HTM", 720, nullptr, 10, 100, 12.78f, 7.74f, 72.5f, 0.07f, -0.59f, Pulley, Assembly},
  /* 10 */ {"SPEEDWAY.HTM", 360, nullptr, 10, 30, -34.79f, 13.13f, 57.89f, -0.04f, -1.33f, None, Assembly},
  /* 11 */ {"SWING.HTM", 360, nullptr, 1, 60, 41.42f, 8.22f, 31.22f, -0.38f, 0.59f, None, Assembly},
  /* 12 */ {"EXTREME.HTM", 1080, nullptr, 10, 25, -42.36f, 3.69f, 56.22f, -0.47f, 1.4f, None, Plain},
  /* 13 */ {"GALLEON.HTM", 1440, nullptr, 10, 100, 0.82f, 9.1f, 46.77f, 0.02f, -2.8f, Pulley, Assembly},
  /* 14 */ {"BALLOONS.HTM", 720, nullptr, 10, 50, -24.62f, 4.31f, 32.66f, 0.07f, 0.53f, None, Assembly},
  /* 15 */ {"TEACUP.HTM", 360, nullptr, 10, 25, 55.84f, 17.15f, 21.44f, 0.03f, 4.48f, None, Assembly},
  /* 16 */ {"MINI_WHEEL.HTM", 1440, nullptr, 10, 100, -65, 16.72f, 83.2f, 1.16f, 2.47f, Pulley, Assembly},
  /* 17 */ {"PIRATE.HTM", 360, nullptr, 10, 50, -20.71f, 8.08f, 31.89f, 0.26f, 3.97f, None, Assembly},
  /* 18 */ {"QUANTUM.HTM", 1440, nullptr, 10, 50, -24.52f, 5.26f, 28.22f, 0.76f, 0.65f, None, Plain},
  /* 19 */ {"TWOCOG.HTM", 0, RealignAngle, RangeDiv36, 25, -6.42f, 2.3f, 9.9f, 0.84f, -0.15f, None, TwoCog},
  /* 20 */ {"PULLEYS.HTM", 0, GearCycleAngle, RangeDiv36, 25, -3.69f, 2.4f, 5.9f, -0.06f, -0.13f, None, Pulleys},
  /* 21 */ {"ROTARY.HTM", 360, nullptr, 10, 25, -18.83f, 5.79f, 31.35f, 0.07f, -1.66f, None, Assembly},
  /* 22 */ {"LINEAR.HTM", 320, nullptr, 10, 100, -4.25f, 2.38f, 6.54f, -0.05f, 0.02f, None, Plain},
  /* 23 */ {"OSCILLATE.HTM", 360, nullptr, 10, 25, -20.67f, 6.98f, 25.53f, -0.04f, 4.6f, None, Plain},
  /* 24 */ {"RECIPROCATE.HTM", 720, nullptr, 10, 25, -4.72f, 2.25f, 6.25f, -0.01f, -0.03f, None, Plain},
  /* 25 */ {"CIRCUIT.HTM", 360, nullptr, 10, 200, -11.92f, 5.48f, 11.92f, 0.15f, -0.28f, None, Circuit},
  /* 26 */ {"BEVELGEAR.HTM", 1440, nullptr, 10, 200, -19.35f, 5.92f, 16.82f, 0, 0.02f, None, Bevel},
  /* 27 */ {"WORMGEAR.HTM", 720, nullptr, 10, 200, -4.14f, 2.64f, 5.5f, -0.62f, -0.25f, None, Worm},
}};

// Indexed by TToolbarGroup.
const std::array<TToolbarSetting, 8> ToolbarSettings{{
  /* Assembly */ {true, true, true, false, nullptr, {}, {}, false, false},
  /* Drive    */ {true, true, false, true, nullptr, {}, {}, false, false},
  /* Plain    */ {true, false, false, false, nullptr, {}, {}, false, false},
  /* TwoCog   */ {true, false, false, false, "Number of teeth",
                  {"Set the number of teeth on the left cog", 10, 40, 20},
                  {"Set the number of teeth on the right cog", 10, 40, 10}, true, false},
  /* Pulleys  */ {true, false, false, false, "Radius of wheel",
                  {"Set the radius of the left wheel", 3, 10, 3},
                  {"Set the radius of the right wheel", 3, 10, 6}, true, false},
  /* Circuit  */ {false, false, false, false, nullptr, {}, {}, false, true},
  /* Bevel    */ {true, false, false, false, nullptr, {}, {}, true, false},
  /* Worm     */ {true, false, false, false, "Number of teeth",
                  {"Set the number of teeth on the cog", 10, 40, 10}, {}, true, false},
}};
// clang-format on

bool IsMechType(int T)
{
  // Both ends are included because the table has MechTypeCount + 1 rows, with row 0 as the
  // fallback, so every number that passes is a valid index.
  return T >= 0 && T <= MechTypeCount;
}

}  // namespace

// Most rows give a fixed PhaseRange and a null RangeOfSpins. Rows 19 and 20 instead set PhaseRange
// to 0, supply a function that computes the range from the two spin values, and use RangeDiv36 as
// their large step.
const TMechTypeInfo &MechTypeInfo(int T)
{
  // A negative number or one past MechTypeCount gets row 0, which has an empty page name, no ratio
  // submenu and the Assembly toolbar. For example, MechTypeInfo(-1) and MechTypeInfo(5) return
  // rows 0 and 5.
  return MechTypes[IsMechType(T) ? T : 0];
}

const TToolbarSetting &ToolbarSetting(TToolbarGroup Group)
{
  // The ToolbarSettings rows are listed in the enum's declaration order, so the enum's underlying
  // value is the row index. For example, Circuit is the sixth member and gives index 5.
  return ToolbarSettings[int(Group)];
}

int ClampedSpeed(int Speed)
{
  // Speeds are brought into 1..200: for example, 0 becomes 1, 500 becomes 200 and 75 is kept.
  return std::clamp(Speed, MinSpeed, MaxSpeed);
}
