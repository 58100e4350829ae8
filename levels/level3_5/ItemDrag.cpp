#include "levels/level3_5/ItemDrag.h"

namespace tarrow {
namespace {

void returnIcon(Room& room, int item) { room.bar().icon(item).setVisible(room.bar().holds(item)); }

}  // namespace

void dragItem(Room& room, int item, Clip& proxy, Action moved, Action dropped) {
  proxy.reveal();
  proxy.startDrag();
  proxy.followPointer(std::move(moved), [&proxy, dropped = std::move(dropped)] {
    proxy.hide();
    if (dropped) dropped();
  });
  // The icon outlasts the scene, so it sees to its own return.
  Clip& icon = room.bar().icon(item);
  icon.hide();
  icon.followPointer(nullptr, [&room, item] { returnIcon(room, item); });
}

void endItemDrag(Room& room, int item, Clip& proxy) {
  proxy.stopDrag();
  proxy.stopFollowing();
  proxy.hide();
  returnIcon(room, item);
}

}  // namespace tarrow
