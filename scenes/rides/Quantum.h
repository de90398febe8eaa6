#pragma once

#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// A swinging gondola ride: a platform with six benches of three riders hangs from four parallel
// hanger arms whose pivots sit on two A-frames 3 above it. The arms form a parallelogram, so the
// platform stays level while its centre runs on a circle of radius 3 round the pivots' axis.
// After a start the arms swing to and fro, ever wider; then they go over the top, slowing to a
// standstill upside down.

// Root children: the hanger arm and its three copies (the second and fourth turned to face the
// other way), the platform's carrier, the frame and the ground.
constexpr int QuantumArm = 0;
constexpr int QuantumLastArm = 3;
constexpr int QuantumCarrier = 4;
constexpr int QuantumLeg = 5;    // 6..8 are its copies
constexpr int QuantumBrace = 9;  // 10..12 are its copies
constexpr int QuantumBeam = 13;  // 14 is its copy
constexpr int QuantumGround = 15;
constexpr int QuantumRootChildren = 16;
// Children of the hanger arm, after its hub: the pin that holds the platform, and after the
// bracket the crest.
constexpr int QuantumLowerPin = 1;
constexpr int QuantumCrest = 3;
// Child of the carrier, and the platform's children: the bench with its riders and five copies.
constexpr int QuantumPlatform = 0;
constexpr int QuantumBench = 0;
constexpr int QuantumBenches = 6;

// Builds the model hanging at rest.
void BuildQuantum(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The arms' roll for Phase (degrees, 0 to 1440): while SpinUp is set, up to 720, a swing growing
// with the phase; otherwise two turns over the top for each 360 of phase, standing still for a
// moment upside down.
float QuantumRoll(std::uint8_t SpinUp, float Phase);
// The arms and the carrier roll by QuantumRoll, the platform back by as much to stay level.
void AnimateQuantum(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase);
