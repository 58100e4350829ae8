#pragma once

#include <filesystem>
#include <thread>

#include "host/desktop/Browser.h"
#include "host/desktop/DesktopApp.h"
#include "host/desktop/EventLoop.h"
#include "host/desktop/Speaker.h"
#include "host/native/FileStorage.h"
#include "host/native/Fonts.h"
#include "shell/Game.h"

namespace tarrow {

// The game in a window, with all its devices.
class Desktop {
 public:
  struct Options {
    std::filesystem::path packFolder;
    std::filesystem::path storeFolder;
    bool windowed = false;
    Game::Options game;
  };

  // Throws, with one line for the player, if the game cannot start.
  explicit Desktop(const Options& options);

  Game& game() { return game_; }
  EventLoop& loop() { return loop_; }

 private:
  Pack pack_;
  Sdl sdl_;
  std::jthread fontLoader_{loadFonts};  // at work behind the splash screen
  Window window_;
  Screen screen_{pack_, window_};
  Speaker speaker_{pack_.folder()};
  FileStorage storage_;
  Browser browser_{programFolder()};
  DesktopApp app_{window_};
  Game game_;
  EventLoop loop_{game_.stage(), window_, screen_};
};

}  // namespace tarrow
