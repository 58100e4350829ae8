/*
 * Wires each page of the root timeline as its frame is entered and carries the player from one to
 * the next. The constructor only registers clip classes and frame handlers; the work waits until a
 * frame is reached. `lev` ties the pages together: a choice on the level select page sets it, the
 * level screen builds that level, and the level complete page reads its score.
 */
#include "shell/Main.h"

#include <string>

#include "shell/Labels.h"
#include "shell/MoreGamesPanel.h"
#include "shell/Pages.h"
#include "shell/PreloaderClass.h"
#include "stage/CheckBox.h"

namespace tarrow {
namespace {

// Has every level's first view ready for as long as `clip` shows, the one after `played` first,
// as it is the likeliest to be chosen.
void anticipateLevels(Clip& clip, int played) {
  // With `played` at 3 the order is 4, 5, 6, 7, 8, 9, 1, 2, 3: the modulo wraps past the last
  // level, and `step - 1` keeps `played` itself for the end.
  for (int step = 1; step <= kLevelCount; ++step) {
    clip.anticipate(levelName((played + step - 1) % kLevelCount + 1));
  }
}

}  // namespace

Main::Main(Devices devices, Ads& ads, settings::AdUnits adUnits)
    : app_(devices.app),
      ads_(ads),
      adUnits_(adUnits),
      sharedObj("Tarrow", devices.storage, devices.app),
      music_(devices.sound),
      web_(devices.links) {
  defineClasses();
  onFrame(1, [this] { startUp(); });
  onFrame(pages::kTitle, [this] { enterTitlePage(); });
  onFrame(pages::kLevelSelect, [this] { enterLevelSelectPage(); });
  onFrame(pages::kLevelScreen, [this] { levelScreen_.enter(lev); });
  onFrame(pages::kLevelComplete, [this] { enterLevelCompletePage(); });
  onFrame(pages::kOverallScore, [this] { enterOverallScorePage(); });
  onFrame(pages::kFinal, [this] { enterFinalPage(); });
}

void Main::defineClasses() {
  defineClass<PreloaderClass>("PreloaderClass", app_);
  defineClass<Label>("Label", captions_);
  defineClass<LevelCompleteLabel>("LevelCompleteLabel", captions_, lev);
  defineClass<SoundToggle>("SoundToggle", captions_);
  defineClass<MoreGamesPanel>("MoreGamesPanel", web_);
  defineClass<CheckBox>("CheckBox");
}

void Main::startUp() {
  ads_.showBanner(std::string(adUnits_.bannerID));
  app_.keepAwake();
  app_.fillScreen();
  on(Notice::BackKey, [this] { quitDialog_.open(); });
}

void Main::enterTitlePage() {
  // The preloader sets the root playing from frame 2, and this halts it on the title page.
  stop();
  child("stopPanel").hide();
  languageBox_.startfunloc();
  onPress("play_btn", [this] {
    lev = 1;
    show(pages::kLevelSelect);
  });
  setUpRateButton();
  music_.restart();
  followFocus(true);
  // Passing `kLevelCount` as the level played wraps round and puts level 1 first.
  anticipateLevels(child("play_btn"), kLevelCount);
}

void Main::enterLevelSelectPage() {
  child("stopPanel").hide();
  setUpMoreButton();
  levelStrip_.enter();
  anticipateLevels(child("coml"), lev);
}

void Main::enterLevelCompletePage() {
  child("levelscore_txt").setText(std::to_string(results_.gameScore(lev)));
  onPress("nextbtnn", [this] { show(pages::kLevelSelect); });
  anticipateLevels(child("nextbtnn"), lev);
  setUpRateButton();
  setUpMoreButton();
}

void Main::enterOverallScorePage() {
  child("totaltime_mc").setText(minutesAndSeconds(results_.overallTime()));
  child("totalscore_mc").setText(std::to_string(results_.overallScore()));
  onPress("nextbtnn1", [this] { show(pages::kFinal); });
  setUpRateButton();
  setUpMoreButton();
  // The music plays on behind the store page, which opens unasked.
  followFocus(false);
  web_.rateFun();
}

void Main::enterFinalPage() {
  onPress("Again_btn", [this] {
    // Results in the store replace those of later replays before the player starts over; nothing
    // is erased.
    results_.final_refresh();
    show(pages::kTitle);
  });
  onClick("level_btn", [this] { show(pages::kLevelSelect); });
  for (const char* box : {"box1", "box2", "box3"}) {
    child(box).child("txt").setTextFormat(35, 0xFFFFFF);
  }
  for (const char* button : {"try_btn", "try_btn2"}) onClick(button, [this] { web_.decorefun(); });
  onClick("rate_btn", [this] { web_.rateFun(); });
  setUpRateButton();
  setUpMoreButton();
}

void Main::levelSelected(int level) {
  // Set before the page changes, because the level screen's frame handler reads `lev` on entry.
  lev = level;
  show(pages::kLevelScreen);
}

// These labels are on the display already; all others appear in the new language.
void Main::showPickedLanguage() {
  for (const char* path : {"play_btn", "title1", "gamesClose_mc.aru", "gamesClose_mc.yes_btn",
                           "gamesClose_mc.no_btn"}) {
    Clip& label = child(path);
    hdd(label, captions_, label.classArgument());
  }
  setUpRateButton();
}

void Main::setUpRateButton() {
  // The look shown follows `captions_.strloc`, which is why `showPickedLanguage` calls this again
  // after a change.
  child("Rate_mc.Rate").show(captions_.strloc);
  onClick("Rate_mc", [this] { web_.rateFun(); });
}

void Main::setUpMoreButton() {
  onClick("more_btn", [this] { web_.decorefun(); });
}

// Whether the music stops and starts as the app loses and regains the focus.
void Main::followFocus(bool follow) {
  // A null action takes the place of the earlier handler, so the same two lines serve to follow
  // the focus and to let it go.
  on(Notice::Activate, follow ? Action([this] { music_.restart(); }) : nullptr);
  on(Notice::Deactivate, follow ? Action([this] { music_.stop(); }) : nullptr);
}

void Main::interAdFun() {
  // When no ad is ready, this call only asks for one to be loaded, and a later call can show it.
  if (ads_.fullScreenLoaded()) {
    ads_.showFullScreen();
  } else {
    ads_.loadFullScreen(std::string(adUnits_.fullID));
  }
}

}  // namespace tarrow
