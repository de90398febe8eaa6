#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A motor turns a worm along X that drives a worm wheel about Z one tooth per turn.

// Root children: the worm (with its marker as its first child), the wheel's group, the wheel's
// marker and the motor.
constexpr int WormWorm = 0;
constexpr int WormMarker = 0;
constexpr int WormWheelGroup = 1;
constexpr int WormWheelMarker = 2;
constexpr int WormMotor = 3;

// The wheel's angle in degrees carried over the phase wraps: 0 at start-up and after each build.
extern float WheelAngle;

void BuildWormGears(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int WheelTeeth, bool ShowMarkers);
// The worm pitches by Phase; the wheel and its marker roll by -(Phase / WheelTeeth + WheelAngle),
// folded once by 360.
void AnimateWormGears(TGLBaseObject &Root, int WheelTeeth, float Phase);
void ShowWormGearsMarkers(TGLBaseObject &Root, bool Visible);
// Adds Delta degrees to WheelAngle, folded once by 360; called at each wrap of the phase.
void AdvanceWormWheel(float Delta);
