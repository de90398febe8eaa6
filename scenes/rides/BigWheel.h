#pragma once

#include "scenes/rides/RideNodes.h"

class TGLBaseObject;
class TGLMaterialLibrary;

// A big wheel between two A-frames on an oval base: six gondolas with two riders each hang at
// radius 4 and stay level while the wheel turns, driven by a motor through a belt and two
// V-pulleys or by a crank handle on the axle.

// Root children.
constexpr int BigWheelWheel = CrankDriveWheel;
constexpr int BigWheelMotorPulley = CrankDriveMotorPulley;
constexpr int BigWheelBelt = CrankDriveBelt;
constexpr int BigWheelMotor = CrankDriveMotor;
constexpr int BigWheelAFrame = 4;  // then its copy, the base and the motor mount
constexpr int BigWheelCount = 8;
// Children of the wheel.
constexpr int BigWheelPulley = CrankDriveWheelPulley;
constexpr int BigWheelAxle = CrankDriveAxle;
constexpr int BigWheelHandle = CrankDriveHandle;
constexpr int BigWheelCar = 3;  // the first gondola; the next five are copies of it
constexpr int BigWheelSpoke = 9;
constexpr int BigWheelRim = 21;
constexpr int BigWheelGondolaAxle = 23;
constexpr int BigWheelWheelCount = 29;
// Children of the car: the gondola body, its roof and the two riders.
constexpr int BigWheelChair = 0;
constexpr int BigWheelRoof = 1;
constexpr int BigWheelRider1 = 2;
constexpr int BigWheelRider2 = 3;

// Pulley radius per ratio step and the distance from the wheel's hub to the motor pulley.
constexpr float BigWheelPulleyFactor = 0.3f;
constexpr float BigWheelCentreDistance = 5.5f;

void BuildBigWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The wheel turns by Phase with the handle, else by Phase x InvRatio; the gondolas stay level;
// the motor pulley turns by Phase and the belt runs with it.
void AnimateBigWheel(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio);
void SetBigWheelRatio(TGLBaseObject &Root, float Ratio);
// Everything but the drive train: gondolas, spokes, rims and gondola axles, motor, A-frames,
// base and motor mount.
void ShowBigWheelAssembly(TGLBaseObject &Root, bool Show);
void SetBigWheelDrive(TGLBaseObject &Root, bool UseHandle);
