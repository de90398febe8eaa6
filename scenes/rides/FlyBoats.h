#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A globe-shaped hub on a column turns four arms from which boats hang and swing out. Under the
// base a pinion on the column drives a 50-tooth gear on an intermediate shaft, whose own pinion
// drives a 50-tooth gear on the crank shaft with its lever and coil.

// Root children; from FlyBoatsCovers on, the covers the viewer hides to show the gear train.
constexpr int FlyBoatsHub = 0;
constexpr int FlyBoatsShaft = 1;  // intermediate shaft
constexpr int FlyBoatsCrank = 2;  // crank shaft
constexpr int FlyBoatsCovers = 3;
constexpr int FlyBoatsBase = 4;
// Hub children: the four boat arms first.
constexpr int FlyBoatsArmCount = 4;
constexpr int FlyBoatsColumn = 8;
constexpr int FlyBoatsPinion = 9;
// Intermediate shaft children.
constexpr int FlyBoatsShaftPinion = 0;
constexpr int FlyBoatsShaftGear = 1;
// Crank shaft children.
constexpr int FlyBoatsCoil = 0;
constexpr int FlyBoatsCrankGear = 1;
constexpr int FlyBoatsLever = 2;

void BuildFlyBoats(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// Phase 0..1080: the hub turns three times while the boats swing out to 45 degrees, stay, and
// swing back; each gear turns against the one it meshes with, a fifth as fast, and the crank
// with its lever and coil rocks out by 43.2 degrees and back.
void AnimateFlyBoats(TGLBaseObject &Root, float Phase);
// For the crank angle X (degrees): the coil's advance per turn and its turn angle, from the
// crank pin to the coil's fixed end.
void FlyBoatLinkAngle(float &Length, float &Angle, float X);
