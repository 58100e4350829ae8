#pragma once

#include "levels/common/LevelHost.h"
#include "shell/LevelClock.h"
#include "shell/Music.h"
#include "shell/OptionsPanel.h"
#include "shell/Results.h"
#include "shell/WebPages.h"
#include "stage/Clip.h"

namespace tarrow {

class Room;

// The page on which a level is played, and the shell as that level sees it.
class LevelScreen : public LevelHost {
 public:
  LevelScreen(Clip& root, Results& results, Music& music, WebPages& web, Action askForAd);

  // Makes level `lev` anew, on every entry of the page.
  void enter(int lev);
  // Null unless a level shows.
  Room* bgClip() const;

  void coverOptions(bool covered) override;
  void hideOptions() override;
  void startClock(int level) override;
  void scoreFunc(int level) override;
  void incFunc() override { results_.incFunc(level_); }
  void interAdFun() override { askForAd_(); }
  void openWalkthrough(int level) override { web_.openWalkthrough(level); }
  void leaveFor(Page page) override;

 private:
  void startFunc();
  void optionsFunc();

  Clip& root_;
  Results& results_;
  WebPages& web_;
  Action askForAd_;
  LevelClock clock_;
  OptionsPanel optionsPanel_;
  int level_ = 0;
};

}  // namespace tarrow
