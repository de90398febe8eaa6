/*
 * Builds the crank's path from fourteen nodes: the origin, six points on each quarter bend, and
 * the grip's end.
 */
#include "parts/CrankHandles.h"

#include <cmath>
#include <numbers>

std::unique_ptr<TGLPipe> MakeCrankHandle(float ShaftLength, float GripLength, float ArmLength, float PipeRadius,
                                         float BendRadius)
{
  constexpr int BendPoints = 6;  // t = 0, 18, .. 90 degrees
  auto Handle = std::make_unique<TGLPipe>();
  Handle->SetRadius(PipeRadius);
  Handle->SetParts({ppOutside, ppStartDisk, ppStopDisk});
  TGLPathNodes &Nodes = Handle->Nodes();
  Nodes.BeginUpdate();
  Nodes.AddNode(0, 0, 0);
  for (int i = 0; i < BendPoints; ++i) {
    const float T = float(i) * 18.0f * std::numbers::pi_v<float> / 180.0f;
    Nodes.AddNode(ShaftLength + BendRadius * std::sin(T), BendRadius * (std::cos(T) - 1), 0);
  }
  for (int i = 0; i < BendPoints; ++i) {
    const float T = float(i) * 18.0f * std::numbers::pi_v<float> / 180.0f;
    // The second bend starts straight below the first one's end. With ShaftLength 1, BendRadius
    // 0.2 and ArmLength 1, the arm drops from (1.2, -0.2) to (1.2, -0.8), and the bend ends at
    // (1.4, -1).
    Nodes.AddNode(ShaftLength + 2 * BendRadius - BendRadius * std::cos(T),
                  BendRadius - ArmLength - BendRadius * std::sin(T), 0);
  }
  Nodes.AddNode(ShaftLength + GripLength, -ArmLength, 0);
  Nodes.EndUpdate();
  return Handle;
}
