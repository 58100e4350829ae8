#pragma once

#include <filesystem>
#include <vector>

#include "tools/play/Player.h"

namespace tarrow::play {

// Records gestures as a script of coordinates, which replays them given the same seed and ads.
class Trace : public Observer {
 public:
  void before(const Gesture& gesture) override;

  const std::vector<Gesture>& gestures() const { return gestures_; }
  std::string script(Game::Options options) const;
  // Throws a Failure if the file cannot be written.
  void save(const std::filesystem::path& file, Game::Options options) const;

 private:
  std::vector<Gesture> gestures_;
};

}  // namespace tarrow::play
