#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"

void TMechFrm::CircuitPress(int X, int Y)
{
  PickedObject = GLViewer->PickObjectAt(X, Y);
  const int tag = PickedObject ? PickedObject->Tag : 0;
  if (PickedObject && CircuitWiring.TerminalFree && CircuitWiring.TerminalFree(tag)) {
    DragPoint = ScreenToPickPlane(X, Y);
    DragTerminal = tag;
  } else if (PickedObject && tag == SwitchTag) {
    if (CircuitWiring.ToggleSwitch)
      CircuitWiring.ToggleSwitch(*SceneBase);
  } else {
    DragTerminal = 0;
  }
}

void TMechFrm::CircuitRelease(int X, int Y)
{
  if (DragTerminal != 0) {
    if (CircuitWiring.HideDragWire)
      CircuitWiring.HideDragWire(*SceneBase);
    TGLBaseObject *target = GLViewer->PickObjectAt(X, Y);
    if (target && CircuitWiring.ConnectTerminals)
      CircuitWiring.ConnectTerminals(*SceneBase, DragTerminal, target->Tag);
    DragTerminal = 0;
  }
  SetCadencerFromCircuit();
}

// Over a free terminal or the switch the hand shows that they can be used.
void TMechFrm::CircuitHover(int X, int Y)
{
  PickedObject = GLViewer->PickObjectAt(X, Y);
  if (!PickedObject)
    return;
  const int tag = PickedObject->Tag;
  const bool usable = tag == SwitchTag || (CircuitWiring.TerminalFree && CircuitWiring.TerminalFree(tag));
  GLViewer->setCursor(usable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The motor runs while the circuit is complete.
void TMechFrm::SetCadencerFromCircuit()
{
  Cadencer.SetEnabled(CircuitWiring.CircuitComplete && CircuitWiring.CircuitComplete());
}

void TMechFrm::ClearWireBtnClick()
{
  if (CircuitWiring.ClearWires)
    CircuitWiring.ClearWires(*SceneBase);
  Cadencer.SetEnabled(false);
}
