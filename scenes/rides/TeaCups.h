#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A turning platform carrying four turntables, each with three cups and three riders. Under
// the platform a fixed 50-tooth sun gear and a 25-tooth planet under each turntable make each
// turntable turn twice relative to the platform for each of the platform's turns. A motor
// drives the platform through a belt, three to one.

// Root children the animator, the options and the viewer address: the platform, the belt, the
// motor pulley and the base, which "Show complete assembly" hides with the platform's floor.
constexpr int TeaCupsPlatform = 0;
constexpr int TeaCupsBelt = 1;
constexpr int TeaCupsMotorPulley = 2;
constexpr int TeaCupsBase = 5;
// Children of the platform: the four turntables, then their four planets, and the floor.
constexpr int TeaCupsFirstTurntable = 0;
constexpr int TeaCupsFirstPlanet = 4;
constexpr int TeaCupsTurntables = 4;
constexpr int TeaCupsFloor = 9;

// Builds the model at phase 0.
void BuildTeaCups(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The platform turns by Phase, the turntables by 2 Phase on it, the motor pulley by 3 Phase.
void AnimateTeaCups(TGLBaseObject &Root, float Phase);
// Shows or hides the platform's floor and the base, which cover the gears.
void ShowTeaCupsAssembly(TGLBaseObject &Root, bool Show);
