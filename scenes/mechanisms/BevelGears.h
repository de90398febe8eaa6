#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A 60-tooth crown wheel on a vertical axle driven by a 15-tooth bevel pinion on a horizontal
// shaft, four to one.

// Root children: the crown, with its marker as its first child, and the pinion's group, with
// its marker as its third.
constexpr int BevelCrown = 0;
constexpr int BevelCrownMarker = 0;
constexpr int BevelPinionGroup = 1;
constexpr int BevelPinionMarker = 2;

void BuildBevelGears(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, bool ShowMarkers);
// The pinion group pitches by Phase, the crown rolls by -Phase / 4.
void AnimateBevelGears(TGLBaseObject &Root, float Phase);
void ShowBevelGearsMarkers(TGLBaseObject &Root, bool Visible);
