#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A roundabout whose six galleon cars run over a wave track under an octagonal canopy: a
// platform turning about the vertical axis carries six arms hinged at its hub, and the cars on
// them rise and fall with the track's two waves per turn. A motor beside the hub drives the
// platform through a belt and two V-pulleys.

// Root children the animator, the options and the viewer address: the platform, the belt, the
// motor's pulley, and the track, the first of the covers (track, column, roof and canopy).
constexpr int GalleonPlatform = 0;
constexpr int GalleonBelt = 1;
constexpr int GalleonMotorPulley = 2;
constexpr int GalleonCoverFrom = 4;
// Children of the platform: its pulley, then the six arms and the six cars.
constexpr int GalleonPlatformPulley = 0;
constexpr int GalleonFirstArm = 1;
constexpr int GalleonFirstCar = 7;
constexpr int GalleonCars = 6;
// Children of car 0 from the galleon on (galleon, rider, mast, bowsprit and seats), which
// "Show complete assembly" hides with the covers; the chassis and wheels stay.
constexpr int GalleonCarCoverFrom = 5;

// How far a car rises above the pivot height at a crest: an arm of 3 tilted up 10 degrees.
// (The cars fall 0.4 at a trough, an arm tilted down 7.6623 degrees.)
extern const float WaveHeight;

// Ratio: the platform pulley's size over the motor pulley's, 1..4 (clamped).
void BuildGalleon(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The platform turns by -Phase x InvRatio, the motor pulley by -Phase.
void AnimateGalleon(TGLBaseObject &Root, float Phase, float InvRatio);
// Resizes the platform pulley and the belt for Ratio (clamped to 1..4).
void SetGalleonRatio(TGLBaseObject &Root, float Ratio);
void ShowGalleonAssembly(TGLBaseObject &Root, bool Show);
