#pragma once

#include "levels/common/Room.h"

namespace tarrow {

// An item that is used by dragging it out of the bar: while the finger is down, `proxy` rides
// under it in place of the icon. `moved` and `dropped` test what it has reached, and may spend it.
// Whenever the drag ends, even by the scene's leaving, an item still held is back on its slot.
void dragItem(Room& room, int item, Clip& proxy, Action moved, Action dropped);

// Ends that drag before the finger lifts.
void endItemDrag(Room& room, int item, Clip& proxy);

}  // namespace tarrow
