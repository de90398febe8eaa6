#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A 60-tooth crown wheel on a vertical axle driven by a 15-tooth bevel pinion on a horizontal
// shaft, four to one. Root child 0 is the crown (its child 0 the crown's marker), child 1 the
// pinion group (its child 2 the pinion's marker).

void BuildBevelGears(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, bool ShowMarkers);
// The pinion group pitches by Phase, the crown rolls by -Phase / 4.
void AnimateBevelGears(TGLBaseObject &Root, float Phase);
void ShowBevelGearsMarkers(TGLBaseObject &Root, bool Visible);
