#pragma once

#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// A chair-o-plane ride: a turning top with eight arms under a canopy on a mast, a chair hanging
// from each arm, driven through a bevel crown of 16 x Trunc(Ratio) teeth by a 16-tooth pinion on
// a shaft turned by a hand wheel.

// Root children.
constexpr int ChairPlanesTop = 0;
constexpr int ChairPlanesDrive = 1;
constexpr int ChairPlanesCoversFrom = 4;  // base box, foot, collar, stays and ground
// Children of the top.
constexpr int ChairPlanesCrown = 0;
constexpr int ChairPlanesArm = 2;  // its child 0 is the chair pivot
constexpr int ChairPlanesCanopy = 10;
constexpr int ChairPlanesRiders[] = {11, 13, 15};
// Children of the drive.
constexpr int ChairPlanesPinion = 0;
constexpr int ChairPlanesShaft = 1;
// The top looks the same again after half a turn: each rider has its copy opposite.
constexpr int ChairPlanesSymmetry = 180;

void BuildChairPlanes(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The top turns by -Phase x InvRatio (InvRatio brought into 1/4..1), the drive by Phase about
// its shaft; while SpinUp is set the chairs swing out over the first 120 degrees.
void AnimateChairPlanes(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase, float InvRatio);
void SetChairPlanesRatio(TGLBaseObject &Root, float Ratio);
void ShowChairPlanesAssembly(TGLBaseObject &Root, bool Show);
