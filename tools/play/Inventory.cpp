/*
 * Works the bar and the item panels by touching the arrows, icons and buttons on the stage.
 * selectItem() relies on revealItem() to bring up the right page first.
 */
#include "tools/play/Inventory.h"

#include <algorithm>

#include "levels/common/Room.h"
#include "tools/play/Failure.h"
#include "tools/play/Touching.h"
#include "tools/play/Waiting.h"

namespace tarrow::play {
namespace {

Room& roomOf(Player& player) {
  if (Room* room = player.game().room()) return *room;
  throw Failure("no room shows");
}

int pageOf(const Bar& bar, int item) {
  const auto found = std::ranges::find(bar.items(), item);
  if (found == bar.items().end()) {
    throw Failure("item " + std::to_string(item) + " is not in the bar");
  }
  // Pages count from 0: if the window held 4 items, the one at index 6 would be on page 1.
  return static_cast<int>(found - bar.items().begin()) / Bar::kWindow;
}

}  // namespace

int openPanel(Player& player) {
  Room* room = player.game().room();
  return room && room->panels().current() ? room->panels().current()->item : 0;
}

void revealItem(Player& player, int item) {
  settle(player);
  // Room, bar and page are looked up afresh in each round, since a touch may change them. With 3
  // pages there are at most 4 rounds, which is more than the 2 turns between the outermost pages.
  for (int turns = 0; turns <= roomOf(player).bar().plan().pages; ++turns) {
    Room& room = roomOf(player);
    const Bar& bar = room.bar();
    const int page = pageOf(bar, item);
    if (page == bar.page()) return;
    touch(player,
          room.child(page > bar.page() ? bar.plan().nextArrow : bar.plan().prevArrow).path());
  }
  throw Failure("the bar does not turn to item " + std::to_string(item));
}

void selectItem(Player& player, int item) {
  revealItem(player, item);
  if (openPanel(player) == item) return;
  touch(player, roomOf(player).bar().icon(item).path());
  // The touch need not open the panel; only if it did is there a wait for it to come to rest.
  if (openPanel(player) == item) settle(player);
}

void closePanel(Player& player) {
  settle(player);
  Room& room = roomOf(player);
  const ItemPanel* panel = room.panels().current();
  if (!panel) throw Failure("no item panel is open");
  touch(player, room.child(panel->clip).child(panel->closeButton).path());
  settle(player);
}

}  // namespace tarrow::play
