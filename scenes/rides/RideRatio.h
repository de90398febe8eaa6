#pragma once

// The pulley ratio brought into 1..4, and its reciprocal into 1/4..1, whatever the caller passed.
float ClampedRatio(float Ratio);
float ClampedInvRatio(float InvRatio);
