#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A pendulum ride: a long arm on a tower swings its gondola of seats with riders to and fro,
// once right over the top, and back to rest; a motor's 10-tooth pinion turns the arm's 50-tooth
// gear.

// Root children.
constexpr int ExForceArmAssembly = 0;
constexpr int ExForcePinion = 1;
constexpr int ExForceMotor = 2;
constexpr int ExForceTower = 3;
constexpr int ExForceGround = 7;
// Children of the arm assembly.
constexpr int ExForceArmGear = 0;
constexpr int ExForceArm = 2;
constexpr int ExForceHub = 3;
constexpr int ExForceSeatGroup = 5;  // the first seat; its copies follow
constexpr int ExForceLastSeat = 20;
constexpr int ExForceFirstLetter = 39;
constexpr int ExForceArmChildren = 47;
// Children of a seat group: the seat first.
constexpr int ExForceSeat = 0;

void BuildExForce(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The arm's angle for Phase (degrees, 0 to 1080), in degrees: the swing grows to and fro, goes
// once over the top, rises to the top again, falls back and dies away.
float ExForceArmAngle(float Phase);
// The arm rolls by ExForceArmAngle, the pinion five times as far the other way.
void AnimateExForce(TGLBaseObject &Root, float Phase);
