#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A train of six cars runs round a circular track about a shed on a round base; a hidden drive
// group shows the first car's motor, worm and worm wheel on its driven axle.

// Root children.
constexpr int SpeedwayRing = 0;   // the cars and what rides with them
constexpr int SpeedwayDrive = 1;  // the first car's drive, hidden while the ride is complete
constexpr int SpeedwayInnerTrack = 2;
constexpr int SpeedwayOuterTrack = 3;
constexpr int SpeedwayBase = 4;  // from here on the surroundings: base, shed walls, roof
constexpr int SpeedwayShed = 5;
constexpr int SpeedwayDoor = 8;
constexpr int SpeedwayRoof = 9;
// Children of the ring: cars 0 to 5, then the first car's wheel set (its copies follow), driver
// and steering set.
constexpr int SpeedwayFirstCar = 0;
constexpr int SpeedwayCarCount = 6;
constexpr int SpeedwayWheelSet = 6;
constexpr int SpeedwayDriver = 12;
constexpr int SpeedwaySteering = 13;
constexpr int SpeedwayFirstCoupling = 19;
constexpr int SpeedwayWheelCount = 4;  // the wheel set's first children
// Children of the drive group.
constexpr int SpeedwayWormWheel = 0;
constexpr int SpeedwayWorm = 1;
constexpr int SpeedwayMotor = 2;

// The wheels' roll in degrees carried over the wraps of the phase: 0 after each build.
extern float SpeedwayRoll;

void BuildSpeedway(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The train and the drive turn by -Phase about the axis; the wheels and the worm wheel roll by
// the distance run over the wheel's radius (plus SpeedwayRoll) and the worm turns ten times as
// far the other way.
void AnimateSpeedway(TGLBaseObject &Root, float Phase);
// Shows the complete ride, or hides the first car's body, driver and steering, the base and the
// shed and shows the drive in their place.
void ShowSpeedwayAssembly(TGLBaseObject &Root, bool Show);
// Carries the wheels' roll over a wrap of Delta degrees of phase, so that the drive does not
// jump back once a lap.
void AdvanceSpeedwayWheels(float Delta);
