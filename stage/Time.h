#pragma once

#include <chrono>
#include <functional>

namespace tarrow {

using namespace std::chrono_literals;

// A span of the game's own time, or a moment counted from its start. Only hosts see a real clock.
using Time = std::chrono::microseconds;
using Action = std::function<void()>;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Time kTimelineStep = 50ms;

// The moment of the first displayed frame after `now`.
constexpr Time frameAfter(Time now) {
  constexpr Time::rep kSecond = Time(1s).count();
  const Time::rep frame = now.count() * kFramesPerSecond / kSecond + 1;
  return Time((frame * kSecond + kFramesPerSecond - 1) / kFramesPerSecond);
}

}  // namespace tarrow
