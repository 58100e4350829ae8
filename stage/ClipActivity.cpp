// What a clip listens to and what it sets going.

#include "stage/Clip.h"
#include "stage/Stage.h"

namespace tarrow {

void Clip::on(Touch touch, Action listener) {
  touchListeners_[std::size_t(touch)] = std::move(listener);
}

void Clip::on(Notice notice, Action listener) {
  noticeListeners_[std::size_t(notice)] = std::move(listener);
  // A constructor may wire listeners while `stage_` is still null. The clip is not on the stage
  // then, so this check also guards the call.
  if (onStage_) stage_->subscribe(*this);
}

void Clip::unwire() {
  on(Touch::Press, nullptr);
  on(Touch::Click, nullptr);
}

bool Clip::isButton() const {
  return touchListeners_[std::size_t(Touch::Press)] || touchListeners_[std::size_t(Touch::Click)];
}

// A listener runs as a copy, so that it can replace itself.
void Clip::receive(Touch touch) {
  const Action listener = touchListeners_[std::size_t(touch)];
  if (listener && !silenced()) listener();
}

// Stricter than for touches: a clip that has left hears no notice, whereas a touch is dropped only
// when the clip's container has left.
void Clip::receive(Notice notice) {
  const Action listener = noticeListeners_[std::size_t(notice)];
  if (listener && onStage_) listener();
}

void Clip::followPointer(Action moved, Action released) {
  stage_->pointer_.follow(*this, std::move(moved), std::move(released));
}

void Clip::stopFollowing() { stage_->pointer_.unfollow(*this); }

void Clip::startDrag() { stage_->pointer_.drag(*this); }

void Clip::stopDrag() { stage_->pointer_.drop(*this); }

// Still works for a clip that has itself left, so that its last delayed steps can run. It starts
// nothing once the container has gone.
TimerId Clip::after(Time delay, Action action) {
  if (silenced()) return TimerId::None;
  return stage_->timers_.start(*this, stage_->now() + delay, std::nullopt, std::move(action));
}

// Needs the clip on the stage, since a repeating timer has no end of its own.
TimerId Clip::every(Time period, Action action) {
  if (!onStage_) return TimerId::None;
  return stage_->timers_.start(*this, stage_->now() + period, period, std::move(action));
}

void Clip::cancel(TimerId timer) {
  stage_->timers_.cancelIf([timer](const Timers::Timer& other) { return other.id == timer; });
}

void Clip::tween(const Pose& to, Time length, Action done) {
  if (!silenced()) startTween(to, length, std::nullopt, std::move(done));
}

void Clip::pulse(const Pose& to, Time length, Time pause) {
  if (onStage_) startTween(to, length, pause, nullptr);
}

// Ends this clip's own tweens; those of its children go on.
void Clip::stopTweens() {
  stage_->tweens_.cancelIf([this](const Tweens::Tween& tween) { return tween.owner == this; });
}

// Makes a track for each value that the pose gives and leaves the others alone. A pose with only
// an alpha of 0, on a clip with alpha 1, makes one track from 1 to 0. Without `pause` the tween
// runs once; with it, it is a pulse.
void Clip::startTween(const Pose& to, Time length, std::optional<Time> pause, Action done) {
  std::vector<Tweens::Track> tracks;
  const auto track = [&tracks](float& value, std::optional<float> goal) {
    // The track keeps a pointer into this clip, so the clip must live as long as its tween.
    if (goal) tracks.push_back({&value, value, *goal});
  };
  track(placement_.position.x, to.x);
  track(placement_.position.y, to.y);
  // One scale drives both axes, so a clip with unequal scales ends up with equal ones.
  track(placement_.scaleX, to.scale);
  track(placement_.scaleY, to.scale);
  track(placement_.rotation, to.rotation);
  track(alpha_, to.alpha);
  stage_->tweens_.start({this, std::move(tracks), stage_->now(), length, pause, std::move(done)});
}

}  // namespace tarrow
