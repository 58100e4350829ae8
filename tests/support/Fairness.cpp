/*
 * Measures, while a script is played, how easily a finger could hit each clip that answers to
 * touch. Before each press it looks at the clips on the stage and notes, per view and clip, the
 * best share of a fingertip-sized square from which a touch gets through. Clips that are excused
 * by the script or covered by the bar on purpose are left out. At the end complaints turns the low
 * shares into messages.
 */
#include "tests/support/Fairness.h"

#include <algorithm>
#include <cmath>

#include "levels/common/Room.h"
#include "tools/play/Search.h"

namespace tarrow {
namespace {

// Sixteen samples a side put the points 4 apart, so one square holds 256 of them.
constexpr float kFingertip = 64;
constexpr int kSamples = 16;  // along a fingertip's side
constexpr float kStep = kFingertip / kSamples;
// A disc 64 across fills 79% of the square.
constexpr double kEnough = 0.7;

// Which points of a grid over the area reach the clip, as running sums for counting any window.
class ReachMap {
 public:
  // There are at least 16 rows and columns, so even a tiny area has one full window. Points beyond
  // the area count as missed: a clip 32 wide and 64 high scores at most one half.
  ReachMap(Clip& clip, const Rect& area)
      : columns_(std::max(kSamples, static_cast<int>(std::ceil(area.w / kStep)))),
        rows_(std::max(kSamples, static_cast<int>(std::ceil(area.h / kStep)))),
        sums_(rows_ + 1, std::vector<int>(columns_ + 1)) {
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < columns_; ++x) {
        const Point point{area.x + (x + 0.5F) * kStep, area.y + (y + 0.5F) * kStep};
        const bool reached = area.contains(point) && play::reaches(point, clip);
        // Each entry counts the reached points above and to the left of it. The overlap of the two
        // neighbouring sums is taken off once, as it is contained in both.
        sums_[y + 1][x + 1] = reached + sums_[y][x + 1] + sums_[y + 1][x] - sums_[y][x];
      }
    }
  }

  // Slides a 16 x 16 window over the grid and keeps the highest count, so a clip passes if a
  // fingertip fits somewhere, not everywhere.
  double bestShare() const {
    int most = 0;
    for (int y = kSamples; y <= rows_; ++y) {
      const std::vector<int>& top = sums_[y - kSamples];
      for (int x = kSamples; x <= columns_; ++x) {
        // Four lookups give the count in the window: the whole corner, less the part to the left
        // and the part above, plus the piece that was taken off twice.
        most = std::max(most, sums_[y][x] - sums_[y][x - kSamples] - top[x] + top[x - kSamples]);
      }
    }
    return static_cast<double>(most) / (kSamples * kSamples);
  }

 private:
  int columns_;
  int rows_;
  std::vector<std::vector<int>> sums_;
};

double reachableShare(Clip& clip) {
  // Without a touch point there is nothing to sample, and 0 marks the clip as unreached.
  const std::optional<Point> at = play::touchPoint(clip);
  if (!at) return 0;
  // Most targets pass around their middle, which spares sampling all of a large one.
  const Rect box = clip.bounds().intersection(kStageArea);
  // A fingertip centred on the touch point, cut to the visible box below so that it claims nothing
  // outside the clip.
  const Rect middle{at->x - kFingertip / 2, at->y - kFingertip / 2, kFingertip, kFingertip};
  const double share = ReachMap(clip, middle.intersection(box)).bestShare();
  return share >= kEnough ? share : ReachMap(clip, box).bestShare();
}

}  // namespace

Fairness::Fairness(play::Player& player, const play::Script& script, Scope scope)
    : player_(player), scope_(scope) {
  for (const play::Command& command : script.commands) {
    // An excuse without a path throws here, before the script is played.
    if (command.name() == "excuse") excuses_.push_back(command.words.at(1));
  }
  player.watch(*this);
}

void Fairness::before(const play::Gesture& gesture) {
  // Only a press picks a target, and it is measured beforehand, while the stage is still as the
  // player sees it.
  if (gesture.kind != play::Gesture::Kind::Press) return;
  Game& game = player_.game();
  // A full-screen ad covers the targets, which says nothing about the room beneath it.
  if (game.fullScreenAdShows() || (scope_ == Scope::Rooms && !game.room())) return;
  const std::string view(game.room() ? player_.scene() : game.page());
  const std::set<const Clip*> skipped = excused();
  for (Clip* target : play::wiredClips(player_.stage())) {
    if (skipped.contains(target)) continue;
    // A new entry starts at 0 and stays in the map even if the clip is never reached, which is
    // what complaints looks for.
    double& best = best_[{view, target->path()}];
    // A clip that has passed once in a view is not sampled there again. Otherwise the best moment
    // counts, so being covered for a while does no harm.
    if (best < kEnough) best = std::max(best, reachableShare(*target));
  }
}

// Worked out anew at each press, because the bar's contents, its page and the blockers change
// during play.
std::set<const Clip*> Fairness::excused() {
  std::set<const Clip*> clips;
  for (const std::string& path : excuses_) {
    for (const Clip* clip : play::findAll(player_.stage(), path)) clips.insert(clip);
  }
  if (!player_.game().room()) return clips;
  // The bar hides the icons beyond its window, and covers an arrow that leads nowhere, on purpose.
  Room& room = *player_.game().room();
  Bar& bar = room.bar();
  for (int item = 1; item <= room.plan().items; ++item) {
    // The item's place in the bar, divided by the window size, gives the page it is on. An item
    // that is not held would get the place after the last, so holds is tested first.
    const auto slot = std::ranges::find(bar.items(), item) - bar.items().begin();
    if (!bar.holds(item) || slot / Bar::kWindow != bar.page()) clips.insert(&bar.icon(item));
  }
  for (const auto& [arrow, blocker] : {std::pair(bar.plan().nextArrow, bar.plan().nextBlocker),
                                       std::pair(bar.plan().prevArrow, bar.plan().prevBlocker)}) {
    // An empty blocker name means that the arrow has none to look up.
    if (!blocker.empty() && room.child(blocker).visible()) clips.insert(&room.child(arrow));
  }
  return clips;
}

std::vector<std::string> Fairness::complaints() const {
  // Paths reached in at least one view. A clip that is covered in one scene but answers in another
  // is not reported as dead.
  std::set<std::string> accountedFor;
  for (const auto& [target, share] : best_) {
    if (share > 0) accountedFor.insert(target.second);
  }
  std::vector<std::string> all;
  for (const auto& [target, share] : best_) {
    const auto& [scene, path] = target;
    const std::string subject = "on \"" + scene + "\", " + path;
    // The insert succeeds only for a path not seen before, so a clip that was never reached is
    // reported once, under the first of its views.
    if (accountedFor.insert(path).second) {
      all.push_back(subject + " is wired and on the screen, but no touch ever reaches it");
    } else if (share > 0 && share < kEnough) {
      // Rounded for reading only: 179 of 256 samples prints as 70 but still falls short of the
      // limit, which lies at 179.2.
      all.push_back(subject + " answers over only " + std::to_string(std::lround(share * 100)) +
                    "% of a 64 x 64 square");
    }
  }
  return all;
}

}  // namespace tarrow
