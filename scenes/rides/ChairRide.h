#pragma once

#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// A swing-chair ride: sixteen chairs hang from the arms of a top on a tall mast under a striped
// roof. A motor at the foot drives a V-belt to a pulley of radius 0.4 x Ratio on a horizontal
// shaft, whose 16-tooth bevel pinion turns the mast one to one.

// Root children.
constexpr int ChairRideShaft = 0;  // ride pulley (0), pinion (1) and shaft (2)
constexpr int ChairRideMast = 1;
constexpr int ChairRideMotorPulley = 2;
constexpr int ChairRideBelt = 3;
constexpr int ChairRideTop = 9;
constexpr int ChairRideCover = 11;
// Children of the ride shaft.
constexpr int ChairRidePulley = 0;
constexpr int ChairRidePinion = 1;
// Children of the top.
constexpr int ChairRideArm = 0;  // its child 0 is the chair pivot
constexpr int ChairRideRiders[] = {16, 18, 20};
// The top looks the same again after half a turn: each rider has its copy opposite.
constexpr int ChairRideSymmetry = 180;

void BuildChairRide(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The motor pulley turns by Phase, the ride shaft, mast and top by Phase x InvRatio (InvRatio
// brought into 1/4..1); while SpinUp is set the chairs swing out over the first 120 degrees.
void AnimateChairRide(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase, float InvRatio);
// Resizes the ride pulley and the belt; the pose stays.
void SetChairRideRatio(TGLBaseObject &Root, float Ratio);
void ShowChairRideAssembly(TGLBaseObject &Root, bool Show);
