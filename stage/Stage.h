#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Devices.h"
#include "stage/DrawList.h"
#include "stage/Library.h"
#include "stage/Random.h"

namespace tarrow {

// The display and its time. A host feeds it events and elapsed time, and paints its draw list.
// Timers of 0 ms that an event starts have run when the event's call returns.
class Stage {
 public:
  Stage(const Library& library, App& app, std::uint32_t seed);

  // ---- From the host. Points are in the stage's coordinates.

  void advance(Time elapsed);
  void press(Point at);
  void move(Point at);
  void release();
  // A reading of the device's x axis in g, negative when it tips to the left.
  void tilt(double x);
  void backKey();
  void setActive(bool active);

  // ---- To the host.

  DrawList draw() const;
  // How long nothing can change without an event; nothing if for ever.
  std::optional<Time> idleFor() const;
  // The pictures worth having decoded, the most urgent first.
  std::vector<PictureId> upcomingPictures() const;
  // Rises whenever upcomingPictures() may have changed.
  std::uint64_t arrangement() const { return arrangement_; }

  // ---- To tools that watch the game.

  const Timers& timers() const { return timers_; }
  const Tweens& tweens() const { return tweens_; }

  // ---- To the clips.

  // The nameless clip that holds all others.
  Clip& screen() { return screen_; }
  const Library& library() const { return library_; }
  const Pointer& pointer() const { return pointer_; }
  Random& random() { return random_; }
  Time now() const { return now_; }
  double accelerationX() const { return accelerationX_; }
  void fault(const std::string& what) { app_.fault(what); }

 private:
  friend class Clip;

  void subscribe(Clip& clip);
  void announce(Notice notice);
  bool framesAreHeard() const;
  std::optional<Time> nextEvent() const;
  void settle();

  void noteRearrangement() { ++arrangement_; }
  void keepDeparted(std::unique_ptr<Clip> clip);
  Clip& standIn(std::string_view name);
  bool isBusy(const Clip& departed) const;

  const Library& library_;
  App& app_;
  Random random_;
  Time now_{};
  double accelerationX_ = 0;
  std::uint64_t arrangement_ = 0;

  const Symbol blank_{};
  Clip screen_;
  std::vector<std::unique_ptr<Clip>> departed_;  // off the display, but not yet finished
  std::vector<Clip*> subscribers_;
  Pointer pointer_{screen_};
  Timers timers_;
  Tweens tweens_;
};

}  // namespace tarrow
