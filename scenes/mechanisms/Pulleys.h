#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// Two grooved pulleys side by side along X joined by a belt: the right one (Radius2) is driven
// by the phase, the left one (Radius1) follows through the belt, faster when it is smaller.
// Radii in scene units.

// Root children: the belt, the left and the right pulley.
constexpr int PulleysBelt = 0;
constexpr int PulleysPulley1 = 1;
constexpr int PulleysPulley2 = 2;
// Children of each pulley: its axle and its rotation marker.
constexpr int PulleysAxle = 0;
constexpr int PulleysMarker = 1;

void BuildPulleys(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius1, float Radius2, bool ShowMarkers);
// Pulley 2 rolls by Phase, pulley 1 by Phase x Radius2 / Radius1 (it stays put without a
// radius), and the belt's angle follows the phase.
void AnimatePulleys(TGLBaseObject &Root, float Phase, float Radius1, float Radius2);
void ShowPulleysMarkers(TGLBaseObject &Root, bool Visible);
