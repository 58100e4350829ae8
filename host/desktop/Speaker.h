#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "host/desktop/Sdl.h"
#include "stage/Devices.h"

namespace tarrow {

// Streams the pack's music. Without a sound device the game plays on in silence.
class Speaker : public Sound {
 public:
  explicit Speaker(std::filesystem::path packFolder) : packFolder_(std::move(packFolder)) {}
  ~Speaker() override;

  void loop(const std::string& name) override;
  void stopAll() override { music_.reset(); }

 private:
  std::filesystem::path packFolder_;
  std::optional<bool> hasDevice_;  // not sought until there is something to play
  Owned<Mix_Music> music_{nullptr, Mix_FreeMusic};
};

}  // namespace tarrow
