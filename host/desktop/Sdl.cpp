#include "host/desktop/Sdl.h"

#include <stdexcept>

namespace tarrow {
namespace {

std::filesystem::path takePath(char* path) {
  const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
  return path ? path : "";
}

// Left to itself, SDL settles for a driver that shows nothing.
const char* videoDrivers() {
  if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
  return SDL_getenv("DISPLAY") ? "x11" : "KMSDRM";
}

}  // namespace

Sdl::Sdl() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
  SDL_SetHint(SDL_HINT_APP_NAME, "Tarrow");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The desktop's compositor is what keeps our frames from tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to play on");
  SDL_StopTextInput();
}

void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

std::filesystem::path programFolder() { return takePath(SDL_GetBasePath()); }

std::filesystem::path userDataFolder() {
  const std::filesystem::path folder = takePath(SDL_GetPrefPath("", "Tarrow"));
  return folder.empty() ? programFolder() : folder;
}

}  // namespace tarrow
