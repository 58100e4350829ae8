/*
 * Resolves dotted paths to clips and finds points where a touch lands on them. The stage's own hit
 * test decides whether a point counts, so covers and masks are respected without being modelled
 * here. A search tries the middle of the visible box first, then a coarse grid, then a fine one.
 * When all of that fails, a second set of tests works out a reason to show the user.
 */
#include "tools/play/Search.h"

#include <algorithm>
#include <cmath>

namespace tarrow::play {
namespace {

constexpr int kCoarseSamples = 5;  // along each side of a box
constexpr float kFineSamples = 16;
constexpr float kFinestStep = 4;
constexpr float kWidestStep = 32;

// `rest` is what the clips above have left of the path.
void collect(Clip& clip, std::string_view rest, std::vector<Clip*>& found) {
  const std::size_t dot = rest.find('.');
  // Unnamed clips must not match, or an empty part of a path would select them.
  if (!clip.name().empty() && clip.name() == rest.substr(0, dot)) {
    if (dot == std::string_view::npos) {
      found.push_back(&clip);
    } else {
      rest.remove_prefix(dot + 1);
    }
  }
  clip.forEachChild([&](Clip& child) { collect(child, rest, found); });
}

void collectWired(Clip& clip, std::vector<Clip*>& found) {
  // A hidden clip hides its children, so the whole branch is skipped.
  if (!clip.visible()) return;
  if (clip.isButton() && clip.bounds().overlaps(kStageArea)) found.push_back(&clip);
  clip.forEachChild([&](Clip& child) { collectWired(child, found); });
}

// Pairs compare by their first member, so the order is shown buttons, other shown clips, hidden
// buttons, the rest. The sort is stable, which keeps equals in stage order and the choice the same
// from run to run.
std::vector<Clip*> likeliestFirst(std::vector<Clip*> clips) {
  std::ranges::stable_sort(clips, std::greater(), [](const Clip* clip) {
    return std::pair(clip->shown(), clip->isButton());
  });
  return clips;
}

bool listensWithin(const Clip& clip) {
  bool listens = clip.isButton();
  clip.forEachChild([&](const Clip& child) { listens = listens || listensWithin(child); });
  return listens;
}

// Samples the centre of each grid cell, rounded down: a box from 10 to 60 in five columns gives
// 15, 25, 35, 45 and 55. A grid of one cell tests just the middle.
std::optional<Point> nearestOnGrid(Clip& clip, Reach reach, const Rect& box, int columns,
                                   int rows) {
  const Point middle = box.center();
  std::optional<Point> nearest;
  float least = INFINITY;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Point point{std::floor(box.x + box.w * (column + 0.5F) / columns),
                        std::floor(box.y + box.h * (row + 0.5F) / rows)};
      const float distance = std::hypot(point.x - middle.x, point.y - middle.y);
      // The distance is compared first, which spares the hit test for points that could not win
      // anyway.
      if (distance < least && reaches(point, clip, reach)) {
        nearest = point;
        least = distance;
      }
    }
  }
  return nearest;
}

// The step is a sixteenth of the side, held between 4 and 32. A side of 40 gets step 4 and 10
// samples, 320 gets step 20 and 16 samples, 1000 gets step 32 and 32 samples.
int fineSamples(float side) {
  return static_cast<int>(
      std::ceil(side / std::clamp(side / kFineSamples, kFinestStep, kWidestStep)));
}

// The order matters: each answer assumes that the earlier causes have been ruled out. It is meant
// for a clip whose search has just failed.
std::string whyUnreachable(Clip& clip) {
  for (const Clip* each = &clip; each; each = each->parent()) {
    if (each->visible()) continue;
    return each == &clip ? "is hidden" : "lies in " + each->path() + ", which is hidden";
  }
  if (clip.bounds().empty()) return "has no art or touch area on this frame";
  const Rect box = clip.bounds().intersection(kStageArea);
  if (box.empty()) return "is off the screen";
  // This asks for any touch, so a point here means that it was the search for a listener that
  // failed.
  if (touchPoint(clip)) return "has no press or click listener";
  const Clip* cover = clip.stage().screen().touchedAt(box.center());
  if (!cover) return "is masked, or lets touches through";
  return "is covered, or lets touches through: one at its middle goes to " + cover->path();
}

}  // namespace

std::vector<Clip*> findAll(Stage& stage, std::string_view path) {
  std::vector<Clip*> found;
  collect(stage.screen(), path, found);
  return found;
}

Clip* findBest(Stage& stage, std::string_view path) {
  // Hidden matches stay in the list, at its end, so that a hidden clip can still be found and
  // explained.
  const std::vector<Clip*> found = likeliestFirst(findAll(stage, path));
  return found.empty() ? nullptr : found.front();
}

std::vector<Clip*> wiredClips(Stage& stage) {
  std::vector<Clip*> found;
  collectWired(stage.screen(), found);
  return found;
}

bool reaches(Point point, Clip& clip, Reach reach) {
  // For Wired, a listener counts from the touched clip up to the wanted one, but not above it. A
  // touch on a plain label in a button reaches the button as Wired, but not the label.
  bool accepted = reach == Reach::Any;
  for (Clip* each = clip.stage().screen().touchedAt(point); each; each = each->parent()) {
    accepted = accepted || each->isButton();
    if (each == &clip) return accepted;
  }
  return false;
}

std::optional<Point> touchPoint(Clip& clip, Reach reach) {
  // Without a listener the search would run through every grid in vain, so that is ruled out
  // first.
  if (!clip.shown() || (reach == Reach::Wired && !listensWithin(clip))) return std::nullopt;
  const Rect box = clip.bounds().intersection(kStageArea);
  if (box.empty()) return std::nullopt;
  if (const auto middle = nearestOnGrid(clip, reach, box, 1, 1)) return middle;
  if (const auto near = nearestOnGrid(clip, reach, box, kCoarseSamples, kCoarseSamples))
    return near;
  return nearestOnGrid(clip, reach, box, fineSamples(box.w), fineSamples(box.h));
}

std::optional<Point> touchPoint(Stage& stage, std::string_view path, Reach reach) {
  // Tries every match, so a covered one does not hide another that can be touched.
  for (Clip* clip : likeliestFirst(findAll(stage, path))) {
    if (const auto point = touchPoint(*clip, reach)) return point;
  }
  return std::nullopt;
}

std::string whyUnreachable(Stage& stage, std::string_view path) {
  Clip* clip = findBest(stage, path);
  return clip ? clip->path() + " " + whyUnreachable(*clip) : "there is no " + std::string(path);
}

}  // namespace tarrow::play
