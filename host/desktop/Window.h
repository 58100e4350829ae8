#pragma once

#include "host/desktop/Sdl.h"
#include "host/native/PixelBox.h"

namespace tarrow {

// The game's window, to which the stage is stretched.
class Window {
 public:
  explicit Window(bool windowed);

  SDL_Window* handle() const { return window_.get(); }
  PixelBox box() const;
  Point toStage(int x, int y) const;

  // Does nothing if the player asked for a window.
  void fillScreen();
  void showHand(bool hand);

 private:
  bool windowed_;
  Owned<SDL_Window> window_;
  Owned<SDL_Cursor> hand_;
};

}  // namespace tarrow
