#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A swing ride: three gondolas hung side by side from a high beam on four A-frames, the middle
// one swinging against the outer two. Each rider pulls on a rope fixed to the beam to work the
// swing.

// Root children: the middle gondola and its two copies; for each rider a holder (the rider's
// seat dummy as its child 0, with the figure's nodes in it) and the rope it pulls; then
// brackets and beams; from SwingsCoverFrom on the A-frames, ground bars, ground and end braces,
// which "Show complete assembly" hides.
constexpr int SwingsGondola = 0;
constexpr int SwingsGondolaCopy1 = 1;
constexpr int SwingsGondolaCopy2 = 2;
constexpr int SwingsRider1 = 3;
constexpr int SwingsRope1 = 4;
constexpr int SwingsRider2 = 5;
constexpr int SwingsRope2 = 6;
constexpr int SwingsRider3 = 7;
constexpr int SwingsRope3 = 8;
constexpr int SwingsCoverFrom = 25;
// The pulling arm in a rider's figure.
constexpr int SwingsRiderArm = 2;

void BuildSwings(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
void AnimateSwings(TGLBaseObject &Root, float Phase);

// The roll of the ropes that keeps their ends in the riders' hands while the middle gondola
// swings by Swing degrees.
float SwingsRopeRoll(float Swing);
