#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A children's playground roundabout: a hexagonal platform on a central post with six curved
// hand rails, six slatted side panels, a ring at its foot and a child sitting on its edge, on a
// square of grass. The phase turns it about the vertical axis.

// Root children: the roundabout, then the grass, which "Show complete assembly" hides.
constexpr int RotaryRoundabout = 0;
constexpr int RotaryCoverFrom = 1;

// The roundabout's radius and the height of its hand rails.
extern const float RotaryRadius;
extern const float RotaryRailHeight;

void BuildRotary(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// Turns the roundabout by Phase degrees.
void AnimateRotary(TGLBaseObject &Root, float Phase);
