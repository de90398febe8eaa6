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

// A frame is shown after its tick by what the last 60 frames cost but for the two dearest, and a
// millisecond; at once where that is later than 3 ms before the period ends.
TEST(FrameCosts, ShowAfterTheRecentFramesButTheDearestFew)
{
  constexpr double tolerance = 1e-9;
  auto repeated = [](std::vector<double> costs, size_t times) {
    std::vector<double> all;
    for (size_t i = 0; i < times; ++i)
      all.insert(all.end(), costs.begin(), costs.end());
    return all;
  };
  struct TCase {
    const char *Name;
    std::vector<double> Costs;  // ms, oldest first
    double ShowAfter;           // ms
  } cases[] = {
      {"none yet", {}, 1},
      {"even frames", {4, 4, 4}, 5},
      {"two dear frames are let show late", {4, 12, 4, 11, 4}, 5},
      {"a third is not", {4, 12, 9, 11, 4}, 10},
      {"dear frames 60 frames back are forgotten", repeated({9}, 3), 5},
      {"just fits", {12.6, 12.6, 12.6}, 13.6},
      {"frames that do not fit show at once", repeated({15}, 3), 0},
  };
  cases[4].Costs.resize(63, 4);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TFrameCosts costs;
    for (double ms : c.Costs)
      costs.Add(ms / 1000);
    EXPECT_NEAR(costs.ShowAfter() * 1000, c.ShowAfter, tolerance);
  }
}
