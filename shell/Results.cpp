#include "shell/Results.h"

#include <algorithm>

namespace tarrow {
namespace {

constexpr int kBestScore = 5'000'000;      // for a level solved in one second
constexpr int kMostSeconds = 100'000'000;  // three years; nine of these still fit an int

std::string scoreKey(int level) { return "gameScore" + std::to_string(level); }
std::string timeKey(int level) { return "timeCount" + std::to_string(level); }

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

Results::Results(LocalStore& store) : store_(store) { final_refresh(); }

int Results::overallScore() const {
  int sum = 0;
  for (const Result& result : results_) sum += result.gameScore;
  return sum;
}

int Results::overallTime() const {
  int sum = 0;
  for (const Result& result : results_) sum += result.timeCount;
  return sum;
}

void Results::scoreFunc(int level) {
  Result& result = of(level);
  result.gameScore = result.timeCount > 0 ? kBestScore / result.timeCount : 0;
  if (storedScore(level)) return;
  // At once: the app may be closed before another level ends.
  store(level);
  store_.flush();
}

void Results::incFunc(int lev) {
  // The furthest level reached. It locks nothing: all levels are open from the start.
  const int selectCnt = store_.number("selectCnt", 0, kLevelCount + 1).value_or(kLevelCount);
  store_.set("selectCnt", std::max(selectCnt, lev + 1));

  final_refresh();
  for (int level = 1; level <= kLevelCount; ++level) store(level);
  store_.flush();
}

void Results::final_refresh() {
  for (int level = 1; level <= kLevelCount; ++level) {
    Result& result = of(level);
    const std::optional<int> score = storedScore(level);
    const int seconds = storedTime(level).value_or(result.timeCount);
    result.gameScore = score.value_or(result.gameScore);
    // Without a score the stored seconds are an abandoned visit's, and later play adds to them.
    result.timeCount = score ? seconds : std::max(seconds, result.timeCount);
  }
}

std::optional<int> Results::storedScore(int level) const {
  return store_.number(scoreKey(level), 1, kBestScore);
}

std::optional<int> Results::storedTime(int level) const {
  return store_.number(timeKey(level), 1, kMostSeconds);
}

void Results::store(int level) {
  if (gameScore(level) > 0) store_.set(scoreKey(level), gameScore(level));
  if (timeCount(level) > 0) store_.set(timeKey(level), timeCount(level));
}

std::string minutesAndSeconds(int seconds) {
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace tarrow
