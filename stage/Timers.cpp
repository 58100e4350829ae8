/*
 * Keeps the waiting calls in one list sorted by due time, so that the next one is at the front and
 * running them means taking from the front until it lies after `now`.
 */
#include "stage/Timers.h"

#include <algorithm>

namespace tarrow {

TimerId Timers::start(Clip& owner, Time due, std::optional<Time> period, Action action) {
  const TimerId id{++started_};
  insert({&owner, due, period, std::move(action), id});
  return id;
}

void Timers::cancelIf(const std::function<bool(const Timer&)>& ends) {
  std::erase_if(pending_, ends);
}

std::optional<Time> Timers::nextDue() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.front().due;
}

void Timers::runDue(Time now) {
  while (!pending_.empty() && pending_.front().due <= now) {
    Timer timer = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (timer.period) {
      // Queued again first, so that its own action can cancel it.
      timer.due += *timer.period;
      // A copy goes back, because the action below is still called from this one.
      insert(timer);
    }
    timer.action();
  }
}

void Timers::insert(Timer timer) {
  // Stops at the first timer strictly later, so a newcomer due at 20 ms goes behind those already
  // waiting for 20 ms.
  const auto later = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const Timer& other) { return other.due > timer.due; });
  pending_.insert(later, std::move(timer));
}

}  // namespace tarrow
