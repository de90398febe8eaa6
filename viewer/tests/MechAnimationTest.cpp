#include "viewer/MechAnimation.h"

#include "parts/GearUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> Advances;
void RecordAdvance(float Delta)
{
  Advances.push_back(Delta);
}

// Rows with each kind of wrap action the dispatch table's rows give the animation.
const TMechDispatch BeltRow{.WrapBelt = 2};
const TMechDispatch ShuttleRow{.WrapBelt = 1};
const TMechDispatch PulleysRow{.WrapBelt = 0, .WrapAtRange = true};
const TMechDispatch SpinUpRow{.EndsSpinUp = true};
const TMechDispatch WormRow{.WrapAdvance = RecordAdvance};
const TMechDispatch CarryRow{.WrapCarry = RecordAdvance};
const TMechDispatch PlainRow{};
const TMechDispatch HalfTurnRow{.WrapBelt = 2, .DrivenSymmetry = 180};

class MechAnimation : public ::testing::Test {
protected:
  void SetUp() override
  {
    Advances.clear();
    FAnimation.OnWrapBelt = [this](int Index) { FBelts.push_back(Index); };
  }

  // Selects T with Row and starts from Position.
  void Enter(int T, const TMechDispatch &Row, int Position = 0)
  {
    FAnimation.Select(T, Row);
    FAnimation.Scrub(Position);
    FAnimation.Start();
  }

  TMechAnimation FAnimation;
  std::vector<int> FBelts;
};

// From 715 at 100 degrees a second, 0.1 s reaches 725: past the range of 720, so the belt is
// advanced once and the phase goes on from 5.
TEST_F(MechAnimation, StepWrapsAtTheRangeWithItsWrapActions)
{
  Enter(1, BeltRow, 715);
  EXPECT_FLOAT_EQ(FAnimation.Step(0.1), 5);
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 5);
  EXPECT_EQ(FAnimation.Position(), 5);
  EXPECT_EQ(FBelts, std::vector<int>{2});
  EXPECT_EQ(FAnimation.PulleyRatio(), 4);
}

TEST_F(MechAnimation, OnlyThePulleysWrapOnReachingTheRange)
{
  Enter(20, PulleysRow, 710);
  FAnimation.Step(0.4);  // 25 degrees a second
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 0);
  EXPECT_EQ(FBelts, std::vector<int>{0});

  Enter(2, PlainRow, 350);
  FAnimation.Step(0.2);  // 50 degrees a second
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 360);
  EXPECT_EQ(FAnimation.Position(), 360);
}

// 70 degrees a second for 11 s from 0 is 770: two wraps of 360.
TEST_F(MechAnimation, LongStepWrapsAsOftenAsNeeded)
{
  Enter(8, ShuttleRow);
  FAnimation.Step(11);
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 50);
  EXPECT_EQ(FAnimation.Position(), 50);
  EXPECT_EQ(FBelts, (std::vector<int>{1, 1}));
}

TEST_F(MechAnimation, WormWheelAdvancesByRangeOverTeethAtEachWrap)
{
  Enter(27, WormRow, 700);
  FAnimation.Step(0.2);  // 200 degrees a second: 740
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 20);
  EXPECT_EQ(Advances, std::vector<float>{72});  // 720 / 10 teeth
  EXPECT_TRUE(FBelts.empty());
}

// Whatever the spin values, which this type has none of.
TEST_F(MechAnimation, CarriedAngleGetsTheWholeRangeAtEachWrap)
{
  Enter(10, CarryRow, 350);
  FAnimation.Step(1);  // 30 degrees a second: 380, wrapped to 20
  FAnimation.Step(0.67);
  EXPECT_NEAR(FAnimation.Phase(), 40.1f, 1e-3f);
  EXPECT_EQ(Advances, std::vector<float>{360});
}

TEST_F(MechAnimation, SpinUpEndsAtTheFirstWrapAndAgainAtAStart)
{
  Enter(7, SpinUpRow, 700);
  FAnimation.Step(0.1);
  EXPECT_EQ(FAnimation.SpinUp(), 1);
  FAnimation.Step(0.2);
  EXPECT_EQ(FAnimation.SpinUp(), 0);
  FAnimation.Start();
  EXPECT_EQ(FAnimation.SpinUp(), 1);

  Enter(2, PlainRow, 350);
  FAnimation.Step(1);
  EXPECT_EQ(FAnimation.SpinUp(), 1) << "only the spin-up types end it";
}

TEST_F(MechAnimation, ScrubbingMovesThePositionNotThePhase)
{
  Enter(7, SpinUpRow, 100);
  FAnimation.Step(0.5);
  ASSERT_FLOAT_EQ(FAnimation.Phase(), 150);
  EXPECT_TRUE(FAnimation.Scrub(400));
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 150);
  EXPECT_EQ(FAnimation.Position(), 400);
  FAnimation.Start();
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 400);
}

TEST_F(MechAnimation, TheCircuitAnimatesByItsMotorWithoutAPhase)
{
  Enter(CircuitType, PlainRow);
  EXPECT_FLOAT_EQ(FAnimation.Step(0.1), 20);  // 200 degrees a second
  EXPECT_EQ(FAnimation.Phase(), 0);
  EXPECT_EQ(FAnimation.Position(), 0);
  EXPECT_FALSE(FAnimation.Scrub(30));
  EXPECT_EQ(FAnimation.Position(), 0);
  FAnimation.Select(0, PlainRow);
  EXPECT_FALSE(FAnimation.Scrub(30));
}

TEST_F(MechAnimation, RatioChangeRescalesAndReducesThePhase)
{
  Enter(1, BeltRow, 300);
  EXPECT_TRUE(FAnimation.SetRatio(2));
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 150);
  EXPECT_EQ(FAnimation.PulleyRatio(), 2);
  EXPECT_EQ(FAnimation.Position(), 150);
  EXPECT_FALSE(FAnimation.SetRatio(2));
  for (int outside : {0, 5})
    EXPECT_FALSE(FAnimation.SetRatio(outside)) << outside;
  EXPECT_EQ(FAnimation.PulleyRatio(), 2);

  // 1 to 4 at 300 gives 1200, past the range of 720.
  FAnimation.SetRatio(1);
  FAnimation.Scrub(300);
  FAnimation.Start();
  FAnimation.SetRatio(4);
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 480);
  EXPECT_EQ(FAnimation.Position(), 480);
  EXPECT_EQ(FBelts, std::vector<int>{2});
}

// A driven part that looks the same after half a turn wraps where it has made whole half turns:
// at ratio 3 only after three times the type's range; the other ratios, and a row without the
// symmetry, keep the type's range.
TEST_F(MechAnimation, RangeStretchesToAWholeSymmetricStepOfTheDrivenPart)
{
  struct Row {
    int Type;
    const TMechDispatch *Dispatch;
    int Ranges[4];
  };
  for (const Row &row : {Row{4, &HalfTurnRow, {720, 720, 2160, 720}}, Row{16, &HalfTurnRow, {1440, 1440, 4320, 1440}},
                         Row{1, &BeltRow, {720, 720, 720, 720}}}) {
    SCOPED_TRACE(row.Type);
    FAnimation.Select(row.Type, *row.Dispatch);
    for (int ratio : {3, 1, 2, 4, 3}) {
      FAnimation.SetRatio(ratio);
      EXPECT_EQ(FAnimation.Range(), row.Ranges[ratio - 1]) << "ratio " << ratio;
    }
    FAnimation.Select(row.Type, *row.Dispatch);
    EXPECT_EQ(FAnimation.Range(), row.Ranges[3]);
  }
}

// At ratio 3 the run passes 720 without a wrap and wraps past 2160, where the driven part has
// turned 720 degrees; going back to ratio 4 brings the phase into the range again.
TEST_F(MechAnimation, RatioThreeWrapsAfterThreeRanges)
{
  Enter(4, HalfTurnRow);
  FAnimation.SetRatio(3);
  FAnimation.Scrub(715);
  FAnimation.Start();
  FAnimation.Step(0.1);  // 80 degrees a second
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 723);
  EXPECT_TRUE(FBelts.empty());
  FAnimation.Scrub(2155);
  FAnimation.Start();
  FAnimation.Step(0.1);
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 3);
  EXPECT_EQ(FBelts, std::vector<int>{2});

  FAnimation.Scrub(2000);
  FAnimation.Start();
  FAnimation.SetRatio(4);
  EXPECT_EQ(FAnimation.Range(), 720);
  EXPECT_NEAR(FAnimation.Phase(), 4000.0f / 1.5f - 3 * 720, 1e-3f);
  EXPECT_EQ(FBelts.size(), 4u);
}

TEST_F(MechAnimation, SceneSwitchResetsRatioAndDriveAndKeepsThePhaseOfTheSameType)
{
  Enter(1, BeltRow, 100);
  FAnimation.SetRatio(1);
  FAnimation.SetDrive(true);
  EXPECT_TRUE(FAnimation.UseHandle());
  FAnimation.Select(2, PlainRow);
  FAnimation.SetRatio(2);
  FAnimation.SetDrive(true);
  FAnimation.Select(1, BeltRow);
  EXPECT_EQ(FAnimation.PulleyRatio(), 4);
  EXPECT_FALSE(FAnimation.UseHandle());
  EXPECT_EQ(FAnimation.Phase(), 0);
  EXPECT_EQ(FAnimation.SpinUp(), 1);

  FAnimation.Scrub(50);
  FAnimation.Start();
  FAnimation.Step(0.5);
  FAnimation.Select(1, BeltRow);
  EXPECT_FLOAT_EQ(FAnimation.Phase(), 100);
  EXPECT_EQ(FAnimation.Position(), 100);
}

// Ranges and large steps as the type table gives them; type 3 keeps the large step the type
// before left (5's 6); 19 and 20 compute them from their spin defaults.
TEST_F(MechAnimation, EachTypeSetsItsRangeAndLargeStep)
{
  struct Row {
    int Type, Range, LargeStep;
  };
  for (const Row &row : {Row{1, 720, 10}, Row{5, 360, 6}, Row{3, 1080, 6}, Row{11, 360, 1}, Row{19, 360, 10},
                         Row{20, 720, 20}, Row{22, 320, 10}, Row{26, 1440, 10}, Row{27, 720, 10}}) {
    SCOPED_TRACE(row.Type);
    FAnimation.Select(row.Type, PlainRow);
    EXPECT_EQ(FAnimation.MechType(), row.Type);
    EXPECT_EQ(FAnimation.Range(), row.Range);
    EXPECT_EQ(FAnimation.LargeStep(), row.LargeStep);
  }
}

// New spin values start again from 0 with the range they give; the large step stays. The range
// on entering comes from the type's defaults, not from the values before.
TEST_F(MechAnimation, SpinValuesSetTheRange)
{
  Enter(19, PlainRow, 100);
  EXPECT_EQ(FAnimation.Spin1(), 20);
  EXPECT_EQ(FAnimation.Spin2(), 10);
  EXPECT_TRUE(FAnimation.Markers());
  FAnimation.Step(1);
  EXPECT_TRUE(FAnimation.SetSpins(21, 10));
  EXPECT_EQ(FAnimation.Range(), RealignAngle(21, 10));
  EXPECT_EQ(FAnimation.Range(), 3600);
  EXPECT_EQ(FAnimation.LargeStep(), 10);
  EXPECT_EQ(FAnimation.Phase(), 0);
  EXPECT_EQ(FAnimation.Position(), 0);

  FAnimation.Select(20, PlainRow);
  EXPECT_TRUE(FAnimation.SetSpins(4, 6));
  EXPECT_EQ(FAnimation.Range(), 2160);  // 4 and 6: 2 x 3 turns
  EXPECT_EQ(FAnimation.LargeStep(), 20);

  FAnimation.Select(27, PlainRow);
  EXPECT_TRUE(FAnimation.SetSpins(30, 6));
  EXPECT_EQ(FAnimation.Range(), 720);

  FAnimation.Select(19, PlainRow);
  EXPECT_EQ(FAnimation.Range(), 360);
  FAnimation.Select(2, PlainRow);
  EXPECT_FALSE(FAnimation.SetSpins(30, 6)) << "no scene of type 2 is built from them";
}

TEST_F(MechAnimation, SpeedsPerTypeClampedToTheirLimits)
{
  EXPECT_EQ(FAnimation.Speeds()[0], 25);
  FAnimation.Select(27, PlainRow);
  EXPECT_EQ(FAnimation.Speed(), 200);
  const auto before = FAnimation.Speeds();
  FAnimation.SetSpeed(150);
  for (int t = 0; t <= MechTypeCount; ++t)
    EXPECT_EQ(FAnimation.Speeds()[t], t == 27 ? 150 : before[t]) << t;
  FAnimation.SetSpeed(500);
  EXPECT_EQ(FAnimation.Speed(), MaxSpeed);
  FAnimation.SetSpeed(0);
  EXPECT_EQ(FAnimation.Speed(), MinSpeed);
  FAnimation.SetDefaultSpeeds();
  EXPECT_EQ(FAnimation.Speed(), 200);
}

}  // namespace
