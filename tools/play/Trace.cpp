/*
 * Collects the gestures that the player reports and writes them out as a script, headed by the
 * options that a replay needs.
 */
#include "tools/play/Trace.h"

#include <fstream>

#include "tools/play/Failure.h"

namespace tarrow::play {

void Trace::before(const Gesture& gesture) {
  // Waits in a row become one: two of 16 ms are kept as a single wait of 32 ms.
  const bool waitsOn = gesture.kind == Gesture::Kind::Wait && !gestures_.empty() &&
                       gestures_.back().kind == Gesture::Kind::Wait;
  if (waitsOn) {
    gestures_.back().length += gesture.length;
  } else {
    gestures_.push_back(gesture);
  }
}

std::string Trace::script(Game::Options options) const {
  std::string text = "# tarrow-play --seed " + std::to_string(options.seed);
  text += options.ads ? "\n" : " --no-ads\n";
  for (const Gesture& gesture : gestures_) text += gesture.command() + '\n';
  return text;
}

void Trace::save(const std::filesystem::path& file, Game::Options options) const {
  std::ofstream stream(file);
  // The flush belongs in the test, because a full disk may show only when the buffer is written. A
  // file that did not open fails here too.
  if (!(stream << script(options) << std::flush)) throw Failure("cannot write " + file.string());
}

}  // namespace tarrow::play
