/*
 * Maps a mechanism type number to that scene's routines and hands out the rows. Each row is a
 * TMechDispatch built with designated initializers, so any field a row does not name keeps its
 * default. Row 0 names none and serves as the row for numbers out of range. A row's index equals
 * its type number because the array is filled in order, so a new row goes at the end and
 * MechTypeCount must grow with it. The adapter is chosen to fit each builder's parameters:
 * BuildBevelGears takes ShowMarkers and so uses BuildWithMarkers, and AnimateCircuit takes Delta
 * and so uses AnimateWithDelta. Each row whose Animate is a spin-up adapter (7, 9, 14 and 18) also
 * sets EndsSpinUp.
 */
#include "scenes/SceneDispatch.h"

#include "scenes/mechanisms/BevelGears.h"
#include "scenes/mechanisms/GLCircuits.h"
#include "scenes/mechanisms/Gillotine.h"
#include "scenes/mechanisms/Oscillation.h"
#include "scenes/mechanisms/Pulleys.h"
#include "scenes/mechanisms/Qb3Gears.h"
#include "scenes/mechanisms/Roundabout.h"
#include "scenes/mechanisms/SewMachines.h"
#include "scenes/mechanisms/Worms.h"
#include "scenes/rides/BigWheel.h"
#include "scenes/rides/Carousel.h"
#include "scenes/rides/ChairPlanes.h"
#include "scenes/rides/ChairRide.h"
#include "scenes/rides/ExForce.h"
#include "scenes/rides/FlyBoats.h"
#include "scenes/rides/Galleon.h"
#include "scenes/rides/HABalloons.h"
#include "scenes/rides/MiniWheel.h"
#include "scenes/rides/Pirates.h"
#include "scenes/rides/Quantum.h"
#include "scenes/rides/RABRide.h"
#include "scenes/rides/SeaShells.h"
#include "scenes/rides/SpaceShuttle.h"
#include "scenes/rides/Speedway.h"
#include "scenes/rides/SwingBoats.h"
#include "scenes/rides/Swings.h"
#include "scenes/rides/TeaCups.h"

#include <array>

namespace {

// A new scene fills its type's row from its own unit: its routines and the root children the
// viewer addresses (belt, first cover) as that unit names them.
// clang-format off
const std::array<TMechDispatch, MechTypeCount + 1> MechDispatches{{
  /*  0 */ {},
  /*  1 */ {.Build = BuildWithRatio<BuildBigWheel>, .Animate = AnimateWithDrive<AnimateBigWheel>,
           .ShowAssembly = ShowBigWheelAssembly, .SetRatio = SetBigWheelRatio, .SetDrive = SetBigWheelDrive,
           .WrapBelt = BigWheelBelt},
  /*  2 */ {.Build = BuildPlain<BuildSwingBoats>, .Animate = AnimatePlain<AnimateSwingBoats>, .CoverFrom = SwingBoatsCoverFrom},
  /*  3 */ {.Build = BuildPlain<BuildFlyBoats>, .Animate = AnimatePlain<AnimateFlyBoats>,
           .CoverFrom = FlyBoatsCovers},
  /*  4 */ {.Build = BuildWithRatio<BuildSeaShells>, .Animate = AnimateWithDrive<AnimateSeaShells>,
           .ShowAssembly = ShowSeaShellsAssembly, .SetRatio = SetSeaShellsRatio, .SetDrive = SetSeaShellsDrive,
           .WrapBelt = SeaShellsBelt, .DrivenSymmetry = SeaShellsSymmetry},
  /*  5 */ {.Build = BuildPlain<BuildCarousel>, .Animate = AnimatePlain<AnimateCarousel>, .ShowAssembly = ShowCarouselAssembly},
  /*  6 */ {.Build = BuildWithRatio<BuildRABRide>, .Animate = AnimateWithRatio<AnimateRABRide>,
           .ShowAssembly = ShowRABRideAssembly, .SetRatio = SetRABRideRatio, .WrapBelt = RABBelt,
           .DrivenSymmetry = RABSymmetry},
  /*  7 */ {.Build = BuildWithRatio<BuildChairPlanes>, .Animate = AnimateWithSpinUpRatio<AnimateChairPlanes>,
           .ShowAssembly = ShowChairPlanesAssembly, .SetRatio = SetChairPlanesRatio, .EndsSpinUp = true,
           .DrivenSymmetry = ChairPlanesSymmetry},
  /*  8 */ {.Build = BuildPlain<BuildSpaceShuttle>, .Animate = AnimatePlain<AnimateSpaceShuttle>, .WrapBelt = SpaceShuttleBelt},
  /*  9 */ {.Build = BuildWithRatio<BuildChairRide>, .Animate = AnimateWithSpinUpRatio<AnimateChairRide>,
           .ShowAssembly = ShowChairRideAssembly, .SetRatio = SetChairRideRatio, .WrapBelt = ChairRideBelt,
           .EndsSpinUp = true, .DrivenSymmetry = ChairRideSymmetry},
  /* 10 */ {.Build = BuildPlain<BuildSpeedway>, .Animate = AnimatePlain<AnimateSpeedway>,
           .ShowAssembly = ShowSpeedwayAssembly, .WrapCarry = AdvanceSpeedwayWheels},
  /* 11 */ {.Build = BuildPlain<BuildSwings>, .Animate = AnimatePlain<AnimateSwings>, .CoverFrom = SwingsCoverFrom},
  /* 12 */ {.Build = BuildPlain<BuildExForce>, .Animate = AnimatePlain<AnimateExForce>},
  /* 13 */ {.Build = BuildWithRatio<BuildGalleon>, .Animate = AnimateWithRatio<AnimateGalleon>,
           .ShowAssembly = ShowGalleonAssembly, .SetRatio = SetGalleonRatio, .WrapBelt = GalleonBelt},
  /* 14 */ {.Build = BuildPlain<BuildBalloons>, .Animate = AnimateWithSpinUp<AnimateBalloons>,
           .ShowAssembly = ShowBalloonsAssembly, .EndsSpinUp = true},
  /* 15 */ {.Build = BuildPlain<BuildTeaCups>, .Animate = AnimatePlain<AnimateTeaCups>, .ShowAssembly = ShowTeaCupsAssembly,
           .WrapBelt = TeaCupsBelt},
  /* 16 */ {.Build = BuildWithRatio<BuildMiniWheel>, .Animate = AnimateWithRatio<AnimateMiniWheel>,
           .ShowAssembly = ShowMiniWheelAssembly, .SetRatio = SetMiniWheelRatio, .WrapBelt = MiniWheelBelt,
           .DrivenSymmetry = MiniWheelSymmetry},
  /* 17 */ {.Build = BuildPlain<BuildPirates>, .Animate = AnimatePlain<AnimatePirates>, .CoverFrom = PirateCoverFrom},
  /* 18 */ {.Build = BuildPlain<BuildQuantum>, .Animate = AnimateWithSpinUp<AnimateQuantum>, .EndsSpinUp = true},
  /* 19 */ {.Build = BuildWithTeeth<BuildTwoCog>, .Animate = AnimateWithTeeth<AnimateTwoCog>, .ShowMarkers = ShowTwoCogMarkers},
  /* 20 */ {.Build = BuildWithRadii<BuildPulleys>, .Animate = AnimateWithRadii<AnimatePulleys>, .ShowMarkers = ShowPulleysMarkers,
           .WrapBelt = PulleysBelt, .WrapAtRange = true},
  /* 21 */ {.Build = BuildPlain<BuildRotary>, .Animate = AnimatePlain<AnimateRotary>, .CoverFrom = RotaryCoverFrom},
  /* 22 */ {.Build = BuildPlain<BuildGuillotine>, .Animate = AnimatePlain<AnimateGuillotine>},
  /* 23 */ {.Build = BuildPlain<BuildOscillation>, .Animate = AnimatePlain<AnimateOscillation>},
  /* 24 */ {.Build = BuildPlain<BuildSewMachine>, .Animate = AnimatePlain<AnimateSewMachine>},
  /* 25 */ {.Build = BuildPlain<BuildCircuit>, .Animate = AnimateWithDelta<AnimateCircuit>},
  /* 26 */ {.Build = BuildWithMarkers<BuildBevelGears>, .Animate = AnimatePlain<AnimateBevelGears>, .ShowMarkers = ShowBevelGearsMarkers},
  /* 27 */ {.Build = BuildWithWheelTeeth<BuildWormGears>, .Animate = AnimateWithWheelTeeth<AnimateWormGears>,
           .ShowMarkers = ShowWormGearsMarkers, .WrapAdvance = AdvanceWormWheel},
}};
// clang-format on

}  // namespace

// The reference points into a namespace-scope array with static storage, so it stays valid for the
// program's whole run.
const TMechDispatch &MechDispatch(int T)
{
  // std::array's operator[] does no bounds check, so a number like -1 or 28 would read past the
  // table without this clamp. Worked: MechDispatch(4) gives the SeaShells row with its WrapBelt
  // and DrivenSymmetry, while MechDispatch(28) and MechDispatch(-1) both give the empty row 0.
  return MechDispatches[T >= 0 && T <= MechTypeCount ? T : 0];
}
