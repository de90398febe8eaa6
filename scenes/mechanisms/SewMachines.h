#pragma once

#include "platform/scene/VectorGeometry.h"

class TGLBaseObject;
class TGLMaterialLibrary;

// The reciprocating mechanism of a sewing machine in the XY plane: a crank about the z axis at
// (0, 0.5) drives the needle bar up and down through a connecting rod, and swings the take-up
// lever through a four-bar linkage (a link from the crank pin and a rocker about a fixed pivot).
// The phase is the crank angle in degrees.

// Root children.
constexpr int SewCrank = 0;
constexpr int SewRod = 1;
constexpr int SewNeedleBar = 2;  // the needle-bar block, with the bar and the needle below it
constexpr int SewRocker = 3;
constexpr int SewTakeUpLink = 4;
constexpr int SewFrame = 5;

// The rocker's fixed pivot: where it lies level at phase 0, the link rising at 45 degrees from
// the crank pin standing at (0, 0.8).
extern const TAffineVector RockerPivot;

void BuildSewMachine(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
void AnimateSewMachine(TGLBaseObject &Root, float Phase);
