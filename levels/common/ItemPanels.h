#pragma once

#include <list>
#include <string>

#include "stage/Clip.h"

namespace tarrow {

class Room;

// How all the item panels of one room behave.
struct PanelStyle {
  std::string backdrop;  // covers the scene behind an open panel; may be empty
  Touch closeOn = Touch::Press;
  Time slide{};
  bool openingDeselects = false;
  bool closingDeselects = false;
  bool openWhileLeaving = false;  // a panel counts as open until it has slid out
};

// The close-up that opens when its item is selected.
struct ItemPanel {
  int item;
  std::string clip;
  std::string closeButton;  // inside the clip
  Pose open;
  std::optional<Pose> away;  // where it goes on closing; without one it is hidden
  Action opened;
  Action closed;  // the icon is back: set its state, or release the emptied item
  // For what hangs on the slide itself.
  Action arrived;
  Action leaving;
  Action gone;
};

// A room's item panels, of which one at a time is open.
class ItemPanels {
 public:
  ItemPanels(Room& room, PanelStyle style) : room_(room), style_(std::move(style)) {}

  void add(ItemPanel panel) { panels_.push_back(std::move(panel)); }
  // Opens the item's panel, if it has one and no other is open.
  void open(int item);
  // The open panel, or null.
  const ItemPanel* current() const { return current_; }
  void showBackdrop(bool shown);

 private:
  void close(const ItemPanel& panel);
  void finishClosing();

  Room& room_;
  PanelStyle style_;
  std::list<ItemPanel> panels_;
  const ItemPanel* current_ = nullptr;
};

}  // namespace tarrow
