/*
 * Turns mouse input in the 3D view into camera rotation, panning of the scene root, zoom, and wire
 * drags in the circuit scene. The press chooses the mode and the release clears it. Each move
 * works from the difference to LastMouseX and LastMouseY, which every press and move updates.
 */
#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"

#include <QToolButton>

#include <cmath>

namespace {

// The two factors nearly cancel: 0.9523 × 1.05 is about 0.99992, so one zoom in followed by one
// zoom out returns almost to the same distance.
constexpr float ZoomInFactor = 0.9523f, ZoomOutFactor = 1.05f;
// A wheel delta of 120 scales the distance by 1.05, −120 scales it by 1/1.05, and 240 by 1.1025.
constexpr double WheelFactor = 1.05, WheelNotch = 120;
constexpr float PanPerPixel = 0.12f;  // times the distance over the focal length

}  // namespace

void TMechFrm::GLViewerMouseDown(Qt::MouseButton Button, int X, int Y)
{
  LastMouseX = float(X);
  LastMouseY = float(Y);
  if (FAnimation.MechType() == CircuitType)
    CircuitPress(X, Y);
  // In projector mode the left button takes its mode from the toggle buttons; otherwise left
  // rotates, right pans, and any other button does nothing.
  if (ProjectorMode && Button == Qt::LeftButton)
    MouseMode =
        RotateBtn->isChecked() ? TMouseMode::Rotate : (PanBtn->isChecked() ? TMouseMode::Pan : TMouseMode::None);
  else
    MouseMode = Button == Qt::LeftButton    ? TMouseMode::Rotate
                : Button == Qt::RightButton ? TMouseMode::Pan
                                            : TMouseMode::None;
}

void TMechFrm::GLViewerMouseMove(int X, int Y)
{
  // While a terminal is being dragged, the point is kept relative to the scene root, so the wire
  // follows the scene after a pan.
  if (MouseMode == TMouseMode::Rotate && DragTerminal != 0) {
    const TVector4f point = ScreenToPickPlane(X, Y);
    const TAffineVector root = SceneBase->Position().AsAffineVector();
    DragPoint = VectorMake(VectorSubtract(AffineOf(point), root));
    if (FRoutines.CircuitWiring.DragWire)
      FRoutines.CircuitWiring.DragWire(*SceneBase, DragTerminal, DragPoint);
  } else if (MouseMode == TMouseMode::Rotate) {
    // Vertical movement is passed first and horizontal second, in raw pixels.
    GLCamera.MoveAroundTarget(LastMouseY - float(Y), LastMouseX - float(X));
  } else if (MouseMode == TMouseMode::Pan) {
    SceneBase->Position().SetVector(PanOffset(float(X), float(Y)));
  } else if (FAnimation.MechType() == CircuitType) {
    // Hover feedback only applies while no button mode is active.
    CircuitHover(X, Y);
  }
  LastMouseX = float(X);
  LastMouseY = float(Y);
}

void TMechFrm::GLViewerMouseUp(int X, int Y)
{
  if (FAnimation.MechType() == CircuitType)
    CircuitRelease(X, Y);
  MouseMode = TMouseMode::None;
}

void TMechFrm::GLViewerMouseWheel(int WheelDelta)
{
  GLCamera.ScaleDistanceToTarget(float(std::pow(WheelFactor, WheelDelta / WheelNotch)));
}

void TMechFrm::ZoomInBtnClick(QAction *Sender)
{
  GLCamera.ScaleDistanceToTarget(Sender == ZoomInBtn ? ZoomInFactor : ZoomOutFactor);
}

TVector4f TMechFrm::PanOffset(float X, float Y) const
{
  // Pan speed grows with the distance to the target: a distance of 10 and a focal length of 50
  // give k = 0.024 per pixel.
  const float k = GLCamera.DistanceToTarget() * PanPerPixel / GLCamera.FocalLength;
  const float dx = (X - LastMouseX) * k;
  const float dy = (LastMouseY - Y) * k;
  const TAffineVector eye = GLCamera.Position().AsAffineVector();
  // right is perpendicular to both the world up axis and the camera position vector; up is
  // perpendicular to that vector and to right.
  const TAffineVector right = VectorNormalize(VectorCrossProduct({0, 1, 0}, eye));
  const TAffineVector up = VectorNormalize(VectorCrossProduct(eye, right));
  const TAffineVector moved =
      VectorAdd(SceneBase->Position().AsAffineVector(), VectorAdd(VectorScale(right, dx), VectorScale(up, dy)));
  return VectorMake(moved);
}

TVector4f TMechFrm::ScreenToPickPlane(int X, int Y) const
{
  // The drag plane is at the last picked object's height, or at y = 0 when nothing was picked.
  const float height = PickedObject ? PickedObject->Position().Y() : 0;
  TVector4f point;
  GLViewer->ScreenToPlaneY(float(X), float(Y), height, point);
  return point;
}
