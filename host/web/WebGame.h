#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/common/TiltRamp.h"
#include "host/web/BrowserDevices.h"
#include "shell/Game.h"

namespace tarrow {

// The game, as the page's scripts see it. Whatever is more than a number travels as JSON.
class WebGame {
 public:
  WebGame(const std::string& library, emscripten::val devices, std::uint32_t seed, bool ads);

  void advance(double milliseconds);
  void press(float x, float y) { game_.stage().press({x, y}); }
  void move(float x, float y) { game_.stage().move({x, y}); }
  void release() { game_.stage().release(); }
  void backKey() { game_.stage().backKey(); }
  void setActive(bool active) { game_.stage().setActive(active); }
  // The game hears the latest reading, in g, on every displayed frame.
  void setSensor(double x) { sensor_ = x; }
  void setArrows(bool left, bool right);

  // Each of these two is empty if nothing has changed since it was last asked.
  std::string newDrawList();
  std::string newUpcomingPictures();

  bool overButton() { return game_.stage().pointer().overButton(); }
  // For tools that watch the game.
  std::string state();

 private:
  void sendTilt();

  Library library_;
  BrowserDevices devices_;
  Game game_;
  std::optional<double> sensor_;
  TiltRamp arrows_;
  DrawList drawn_;
  std::optional<std::uint64_t> arrangement_;
};

}  // namespace tarrow
