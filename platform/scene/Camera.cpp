/*
 * A camera is a scene node that looks from its absolute position towards a target point. That
 * point is the target object's absolute position or, with no target, the local point (0,0,1)
 * mapped to world space. ViewMatrix builds a look-at matrix with world +Y as up. Zoom and orbit
 * compute a new absolute eye point, which is turned into parent-local coordinates before being
 * stored. The camera registers as an observer of its target so that it drops the pointer when the
 * target is destroyed.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TGLCamera::~TGLCamera()
{
  // Unregisters from the target, so a live target never calls back into a destroyed camera.
  SetTargetObject(nullptr);
}

void TGLCamera::SetTargetObject(TGLBaseObject *target)
{
  if (FTarget)
    FTarget->RemoveObserver(this);
  FTarget = target;
  if (FTarget)
    FTarget->AddObserver(this);
  NotifyChange();
}

void TGLCamera::NodeDestroyed(TGLBaseObject &node)
{
  // Only the pointer is cleared; the node calling this is being destroyed.
  if (&node == FTarget)
    FTarget = nullptr;
}

TAffineVector TGLCamera::TargetPosition() const
{
  if (FTarget)
    return AffineOf(FTarget->AbsolutePosition());
  return AffineOf(LocalToAbsolute(VectorMake(0, 0, 1)));
}

TMatrix4f TGLCamera::ViewMatrix() const
{
  const TAffineVector eye = AffineOf(AbsolutePosition());
  TAffineVector forward = VectorNormalize(VectorSubtract(TargetPosition(), eye));
  if (VectorLength(forward) == 0)
    forward = {0, 0, -1};
  TAffineVector side = VectorNormalize(VectorCrossProduct(forward, {0, 1, 0}));
  if (VectorLength(side) == 0)
    side = {1, 0, 0};
  const TAffineVector up = VectorCrossProduct(side, forward);
  TMatrix4f m;
  // The rows are side, up and -forward, so the camera looks down -Z in eye space. The translation
  // -row.eye moves the eye to the origin.
  const TAffineVector rows[3] = {side, up, {-forward.X, -forward.Y, -forward.Z}};
  for (int r = 0; r < 3; ++r) {
    m.At(r, 0) = rows[r].X;
    m.At(r, 1) = rows[r].Y;
    m.At(r, 2) = rows[r].Z;
    m.At(r, 3) = -VectorDotProduct(rows[r], eye);
  }
  return m;
}

float TGLCamera::DistanceToTarget() const
{
  return VectorDistance(AffineOf(AbsolutePosition()), TargetPosition());
}

void TGLCamera::SetAbsolutePoint(const TAffineVector &point)
{
  const TVector4f local = Parent() ? Parent()->AbsoluteToLocal(VectorMake(point)) : VectorMake(point);
  Position().SetPoint(local.X, local.Y, local.Z);
}

void TGLCamera::ScaleDistanceToTarget(float factor)
{
  const TAffineVector target = TargetPosition();
  const TAffineVector offset = VectorSubtract(AffineOf(AbsolutePosition()), target);
  SetAbsolutePoint(VectorAdd(target, VectorScale(offset, factor)));
}

void TGLCamera::MoveAroundTarget(float pitchDelta, float turnDelta)
{
  const TAffineVector target = TargetPosition();
  const TAffineVector offset = VectorSubtract(AffineOf(AbsolutePosition()), target);
  const double distance = VectorLength(offset);
  if (distance == 0)
    return;
  const double toRadians = std::numbers::pi / 180;
  const double limit = 89 * toRadians;
  const double elevation =
      std::clamp(std::asin(std::clamp(offset.Y / distance, -1.0, 1.0)) - pitchDelta * toRadians, -limit, limit);
  // The azimuth runs from +Z towards +X. For example, offset (0,0,10) with a 90 degree turn moves
  // the eye to (10,0,0) from the target.
  const double azimuth = std::atan2(offset.X, offset.Z) + turnDelta * toRadians;
  const TAffineVector moved{float(distance * std::cos(elevation) * std::sin(azimuth)),
                            float(distance * std::sin(elevation)),
                            float(distance * std::cos(elevation) * std::cos(azimuth))};
  SetAbsolutePoint(VectorAdd(target, moved));
}
