#pragma once

#include <vector>

#include "stage/Geometry.h"
#include "stage/Time.h"

namespace tarrow {

class Clip;

enum class Touch {
  Press,    // the finger comes down on the clip
  Click,    // it lifts over the clip it came down on
  Release,  // it lifts over the clip
  Move,
  Over,
  Out,
};

// The one finger (or mouse) that counts, and the clips that it concerns.
class Pointer {
 public:
  explicit Pointer(Clip& screen) : screen_(screen) {}

  void press(Point at);
  void move(Point at);
  void release();

  Point position() const { return position_; }
  bool isDown() const { return down_; }
  // Whether a mouse should show a hand.
  bool overButton() const;

  void follow(Clip& owner, Action moved, Action released);
  void unfollow(const Clip& owner);
  void drag(Clip& clip);
  void drop(const Clip& clip);
  // Lets go of every clip that has left the display.
  void forgetDeparted();

 private:
  using Chain = std::vector<Clip*>;  // the touched clip, then each clip around it

  struct Follower {
    Clip* owner;
    Action moved;
    Action released;
  };

  Chain chainAt(Point at) const;
  void hover(const Chain& chain);
  static void tellFollowers(std::vector<Follower> followers, Action Follower::*what);
  void carryDragged();

  Clip& screen_;
  Point position_;
  bool down_ = false;
  Chain hovered_;
  Chain pressed_;
  std::vector<Follower> followers_;
  Clip* dragged_ = nullptr;
};

}  // namespace tarrow
