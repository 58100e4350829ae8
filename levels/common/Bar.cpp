/*
 * Keeps the held items in order and shows them a page at a time. A change of items or page ends in
 * layOut(), which moves the slots and then sets the icons on them. setUp() has to come first,
 * because it records the slot positions that layOut() works from. The glow is tracked apart, as
 * the item in lit_.
 */
#include "levels/common/Bar.h"

#include <algorithm>

namespace tarrow {
namespace {

constexpr float kDimmed = 0.5F;

}  // namespace

void Bar::setUp(int items, Touch input, const std::function<void(int)>& iconTouched) {
  // Read before layOut() moves a slot for the first time; later positions depend on the page.
  for (int number = 1; number <= plan_.slots; ++number) homes_.push_back(slot(number).position());
  for (int item = 1; item <= items; ++item) {
    icon(item).on(input, [iconTouched, item] { iconTouched(item); });
  }
  room_.child(plan_.nextArrow).on(input, [this] { turnTo(scount1 + 1); });
  room_.child(plan_.prevArrow).on(input, [this] { turnTo(scount1 - 1); });
  layOut();
}

void Bar::add(int item) {
  if (!everHeld_.insert(item).second) return;
  items_.push_back(item);
  layOut();
}

void Bar::remove(int item) {
  if (std::erase(items_, item) == 0) return;
  // Parked as well as hidden, so that no late step of an animation can bring it back.
  icon(item).hide();
  icon(item).moveTo(plan_.parking);
  layOut();
  light(lit_);  // the glow moves up with its item, or goes with it
}

Clip& Bar::icon(int item) { return room_.child(plan_.clip).child("obj", item); }

void Bar::light(int item) {
  // This zeroes lit_, but `item` is a copy, so remove() can pass lit_ itself. For an item no
  // longer held, the clearing is all that happens.
  fillnull();
  if (!holds(item)) return;
  lit_ = item;
  icon(item).setGlow(glowVarh);
  slot(slotOf(item)).setGlow(glowVarh);
}

void Bar::fillnull() {
  lit_ = 0;
  for (Clip* clip : room_.child(plan_.clip).children()) clip->setGlow(std::nullopt);
}

int Bar::slotOf(int item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
}

Clip& Bar::slot(int number) { return room_.child(plan_.clip).child(plan_.slotPrefix, number); }

void Bar::turnTo(int page) {
  // An arrow at either end leaves the page as it is: with 4 pages, 3 + 1 is clamped back to 3.
  scount1 = std::clamp(page, 0, plan_.pages - 1);
  layOut();
}

void Bar::layOut() {
  const int offset = scount1 * kWindow;
  for (int number = 1; number <= plan_.slots; ++number) {
    // On page 1 the offset is 5: slots 1 to 5 are parked, slot 6 takes the first home and slot 7
    // the second.
    slot(number).moveTo(number <= offset ? plan_.parking : homes_[number - offset - 1]);
  }
  // After the slots, since the icons copy the positions that these have just been given.
  for (const int item : items_) icon(item).moveTo(slot(slotOf(item)).position());

  // Five items fill page 0 exactly and leave the next arrow dimmed; a sixth enables it.
  const bool itemsBeyond = std::ssize(items_) > offset + kWindow;
  setArrow(plan_.nextArrow, plan_.nextBlocker, itemsBeyond && scount1 + 1 < plan_.pages);
  setArrow(plan_.prevArrow, plan_.prevBlocker, scount1 > 0);
}

void Bar::setArrow(const std::string& arrow, const std::string& blocker, bool enabled) {
  if (blocker.empty()) return;
  room_.child(arrow).setAlpha(enabled ? 1 : kDimmed);
  room_.child(blocker).setVisible(!enabled);
}

}  // namespace tarrow
