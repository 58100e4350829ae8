/*
 * Fitting an item sets its flag in the room's progress, redraws the recesses from the flags and,
 * 200 ms later, opens the prop if no flag is still unset.
 */
#include "levels/level1_6/level6/Sockets.h"

namespace tarrow::bedroom {

// The handlers keep `this` and references into `sockets`, so this object must outlive them.
void Sockets::acceptItems(level6& room) const {
  int number = 0;
  for (const Socket& socket : sockets) {
    room.acceptItem(
        room.child(clip).child("s", ++number), socket.item,
        [this, &room, &socket] {
          room.progress.*socket.filled = true;
          restore(room);
          // On the room's own timer, so that it also opens the prop in the next view.
          room.after(200ms, [this, &room] { checkComplete(room); });
        },
        kAnyPressClearsGlow);
  }
}

void Sockets::restore(level6& room) const {
  Clip* prop = room.find(clip);
  if (!prop) return;
  int number = 0;
  for (const Socket& socket : sockets) {
    prop->child("s", ++number).setAlpha(room.progress.*socket.filled ? 1 : 0);
  }
  // On a later visit the flag alone brings frame 2 back.
  if (room.progress.*complete) prop->show(2);
}

void Sockets::checkComplete(level6& room) const {
  for (const Socket& socket : sockets) {
    if (!(room.progress.*socket.filled)) return;
  }
  room.progress.*complete = true;
  restore(room);
}

}  // namespace tarrow::bedroom
