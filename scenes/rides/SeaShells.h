#pragma once

#include "scenes/rides/RideNodes.h"

class TGLBaseObject;
class TGLMaterialLibrary;

// A small upright wheel on one column: a hub with three arms carries six shell seats with a
// rider each at radius 4.8, which stay upright while the wheel turns, driven by a motor through
// a belt and two V-pulleys or by a crank handle on the axle.

// Root children.
constexpr int SeaShellsWheel = CrankDriveWheel;
constexpr int SeaShellsMotorPulley = CrankDriveMotorPulley;
constexpr int SeaShellsBelt = CrankDriveBelt;
constexpr int SeaShellsMotor = CrankDriveMotor;
constexpr int SeaShellsColumn = 4;  // then the ground and the motor mount
constexpr int SeaShellsCount = 7;
// Children of the wheel.
constexpr int SeaShellsPulley = CrankDriveWheelPulley;
constexpr int SeaShellsAxle = CrankDriveAxle;
constexpr int SeaShellsHandle = CrankDriveHandle;
constexpr int SeaShellsFirstSeat = 3;  // three seats, each followed by its copy opposite
constexpr int SeaShellsLastSeat = 8;
constexpr int SeaShellsHub = 9;
constexpr int SeaShellsWheelCount = 10;
// Each seat is a backing plate holding the shell, which holds the rider.
constexpr int SeaShellsShell = 0;
constexpr int SeaShellsRider = 0;

constexpr float SeaShellsPulleyFactor = 0.2f;
constexpr float SeaShellsCentreDistance = 6.35f;
constexpr float SeaShellsArmRadius = 4.8f;
// The wheel looks the same again after half a turn: each seat has its copy opposite.
constexpr int SeaShellsSymmetry = 180;

void BuildSeaShells(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The wheel turns by Phase with the handle, else by Phase x InvRatio; the seats stay upright;
// the motor pulley turns by Phase and the belt runs with it.
void AnimateSeaShells(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio);
void SetSeaShellsRatio(TGLBaseObject &Root, float Ratio);
// Seats, hub and arms, column, ground and motor mount; the motor and the drive train stay.
void ShowSeaShellsAssembly(TGLBaseObject &Root, bool Show);
void SetSeaShellsDrive(TGLBaseObject &Root, bool UseHandle);
