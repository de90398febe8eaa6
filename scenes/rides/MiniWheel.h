#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A small big wheel on a single support over a ground slab: ten gondolas hang at radius 13.3 on
// a wheel of ten spoke bars and a rim and stay level while the wheel turns, driven by a motor
// below through a belt and two V-groove pulleys.

// Root children.
constexpr int MiniWheelWheel = 0;
constexpr int MiniWheelBelt = 1;
constexpr int MiniWheelMotorPulley = 2;
constexpr int MiniWheelMotor = 3;
constexpr int MiniWheelGround = 4;  // then the support, the motor bracket and the gusset
constexpr int MiniWheelGusset = 7;
constexpr int MiniWheelCount = 8;
// Children of the wheel: five gondolas, each followed by its copy opposite, the rim, ten spoke
// bars, ten gondola pins, the hub, the wheel disc and the wheel pulley.
constexpr int MiniWheelLastGondola = 9;
constexpr int MiniWheelRim = 10;
constexpr int MiniWheelSpokeBar = 11;
constexpr int MiniWheelPin = 21;
constexpr int MiniWheelLastPin = 30;
constexpr int MiniWheelHub = 31;
constexpr int MiniWheelDisc = 32;
constexpr int MiniWheelPulley = 33;
constexpr int MiniWheelWheelCount = 34;

constexpr float MiniWheelGondolaRadius = 13.3f;
constexpr float MiniWheelCentreDistance = 4.0f;
constexpr float MiniWheelPulleyFactor = 0.35f;
constexpr float MiniWheelPulleyWidth = 0.3f;
// The wheel looks the same again after half a turn: each gondola has its copy opposite.
constexpr int MiniWheelSymmetry = 180;

// The wheel pulley's core radius for an outer radius: 0.4 less, but never so small that the
// hub recess (a quarter of the width further in) reaches the axle.
float MiniWheelCoreRadius(float OuterRadius);

void BuildMiniWheel(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Ratio);
// The wheel turns by Phase x InvRatio and the gondolas stay level; the motor pulley turns by
// Phase and the belt runs with it.
void AnimateMiniWheel(TGLBaseObject &Root, float Phase, float InvRatio);
// Gondolas, rim, spoke bars and pins, ground, support, motor bracket and gusset; the hub, disc,
// pulleys, belt and motor stay.
void ShowMiniWheelAssembly(TGLBaseObject &Root, bool Show);
void SetMiniWheelRatio(TGLBaseObject &Root, float Ratio);
