#pragma once

#include "platform/scene/VectorGeometry.h"

#include <array>
#include <cstdint>

class TGLBaseObject;
class TGLMaterialLibrary;

// A motor with a pulley, a battery and a knife switch on three boards, wired together by the
// user: the motor turns, one way or the other by the battery's polarity, while the wires close a
// loop through it. The scene has no phase; the viewer runs its motor while CircuitComplete holds.
//
// The viewer picks the scene's objects by their Tag: 1..TerminalCount are the terminals (their
// posts and the battery clips beside terminals 3 and 4), SwitchTag the switch and its lever,
// 0 everything else.

constexpr int TerminalCount = 6;
constexpr int SwitchTag = 7;

// Root children.
constexpr int CircuitDragWire = 0;   // the rubber band shown while a wire is dragged
constexpr int CircuitFirstWire = 1;  // the three wire pipes, 1..3
constexpr int CircuitWireCount = 3;
constexpr int CircuitMotorBoard = 4;
constexpr int CircuitBatteryBoard = 5;
constexpr int CircuitSwitchBoard = 6;
constexpr int CircuitSwitch = 7;
constexpr int CircuitSwitchLever = 0;  // child of the switch
constexpr int CircuitMotorPulley = 8;
constexpr int CircuitBattery = 9;

// One terminal's wiring. Both terminals of a wire hold the same pair: the 0-based indices of
// the terminal at which the wire was started and of the one at which it was ended.
struct TTerminal {
  TVector4f Contact{0, 0, 0, 1};  // where wires attach, in scene-root coordinates
  std::int32_t WireFrom = 0;
  std::int32_t WireTo = 0;
  std::uint8_t Wired = 0;  // 1 when a wire is attached
};

// Index = Tag - 1. Reset by every build.
extern std::array<TTerminal, TerminalCount> Terminals;
// 1 while the switch is closed; opened by every build.
extern std::uint8_t SwitchOn;
// -1 or +1: the motor's sense when the circuit was last found complete; 0 until then, and kept
// by builds.
extern std::int32_t MotorDirection;

// Builds the scene, with no wires and the switch open.
void BuildCircuit(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// Turns the motor pulley by -MotorDirection x Delta degrees from where it stands.
void AnimateCircuit(TGLBaseObject &Root, float Delta);

// True when Tag is a terminal's and no wire is attached to it.
bool TerminalFree(int Tag);
// Shows the rubber band from terminal FromTag to Point (scene-root coordinates, w 1), arching
// over the boards; nothing when FromTag is no terminal's.
void DragWire(TGLBaseObject &Root, int FromTag, const TVector4f &Point);
void HideDragWire(TGLBaseObject &Root);
// Wires terminal FromTag to terminal ToTag and lays the wire pipes again. Refused (nothing
// changes) when either Tag is no terminal's, both are the same or on the same board, or either
// terminal already has its wire.
void ConnectTerminals(TGLBaseObject &Root, int FromTag, int ToTag);
// Removes every wire; the switch stays as it is.
void ClearWires(TGLBaseObject &Root);
// Opens or closes the switch and moves its lever to show it.
void ToggleSwitch(TGLBaseObject &Root);
// Whether the wires close a loop through the motor: all six terminals wired with the switch
// closed, or the motor and battery wired to each other alone. When they do, MotorDirection is
// set from the wiring.
bool CircuitComplete();

int WiredTerminalCount();
// Terminals 1-4 (motor and battery) all wired.
bool BoardTerminalsWired();
// -1 when terminal 1 leads to terminal 4, straight or through the switch; +1 otherwise.
std::int32_t WiringPolarity();
