/*
 * Drives Progress with a fake clock. A disabled cadencer reports nothing, and time while disabled
 * is not counted. For example, 110 to 110.5 reports delta 0.5, and the step after re-enabling at
 * 120 reports 0.25 with a total of 0.75.
 */
#include "platform/sceneview/Cadencer.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Cadencer, ProgressCountsEnabledTimeOnly)
{
  double now = 100;
  std::vector<std::pair<double, double>> events;
  TCadencer cadencer;
  cadencer.SetClock([&now] { return now; });
  cadencer.OnProgress = [&events](TCadencer &, double delta, double time) { events.push_back({delta, time}); };

  cadencer.Progress();  // disabled: nothing
  now = 110;
  cadencer.SetEnabled(true);
  now = 110.5;
  cadencer.Progress();
  now = 111;
  cadencer.SetEnabled(false);
  now = 120;
  cadencer.Progress();
  cadencer.SetEnabled(true);
  now = 120.25;
  cadencer.Progress();

  const std::vector<std::pair<double, double>> expected = {{0.5, 0.5}, {0.25, 0.75}};
  EXPECT_EQ(events, expected);
}
