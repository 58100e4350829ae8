#pragma once

#include <optional>
#include <vector>

#include "tools/play/Player.h"
#include "tools/walkthrough/Storyboard.h"

namespace tarrow::walkthrough {

// Takes a picture of every tap, drag and tilt, just before it happens.
class Camera : public play::Observer {
 public:
  explicit Camera(play::Player& player) : player_(player) { player.watch(*this); }

  void before(const play::Gesture& gesture) override;
  void after(const play::Gesture& gesture) override;

  // The pictures of the gestures that have ended since the last call.
  std::vector<Moment> take();
  // The screen as the last tap or drag left it, unless that took away what it touched.
  const std::optional<DrawList>& outcome() const { return outcome_; }

 private:
  std::string settingAt(Point at);

  play::Player& player_;
  std::optional<Moment> stroke_;  // while the finger is down
  std::vector<Moment> taken_;
  std::optional<DrawList> outcome_;
};

}  // namespace tarrow::walkthrough
