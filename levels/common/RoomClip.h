#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

  // ---- The scripts that most props are made of, for their constructors.

  // On `frame`, a touch on `spot` leads to the next frame.
  void touchLeadsOn(int frame, std::string spot) {
    onTouch(frame, std::move(spot), [this, frame] { show(frame + 1); });
  }
  // The same, where the touch itself sets `done`.
  void touchLeadsOn(int frame, std::string spot, bool& done) {
    onTouch(frame, std::move(spot), [this, frame, &done] {
      done = true;
      show(frame + 1);
    });
  }
  // On `frame`, `item` used on `spot` leads to the next frame.
  void itemLeadsOn(int frame, std::string spot, int item) {
    onFrame(frame, [this, frame, spot = std::move(spot), item] {
      acceptItem(spot, item, [this, frame] { show(frame + 1); });
    });
  }

  // On `frame`, a touch on `spot` leads to a scene.
  void touchLeadsTo(int frame, std::string spot, std::string scene) {
    onFrame(frame, [this, spot = std::move(spot), scene = std::move(scene)] {
      room_.leadTo(child(spot), scene);
    });
  }
  // `frame` leads to a scene by itself, after `delay`.
  void stepToScene(int frame, Time delay, std::string scene) {
    onFrame(frame, [this, delay, scene = std::move(scene)] {
      after(delay, [this, scene] { goTo(scene); });
    });
  }

  // Arriving on `frame` sets `reached`.
  void records(int frame, bool& reached) {
    onFrame(frame, [&reached] { reached = true; });
  }
  void offers(int frame, std::vector<int> items) {
    onFrame(frame, [this, items = std::move(items)] { offer(items); });
  }
  // Both at once.
  void yields(int frame, bool& reached, std::vector<int> items) {
    records(frame, reached);
    offers(frame, std::move(items));
  }

  // A timed chain that the player has to see out: its end sets `done` and gives the back button
  // back.
  void playsOut(int first, int last, Time step, bool& done) {
    stepThrough(first, last, step);
    records(last, done);
    onFrame(last, [this] {
      // A player who got away all the same may be on a view that has no back button.
      if (onStage() || room_.plan().backOnMainView) room_.backButton().reveal();
    });
  }

 private:
  void onTouch(int frame, std::string spot, Action touched) {
    onFrame(frame, [this, spot = std::move(spot), touched = std::move(touched)] {
      child(spot).on(room_.plan().input, touched);
    });
  }

  Level& room_;
};

// Makes `className` a class of the room's clips, each a `T` made from the room and these settings.
template <class T, class Level, class... Settings>
void defineClip(Level& room, std::string className, Settings... settings) {
  room.defineClass(std::move(className), Clip::Factory([&room, settings...] {
                     return std::make_unique<T>(room, settings...);
                   }));
}

}  // namespace tarrow
