/*
 * Ties a level's scenes, inventory bar and item panels together. Entering a scene refreshes its
 * scenery, and the first main view also starts the game. Touching an icon stores its item in
 * `dummy`, and spots wired by acceptItem() respond according to what is armed. Items picked up are
 * recorded in taken_, apart from the bar, so they stay hidden in the scenes even after they are
 * used. Close-ups stack their parents for the back button.
 */
#include "levels/common/Room.h"

#include <utility>

#include "stage/Stage.h"

namespace tarrow {

// bar_ and panels_ read plan_ and not the parameter, which has been moved from by then, so plan_
// must be initialized before them.
Room::Room(LevelHost& host, RoomPlan plan)
    : host_(host), plan_(std::move(plan)), bar_(*this, plan_.bar), panels_(*this, plan_.panels) {
  containActivity();
}

void Room::mainView(std::string label, Action script) {
  // Decided at registration: the main view that is defined first is the one that starts the level.
  const bool startsLevel = mainViews_.empty();
  mainViews_.insert(label);
  onFrame(label, [this, startsLevel] {
    if (startsLevel) startGame();
    if (!plan_.backOnMainView) backButton().hide();
    refreshScenery();
  });
  onFrame(std::move(label), std::move(script));
}

void Room::closeUp(std::string label, std::string parent, Action script) {
  onFrame(label, [this, parent = std::move(parent)] {
    backArray.push_back(parent);
    backButton().reveal();
    refreshScenery();
  });
  if (script) onFrame(std::move(label), std::move(script));
}

void Room::refreshScenery() {
  // Comes before the hiding, so that a clip it shows again is still hidden if its item is taken.
  restoreScenery();
  forEachChild([this](Clip& clip) {
    // An icon catches up only when its panel closes.
    if (clip.name() != plan_.bar.clip) hideTakenIn(clip);
  });
}

void Room::startGame() {
  host_.coverOptions(false);
  // Returning to the first main view gets no further than this. A second pass would restart the
  // clock and make the bar record its slots twice.
  if (std::exchange(gameStart, true)) return;
  host_.startClock(plan_.level);
  panels_.showBackdrop(false);
  if (!plan_.inputBlocker.empty()) unblockInput();
  bar_.setUp(plan_.items, plan_.input, [this](int item) { iconTouched(item); });
  backButton().on(plan_.backOn, [this] { after(plan_.backDelay, [this] { goBack(); }); });
}

void Room::goBack() {
  if (backArray.empty()) return;
  const std::string parent = std::move(backArray.back());
  // Popped before goTo(), since the scene it leads to may push a parent of its own.
  backArray.pop_back();
  goTo(parent);
}

void Room::leadTo(Clip& spot, std::string scene) {
  spot.on(plan_.input, [this, scene = std::move(scene)] { goTo(scene); });
}

void Room::leadUntil(std::string_view spot, std::string scene, bool done) {
  leadTo(child(spot), std::move(scene));
  // The spot is wired either way, but once `done` it is hidden.
  child(spot).setVisible(!done);
}

void Room::hotSpots(std::string_view prefix, const std::vector<std::string>& scenes) {
  int number = 0;
  // Spots are numbered from 1, so the first scene belongs to the prefix followed by 1.
  for (const std::string& scene : scenes) leadTo(child(prefix, ++number), scene);
}

void Room::offer(Clip& clip, int item) {
  // Scenes can be entered again, so an item taken earlier must not be on offer a second time.
  if (taken(item)) clip.hide();
  clip.on(plan_.input, [this, &clip, item] {
    clip.hide();
    addfun(item);
  });
}

void Room::offerIn(Clip& holder, const std::vector<int>& items) {
  for (const int item : items) offer(holder.child(plan_.pickUpPrefix, item), item);
}

Action Room::offering(std::vector<int> items) {
  return [this, items = std::move(items)] { offerIn(*this, items); };
}

void Room::hideTakenIn(Clip& clip) {
  // A pick-up is known by its name alone, prefix and item number, at any depth. Other clips should
  // not begin with that prefix, or they vanish along with the item of their number.
  if (clip.name().starts_with(plan_.pickUpPrefix) && taken(clip.number())) clip.hide();
  clip.forEachChild([this](Clip& part) { hideTakenIn(part); });
}

void Room::addfun(int item) {
  // Bar::remove() leaves this record alone, which is why a used item still counts as taken.
  taken_.insert(item);
  bar_.add(item);
}

void Room::iconTouched(int item) {
  // Selected before the panel opens, because a panel style with openingDeselects clears the
  // selection again.
  dummy = item;
  bar_.light(item);
  panels_.open(item);
}

void Room::deselect() {
  dummy = 0;
  bar_.fillnull();
}

void Room::acceptItem(Clip& spot, int item, Action effect, UsePolicy policy) {
  spot.on(plan_.input, [this, item, effect = std::move(effect), policy] {
    if (armed(item)) {
      // The selection and the bar are settled before the effect, which therefore sees the item
      // already used.
      deselect();
      if (!policy.keepsItem) bar_.remove(item);
      effect();
    } else if (policy.miss == UsePolicy::Miss::ClearsGlow) {
      // Only the glow goes; `dummy` keeps its value, unlike in the branch below.
      bar_.fillnull();
    } else if (policy.miss == UsePolicy::Miss::Deselects && dummy != 0) {
      deselect();
    }
  });
}

void Room::setsGoing(Clip& spot, int item, Clip& prop) {
  acceptItem(spot, item, [&spot, &prop] {
    spot.hide();
    // Frame 2 is also where a Chain begins unless it says otherwise.
    prop.show(2);
  });
}

void Room::setUseTable(std::vector<UseRow> rows, UsePolicy policy) {
  useTable_ = std::move(rows);
  useTablePolicy_ = policy;
}

void Room::acceptItemsOn(Clip& spot) {
  for (const UseRow& row : useTable_) {
    // The first row with the spot's number wins. Its item and effect are copied into the handler,
    // so setUseTable() has to run earlier, and a later table does not alter spots already wired.
    if (row.spot == spot.number()) return acceptItem(spot, row.item, row.effect, useTablePolicy_);
  }
  stage().fault("the use table has no row for " + spot.path());
}

void Room::endLevel() {
  host_.hideOptions();
  host_.incFunc();
  host_.scoreFunc(plan_.level);
  // Last, because nothing that belongs to the level can be counted on afterwards.
  host_.leaveFor(LevelHost::Page::LevelComplete);
}

void Room::defineScript(std::string className, int frame, std::function<void(Clip&)> script) {
  defineClass(std::move(className), Factory([frame, script = std::move(script)] {
                auto clip = std::make_unique<Clip>();
                // The reference is to the clip itself, not to the local pointer, which is gone
                // once the factory returns. The script is copied, so one factory can make several
                // clips.
                clip->onFrame(frame, [script, &clip = *clip] { script(clip); });
                return clip;
              }));
}

void Room::defineHolder(std::string className, int openFrame, std::vector<int> items) {
  defineScript(std::move(className), openFrame,
               [this, items = std::move(items)](Clip& holder) { offerIn(holder, items); });
}

void Room::defineSpotHolder(std::string className, int frame, std::string spot) {
  defineScript(std::move(className), frame,
               [this, spot = std::move(spot)](Clip& holder) { acceptItemsOn(holder.child(spot)); });
}

void Room::restore(std::string_view path, bool done, int frame) {
  // A path that finds nothing is skipped, so a restore list may name clips that the current scene
  // lacks.
  if (Clip* clip = find(path); clip && done) clip->show(frame);
}

void Room::hideOnce(std::string_view path, bool done) {
  if (Clip* clip = find(path); clip && done) clip->hide();
}

void Room::showOnce(std::string_view path, bool done) {
  // Sets both states, so the clip is hidden until `done`; the two helpers above change nothing
  // before that.
  if (Clip* clip = find(path)) clip->setVisible(done);
}

}  // namespace tarrow
