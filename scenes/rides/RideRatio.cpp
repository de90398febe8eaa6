/*
 * Clamps each value into its range; NaN becomes the end at which the ratio is 4.
 */
#include "scenes/rides/RideRatio.h"

#include <algorithm>
#include <cmath>

float ClampedRatio(float Ratio)
{
  return std::isnan(Ratio) ? 4.0f : std::clamp(Ratio, 1.0f, 4.0f);
}

float ClampedInvRatio(float InvRatio)
{
  return std::isnan(InvRatio) ? 0.25f : std::clamp(InvRatio, 0.25f, 1.0f);
}
