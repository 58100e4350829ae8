#pragma once

#include <string_view>
#include <vector>

#include "levels/common/Room.h"

namespace tarrow {

// A clip with scripts of its own inside the room `Level`.
template <class Level>
class RoomClip : public Clip {
 public:
  explicit RoomClip(Level& room) : room_(room) {}

 protected:
  Level& room() { return room_; }
  auto& progress() { return room_.progress; }

  // A clip whose scene the player has left finishes its steps, but moves no scene.
  void goTo(std::string_view scene) {
    if (onStage()) room_.goTo(scene);
  }

  void offer(const std::vector<int>& items) { room_.offerIn(*this, items); }
  void hideTaken(const std::vector<int>& items) { room_.hideTakenIn(*this, items); }

  void acceptItem(std::string_view spot, int item, Action effect, UsePolicy policy = {}) {
    room_.acceptItem(child(spot), item, std::move(effect), policy);
  }
  void acceptItemsOn(std::string_view spot) { room_.acceptItemsOn(child(spot)); }

  void blockInput() { room_.blockInput(); }
  void unblockInput() { room_.unblockInput(); }

  // A puzzle's delayed reward, which is lost if the puzzle has left the screen by then.
  void rewardAfter(Time delay, Action reward) {
    after(delay, [this, reward = std::move(reward)] {
      if (onStage()) reward();
    });
  }

 private:
  Level& room_;
};

}  // namespace tarrow
