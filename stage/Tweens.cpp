/*
 * Moves floats in place along eased paths. Starting a tween first takes its properties away from
 * the running ones, so that no two tweens write the same value. Each update then places the
 * running tweens for the given moment and completes those that have ended.
 */
#include "stage/Tweens.h"

#include <algorithm>
#include <cmath>

namespace tarrow {
namespace {

void move(const Tweens::Tween& tween, float fraction) {
  // At half the time three quarters of the way is done: 0.5 * (2 - 0.5) = 0.75.
  const float eased = fraction * (2 - fraction);
  for (const Tweens::Track& track : tween.tracks) {
    *track.value = std::lerp(track.from, track.to, eased);
  }
}

Time end(const Tweens::Tween& tween) { return tween.start + tween.length; }

}  // namespace

void Tweens::start(Tween tween) {
  const auto taken = [&](const Track& old) {
    return std::any_of(tween.tracks.begin(), tween.tracks.end(),
                       [&](const Track& track) { return track.value == old.value; });
  };
  for (auto old = running_.begin(); old != running_.end();) {
    // The count matters: a tween that had no tracks from the start loses none here, so it stays
    // and runs on for its `done`.
    const bool replaced = std::erase_if(old->tracks, taken) > 0 && old->tracks.empty();
    old = replaced ? running_.erase(old) : old + 1;
  }

  if (tween.length > Time::zero()) {
    running_.push_back(std::move(tween));
    return;
  }
  move(tween, 1);
  if (tween.done) tween.done();
}

void Tweens::cancelIf(const std::function<bool(const Tween&)>& ends) {
  std::erase_if(running_, ends);
}

std::optional<Time> Tweens::nextEnd() const {
  std::optional<Time> next;
  for (const Tween& tween : running_) next = std::min(next.value_or(Time::max()), end(tween));
  return next;
}

void Tweens::update(Time now) {
  for (Tween& tween : running_) {
    const std::chrono::duration<float> elapsed = now - tween.start;
    move(tween, std::clamp(elapsed / tween.length, 0.F, 1.F));
    if (tween.pause && now >= end(tween)) {
      // With a length of 500 ms and a pause of 200 ms the way back starts at 700 ms. Until then
      // the elapsed time is negative, and the clamp holds the value at its new `from`.
      tween.start = end(tween) + *tween.pause;
      for (Track& track : tween.tracks) std::swap(track.from, track.to);
    }
  }

  // A completion may start and cancel tweens, so the search begins anew after each.
  for (;;) {
    const auto ended = std::find_if(running_.begin(), running_.end(),
                                    [now](const Tween& tween) { return now >= end(tween); });
    if (ended == running_.end()) return;
    move(*ended, 1);
    // Taken out before the erase, since the tween is gone by the time its completion runs.
    const Action done = std::move(ended->done);
    running_.erase(ended);
    if (done) done();
  }
}

}  // namespace tarrow
