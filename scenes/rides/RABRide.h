#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A children's roundabout: horses, swans and chickens on a turning top under a canopy. A motor
// drives a large pulley three to one through a belt; the pulley's shaft carries a 16-tooth bevel
// pinion meshing with a crown of 16 x Trunc(Ratio) teeth under the top.

// Root children.
constexpr int RABTop = 0;
constexpr int RABDrive = 1;  // pinion (0), shaft (1) and large pulley (2)
constexpr int RABBelt = 2;
constexpr int RABMotorPulley = 3;
constexpr int RABCoversFrom = 8;  // base box, foot, collar, stays and ground
// Children of the top.
constexpr int RABCrown = 0;
constexpr int RABCanopy = 10;  // decoration, mounts and riders from here on
constexpr int RABHorsePole = 19;
constexpr int RABSwan = 33;
constexpr int RABChickenPole = 35;
// Children of the drive.
constexpr int RABPinion = 0;
constexpr int RABShaft = 1;
constexpr int RABLargePulley = 2;
// The top looks the same again after half a turn: each rider, swan and row of chickens has its
// copy opposite.
constexpr int RABSymmetry = 180;

void BuildRABRide(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The large pulley and pinion turn by Phase, the motor pulley and the belt with it by 3 x Phase,
// the top by -Phase x InvRatio (InvRatio brought into 1/4..1).
void AnimateRABRide(TGLBaseObject &Root, float Phase, float InvRatio);
// Resizes the crown, moves pinion and shaft, resets the pose and keeps the belt's travel.
void SetRABRideRatio(TGLBaseObject &Root, float Ratio);
void ShowRABRideAssembly(TGLBaseObject &Root, bool Show);
