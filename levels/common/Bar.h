#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "stage/Clip.h"

namespace tarrow {

// The selection glow.
inline constexpr Glow glowVarh{
    .color = 0xFFFFFF, .alpha = 7, .blur = 7, .strength = 7, .quality = 7};

// How one room's bar differs from the others'.
struct BarPlan {
  std::string clip = "inventory";  // holds the slots and the icons obj1, obj2, ...
  std::string slotPrefix = "pos";
  int slots = 30;
  int pages = 4;
  Point parking{0.45F, -428.6F};  // out of sight, for the slots before the window
  std::string nextArrow = "next_inv";
  std::string prevArrow = "prev_inv";
  // Without blockers the arrows are always live. With them, an arrow that leads to no item is
  // dimmed and covered.
  std::string nextBlocker = "next_hit";
  std::string prevBlocker = "prev_hit";
};

// The inventory bar: items side by side from the first slot on, five in the window at a time.
class Bar {
 public:
  static constexpr int kWindow = 5;

  Bar(Clip& room, BarPlan plan) : room_(room), plan_(std::move(plan)) {}

  // Notes where the assets put the slots, and wires the arrows and the icons of items 1 to `items`.
  void setUp(int items, Touch input, const std::function<void(int item)>& iconTouched);

  // An item enters once: one that is held, or has left, is not added again.
  void add(int item);
  // The items behind it move up. Does nothing for an item that is not held.
  void remove(int item);
  bool holds(int item) const { return slotOf(item) != 0; }
  // In slot order.
  const std::vector<int>& items() const { return items_; }
  Clip& icon(int item);

  // Lights the item's icon and its slot, and nothing else.
  void light(int item);
  // Clears every glow.
  void fillnull();

  int page() const { return scount1; }
  const BarPlan& plan() const { return plan_; }

 private:
  int slotOf(int item) const;
  Clip& slot(int number);
  void turnTo(int page);
  void layOut();
  void setArrow(const std::string& arrow, const std::string& blocker, bool enabled);

  Clip& room_;
  BarPlan plan_;
  std::vector<Point> homes_;  // of the slots, as the assets place them
  std::vector<int> items_;
  std::set<int> everHeld_;
  int lit_ = 0;     // the item that glows, if any
  int scount1 = 0;  // the page in the window
};

}  // namespace tarrow
