#pragma once

#include "host/desktop/Log.h"
#include "host/desktop/Window.h"
#include "stage/Devices.h"

namespace tarrow {

class DesktopApp : public App {
 public:
  explicit DesktopApp(Window& window) : window_(window) {}

  void keepAwake() override { SDL_DisableScreenSaver(); }
  void fillScreen() override { window_.fillScreen(); }
  void exit() override {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  }
  // The pack is read from the disk as it is needed.
  double loaded() const override { return 1; }
  void log(const std::string& line) override { logLine(line); }

 private:
  Window& window_;
};

}  // namespace tarrow
