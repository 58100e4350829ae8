#pragma once

#include <array>
#include <optional>
#include <string>

#include "shell/LevelTable.h"
#include "shell/LocalStore.h"

namespace tarrow {

// The seconds played in each level and the scores that follow from them.
// The first result of a level that reaches the store stands for good.
class Results {
 public:
  // Starts from what the store holds.
  explicit Results(LocalStore& store);

  int gameScore(int level) const { return of(level).gameScore; }
  int timeCount(int level) const { return of(level).timeCount; }
  int overallScore() const;
  int overallTime() const;

  // Counts one second. Those of abandoned visits count too.
  void timerFunc(int level) { ++of(level).timeCount; }
  // Works out the level's score, and stores the result if it is the level's first.
  void scoreFunc(int level);
  // At the end of level `lev`: takes back the results that stand, and stores all others.
  void incFunc(int lev);
  // Takes back the results that stand.
  void final_refresh();

 private:
  struct Result {
    int gameScore = 0;
    int timeCount = 0;
  };

  Result& of(int level) { return results_.at(level - 1); }
  const Result& of(int level) const { return results_.at(level - 1); }
  std::optional<int> storedScore(int level) const;
  std::optional<int> storedTime(int level) const;
  void store(int level);

  LocalStore& store_;
  std::array<Result, kLevelCount> results_;
};

// Seconds as "mm:ss"; the minutes run on beyond 59.
std::string minutesAndSeconds(int seconds);

}  // namespace tarrow
