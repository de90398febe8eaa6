#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A pirate ship swinging 30 degrees each way on a pivot axle between two A-frames. A curved rail
// under the ship rests on a drive wheel near the ground, which a motor turns through a 24 to 8
// tooth gear pair. Ground, steps and six palm trees stand round it.

// Root children the animator and the viewer address: the ship group (pivot at its origin), the
// drive wheel group with its gear, the motor's pinion, and the first of the cover children
// (A-frames, bearings, ground, steps and palms) that "Show complete assembly" hides.
constexpr int PirateShipGroup = 0;
constexpr int PirateDriveWheel = 1;
constexpr int PiratePinion = 2;
constexpr int PirateCoverFrom = 7;
// Children of the ship group: the ship model, which carries the riders, seats and rail.
constexpr int PirateShip = 0;

void BuildPirates(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The ship rolls by 30 sin Phase; the drive wheel rolls the other way as the rail carries it,
// and the pinion three times as fast as the wheel.
void AnimatePirates(TGLBaseObject &Root, float Phase);
