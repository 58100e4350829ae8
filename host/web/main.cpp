/*
 * Makes WebGame available to JavaScript through Embind, with its four-argument constructor and its
 * public methods.
 */
#include <emscripten/bind.h>

#include "host/web/WebGame.h"

using tarrow::WebGame;

// There is no main(): site/main.js makes the game and drives it.
EMSCRIPTEN_BINDINGS(tarrow) {
  // Scripts look the methods up by these strings, so changing one breaks its callers without a
  // compile error. An object that a script constructs stays allocated until the script calls
  // delete() on it.
  emscripten::class_<WebGame>("WebGame")
      .constructor<const std::string&, emscripten::val, std::uint32_t, bool>()
      .function("advance", &WebGame::advance)
      .function("press", &WebGame::press)
      .function("move", &WebGame::move)
      .function("release", &WebGame::release)
      .function("backKey", &WebGame::backKey)
      .function("setActive", &WebGame::setActive)
      .function("setSensor", &WebGame::setSensor)
      .function("setArrows", &WebGame::setArrows)
      .function("newDrawList", &WebGame::newDrawList)
      .function("newUpcomingPictures", &WebGame::newUpcomingPictures)
      .function("overButton", &WebGame::overButton)
      .function("state", &WebGame::state);
}
