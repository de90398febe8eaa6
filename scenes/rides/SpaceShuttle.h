#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A long arm turning in a vertical plane on an A-frame, with a passenger car at each end that
// tumbles about the axis across the arm, upright at the bottom and again, facing the other way,
// at the top. A motor drives the arm through a belt from a small pulley to one four times as
// large on the arm's hub.

// Root children the animator and the viewer address: the arm, the belt and the motor pulley.
constexpr int SpaceShuttleArm = 0;
constexpr int SpaceShuttleBelt = 1;
constexpr int SpaceShuttleMotorPulley = 2;
// Children of the arm: the car at its lower end and the copy drawn at its upper end.
constexpr int SpaceShuttleCar = 0;
constexpr int SpaceShuttleSecondCar = 1;

// Builds the model at phase 0.
void BuildSpaceShuttle(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The arm rolls by -Phase, the cars pitch by -(90 - 90 cos Phase), the motor pulley turns by
// -4 Phase (the arm's sense, seen along its axis) and the belt runs with it.
void AnimateSpaceShuttle(TGLBaseObject &Root, float Phase);
