#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "stage/Devices.h"
#include "stage/Library.h"
#include "stage/Stage.h"

namespace tarrow {

class Room;

// The whole game, as a host sees it. It starts on the splash screen.
class Game {
 public:
  struct Options {
    std::uint32_t seed = 1;
    bool ads = true;
  };

  // The library and the devices must outlive the game.
  Game(const Library& library, Devices devices, Options options);
  ~Game();

  // Takes the host's events and time, and gives the draw list.
  Stage& stage();

  // For tools that watch the game.
  std::string_view page() const;  // the root's label; empty before the title page
  int level() const;
  Room* room();  // null unless a level shows
  bool fullScreenAdShows() const;

 private:
  struct Workings;
  std::unique_ptr<Workings> workings_;
};

}  // namespace tarrow
