#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A playground swing: a seat with a child on it hangs on two ropes from a bar carried by two
// A-frames on a patch of grass, and swings to and fro about the bar by 45 degrees times the sine
// of the phase.

// Root children.
constexpr int OscillationSwing = 0;  // seat, rope, second rope, child
constexpr int OscillationBar = 1;
constexpr int OscillationFrame = 2;
constexpr int OscillationOtherFrame = 3;
constexpr int OscillationGrass = 4;

// The length of the ropes, from the bar down to the seat.
extern const float OscillationRopeLength;

void BuildOscillation(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
void AnimateOscillation(TGLBaseObject &Root, float Phase);
