#include "levels/level7_8/UseTableRoom.h"

#include "levels/common/DialLock.h"

namespace tarrow {

UseTableRoom::UseTableRoom(LevelHost& host, int level, int items)
    : Room(host, {.level = level,
                  .items = items,
                  .backButton = "backbtn",
                  .inputBlocker = "stop_mc",
                  .panels = {.backdrop = "panel_stop",
                             .closeOn = Touch::Click,
                             .slide = 1s,
                             .openingDeselects = true,
                             .closingDeselects = true}}) {}

void UseTableRoom::escape() {
  backButton().hide();
  host().hideOptions();
  host().scoreFunc(plan().level);
  host().incFunc();
  after(400ms, [this] { host().leaveFor(LevelHost::Page::LevelComplete); });
}

void UseTableRoom::mainView(std::vector<std::string> zoomarr, Action script) {
  Room::mainView("bg1", [this, zoomarr = std::move(zoomarr), script = std::move(script)] {
    unblockInput();
    hotSpots("hit", zoomarr);
    if (script) script();
  });
}

void UseTableRoom::setRows(const std::vector<Row>& rows) {
  std::vector<UseRow> table;
  for (const Row& row : rows) {
    table.push_back({row.spot, row.item, [this, row] {
                       row.done = true;
                       if (row.blocksInput) blockInput();
                       if (!row.hides.empty()) child(row.hides).hide();
                       child(row.clip).show(row.frame);
                     }});
  }
  setUseTable(std::move(table), {.miss = UsePolicy::Miss::Deselects});
}

void UseTableRoom::addPanel(int number, int item, Action closed, Pose open, Pose away) {
  panels().add({.item = item,
                .clip = "panel" + std::to_string(number) + "_mc",
                .closeButton = "close" + std::to_string(number),
                .open = open,
                .away = away,
                .closed = std::move(closed)});
}

void UseTableRoom::addCluePanel(int number, int item, std::string className, std::string spot,
                                bool& seen, Pose open, Pose away) {
  defineScript(std::move(className), 1, [spot = std::move(spot), &seen](Clip& clue) {
    clue.onPress(spot, [&clue, &seen] {
      seen = true;
      clue.show(2);
    });
  });
  const Action showOnIcon = [this, item, &seen] { bar().icon(item).show(seen ? 2 : 1); };
  addPanel(number, item, showOnIcon, open, away);
}

void UseTableRoom::useSpot(std::string_view spot, bool used) {
  acceptItemsOn(child(spot));
  hideOnce(spot, used);
}

void UseTableRoom::subScene(std::string_view spot, std::string scene, bool done) {
  leadTo(child(spot), std::move(scene));
  child(spot).setVisible(!done);
}

void UseTableRoom::defineDialLock(std::string className, std::vector<int> combination,
                                  const bool& gate, Action reward) {
  DialLock::define(*this, std::move(className),
                   {.dialPrefix = "z",
                    .combination = std::move(combination),
                    .deafFor = 300ms,
                    .gate = [&gate] { return gate; },
                    .rewardDelay = 300ms,
                    .reward = std::move(reward)});
}

void UseTableRoom::hideTakenPickUps() {
  for (int item = 1; item <= plan().items; ++item) {
    const std::string pickUp = plan().pickUpPrefix + std::to_string(item);
    hideOnce(pickUp, taken(item));
    forEachChild([&](const Clip& prop) { hideOnce(prop.name() + '.' + pickUp, taken(item)); });
  }
}

}  // namespace tarrow
