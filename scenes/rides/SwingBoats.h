#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// Four swing boats side by side along x, each hanging from a crank pin of a crankshaft turned by
// a handle, between two A-frames under a striped roof on an oval base. Each boat's hanger
// follows its pin round a circle of radius 0.4 while the boat swings; neighbours swing in
// opposite senses.

// Root children: the crankshaft, the four boat groups (each with its origin on its crank pin),
// and from the first cover on the A-frames, roof and base that "Show complete assembly" hides.
constexpr int SwingBoatsCrankshaft = 0;
constexpr int SwingBoatsFirstGroup = 1;
constexpr int SwingBoatsGroups = 4;
constexpr int SwingBoatsCoverFrom = 5;
// Children of each boat group.
constexpr int SwingBoatsBoat = 0;
constexpr int SwingBoatsRider = 1;
constexpr int SwingBoatsHanger = 2;

void BuildSwingBoats(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The crankshaft pitches by Phase; each group rides its pin and swings 60 sin Phase degrees.
void AnimateSwingBoats(TGLBaseObject &Root, float Phase);
