/*
 * Checks scores, times and what is kept of them between runs of the app. A Launch stands for one
 * run: it builds a store and results on a fake device, and a second Launch on the same device
 * shows what the first one left behind. Time passes only through calls of timerFunc, one for each
 * second.
 */
#include <gtest/gtest.h>

#include "shell/Results.h"
#include "shell/tests/FakeDevices.h"

namespace tarrow {
namespace {

using nlohmann::json;

// One run of the app, which ends without warning.
struct Launch {
  explicit Launch(FakeDevices& device) : store("Tarrow", device, device) {}

  void play(int level, int seconds) {
    while (seconds-- > 0) results.timerFunc(level);
  }

  // Makes the calls that the level makes at its end, and gives the score then shown.
  int finish(int level, int seconds) {
    // The order of the calls differs by level: up to 6 the count goes before the score, for 7 and
    // 8 after it, and level 9 makes no such call.
    play(level, seconds);
    if (level <= 6) results.incFunc(level);
    results.scoreFunc(level);
    if (level == 7 || level == 8) results.incFunc(level);
    return results.gameScore(level);
  }

  // Must stay above `results`, which is built on it.
  LocalStore store;
  Results results{store};
};

TEST(Results, ScoreFallsWithTheSeconds) {
  // The score is 5,000,000 divided by the seconds, rounded down: 5,000,000 / 7 gives 714,285. Zero
  // seconds give 0 instead of a division by zero.
  for (const auto& [seconds, score] : {std::pair{0, 0}, {1, 5'000'000}, {7, 714'285}}) {
    FakeDevices device;
    EXPECT_EQ(Launch(device).finish(1, seconds), score);
  }
}

TEST(Results, AFirstResultIsStoredAtOnceAndStandsForGood) {
  // One level for each order of calls in finish().
  for (const int level : {3, 7, 9}) {
    SCOPED_TRACE(level);
    FakeDevices device;
    Launch(device).finish(level, 250);
    const json first = device.stored();
    EXPECT_EQ(first.value("gameScore" + std::to_string(level), 0), 20'000);
    EXPECT_EQ(first.value("timeCount" + std::to_string(level), 0), 250);

    // The replay adds 250 seconds to the stored 250. On level 9 that shows 5,000,000 / 500 =
    // 10,000, until final_refresh() brings back 20,000.
    Launch later(device);
    // Only the last level shows the score of a replay, until the results are taken back.
    EXPECT_EQ(later.finish(level, 250), level == 9 ? 10'000 : 20'000);
    later.results.final_refresh();
    EXPECT_EQ(later.results.overallScore(), 20'000);
    EXPECT_EQ(later.results.overallTime(), 250);
    EXPECT_EQ(device.stored(), first);
  }
}

TEST(Results, LaterPlayAddsToTheStoredSecondsOfAnAbandonedVisit) {
  FakeDevices device;
  Launch first(device);
  // Level 5 is left unfinished. Its 60 seconds are stored all the same once level 1 finishes.
  first.play(5, 60);
  first.finish(1, 100);
  EXPECT_EQ(
      device.stored(),
      json({{"selectCnt", 9}, {"gameScore1", 50'000}, {"timeCount1", 100}, {"timeCount5", 60}}));

  Launch second(device);
  second.play(5, 40);
  second.results.final_refresh();
  // 60 stored, 40 played before the refresh and 400 now make 500 seconds, so the score is 10,000.
  EXPECT_EQ(second.finish(5, 400), 10'000);
  EXPECT_EQ(device.stored()["timeCount5"], 500);
}

TEST(Results, AnImpossibleStoredResultGivesWayToARealOne) {
  FakeDevices device;
  // The score is one above the highest possible, and the time is the largest 32-bit int, to which
  // no second can be added. The replay must count from 0.
  device.file = R"({"selectCnt": 99, "gameScore2": 5000001, "timeCount2": 2147483647})";
  EXPECT_EQ(Launch(device).finish(2, 500), 10'000);
  EXPECT_EQ(device.stored(), json({{"selectCnt", 9}, {"gameScore2", 10'000}, {"timeCount2", 500}}));
}

TEST(Results, TimeReadsAsMinutesAndSeconds) {
  EXPECT_EQ(minutesAndSeconds(59), "00:59");
  EXPECT_EQ(minutesAndSeconds(600), "10:00");
  // Minutes run on past 99 and never turn into hours: 6009 = 100 * 60 + 9.
  EXPECT_EQ(minutesAndSeconds(6009), "100:09");
}

}  // namespace
}  // namespace tarrow
