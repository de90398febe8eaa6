#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A carousel: a round platform turning under a canopy while its horses rise, fall and rock on
// poles. A motor's 10-tooth pinion turns the platform's 50-tooth gear, five to one. Ten crank
// shafts run outwards under the platform's top, each with a 16-tooth bevel pinion rolling round
// a fixed 64-tooth crown, so that each turns four times per turn of the platform; each shaft has
// three throws at 7, 9 and 11 from the axis, a horse on a pole hanging from each throw, guided
// at the floor 8 below the shafts. Two dragon carriages stand in the two places without a shaft.

// Root children.
constexpr int CarouselPlatform = 0;
constexpr int CarouselDrivePinion = 1;
constexpr int CarouselCrown = 2;
constexpr int CarouselCoversFrom = 4;  // brackets, centre housing and base plate
// Children of the platform: the ten crank groups (the first and its copies), the ten pole
// groups and the ten guide groups, each in the order of the crank shafts round the axis.
constexpr int CarouselCranks = 10;
constexpr int CarouselFirstCrank = 0;
constexpr int CarouselFirstPoleGroup = 10;
constexpr int CarouselFirstGuideGroup = 20;
constexpr int CarouselFloor = 30;
constexpr int CarouselPlatformGear = 104;
constexpr int CarouselCanopy = 106;  // canopy, top panels and both dragons from here on
constexpr int CarouselDragon = 119;
// Each pole group and guide group holds one child per throw; a pole holder holds its pole, then
// its horse.
constexpr int CarouselThrows = 3;
constexpr int CarouselPole = 0;
constexpr int CarouselHorse = 1;
// The two riders sit on the horses of the outer throw's holders of these pole groups.
constexpr int CarouselFirstRiderGroup = 11;
constexpr int CarouselSecondRiderGroup = 16;
constexpr int CarouselRiderThrow = 2;
// The dragon's children.
constexpr int CarouselDragonRider = 0;
constexpr int CarouselFirstBench = 1;

// Builds the model posed at phase 0.
void BuildCarousel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// Phase: the platform's angle in degrees; the crank shafts turn by 4 x Phase, the drive pinion
// by -5 x Phase.
void AnimateCarousel(TGLBaseObject &Root, float Phase);
// Degrees from the vertical of a horse's pole for its throw at CrankAngle degrees round the
// crank shaft: the pole runs from the throw to its guide 8 below the shaft.
float CarouselRockAngle(float CrankAngle);
// Shows or hides the canopy, top panels, dragons, brackets, centre housing and base plate.
void ShowCarouselAssembly(TGLBaseObject &Root, bool Show);
