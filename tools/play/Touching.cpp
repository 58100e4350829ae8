/*
 * Turns paths into taps and drags on the player. Each gesture first clears an ad, then waits until
 * the target has a point that is wired and uncovered, and ends with a short pause. If the target
 * does not answer in time, the search supplies the reason for the Failure.
 */
#include "tools/play/Touching.h"

#include <cmath>

#include "tools/play/Failure.h"
#include "tools/play/Search.h"

namespace tarrow::play {
namespace {

constexpr Time kPatience = 8s;
constexpr float kDragStep = 12;
constexpr Time kDragPause = 16ms;

// A target of a drag need not be touchable, so covers and listeners are not looked at. A clip with
// an empty box stands for its own origin on the stage.
Point middleOf(Player& player, const Place& place) {
  if (const auto* point = std::get_if<Point>(&place)) return *point;
  const auto& path = std::get<std::string>(place);
  const Clip* clip = findBest(player.stage(), path);
  if (!clip) throw Failure("there is no " + path);
  const Rect box = clip->bounds();
  return box.empty() ? clip->toStage().apply(Point{}) : box.center();
}

void glide(Player& player, Point to) {
  const Point from = player.stage().pointer().position();
  // The extra step keeps each one shorter than 12 and makes at least one: a distance of 30 takes 3
  // steps of 10, and 24 takes 3 of 8.
  const int steps = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / kDragStep) + 1;
  for (int step = 1; step <= steps; ++step) {
    const float part = static_cast<float>(step) / static_cast<float>(steps);
    player.wait(kDragPause);
    player.move(
        {std::round(std::lerp(from.x, to.x, part)), std::round(std::lerp(from.y, to.y, part))});
  }
}

}  // namespace

void closeAd(Player& player) {
  // Must not use awaitTarget, which calls closeAd itself and would recurse for as long as the ad
  // shows.
  if (player.game().fullScreenAdShows()) player.tap(aimAt(player, "close"));
}

Point aimAt(Player& player, std::string_view path) {
  if (const auto point = touchPoint(player.stage(), path, Reach::Any)) return *point;
  throw Failure(whyUnreachable(player.stage(), path));
}

Point awaitTarget(Player& player, std::string_view path) {
  // Searching a covered target is dear, so each pause is twice the last.
  for (Time pause = kTimelineStep;; pause *= 2) {
    // Repeated in every round, as an ad may come up during the wait.
    closeAd(player);
    if (const auto point = touchPoint(player.stage(), path, Reach::Wired)) return *point;
    // No pause is longer than 4 s and each doubles the last, so together they stay under 8 s.
    if (2 * pause > kPatience) throw Failure(whyUnreachable(player.stage(), path));
    player.wait(pause);
  }
}

void touch(Player& player, std::string_view path) {
  player.tap(awaitTarget(player, path));
  player.wait(kBeat);
}

// Needs at least one place. Later paths are looked up only when their turn comes, so a clip that
// the drag has moved is found where it is by then.
void drag(Player& player, const std::vector<Place>& places) {
  closeAd(player);
  const auto* grip = std::get_if<std::string>(&places.front());
  player.press(grip ? awaitTarget(player, *grip) : std::get<Point>(places.front()));
  try {
    for (const Place& place : std::span(places).subspan(1)) glide(player, middleOf(player, place));
  } catch (const Failure&) {
    // Without this the finger would stay down for whatever gesture comes next.
    player.release();
    throw;
  }
  player.release();
  player.wait(kBeat);
}

}  // namespace tarrow::play
