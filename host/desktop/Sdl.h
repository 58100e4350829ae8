#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tarrow {

// SDL, connected to the display for as long as this lives.
class Sdl {
 public:
  // Throws std::runtime_error if there is no display.
  Sdl();
  Sdl(const Sdl&) = delete;
  Sdl& operator=(const Sdl&) = delete;
  ~Sdl() { SDL_Quit(); }
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Throws std::runtime_error with SDL's reason for its last failure.
[[noreturn]] void throwSdlError(const std::string& what);

std::filesystem::path programFolder();
// The user's own folder for this game. Where none can be made, the program's folder.
std::filesystem::path userDataFolder();

}  // namespace tarrow
