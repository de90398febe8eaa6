#pragma once

// Roll in degrees that puts the teeth of the second spur gear of a pair (N teeth) between those
// of the first, which keeps roll 0: 90/N for positive odd N, 270/N otherwise; 0 for N = 0.
float GearMeshPhase(int N);
// Greatest common divisor of two positive counts (A when A = B, 1 when none divides both).
// Never 0, so the cycle lengths below can divide by it.
int CommonDivisor(int A, int B);
// Degrees the first cog of a pair turns until both are back at their start (the two-cog
// scene's phase range). A result that is not positive (counts of 0 or less) becomes 360, as a
// phase range of 0 could never be reduced into.
int RealignAngle(int Teeth1, int Teeth2);
// Degrees until two wheels of A and B units are both back at their start (360 when A = B);
// 360 also where the result would not be positive.
int GearCycleAngle(int A, int B);
// GearCycleAngle of the two values truncated towards zero.
int GearCycleAngleF(float A, float B);
