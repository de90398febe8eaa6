/*
 * Gives a light's GL_POSITION: an omni light uses its absolute position, a parallel light its
 * reversed direction with w 0.
 */
#include "platform/scene/Lights.h"

TVector4f TGLLight::AbsoluteLightPosition() const
{
  if (LightStyle == lsOmni)
    return AbsolutePosition();
  TAffineVector towards = VectorNormalize(TransformDirection(AbsoluteMatrix(), ShiningDirection));
  NegateVector(towards);
  return VectorMake(towards, 0);
}
