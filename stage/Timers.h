#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/Time.h"

namespace tarrow {

class Clip;

enum class TimerId : std::uint64_t { None = 0 };

// Pending calls, run in the order they fall due and, among equals, were started.
class Timers {
 public:
  struct Timer {
    Clip* owner;
    Time due;
    std::optional<Time> period;  // a repeating timer has one
    Action action;
    TimerId id;
  };

  TimerId start(Clip& owner, Time due, std::optional<Time> period, Action action);
  void cancelIf(const std::function<bool(const Timer&)>& ends);

  const std::vector<Timer>& pending() const { return pending_; }
  std::optional<Time> nextDue() const;
  void runDue(Time now);

 private:
  void insert(Timer timer);

  std::vector<Timer> pending_;  // in running order
  std::uint64_t started_ = 0;
};

}  // namespace tarrow
