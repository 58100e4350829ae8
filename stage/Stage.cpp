/*
 * Runs the game's clock and passes the host's input to the clips. Input and each step of time end
 * in settle(), which runs the timers now due and frees clips that have left. A clip taken off the
 * stage goes through keepDeparted() and stays in departed_ until no timer or tween belongs to it
 * or to a clip within it. The pointer and the subscribers hold plain pointers to clips, so
 * settle() clears theirs before it destroys any.
 */
#include "stage/Stage.h"

#include <algorithm>

#include "stage/Drawing.h"

namespace tarrow {
namespace {

std::optional<Time> earlier(std::optional<Time> a, std::optional<Time> b) {
  return a && b ? std::min(a, b) : a ? a : b;
}

}  // namespace

Stage::Stage(const Library& library, App& app, std::uint32_t seed)
    : library_(library), app_(app), random_(seed) {
  screen_.onStage_ = true;
  screen_.attach(*this, nullptr, blank_, 1);
}

void Stage::advance(Time elapsed) {
  const Time until = now_ + elapsed;
  do {
    // Taken before now_ moves, since frameAfter() would then count from the new time.
    const Time frame = frameAfter(now_);
    // Time goes from event to event, not in one leap: with timers due at 30 and 70 and nothing
    // else pending, advancing from 0 to 100 stops at 30, 70 and 100.
    now_ = std::min(until, nextEvent().value_or(until));
    tweens_.update(now_);
    timers_.runDue(now_);
    if (now_ == frame) announce(Notice::Frame);
    settle();
  } while (now_ < until);
}

void Stage::press(Point at) {
  pointer_.press(at);
  settle();
}

void Stage::move(Point at) {
  pointer_.move(at);
  settle();
}

void Stage::release() {
  pointer_.release();
  settle();
}

void Stage::tilt(double x) {
  accelerationX_ = x;
  announce(Notice::Tilt);
  settle();
}

void Stage::backKey() {
  announce(Notice::BackKey);
  settle();
}

void Stage::setActive(bool active) {
  announce(active ? Notice::Activate : Notice::Deactivate);
  settle();
}

DrawList Stage::draw() const { return Drawing::of(screen_); }

std::optional<Time> Stage::idleFor() const {
  std::optional<Time> next = nextEvent();
  // nextEvent() counts a tween by its end alone; while one runs, the wait reaches no further than
  // the next frame.
  if (!tweens_.running().empty()) next = earlier(next, frameAfter(now_));
  if (!next) return std::nullopt;
  return *next - now_;
}

std::vector<PictureId> Stage::upcomingPictures() const { return Drawing::upcoming(screen_); }

void Stage::subscribe(Clip& clip) {
  if (std::find(subscribers_.begin(), subscribers_.end(), &clip) == subscribers_.end()) {
    subscribers_.push_back(&clip);
  }
}

void Stage::announce(Notice notice) {
  // On a copy: whoever subscribes meanwhile waits for the next notice.
  for (Clip* clip : std::vector(subscribers_)) clip->receive(notice);
}

bool Stage::framesAreHeard() const {
  return std::any_of(subscribers_.begin(), subscribers_.end(),
                     [](const Clip* clip) { return clip->hears(Notice::Frame); });
}

std::optional<Time> Stage::nextEvent() const {
  const std::optional<Time> next = earlier(timers_.nextDue(), tweens_.nextEnd());
  // Frames count as events only while a clip listens for them, so a quiet stage can pass over
  // them.
  return framesAreHeard() ? earlier(next, frameAfter(now_)) : next;
}

// The end of every event: no script is running, so this is where clips can be destroyed.
void Stage::settle() {
  timers_.runDue(now_);
  if (departed_.empty()) return;
  pointer_.forgetDeparted();
  std::erase_if(subscribers_, [](const Clip* clip) { return !clip->onStage(); });
  std::erase_if(departed_, [this](const auto& clip) { return !isBusy(*clip); });
}

void Stage::keepDeparted(std::unique_ptr<Clip> clip) {
  departed_.push_back(std::move(clip));
  noteRearrangement();
  const auto ends = [](const Clip& owner, bool repeats) {
    // A silenced clip loses all its timers and tweens; one merely off the stage loses the
    // repeating ones, so a single timer still runs out.
    return owner.silenced() || (repeats && !owner.onStage());
  };
  timers_.cancelIf([&](const auto& timer) { return ends(*timer.owner, timer.period.has_value()); });
  tweens_.cancelIf([&](const auto& tween) { return ends(*tween.owner, tween.pause.has_value()); });
}

Clip& Stage::standIn(std::string_view name) {
  // Owned by departed_ from the start, so the caller must not keep the reference past the end of
  // the event.
  Clip& clip = *departed_.emplace_back(std::make_unique<Clip>());
  clip.name_ = name;
  clip.containActivity();  // off the stage, this keeps it from starting anything
  clip.attach(*this, nullptr, blank_, 1);
  return clip;
}

bool Stage::isBusy(const Clip& departed) const {
  const auto belongs = [&](const auto& activity) { return activity.owner->liesWithin(departed); };
  return std::any_of(timers_.pending().begin(), timers_.pending().end(), belongs) ||
         std::any_of(tweens_.running().begin(), tweens_.running().end(), belongs);
}

}  // namespace tarrow
