#pragma once

#include <optional>
#include <vector>

#include "stage/Time.h"

namespace tarrow {

class Clip;

// Where a tween leads. What is left out stays as it is.
struct Pose {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<float> alpha;
};

// Properties on their way to new values, easing out.
class Tweens {
 public:
  struct Track {
    float* value;  // a property of the tween's clip
    float from;
    float to;
  };

  struct Tween {
    Clip* owner;
    std::vector<Track> tracks;
    Time start;
    Time length;
    std::optional<Time> pause;  // an endless tween rests this long, then runs back
    Action done;
  };

  // Takes the properties from whichever tweens move them; one left with none never completes.
  void start(Tween tween);
  void cancelIf(const std::function<bool(const Tween&)>& ends);

  const std::vector<Tween>& running() const { return running_; }
  std::optional<Time> nextEnd() const;
  void update(Time now);

 private:
  std::vector<Tween> running_;
};

}  // namespace tarrow
