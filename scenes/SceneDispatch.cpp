#include "scenes/SceneDispatch.h"

#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Worms.h"
#include "scenes/rides/ChairPlanes.h"
#include "scenes/rides/ChairRide.h"
#include "scenes/rides/HABalloons.h"
#include "scenes/rides/RABRide.h"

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
  /*  6 */ {.Build = BuildWithRatio<BuildRABRide>, .Animate = AnimateWithRatio<AnimateRABRide>,
           .ShowAssembly = ShowRABRideAssembly, .SetRatio = SetRABRideRatio, .WrapBelt = RABBelt},
  /*  7 */ {.Build = BuildWithRatio<BuildChairPlanes>, .Animate = AnimateWithSpinUpRatio<AnimateChairPlanes>,
           .ShowAssembly = ShowChairPlanesAssembly, .SetRatio = SetChairPlanesRatio, .EndsSpinUp = true},
  /*  8 */ {},
  /*  9 */ {.Build = BuildWithRatio<BuildChairRide>, .Animate = AnimateWithSpinUpRatio<AnimateChairRide>,
           .ShowAssembly = ShowChairRideAssembly, .SetRatio = SetChairRideRatio, .WrapBelt = ChairRideBelt,
           .EndsSpinUp = true},
  /* 10 */ {},
  /* 11 */ {},
  /* 12 */ {},
  /* 13 */ {},
  /* 14 */ {.Build = BuildPlain<BuildBalloons>, .Animate = AnimateWithSpinUp<AnimateBalloons>,
           .ShowAssembly = ShowBalloonsAssembly, .EndsSpinUp = true},
  /* 15 */ {},
  /* 16 */ {},
  /* 17 */ {},
  /* 18 */ {},
  /* 19 */ {.Build = BuildWithTeeth<BuildTwoCog>, .Animate = AnimateWithTeeth<AnimateTwoCog>, .ShowMarkers = ShowTwoCogMarkers},
  /* 20 */ {},
  /* 21 */ {},
  /* 22 */ {},
  /* 23 */ {},
  /* 24 */ {},
  /* 25 */ {},
  /* 26 */ {.Build = BuildWithMarkers<BuildBevelGears>, .Animate = AnimatePlain<AnimateBevelGears>, .ShowMarkers = ShowBevelGearsMarkers},
  /* 27 */ {.Build = BuildWithWheelTeeth<BuildWormGears>, .Animate = AnimateWithWheelTeeth<AnimateWormGears>,
           .ShowMarkers = ShowWormGearsMarkers, .WrapAdvance = AdvanceWormWheel},
}};
// clang-format on

} // namespace

const TMechDispatch &MechDispatch(int T) { return MechDispatches[T >= 0 && T <= MechTypeCount ? T : 0]; }
