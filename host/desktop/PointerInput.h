#pragma once

#include <optional>

#include "host/desktop/Window.h"
#include "stage/Stage.h"

namespace tarrow {

// Makes the stage's one pointer out of the mouse and all fingers: the first to come down holds it
// until it lifts.
class PointerInput {
 public:
  PointerInput(Stage& stage, const Window& window) : stage_(stage), window_(window) {}

  void handle(const SDL_Event& event);
  void letGo();

 private:
  struct Source {
    SDL_TouchID device;
    SDL_FingerID finger;

    bool operator==(const Source&) const = default;
  };

  void press(Source source, Point at);
  void move(Source source, Point at);
  void release(Source source, Point at);

  Stage& stage_;
  const Window& window_;
  std::optional<Source> holder_;
};

}  // namespace tarrow
