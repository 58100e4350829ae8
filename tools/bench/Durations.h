#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tarrow::bench {

using Clock = std::chrono::steady_clock;

// How long something took, each time that it happened.
class Durations {
 public:
  void addSince(Clock::time_point start) {
    milliseconds_.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

  double count() const { return static_cast<double>(milliseconds_.size()); }

  // In milliseconds; 100 gives the longest.
  double percentile(double percent) {
    if (milliseconds_.empty()) return 0;
    std::sort(milliseconds_.begin(), milliseconds_.end());
    return milliseconds_[static_cast<std::size_t>(std::ceil(count() * percent / 100)) - 1];
  }

 private:
  std::vector<double> milliseconds_;
};

}  // namespace tarrow::bench
