/*
 * Checks the game after every gesture and throws at the first broken rule. It remembers which
 * items the bar holds and which have left it, and compares them with the bar as it is now. The
 * items are checked before the icons, since the icon check reads the sets that the item check has
 * just updated.
 */
#include "tools/soak/Invariants.h"

#include <algorithm>

#include "levels/common/Room.h"
#include "tools/play/Failure.h"
#include "tools/play/Waiting.h"

namespace tarrow::soak {
namespace {

[[noreturn]] void blame(int item, const std::string& what) {
  throw play::Fault("item " + std::to_string(item) + " " + what);
}

// A clip can count as shown while fully transparent, so alpha is tested too.
bool canBeSeen(const Clip& icon) { return icon.shown() && icon.alpha() > 0; }

}  // namespace

void Invariants::after(const play::Gesture&) {
  player_.raiseFaults();
  Room* room = player_.game().room();
  checkClocks(room);
  if (!room) {
    // A new visit starts with clean sets, so an item spent in the last one may be picked up again.
    held_.clear();
    spent_.clear();
    return;
  }
  checkItems();
  const Stage& stage = player_.stage();
  // Icons are judged only at rest and with no panel open, as one that is still moving or fading
  // would be blamed wrongly.
  const bool atRest = !stage.pointer().isDown() && !play::inMotion(stage);
  if (atRest && !room->panels().current()) checkIcons(*room);
}

// The level's clock is the only thing outside a room that ticks once a second.
void Invariants::checkClocks(const Room* room) const {
  // Without a room, every one-second timer counts as a clock.
  const auto isClock = [room](const Timers::Timer& timer) {
    return timer.period == 1s && !(room && timer.owner->liesWithin(*room));
  };
  if (std::ranges::count_if(player_.stage().timers().pending(), isClock) > 1) {
    throw play::Fault("more than one clock runs");
  }
}

void Invariants::checkItems() {
  std::set<int> held;
  for (const int item : player_.bar()) {
    if (!held.insert(item).second) blame(item, "is in the bar twice");
    if (spent_.contains(item)) blame(item, "is back in the bar after leaving it");
  }
  // Both sets are sorted, as set_difference requires. If {1, 2} were held and the bar now has {2,
  // 3}, item 1 becomes spent, and its return would be a fault.
  std::ranges::set_difference(held_, held, std::inserter(spent_, spent_.end()));
  held_ = std::move(held);
}

void Invariants::checkIcons(Room& room) const {
  for (const int item : held_) {
    if (!canBeSeen(room.bar().icon(item))) blame(item, "is invisible on its slot");
  }
  for (const int item : spent_) {
    const Clip& icon = room.bar().icon(item);
    // A spent icon may stay visible as long as it is off the screen.
    if (canBeSeen(icon) && icon.bounds().overlaps(kStageArea))
      blame(item, "shows after leaving the bar");
  }
}

}  // namespace tarrow::soak
