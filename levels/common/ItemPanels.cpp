/*
 * Slides an item's panel in and out and keeps the bar in step with it. open() claims current_ and
 * wires the close button to close(), which calls finishClosing() before or after the slide, as the
 * style says. That step frees current_, brings the icon up to date and drops the item from the bar
 * if its contents are all taken.
 */
#include "levels/common/ItemPanels.h"

#include <algorithm>
#include <utility>

#include "levels/common/Room.h"

namespace tarrow {
namespace {

void run(const Action& step) {
  // Calling an empty std::function would throw, and a panel may leave its actions out.
  if (step) step();
}

std::string numbered(std::string name, int number) {
  const std::size_t place = name.find('#');
  // "panel#_mc" with number 3 gives "panel3_mc"; a name without '#' is kept as it is.
  if (place != std::string::npos) name.replace(place, 1, std::to_string(number));
  return name;
}

}  // namespace

void ItemPanels::add(ItemPanel panel) {
  if (panel.clip.empty()) panel.clip = numbered(style_.clip, panel.number);
  if (panel.closeButton.empty()) panel.closeButton = numbered(style_.closeButton, panel.number);
  if (!panel.open) panel.open = style_.open;
  if (!panel.away) panel.away = style_.away;
  // current_ and the close handlers point at the stored panels, which a list does not move as it
  // grows.
  panels_.push_back(std::move(panel));
}

void ItemPanels::open(int item) {
  const auto found = std::find_if(panels_.begin(), panels_.end(),
                                  [item](const ItemPanel& panel) { return panel.item == item; });
  if (current_ || found == panels_.end()) return;
  const ItemPanel& panel = *found;
  current_ = &panel;
  room_.host().coverOptions(true);
  showBackdrop(true);
  room_.bar().icon(item).hide();
  // Must come before light(), because deselecting clears every glow.
  if (style_.openingDeselects) room_.deselect();
  room_.bar().light(item);  // its empty slot shows where it will return

  Clip& clip = room_.child(panel.clip);
  clip.reveal();
  clip.child(panel.closeButton).on(style_.closeOn, [this, &panel] { close(panel); });
  // Set before `opened` runs, so that action can already count on the clue.
  if (panel.seen) *panel.seen = true;
  run(panel.opened);
  clip.tween(*panel.open, style_.slide, panel.arrived);
}

void ItemPanels::showBackdrop(bool shown) {
  if (!style_.backdrop.empty()) room_.child(style_.backdrop).setVisible(shown);
}

void ItemPanels::close(const ItemPanel& panel) {
  Clip& clip = room_.child(panel.clip);
  // A second touch while it slides out must not close it again, or close the next one.
  clip.child(panel.closeButton).unwire();
  room_.host().coverOptions(false);
  run(panel.leaving);
  // From here another panel can open while this one is still sliding out.
  if (!style_.openWhileLeaving) finishClosing();
  // A panel with nowhere to go vanishes at once, but the tween is still started, as it carries the
  // last steps.
  clip.setVisible(panel.away.has_value());
  clip.tween(panel.away.value_or(Pose{}), style_.slide, [this, &panel] {
    if (style_.openWhileLeaving) finishClosing();
    run(panel.gone);
  });
}

void ItemPanels::finishClosing() {
  // Cleared before the actions below, so that `closed` may open another panel.
  const ItemPanel& panel = *std::exchange(current_, nullptr);
  showBackdrop(false);
  room_.bar().fillnull();
  if (style_.closingDeselects) room_.deselect();
  putAway(panel);
  run(panel.closed);
}

void ItemPanels::putAway(const ItemPanel& panel) {
  Clip& icon = room_.bar().icon(panel.item);
  // The item may have left the bar while its panel was open.
  icon.setVisible(room_.bar().holds(panel.item));
  int frame = icon.frame();
  for (const ItemPanel::IconState& state : panel.icon) {
    // Later states override earlier ones: with frames 2 and 3 both reached, the icon shows 3. With
    // none reached it keeps its frame.
    if (*state.reached) frame = state.frame;
  }
  icon.show(frame);
  room_.hideTakenIn(icon);

  const auto taken = [this](int item) { return room_.taken(item); };
  // all_of() is true for an empty list, so without the first test an item with no contents would
  // leave the bar on closing.
  if (!panel.contents.empty() && std::all_of(panel.contents.begin(), panel.contents.end(), taken)) {
    room_.bar().remove(panel.item);
  }
}

}  // namespace tarrow
