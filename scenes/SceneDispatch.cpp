#include "scenes/SceneDispatch.h"

#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/Gillotine.h"
#include "scenes/mechanisms/Oscillation.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Roundabout.h"
#include "scenes/mechanisms/Worms.h"
#include "scenes/rides/Swings.h"

#include <array>

namespace {

// A new scene fills its type's row from its own unit: its routines and the root children the
// viewer addresses (belt, first cover) as that unit names them.
// clang-format off
const std::array<TMechDispatch, MechTypeCount + 1> MechDispatches{{
  /*  0 */ {},
  /*  1 */ {},
  /*  2 */ {},
  /*  3 */ {},
  /*  4 */ {},
  /*  5 */ {},
  /*  6 */ {},
  /*  7 */ {},
  /*  8 */ {},
  /*  9 */ {},
  /* 10 */ {},
  /* 11 */ {.Build = BuildPlain<BuildSwings>, .Animate = AnimatePlain<AnimateSwings>, .CoverFrom = SwingsCoverFrom},
  /* 12 */ {},
  /* 13 */ {},
  /* 14 */ {},
  /* 15 */ {},
  /* 16 */ {},
  /* 17 */ {},
  /* 18 */ {},
  /* 19 */ {.Build = BuildWithTeeth<BuildTwoCog>, .Animate = AnimateWithTeeth<AnimateTwoCog>, .ShowMarkers = ShowTwoCogMarkers},
  /* 20 */ {},
  /* 21 */ {.Build = BuildPlain<BuildRotary>, .Animate = AnimatePlain<AnimateRotary>, .CoverFrom = RotaryCoverFrom},
  /* 22 */ {.Build = BuildPlain<BuildGuillotine>, .Animate = AnimatePlain<AnimateGuillotine>},
  /* 23 */ {.Build = BuildPlain<BuildOscillation>, .Animate = AnimatePlain<AnimateOscillation>},
  /* 24 */ {},
  /* 25 */ {},
  /* 26 */ {.Build = BuildWithMarkers<BuildBevelGears>, .Animate = AnimatePlain<AnimateBevelGears>, .ShowMarkers = ShowBevelGearsMarkers},
  /* 27 */ {.Build = BuildWithWheelTeeth<BuildWormGears>, .Animate = AnimateWithWheelTeeth<AnimateWormGears>,
           .ShowMarkers = ShowWormGearsMarkers, .WrapAdvance = AdvanceWormWheel},
}};
// clang-format on

} // namespace

const TMechDispatch &MechDispatch(int T) { return MechDispatches[T >= 0 && T <= MechTypeCount ? T : 0]; }
