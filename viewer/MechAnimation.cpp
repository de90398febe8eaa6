#include "viewer/MechAnimation.h"

#include <cmath>

TMechAnimation::TMechAnimation() : FRow(&MechDispatch(0))
{
  SetDefaultSpeeds();
}

void TMechAnimation::Select(int T, const TMechDispatch &Row)
{
  if (T != FMechType) {
    FPhase = 0;
    FPosition = 0;
    FSpinUp = 1;
  }
  FMechType = T;
  FRow = &Row;
  FPulleyRatio = 4;
  FUseHandle = false;
  const TMechTypeInfo &info = MechTypeInfo(T);
  const TToolbarSetting &group = ToolbarSetting(info.Toolbar);
  if (group.SpinLabel) {
    FSpin1 = group.Spin1.Value;
    if (group.Spin2.Hint)
      FSpin2 = group.Spin2.Value;
  }
  if (group.Markers)
    FMarkers = true;
  // The spin-computed ranges take the defaults just set.
  SetRange(info);
}

void TMechAnimation::SetRange(const TMechTypeInfo &Info)
{
  SetBaseRange(Info.RangeOfSpins ? Info.RangeOfSpins(FSpin1, FSpin2) : Info.PhaseRange);
  if (Info.LargeStep == RangeDiv36)
    FLargeStep = FRange / 36;
  else if (Info.LargeStep != KeepLargeStep)
    FLargeStep = Info.LargeStep;
}

// The least multiple m x Base, m up to the ratio, after which the driven part, turning by
// Phase / ratio, has made a whole number of its symmetric steps.
void TMechAnimation::SetBaseRange(int Base)
{
  FBaseRange = Base;
  FRange = Base;
  const int step = FRow->DrivenSymmetry * FPulleyRatio;
  if (step <= 0)
    return;
  for (int m = 1; m <= FPulleyRatio; ++m) {
    FRange = m * Base;
    if (FRange % step == 0)
      return;
  }
}

void TMechAnimation::Start()
{
  FPhase = float(FPosition);
  FSpinUp = 1;
}

float TMechAnimation::Step(double Seconds)
{
  if (FMechType == CircuitType)
    return float(FSpeeds[CircuitType] * Seconds);
  FPhase += float(FSpeeds[FMechType] * Seconds);
  ReducePhase();
  FPosition = int(std::trunc(FPhase));
  return FPhase;
}

bool TMechAnimation::Scrub(int Position)
{
  if (FMechType == 0 || FMechType == CircuitType)
    return false;
  FPosition = Position;
  return true;
}

bool TMechAnimation::SetRatio(int Ratio)
{
  if (Ratio == FPulleyRatio || Ratio < 1 || Ratio > 4)
    return false;
  FPhase = float(Ratio) * FPhase / float(FPulleyRatio);
  FPulleyRatio = Ratio;
  SetBaseRange(FBaseRange);
  ReducePhase();
  FPosition = int(std::trunc(FPhase));
  return true;
}

bool TMechAnimation::SetSpins(int Spin1, int Spin2)
{
  FSpin1 = Spin1;
  FSpin2 = Spin2;
  FPhase = 0;
  FPosition = 0;
  const TMechTypeInfo &info = MechTypeInfo(FMechType);
  if (!ToolbarSetting(info.Toolbar).SpinLabel)
    return false;
  // The large step stays as the type was entered with.
  if (info.RangeOfSpins)
    SetBaseRange(info.RangeOfSpins(FSpin1, FSpin2));
  return true;
}

void TMechAnimation::SetDefaultSpeeds()
{
  for (int t = 0; t <= MechTypeCount; ++t)
    FSpeeds[t] = MechTypeInfo(t).Speed;
}

void TMechAnimation::SetSpeeds(const std::array<std::int32_t, MechTypeCount + 1> &Speeds)
{
  for (int t = 0; t <= MechTypeCount; ++t)
    FSpeeds[t] = ClampedSpeed(Speeds[t]);
}

void TMechAnimation::SetSpeed(int Speed)
{
  FSpeeds[FMechType] = ClampedSpeed(Speed);
}

// Brings the phase back into 0..range, with the type's wrap actions once for every wrap, however
// far a long step or a ratio change took it.
void TMechAnimation::ReducePhase()
{
  const double range = FRange;
  if (range <= 0)
    return;
  double phase = FPhase;
  bool wrapped = false;
  while (phase > range || (FRow->WrapAtRange && phase >= range)) {
    if (FRow->WrapBelt >= 0 && OnWrapBelt)
      OnWrapBelt(FRow->WrapBelt);
    if (FRow->WrapAdvance && FSpin1 > 0)
      FRow->WrapAdvance(float(range / FSpin1));
    if (FRow->WrapCarry)
      FRow->WrapCarry(float(range));
    phase -= range;
    wrapped = true;
  }
  FPhase = float(phase);
  if (wrapped && FRow->EndsSpinUp)
    FSpinUp = 0;
}
