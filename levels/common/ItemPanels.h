#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "stage/Clip.h"

namespace tarrow {

class Room;

// How all the item panels of one room behave.
struct PanelStyle {
  // In these two names, '#' stands for the panel's number.
  std::string clip = "panel#_mc";
  std::string closeButton = "close#";  // inside the clip
  Pose open;
  std::optional<Pose> away;  // where a panel goes on closing; without one it is hidden
  std::string backdrop;      // covers the scene behind an open panel; may be empty
  Touch closeOn = Touch::Press;
  Time slide{};
  bool openingDeselects = false;
  bool closingDeselects = false;
  bool openWhileLeaving = false;  // a panel counts as open until it has slid out
};

// The close-up that opens when its item is selected.
struct ItemPanel {
  struct IconState {
    const bool* reached;
    int frame;
  };

  int number = 0;
  int item;
  std::vector<IconState> icon;  // on closing, the icon shows the last of these that is reached
  std::vector<int> contents;    // on closing with all of these taken, the item leaves the bar
  bool* seen = nullptr;         // a clue, which opening the panel finds

  // Left out, these are as the room's style says.
  std::string clip;
  std::string closeButton;
  std::optional<Pose> open;
  std::optional<Pose> away;

  Action opened;
  Action closed;  // the icon is back, and up to date
  // For what hangs on the slide itself.
  Action arrived;
  Action leaving;
  Action gone;
};

// A room's item panels, of which one at a time is open.
class ItemPanels {
 public:
  ItemPanels(Room& room, PanelStyle style) : room_(room), style_(std::move(style)) {}

  void add(ItemPanel panel);
  // Opens the item's panel, if it has one and no other is open.
  void open(int item);
  // The open panel, or null.
  const ItemPanel* current() const { return current_; }
  void showBackdrop(bool shown);

 private:
  void close(const ItemPanel& panel);
  void finishClosing();
  void putAway(const ItemPanel& panel);

  Room& room_;
  PanelStyle style_;
  std::list<ItemPanel> panels_;
  const ItemPanel* current_ = nullptr;
};

}  // namespace tarrow
