#pragma once

#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// A children's hot-air-balloon ride: eight curved arms on a turning hub each carry a balloon
// with a gondola; a motor's 8-tooth cog turns the hub's 40-tooth cog. During the first cycle
// after a start the top climbs by one unit and the balloons swing out to 45 degrees.

// Root children.
constexpr int BalloonsTop = 0;
constexpr int BalloonsDrive = 1;
constexpr int BalloonsCoversFrom = 14;  // platform, ground and base cover
// Children of the top.
constexpr int BalloonsBalloon = 0;  // 1..7 are its copies; child 6 of it is the gondola
constexpr int BalloonsGondola = 6;
constexpr int BalloonsRiders[] = {8, 10};
constexpr int BalloonsLastHung = 11;  // the last of the balloons and riders
constexpr int BalloonsHubRing = 20;
constexpr int BalloonsRingCog = 25;
// Children of the drive.
constexpr int BalloonsMotorCog = 0;

void BuildBalloons(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
void AnimateBalloons(TGLBaseObject &Root, std::uint8_t SpinUp, float Phase);
void ShowBalloonsAssembly(TGLBaseObject &Root, bool Show);

// Distance between the two cogs' centres.
float BalloonsCogDistance();
