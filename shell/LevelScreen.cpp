/*
 * Builds a fresh room for the chosen level inside `cont_mc` and acts as the host which that room
 * calls back. Through the host interface a level starts the clock, each tick adds a second to the
 * results, and `scoreFunc` ends the count. The way to the next page goes through the root.
 */
#include "shell/LevelScreen.h"

#include "levels/common/Room.h"
#include "shell/LevelTable.h"
#include "shell/Pages.h"
#include "stage/Stage.h"

namespace tarrow {

LevelScreen::LevelScreen(Clip& root, Results& results, Music& music, WebPages& web, Action askForAd)
    : root_(root),
      results_(results),
      web_(web),
      askForAd_(std::move(askForAd)),
      clock_(root),
      optionsPanel_(root, clock_, music, [this] { openWalkthrough(level_); }) {}

void LevelScreen::enter(int lev) {
  level_ = lev;
  root_.child("stopPanel").hide();
  root_.onClick("options", [this] { optionsFunc(); });
  startFunc();
}

void LevelScreen::startFunc() {
  const std::string name = levelName(level_);
  std::unique_ptr<Room> room = makeLevel(name, *this);
  if (!room) return root_.stage().fault("there is no class " + name);
  root_.child("cont_mc").add(name, std::move(room));
}

Room* LevelScreen::bgClip() const {
  // The cast passes a null from `find` on as null, so a level that is not there needs no check of
  // its own.
  return dynamic_cast<Room*>(root_.find("cont_mc." + levelName(level_)));
}

void LevelScreen::optionsFunc() {
  interAdFun();
  optionsPanel_.open();
}

void LevelScreen::coverOptions(bool covered) {
  // The handler in which a level ends may still close one of its panels.
  if (Clip* ophide = root_.find("ophide")) ophide->setVisible(covered);
}

void LevelScreen::hideOptions() { root_.child("options").hide(); }

void LevelScreen::startClock(int level) {
  clock_.start([this, level] { results_.timerFunc(level); });
}

void LevelScreen::scoreFunc(int level) {
  // The clock stops before the scoring, so no later tick can add to the time behind the score.
  clock_.stop();
  results_.scoreFunc(level);
}

void LevelScreen::leaveFor(Page page) {
  root_.show(page == Page::LevelComplete ? pages::kLevelComplete : pages::kOverallScore);
}

}  // namespace tarrow
