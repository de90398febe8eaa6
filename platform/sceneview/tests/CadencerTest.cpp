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

// A frame is shown after its tick by the most that the last 30 frames cost, and a millisecond,
// unless that leaves the copy less than 3 ms of the period: then at once.
TEST(FrameCosts, ShowAfterTheDearestRecentFrame)
{
  constexpr double tolerance = 1e-9;
  struct TCase {
    const char *Name;
    std::vector<double> Costs;  // ms, oldest first
    double ShowAfter;           // ms
  } cases[] = {
      {"none yet", {}, 1},
      {"even frames", {4, 4, 4}, 5},
      {"one dear frame among cheap ones", {4, 9, 4, 4}, 10},
      {"a dear frame 30 frames back is forgotten", std::vector<double>(1, 9.0), 5},
      {"just fits", {12.6}, 13.6},
      {"no room left for the copy", {4, 12.8, 4}, 0},
  };
  cases[3].Costs.resize(31, 4);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TFrameCosts costs;
    for (double ms : c.Costs)
      costs.Add(ms / 1000);
    EXPECT_NEAR(costs.ShowAfter() * 1000, c.ShowAfter, tolerance);
  }
}
