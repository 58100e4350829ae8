/*
 * Turns the state of the player, the clips that were found, or an error into one line of JSON
 * each. The answers are built as ordered objects, so "ok" comes first, and pass through line,
 * which writes them out.
 */
#include "tools/play/Answers.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/play/Search.h"

namespace tarrow::play {
namespace {

using Json = nlohmann::ordered_json;

// A complaint may quote bytes that are not UTF-8.
std::string line(const Json& json) {
  // An indent of -1 keeps everything on one line. Without the replace handler, dump would throw on
  // invalid UTF-8.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json labelOrNull(std::string_view label) { return label.empty() ? Json() : Json(label); }

// Keeps the noise of float out of the text: 0.1f is 0.100000001 as a double, and 0.1 after
// rounding to hundredths.
double tidy(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

Json describe(Clip& clip) {
  const Rect box = clip.bounds();
  const std::optional<Point> at = touchPoint(clip);
  // A null "at" means that there is no touch point, and a null "text" that the clip has no text
  // style, unlike an empty text.
  return {{"path", clip.path()},
          {"frame", clip.frame()},
          {"shown", clip.shown()},
          {"box", {tidy(box.x), tidy(box.y), tidy(box.w), tidy(box.h)}},
          {"at", at ? Json{std::lround(at->x), std::lround(at->y)} : Json()},
          {"text", clip.textStyle() ? Json(clip.text()) : Json()},
          {"glow", clip.glow().has_value()}};
}

}  // namespace

std::string errorAnswer(const std::string& error) {
  return line({{"ok", false}, {"error", error}});
}

std::string stateAnswer(Player& player) {
  return line({{"ok", true},
               {"page", labelOrNull(player.game().page())},
               {"scene", labelOrNull(player.scene())},
               {"level", player.game().level()},
               {"bar", player.bar()},
               {"links", player.devices().links},
               {"music", player.devices().music},
               {"ad", player.game().fullScreenAdShows()},
               {"exited", player.devices().exited}});
}

std::string foundAnswer(const std::vector<Clip*>& clips) {
  // Starts as an array, so that no clips give [] and not null.
  Json found = Json::array();
  for (Clip* clip : clips) found.push_back(describe(*clip));
  return line({{"ok", true}, {"found", found}});
}

}  // namespace tarrow::play
