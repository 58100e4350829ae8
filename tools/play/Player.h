#pragma once

#include <optional>
#include <vector>

#include "shell/Game.h"
#include "tools/play/Gesture.h"
#include "tools/play/HeadlessDevices.h"

namespace tarrow::play {

// Watches a player's gestures.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void before(const Gesture&) {}
  virtual void after(const Gesture&) {}
};

// The real game on virtual time, and one finger. Nothing reaches the game but through perform().
class Player {
 public:
  // Without a storage, results are kept in memory. Library and storage must outlive the player.
  Player(const Library& library, Game::Options options, Storage* storage = nullptr);

  void perform(const Gesture& gesture);
  void wait(Time length) { perform({.kind = Gesture::Kind::Wait, .length = length}); }
  void press(Point at) { perform({.kind = Gesture::Kind::Press, .at = at}); }
  void move(Point at) { perform({.kind = Gesture::Kind::Move, .at = at}); }
  void release() { perform({.kind = Gesture::Kind::Release}); }
  void tilt(double x) { perform({.kind = Gesture::Kind::Tilt, .tilt = x}); }
  void tap(Point at) {
    press(at);
    release();
  }

  // The observer must last as long as gestures are performed.
  void watch(Observer& observer) { observers_.push_back(&observer); }
  // Throws a Fault if the game has reported any since the last call.
  void raiseFaults();

  Game& game() { return game_; }
  Stage& stage() { return game_.stage(); }
  const HeadlessDevices& devices() const { return devices_; }
  // Empty outside a room.
  std::string_view scene();
  // The items in the bar, in slot order.
  std::vector<int> bar();
  bool tilted() const { return tilt_.value_or(0) != 0; }

 private:
  void deliver(const Gesture& gesture);
  void pass(Time length);

  HeadlessDevices devices_;
  MemoryStorage memory_;
  Game game_;
  std::optional<double> tilt_;
  std::vector<Observer*> observers_;
};

}  // namespace tarrow::play
