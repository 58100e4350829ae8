#include "tools/play/Dials.h"

#include "tools/play/Failure.h"
#include "tools/play/Search.h"
#include "tools/play/Touching.h"
#include "tools/play/Waiting.h"

namespace tarrow::play {
namespace {

// A dial that glows one second in ten is all but sure to have its turn within this time.
constexpr Time kLongestDarkness = 300s;

const Clip& dialAt(Player& player, const std::string& path) {
  if (const Clip* dial = findBest(player.stage(), path)) return *dial;
  throw Failure("there is no " + path);
}

Point awaitGlow(Player& player, const std::string& dial, const std::string& button) {
  awaitTarget(player, button);
  const auto glows = [&] { return dialAt(player, dial).glow().has_value(); };
  if (!waitUntil(player, kLongestDarkness, glows)) throw Failure(dial + " never glows");
  return aimAt(player, button);
}

}  // namespace

void turn(Player& player, const std::string& dial, int face, const std::string& button) {
  const std::string scene(player.scene());
  // The last tap may open the lock and take the dial away.
  const auto done = [&] {
    const Clip* clip = findBest(player.stage(), dial);
    return !clip || player.scene() != scene || clip->frame() == face;
  };
  const int faces = dialAt(player, dial).frameCount();
  for (int taps = 0; !done(); ++taps) {
    if (taps > faces) throw Failure(dial + " never shows frame " + std::to_string(face));
    player.tap(button.empty() ? awaitTarget(player, dial) : awaitGlow(player, dial, button));
    const bool arrived = done();
    player.wait(kBeat);
    if (arrived) return;
  }
}

void setDials(Player& player, const std::string& prefix, const std::vector<int>& faces) {
  const auto dial = [&](std::size_t index) { return prefix + std::to_string(index + 1); };
  std::vector<std::size_t> wrong;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (dialAt(player, dial(i)).frame() != faces[i]) wrong.push_back(i);
  }
  // A lock looks at its dials only when one turns, so one that was set too early needs a round.
  if (wrong.empty()) {
    touch(player, dial(0));
    wrong.push_back(0);
  }
  for (const std::size_t i : wrong) turn(player, dial(i), faces[i]);
}

}  // namespace tarrow::play
