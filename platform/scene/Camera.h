#pragma once

#include "platform/scene/BaseObject.h"

// The eye: it stands at its own absolute position and looks at its target object's absolute
// position (along its Direction when there is none), with world +Y up.
class TGLCamera : public TGLBaseObject, private TGLNodeObserver {
public:
  TGLCamera() = default;
  ~TGLCamera() override;

  TGLBaseObject *TargetObject() const { return FTarget; }
  // The camera forgets a target that is freed.
  void SetTargetObject(TGLBaseObject *target);
  float DepthOfView = 1000;
  float FocalLength = 200;

  TMatrix4f ViewMatrix() const;
  TAffineVector TargetPosition() const;
  float DistanceToTarget() const;
  // position := target + (position - target) * factor.
  void ScaleDistanceToTarget(float factor);
  // Orbits the target at the same distance: turn degrees about world +Y, pitch degrees of
  // elevation (positive lowers the eye, so the model follows an upward drag), the elevation
  // kept within +-89 degrees.
  void MoveAroundTarget(float pitchDelta, float turnDelta);

private:
  void NodeDestroyed(TGLBaseObject &node) override;
  // Puts the camera at an absolute point.
  void SetAbsolutePoint(const TAffineVector &point);

  TGLBaseObject *FTarget = nullptr;
};
