/*
 * Routes the main form's mouse events in the circuit scene to the circuit routines, which
 * CircuitSceneWiring gathers into a table; each entry is called only when it is set. A press on a
 * free terminal stores it in DragTerminal, GLViewerMouseMove then draws the wire, and release
 * connects it to whatever object lies under the cursor. A press on the switch toggles it. After
 * each release the cadencer is enabled exactly when the circuit is complete.
 */
#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"

TCircuitWiring CircuitSceneWiring()
{
  return {.TerminalFree = ::TerminalFree,
          .DragWire = ::DragWire,
          .HideDragWire = ::HideDragWire,
          .ConnectTerminals = ::ConnectTerminals,
          .ClearWires = ::ClearWires,
          .ToggleSwitch = ::ToggleSwitch,
          .CircuitComplete = ::CircuitComplete};
}

void TMechFrm::CircuitPress(int X, int Y)
{
  PickedObject = GLViewer->PickObjectAt(X, Y);
  // With nothing picked the tag is 0.
  const int tag = PickedObject ? PickedObject->Tag : 0;
  if (PickedObject && FRoutines.CircuitWiring.TerminalFree && FRoutines.CircuitWiring.TerminalFree(tag)) {
    DragPoint = ScreenToPickPlane(X, Y);
    DragTerminal = tag;
  } else if (PickedObject && tag == SwitchTag) {
    if (FRoutines.CircuitWiring.ToggleSwitch)
      FRoutines.CircuitWiring.ToggleSwitch(*SceneBase);
  } else {
    // Clearing DragTerminal makes a following left-button move rotate the camera instead of
    // dragging a wire.
    DragTerminal = 0;
  }
}

void TMechFrm::CircuitRelease(int X, int Y)
{
  if (DragTerminal != 0) {
    if (FRoutines.CircuitWiring.HideDragWire)
      FRoutines.CircuitWiring.HideDragWire(*SceneBase);
    // The picked object's tag is passed whatever it is; ConnectTerminals receives it together with
    // the dragged terminal.
    TGLBaseObject *target = GLViewer->PickObjectAt(X, Y);
    if (target && FRoutines.CircuitWiring.ConnectTerminals)
      FRoutines.CircuitWiring.ConnectTerminals(*SceneBase, DragTerminal, target->Tag);
    DragTerminal = 0;
  }
  // This also runs when no wire was dragged, so a switch toggled on press starts or stops the
  // motor on release.
  SetCadencerFromCircuit();
}

// Over a free terminal or the switch the hand shows that they can be used.
void TMechFrm::CircuitHover(int X, int Y)
{
  PickedObject = GLViewer->PickObjectAt(X, Y);
  if (!PickedObject)
    return;
  const int tag = PickedObject->Tag;
  const bool usable =
      tag == SwitchTag || (FRoutines.CircuitWiring.TerminalFree && FRoutines.CircuitWiring.TerminalFree(tag));
  GLViewer->setCursor(usable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The motor runs while the circuit is complete.
void TMechFrm::SetCadencerFromCircuit()
{
  // Without a CircuitComplete routine the cadencer is disabled.
  Cadencer.SetEnabled(FRoutines.CircuitWiring.CircuitComplete && FRoutines.CircuitWiring.CircuitComplete());
}

void TMechFrm::ClearWireBtnClick()
{
  if (FRoutines.CircuitWiring.ClearWires)
    FRoutines.CircuitWiring.ClearWires(*SceneBase);
  // Clearing the wires always stops the cadencer.
  Cadencer.SetEnabled(false);
}
